import QtQuick 2.12
import QtQuick.Controls 2.12
import QtTest 1.2
import Norvane.Report.Formular.QMLEnums 1.0
import Norvane.Report.Formular.Editor.Pages 1.0

// The fill-in view: the form at zoom 1 without design tools; the wheel only
// scrolls, back leaves, and the status bar prints through the print wizard but
// offers no save or removal.
TestCase {
    id: testCase
    name: "FormularFormular"
    width: 1280
    height: 1000
    visible: true
    when: windowShown

    Item {
        id: applicationWindow
        signal closePopups()
        width: testCase.width
        height: testCase.height
    }
    QtObject { id: qzvSettings; property bool showButtonText: true }
    StackView { id: layoutStackView; anchors.fill: parent; initialItem: Item {} }
    Rectangle { id: dimmer; visible: false }

    Component { id: fillInComponent; FormularFormular {} }

    property var page: null

    function find(name) {
        var item = findChild(page, name)
        verify(item !== null, name)
        return item
    }

    function init() {
        LayoutManager.newLayout()
        LayoutManager.addPage()
        FEManager.zoomFactor = 1.6
        FEManager.formularState = FormularState.FORMULAR
        page = layoutStackView.push(fillInComponent, {}, StackView.Immediate)
        waitForRendering(page)
    }

    function cleanup() {
        while (layoutStackView.depth > 1)
            layoutStackView.pop(null, StackView.Immediate)
        FEManager.formularState = FormularState.DESIGN
    }

    function test_paintsAtZoomOneAndCentred() {
        compare(FEManager.zoomFactor, 1.0)
        var sheet = find("formularBorder")
        fuzzyCompare(sheet.width, FEManager.scalingWidth, 1e-6)
        fuzzyCompare(sheet.x + sheet.width / 2, find("formularScroll").width / 2, 1)
        compare(find("formularScroll").width, page.width)
    }

    function test_wheel_data() {
        return [
            { tag: "down", modifiers: Qt.NoModifier, delta: -120, expected: 0.05 },
            { tag: "up at the top", modifiers: Qt.NoModifier, delta: 120, expected: 0.0 },
            { tag: "control does nothing", modifiers: Qt.ControlModifier, delta: -120, expected: 0.0 }
        ]
    }

    function test_wheel(data) {
        var area = find("formularMouseArea")
        mouseWheel(area, area.width / 2, 200, 0, data.delta, Qt.NoButton, data.modifiers)
        fuzzyCompare(find("verticalScrollBar").position, data.expected, 1e-9)
        compare(page.zoomFactor, 1.0)
        compare(FEManager.zoomFactor, 1.0)
    }

    function test_statusBarOffersPrintButNoSaveOrRemoval() {
        LayoutManager.currentIndex = 2
        verify(!find("save").enabled)
        verify(!find("removePage").enabled)
        verify(find("addPage").enabled)
        verify(find("pdf").enabled)
        mouseClick(find("save"))
        mouseClick(find("removePage"))
        verify(!dimmer.visible)
        compare(LayoutManager.pageCount, 2)

        // Print goes through the print wizard, as on the designer.
        var printers = find("printers")
        verify(printers.enabled)
        // Right after the two clicks above, this press would arrive as the second
        // half of a double click, which a button takes without "clicked".
        wait(Qt.styleHints.mouseDoubleClickInterval + 50)
        mouseClick(printers)
        verify(dimmer.visible)
        var wizard = find("printerWizard")
        tryCompare(wizard, "opened", true)
        verify(printers.checked)
        verify(printers.highlight)
        mouseClick(findChild(wizard.contentItem, "cancelButton"))
        tryCompare(wizard, "visible", false)
        verify(!dimmer.visible)
        verify(!printers.checked)
        verify(!printers.highlight)
    }

    function test_noDesignTools() {
        var frame = find("formularSelector")
        verify(!findChild(frame, "leftRuler").visible)
        verify(!findChild(frame, "topLeftRuler").visible)
        verify(findChild(page, "formularZoomer") === null)
        verify(findChild(page, "formularLine") === null)
    }

    function test_backLeaves() {
        find("formularMenu").back()
        compare(layoutStackView.depth, 1)
    }
}

import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Window 2.2
import QtTest 1.2
import Norvane.Report.Formular.QMLEnums 1.0
import Norvane.Report.Formular.Editor.Pages 1.0
import Paperline.Testing 1.0

// Every popup of the two editor pages, opened as the user opens it in a main
// window of 1400 x 900, lies wholly inside the window: the wizards centred in
// the window, the save popup and the confirmations centred across the page at
// their height of 100.
TestCase {
    id: testCase
    name: "EditorPopupGeometry"
    width: 1400
    height: 900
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
    Rectangle { id: dimmer; anchors.fill: parent; color: "#333333"; opacity: 0.25; visible: false }

    Component { id: designComponent; FormularDesign {} }
    Component { id: fillInComponent; FormularFormular {} }

    property var page: null

    function find(name, root) {
        var item = findChild(root === undefined ? page : root, name)
        verify(item !== null, name)
        return item
    }

    function cleanup() {
        applicationWindow.closePopups()
        dimmer.visible = false
        while (layoutStackView.depth > 1)
            layoutStackView.pop(null, StackView.Immediate)
        FEManager.formularState = FormularState.DESIGN
        page = null
    }

    // opener: the object name of the button that opens the popup, or "" when
    // no control opens it (it is then opened as an opener would).
    function test_popupLiesInsideTheWindow_data() {
        return [
            { tag: "designer print wizard", fillIn: false, popup: "printerWizard", opener: "printers", place: "window" },
            { tag: "designer placeholder wizard", fillIn: false, popup: "placeholderWizard", opener: "placeholderButton", place: "window" },
            { tag: "save popup", fillIn: false, popup: "savePopup", opener: "save", place: "page" },
            { tag: "remove-page question", fillIn: false, popup: "deleteConfirm", opener: "removePage", place: "page" },
            { tag: "delete question", fillIn: false, popup: "deletePopup", opener: "", place: "page" },
            { tag: "fill-in print wizard", fillIn: true, popup: "printerWizard", opener: "printers", place: "window" },
            { tag: "fill-in placeholder wizard", fillIn: true, popup: "placeholderWizard", opener: "", place: "window" }
        ]
    }

    function test_popupLiesInsideTheWindow(data) {
        LayoutManager.newLayout()
        LayoutManager.addPage()
        FEManager.formularState = data.fillIn ? FormularState.FORMULAR : FormularState.DESIGN
        page = layoutStackView.push(data.fillIn ? fillInComponent : designComponent, {}, StackView.Immediate)
        waitForRendering(page)

        var popup = find(data.popup)
        if (data.opener !== "") {
            mouseClick(find(data.opener))
        } else {
            dimmer.visible = true
            popup.open()
        }
        tryCompare(popup, "opened", true)
        var window = page.Window.window
        var frame = ScreenCheck.popupItem(popup)
        var r = ScreenCheck.sceneRect(frame, 0, 0, frame.width, frame.height)
        verify(ScreenCheck.insideWindow(frame, window),
               data.popup + " at " + r.x + "," + r.y + " size " + r.width + "x" + r.height)
        if (data.place === "window") {
            fuzzyCompare(r.x + r.width / 2, window.width / 2, 1)
            fuzzyCompare(r.y + r.height / 2, window.height / 2, 1)
        } else {
            var content = page.contentItem.mapToItem(null, 0, 0)
            fuzzyCompare(r.x + r.width / 2, content.x + page.contentItem.width / 2, 1)
            fuzzyCompare(r.y, content.y + 100, 1)
        }
    }
}

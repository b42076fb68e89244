import QtQuick 2.12
import QtQuick.Controls 2.12
import QtTest 1.2
import Report.Formular 1.0
import Report.Decorator 1.0
import Norvane.Report.Formular.QMLEnums 1.0
import Norvane.Report.Decorator.QMLEnums 1.0
import Norvane.Report.Formular.Editor.Wizards 1.0

// The placeholder wizard on the engine's real catalogue, hosted as an editor
// page hosts it: a canvas, a selection frame with its body loader, the main
// window's shade and closePopups.
TestCase {
    id: testCase
    name: "PlaceholderWizard"
    width: 1100
    height: 700
    visible: true
    when: windowShown

    Item {
        id: applicationWindow
        signal closePopups()
    }
    Rectangle { id: dimmer; visible: false }
    QtObject { id: qzvSettings; property bool showButtonText: true }

    FormularHandler {
        id: canvas
        x: 560
        width: 540
        height: 700
    }

    // The selection frame: its loader holds the body of the selected control.
    Item {
        id: formularSelector
        property alias loader: bodyLoader
        Loader { id: bodyLoader }
    }
    Component { id: body; Item {} }

    PlaceholderWizard {
        id: placeholderWizard
        closePolicy: Popup.NoAutoClose
    }

    Component {
        id: liveText
        TextControlHandler {
            property real rowTop: 10
            value: "Text:"
            isHeader: ControlManager.isHeader
            isFooter: ControlManager.isFooter
            positionAttribute: PositionAttributeHandler { posX: 10; posY: rowTop; width: 40; height: 8 }
            fontAttribute: FontAttributeHandler { fontSize: 12 }
        }
    }
    Component {
        id: liveField
        FieldControlHandler {
            property real rowTop: 30
            value: "Field:"
            isHeader: ControlManager.isHeader
            isFooter: ControlManager.isFooter
            positionAttribute: PositionAttributeHandler { posX: 10; posY: rowTop; width: 40; height: 8 }
            fontAttribute: FontAttributeHandler { fontSize: 12 }
            alignmentAttribute: AlignmentAttributeHandler { alignmentFlag: Qt.AlignLeft | Qt.AlignVCenter }
        }
    }
    Component {
        id: liveImage
        ImageControlHandler {
            // A 1 x 1 PNG.
            property real rowTop: 50
            value: "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8BQDwAEhQGAhKmMIQAAAABJRU5ErkJggg=="
            isHeader: ControlManager.isHeader
            isFooter: ControlManager.isFooter
            positionAttribute: PositionAttributeHandler { posX: 10; posY: rowTop; width: 20; height: 20 }
            alignmentAttribute: AlignmentAttributeHandler { alignmentFlag: Qt.AlignCenter }
            imageAttribute: ImageAttributeHandler { aspectRatio: "keep" }
        }
    }

    property real dpm: 0
    property int nextTop: 10

    function initTestCase() {
        tryVerify(function() { return FEManager.dotsPerMilimeter > 0 }, 5000, "a focused screen gives the units")
        dpm = FEManager.dotsPerMilimeter
        FEManager.formularState = FormularState.DESIGN
        FEManager.zoomFactor = 1.0
        LayoutManager.area = AreaState.HEADER
    }

    function cleanupTestCase() {
        SelectorManager.defaultReset()
        LayoutManager.area = AreaState.PAGE
    }

    function cleanup() {
        placeholderWizard.close()
        tryVerify(function() { return !placeholderWizard.visible })
        // Back to one category page without a current row.
        var stack = stackView()
        while (stack.depth > 1)
            stack.pop(null, StackView.Immediate)
        topList().currentIndex = -1
        bodyLoader.sourceComponent = null
        SelectorManager.defaultReset()
        dimmer.visible = false
    }

    function stackView() { return findChild(placeholderWizard.contentItem, "placeholderStack") }
    function topPage() { return stackView().currentItem }
    function topList() {
        var page = topPage()
        return findChild(page, "placeholderCategoryListView") || findChild(page, "placeholderListView")
    }

    function openWizard() {
        dimmer.visible = true
        placeholderWizard.open()
        tryVerify(function() { return placeholderWizard.opened })
        waitForRendering(placeholderWizard.contentItem)
    }

    // The delegate of a row by its index.
    function delegateAt(list, index) {
        list.positionViewAtIndex(index, ListView.Contain)
        var item = null
        tryVerify(function() { item = list.itemAtIndex(index); return item !== null })
        return item
    }

    function chooseCategory(name) {
        var list = topList()
        var index = FEManager.placeholderCategory.indexOf(name)
        verify(index >= 0, name + " is a category")
        mouseClick(delegateAt(list, index))
        tryVerify(function() { return stackView().depth === 2 && !stackView().busy })
        return index
    }

    // Select a control through the canvas, with or without a body in the frame.
    function select(mmX, mmY, withBody) {
        mouseClick(canvas, mmX * dpm, mmY * dpm)
        verify(SelectorManager.selectorState === SelectorState.CONTROL, "a control is selected")
        bodyLoader.sourceComponent = withBody ? body : null
    }

    function test_categories() {
        openWizard()
        var list = topList()
        var categories = FEManager.placeholderCategory
        compare(categories.length, 4)
        for (var c = 0; c < ["System", "Orvex", "Cable", "Sparkel"].length; ++c)
            verify(categories.indexOf(["System", "Orvex", "Cable", "Sparkel"][c]) >= 0)
        compare(list.count, categories.length)
        compare(list.currentIndex, -1)
        for (var i = 0; i < categories.length; ++i) {
            var button = delegateAt(list, i)
            compare(button.text, categories[i])
            compare(String(button.iconSource), "qrc:///Icons/" + categories[i] + ".png")
            verify(!button.isCurrentItem)
        }
        compare(findChild(topPage(), "chooseLabel").text, "ChoosePlaceholderCategory")
        compare(findChild(topPage(), "headerLabel").text, "Placeholder")
    }

    function test_categoryRows() {
        openWizard()
        var index = chooseCategory("System")
        var page = topPage()
        compare(page.objectName, "initPage")
        var list = topList()
        verify(list.count > 0, "the category has placeholders")
        compare(list.count, FEManager.placeholderModel.rowCount())
        compare(list.currentIndex, -1)
        compare(findChild(page, "chooseLabel").text, "ChoosePlaceholder")
        compare(findChild(page, "newHeader").text, "Placeholder")
        // The category stays current below.
        compare(findChild(stackView().get(0), "placeholderCategoryListView").currentIndex, index)
    }

    function test_appendToken_data() {
        return [
            { tag: "text with body", kind: "text", body: true, appended: true },
            { tag: "field with body", kind: "field", body: true, appended: true },
            { tag: "text without body", kind: "text", body: false, appended: false },
            { tag: "field without body", kind: "field", body: false, appended: false },
            { tag: "image with body", kind: "image", body: true, appended: false }
        ]
    }

    function test_appendToken(data) {
        openWizard()
        chooseCategory("System")
        // A fresh control of the row's kind, each row on a line of its own.
        var components = { text: liveText, field: liveField, image: liveImage }
        var top = nextTop
        nextTop += 25
        var live = components[data.kind].createObject(testCase, { rowTop: top })
        verify(live !== null)
        select(15, top + 4, data.body)
        var before = SelectorManager.value
        verify(before.length > 0)
        var list = topList()
        var first = delegateAt(list, 0)
        mouseClick(first)
        mouseClick(first)
        mouseClick(first)
        var token = firstToken()
        verify(/^\{.+\}$/.test(token), "a token in braces: " + token)
        compare(SelectorManager.value, data.appended ? before + token + token + token : before)
        compare(list.currentIndex, -1, "a chosen placeholder is not marked")
        compare(stackView().depth, 2, "the wizard stays on the placeholder page")
        verify(placeholderWizard.visible)
        live.destroy()
    }

    // The token of the first placeholder row, read through a delegate that shows it.
    Component {
        id: tokenReader
        ListView {
            width: 10; height: 100
            model: FEManager.placeholderModel
            delegate: Item { property string token: value; width: 10; height: 10 }
        }
    }

    function firstToken() {
        var reader = tokenReader.createObject(testCase)
        var token = ""
        tryVerify(function() { token = reader.count > 0 && reader.itemAtIndex(0) ? reader.itemAtIndex(0).token : ""; return token !== "" })
        reader.destroy()
        return token
    }

    function test_back() {
        openWizard()
        var index = chooseCategory("Cable")
        mouseClick(findChild(findChild(topPage(), "newHeader"), "backButton") || findChild(topPage(), "newHeader"))
        tryVerify(function() { return stackView().depth === 1 && !stackView().busy })
        compare(topList().currentIndex, index, "the chosen category is still current")
    }

    function test_cancelOnCategoryPage() {
        openWizard()
        var list = topList()
        list.currentIndex = 1
        var page = topPage()
        mouseClick(findChild(page, "cancel"))
        tryVerify(function() { return !placeholderWizard.visible })
        verify(!dimmer.visible)
        openWizard()
        verify(topPage() === page, "the same page shows again")
        compare(topList().currentIndex, 1)
    }

    function test_cancelOnPlaceholderPage() {
        openWizard()
        var index = chooseCategory("Orvex")
        var bottom = stackView().get(0)
        mouseClick(findChild(topPage(), "cancel"))
        tryVerify(function() { return !placeholderWizard.visible })
        verify(!dimmer.visible)
        tryVerify(function() { return !stackView().busy })
        compare(stackView().depth, 2)
        verify(stackView().get(0) === bottom)
        openWizard()
        compare(topPage().objectName, "categoryPage", "a fresh category page")
        verify(topPage() !== bottom)
        compare(topList().currentIndex, -1)
        compare(topList().count, FEManager.placeholderCategory.length)
    }

    function test_closePopups() {
        openWizard()
        chooseCategory("Sparkel")
        applicationWindow.closePopups()
        tryVerify(function() { return !placeholderWizard.visible })
        verify(dimmer.visible, "the shade is left as it was")
        compare(stackView().depth, 2)
        openWizard()
        compare(topPage().objectName, "initPage", "reopens on the placeholder page")
    }
}

import QtQuick 2.12
import QtQuick.Controls 2.12
import QtTest 1.2
import Report.Formular 1.0
import Report.Decorator 1.0
import Norvane.Report.Formular.QMLEnums 1.0
import Norvane.Report.Decorator.QMLEnums 1.0
import Norvane.Report.Formular.Editor.Controls 1.0
import Norvane.Report.Formular.Editor.Wizards 1.0

// The editor toolbar on the real form engine, hosted the way the editor pages
// host it: the main window's names and the page's placeholder wizard are here.
TestCase {
    id: testCase
    name: "EditorToolbar"
    width: 1400
    height: 700
    visible: true
    when: windowShown

    // What the toolbar takes from the main window.
    Item {
        id: applicationWindow
        signal closePopups()
        width: testCase.width
        height: testCase.height
    }
    Rectangle { id: dimmer; visible: false }
    QtObject { id: qzvSettings; property bool showButtonText: true }

    // What it takes from the editor page.
    PlaceholderWizard {
        id: placeholderWizard
        closePolicy: Popup.NoAutoClose
    }
    Item {
        id: formularSelector
        property alias loader: bodyLoader
        Loader { id: bodyLoader }
    }

    FormularHandler {
        id: canvas
        y: 200
        width: 600
        height: 500
    }

    QuillmarkMenu {
        id: toolbar
        width: testCase.width
    }

    Component { id: toolbarComponent; QuillmarkMenu { width: testCase.width } }

    Component {
        id: liveText
        TextControlHandler {
            value: "hello"
            isHeader: ControlManager.isHeader
            isFooter: ControlManager.isFooter
            positionAttribute: PositionAttributeHandler { posX: 30; posY: 25; width: 40; height: 8 }
            fontAttribute: FontAttributeHandler { fontSize: 12 }
        }
    }

    TextInput { id: typing; x: 700; y: 300; width: 200; height: 30; text: "abc" }

    SignalSpy { id: selectorResets; target: SelectorManager; signalName: "removeComponent" }
    SignalSpy { id: lineResets; target: LineManager; signalName: "removeComponent" }
    SignalSpy { id: backSpy; target: toolbar; signalName: "back" }

    property real dpm: 0

    function find(name, root) {
        return findChild(root === undefined ? toolbar : root, name)
    }

    function tool(name) {
        var item = find(name)
        verify(item !== null, name + " exists")
        return item
    }

    function initTestCase() {
        tryVerify(function() { return FEManager.dotsPerMilimeter > 0 }, 5000, "a focused screen gives the units")
        dpm = FEManager.dotsPerMilimeter
    }

    function init() {
        FEManager.formularState = FormularState.DESIGN
        FEManager.mode = ModeState.UNKOWN
        ControlManager.currentType = ItemType.UNKOWN
        SelectorManager.defaultReset()
        LineManager.defaultReset()
        qzvSettings.showButtonText = true
        dimmer.visible = false
        selectorResets.clear()
        lineResets.clear()
    }

    function cleanupTestCase() {
        LayoutManager.area = AreaState.PAGE
    }

    // A control in the band being edited, selected through the canvas.
    function selectLiveText() {
        var live = liveText.createObject(testCase)
        verify(live !== null)
        mouseClick(canvas, 35 * dpm, 28 * dpm)
        verify(SelectorManager.selectorState === SelectorState.CONTROL, "control selected")
        return live
    }

    function test_creationWritesTheBoxesEntries() {
        // The engine took the boxes' first entries when the toolbar was made.
        compare(LineManager.lineWidth, 1)
        compare(FontManager.pointSize, 11)
        compare(tool("lineWidthComboBox").displayText, "1")
        compare(tool("pointSizeComboBox").displayText, "11")
        compare(tool("pointSizeComboBox").count, 39)
    }

    function test_toolClick_data() {
        var U = ModeState.UNKOWN
        return [
            { tag: "line tool on", before: U, click: "paintButton", after: ModeState.PAINT,
              on: ["paintButton"], type: ItemType.LINE, selReset: true, lineReset: true },
            { tag: "line tool off", before: ModeState.PAINT, click: "paintButton", after: ModeState.SELECTOR,
              on: [], type: ItemType.UNKOWN, selReset: false, lineReset: true },
            { tag: "text area on", before: U, click: "textAreaButton", after: ModeState.TEXTAREA,
              on: ["textAreaButton"], type: ItemType.TEXT, selReset: true, lineReset: true },
            { tag: "text area off", before: ModeState.TEXTAREA, click: "textAreaButton", after: ModeState.TEXTAREA,
              on: [], type: ItemType.UNKOWN, selReset: true, lineReset: false },
            { tag: "text area after line", before: ModeState.PAINT, click: "textAreaButton", after: ModeState.TEXTAREA,
              on: ["textAreaButton"], type: ItemType.TEXT, selReset: true, lineReset: true },
            { tag: "text field on", before: U, click: "textFieldButton", after: ModeState.TEXTFIELD,
              on: ["textFieldButton"], type: ItemType.FIELD, selReset: true, lineReset: true },
            { tag: "text field off", before: ModeState.TEXTFIELD, click: "textFieldButton", after: ModeState.TEXTFIELD,
              on: [], type: ItemType.UNKOWN, selReset: true, lineReset: false },
            { tag: "image on", before: U, click: "imageButton", after: ModeState.IMAGEFIELD,
              on: ["imageButton"], type: ItemType.IMAGE, selReset: true, lineReset: true },
            { tag: "image off", before: ModeState.IMAGEFIELD, click: "imageButton", after: ModeState.IMAGEFIELD,
              on: [], type: ItemType.UNKOWN, selReset: true, lineReset: false },
            { tag: "line after text area", before: ModeState.TEXTAREA, click: "paintButton", after: ModeState.PAINT,
              on: ["paintButton"], type: ItemType.LINE, selReset: true, lineReset: true }
        ]
    }

    function test_toolClick(data) {
        FEManager.mode = data.before
        selectorResets.clear()
        lineResets.clear()
        mouseClick(tool(data.click))
        compare(FEManager.mode, data.after)
        var tools = ["paintButton", "textAreaButton", "textFieldButton", "imageButton"]
        for (var i = 0; i < tools.length; ++i) {
            var on = data.on.indexOf(tools[i]) >= 0
            compare(tool(tools[i]).checked, on, tools[i] + " checked")
            compare(tool(tools[i]).highlight, on, tools[i] + " highlight")
        }
        compare(ControlManager.currentType, data.type)
        compare(selectorResets.count > 0, data.selReset, "selection frame reset")
        compare(lineResets.count > 0, data.lineReset, "line editor reset")
    }

    function test_textAreaToolTurnsBackOn() {
        FEManager.mode = ModeState.TEXTAREA
        mouseClick(tool("textAreaButton"))
        verify(!tool("textAreaButton").checked)
        mouseClick(tool("textAreaButton"))
        verify(tool("textAreaButton").checked)
        verify(tool("textAreaButton").highlight)
        compare(ControlManager.currentType, ItemType.TEXT)
        compare(FEManager.mode, ModeState.TEXTAREA)
    }

    function test_engineModeChange_data() {
        return [
            { tag: "PAINT", mode: ModeState.PAINT, on: "paintButton", type: ItemType.LINE, selReset: true, lineReset: false },
            { tag: "TEXTAREA", mode: ModeState.TEXTAREA, on: "textAreaButton", type: ItemType.TEXT, selReset: false, lineReset: true },
            { tag: "TEXTFIELD", mode: ModeState.TEXTFIELD, on: "textFieldButton", type: ItemType.BORDER, selReset: false, lineReset: true },
            { tag: "IMAGEFIELD", mode: ModeState.IMAGEFIELD, on: "imageButton", type: ItemType.BORDER, selReset: false, lineReset: true },
            { tag: "SELECTOR", mode: ModeState.SELECTOR, on: "", type: ItemType.BORDER, selReset: false, lineReset: false },
            { tag: "MOVE", mode: ModeState.MOVE, on: "", type: ItemType.BORDER, selReset: false, lineReset: false }
        ]
    }

    function test_engineModeChange(data) {
        // Start from another lit tool so that the change must clear it.
        FEManager.mode = data.mode === ModeState.IMAGEFIELD ? ModeState.TEXTFIELD : ModeState.IMAGEFIELD
        ControlManager.currentType = ItemType.BORDER
        selectorResets.clear()
        lineResets.clear()
        FEManager.mode = data.mode
        var tools = ["paintButton", "textAreaButton", "textFieldButton", "imageButton"]
        for (var i = 0; i < tools.length; ++i) {
            compare(tool(tools[i]).checked, tools[i] === data.on, tools[i] + " checked")
            compare(tool(tools[i]).highlight, tools[i] === data.on, tools[i] + " highlight")
        }
        compare(ControlManager.currentType, data.type)
        compare(selectorResets.count > 0, data.selReset, "selection frame reset")
        compare(lineResets.count > 0, data.lineReset, "line editor reset")
    }

    function test_lineModeClearsTheBoldLook() {
        FontManager.bold = true
        verify(tool("boldButton").checked)
        FEManager.mode = ModeState.PAINT
        verify(!tool("boldButton").checked)
        verify(!tool("boldButton").highlight)
        verify(FontManager.bold, "the engine keeps bold")
        FontManager.bold = false
    }

    function test_lineWidthMirror() {
        var box = tool("lineWidthComboBox")
        LineManager.lineWidth = 1
        compare(box.currentIndex, 1)
        // The user steps to "1.5" and "2": each choice is written.
        box.forceActiveFocus()
        keyClick(Qt.Key_Down)
        compare(LineManager.lineWidth, 1.5)
        keyClick(Qt.Key_Down)
        compare(LineManager.lineWidth, 2)
        compare(box.currentIndex, 3)
        compare(box.displayText, "2")
        // The engine moves the box; a width that is no entry selects none and is
        // never overwritten by the box.
        LineManager.lineWidth = 4.5
        compare(box.currentIndex, 8)
        compare(LineManager.lineWidth, 4.5)
        LineManager.lineWidth = 0.2
        compare(box.currentIndex, -1)
        compare(box.displayText, "")
        compare(LineManager.lineWidth, 0.2)
        LineManager.lineWidth = 1
        compare(box.currentIndex, 1)
    }

    function test_pointSizeMirror_data() {
        return [
            { tag: "listed", size: 14, index: 8, text: "14" },
            { tag: "smallest", size: 6, index: 0, text: "6" },
            { tag: "largest", size: 44, index: 38, text: "44" },
            { tag: "above the list", size: 50, index: -1, text: "" },
            { tag: "below the list", size: 4, index: -1, text: "" }
        ]
    }

    function test_pointSizeMirror(data) {
        var box = tool("pointSizeComboBox")
        FontManager.pointSize = data.size
        compare(box.currentIndex, data.index)
        compare(box.displayText, data.text)
        compare(FontManager.pointSize, data.size, "the engine's size stays")
        FontManager.pointSize = 11
        compare(box.currentIndex, 5)
    }

    function test_pointSizeUserChoice() {
        var box = tool("pointSizeComboBox")
        FontManager.pointSize = 11
        box.forceActiveFocus()
        keyClick(Qt.Key_Up)
        compare(FontManager.pointSize, 10)
        keyClick(Qt.Key_Down)
        compare(FontManager.pointSize, 11)
    }

    function test_boldToggle() {
        FontManager.bold = false
        var bold = tool("boldButton")
        mouseClick(bold)
        verify(FontManager.bold)
        verify(bold.checked)
        verify(bold.highlight)
        mouseClick(bold)
        verify(!FontManager.bold)
        verify(!bold.checked)
        verify(!bold.highlight)
    }

    function test_formFieldBox() {
        ControlManager.formularControl = false
        var box = tool("formularFieldCheckBox")
        verify(!box.checked)
        mouseClick(box)
        verify(ControlManager.formularControl)
        verify(box.checked)
        // The engine (a selected control) still moves the box after the click.
        ControlManager.formularControl = false
        verify(!box.checked)
        mouseClick(box)
        verify(ControlManager.formularControl)
        ControlManager.formularControl = false
    }

    function test_fillInStateHidesDesignControls() {
        var designOnly = ["paintButton", "lineWidthComboBox", "textAreaButton", "textFieldButton",
                          "pointSizeComboBox", "boldButton", "formularFieldCheckBox", "imageButton",
                          "eraserButton", "placeholderButton", "headerAreaButton", "pageAreaButton",
                          "footerAreaButton", "xmlButton", "updateButton"]
        var modi = tool("modiButton")
        compare(modi.text, "DesignMode")
        compare(String(modi.iconSource), "qrc:///Icons/Formular.png")
        mouseClick(modi)
        compare(FEManager.formularState, FormularState.FORMULAR)
        compare(modi.text, "FormularMode")
        compare(String(modi.iconSource), "qrc:///Icons/Design.png")
        for (var i = 0; i < designOnly.length; ++i)
            verify(!tool(designOnly[i]).visible, designOnly[i] + " hidden")
        verify(!tool("paintButton").enabled)
        verify(!tool("boldButton").enabled)
        tryCompare(tool("paintRow"), "width", 0)
        tryCompare(tool("controlRow"), "width", 0)
        verify(!tool("modiSeparator").visible)
        verify(tool("backSeparator").visible)
        verify(tool("backButton").visible)
        verify(tool("modiLabel").visible, "captions follow the preference only")
        mouseClick(modi)
        compare(FEManager.formularState, FormularState.DESIGN)
        for (i = 0; i < designOnly.length; ++i)
            verify(tool(designOnly[i]).visible, designOnly[i] + " shown")
        verify(tool("paintButton").enabled)
        compare(tool("paintButton").opacity, 1.0)
        verify(!tool("alignColumn").visible, "the alignment group never shows")
    }

    function test_captionsFollowThePreference() {
        var captions = ["backLabel", "modiLabel", "paintLabel", "controlLabel", "deleteLabel",
                        "placeholderLabel", "pageAreaLabel", "developLabel"]
        qzvSettings.showButtonText = false
        for (var i = 0; i < captions.length; ++i) {
            verify(!tool(captions[i]).visible, captions[i])
            compare(tool(captions[i]).height, 0)
        }
        compare(tool("paintButton").height, 60)
        verify(!tool("paintButton").showText)
        qzvSettings.showButtonText = true
        for (i = 0; i < captions.length; ++i) {
            verify(tool(captions[i]).visible, captions[i])
            // 12, or as high as its text where the text is higher: no more.
            var caption = tool(captions[i])
            fuzzyCompare(caption.height, Math.max(12, caption.contentHeight), 1,
                         captions[i] + " text " + caption.contentHeight)
        }
        compare(tool("controlLabel").text, "Controls")
        compare(tool("paintLabel").text, "Action")
    }

    function test_backSignal() {
        backSpy.clear()
        mouseClick(tool("backButton"))
        compare(backSpy.count, 1)
    }

    function test_eraserButton() {
        LayoutManager.area = AreaState.HEADER
        var eraser = tool("eraserButton")
        verify(!eraser.enabled, "nothing selected")
        compare(eraser.opacity, 0.2)
        var live = selectLiveText()
        verify(eraser.enabled)
        compare(eraser.opacity, 1.0)
        mouseClick(eraser)
        verify(SelectorManager.selectorState !== SelectorState.CONTROL)
        verify(!SelectorManager.visible)
        verify(!eraser.enabled)
        // The control is gone from the band: a click on its place selects nothing.
        mouseClick(canvas, 35 * dpm, 28 * dpm)
        verify(SelectorManager.selectorState !== SelectorState.CONTROL)
        live.destroy()
    }

    function test_deleteKey_data() {
        return [
            { tag: "design", state: FormularState.DESIGN, typing: false, removed: true },
            { tag: "fill-in", state: FormularState.FORMULAR, typing: false, removed: false },
            { tag: "typing in design", state: FormularState.DESIGN, typing: true, removed: false }
        ]
    }

    function test_deleteKey(data) {
        LayoutManager.area = AreaState.HEADER
        var live = selectLiveText()
        FEManager.formularState = data.state
        typing.text = "abc"
        if (data.typing) {
            typing.forceActiveFocus()
            typing.cursorPosition = 0
        } else {
            toolbar.forceActiveFocus()
        }
        selectorResets.clear()
        keyClick(Qt.Key_Delete)
        if (data.typing)
            compare(typing.text, "bc", "the key edits the focused text")
        // Erasing closes the selection; a kept control stays selected.
        compare(SelectorManager.selectorState !== SelectorState.CONTROL, data.removed)
        compare(selectorResets.count > 0, data.removed)
        FEManager.formularState = FormularState.DESIGN
        SelectorManager.defaultReset()
        live.destroy()
    }

    function test_deleteKeyWithNothingSelected() {
        toolbar.forceActiveFocus()
        selectorResets.clear()
        keyClick(Qt.Key_Delete)
        compare(selectorResets.count, 0)
        compare(lineResets.count, 0)
    }

    function test_bands_data() {
        return [
            { tag: "header", click: "headerAreaButton", area: AreaState.HEADER, isHeader: true, isFooter: false },
            { tag: "footer", click: "footerAreaButton", area: AreaState.FOOTER, isHeader: false, isFooter: true },
            { tag: "page", click: "pageAreaButton", area: AreaState.PAGE, isHeader: false, isFooter: false }
        ]
    }

    function test_bands(data) {
        LayoutManager.area = data.area === AreaState.HEADER ? AreaState.FOOTER : AreaState.HEADER
        FontManager.bold = true
        selectorResets.clear()
        lineResets.clear()
        mouseClick(tool(data.click))
        compare(LayoutManager.area, data.area)
        compare(ControlManager.isHeader, data.isHeader)
        compare(ControlManager.isFooter, data.isFooter)
        var bands = [["headerAreaButton", AreaState.HEADER], ["pageAreaButton", AreaState.PAGE],
                     ["footerAreaButton", AreaState.FOOTER]]
        for (var i = 0; i < bands.length; ++i) {
            compare(tool(bands[i][0]).checked, bands[i][1] === data.area, bands[i][0])
            compare(tool(bands[i][0]).highlight, bands[i][1] === data.area, bands[i][0])
        }
        verify(selectorResets.count > 0)
        verify(lineResets.count > 0)
        verify(!tool("boldButton").checked)
        verify(!tool("boldButton").highlight)
        verify(FontManager.bold, "bold itself stays")
        FontManager.bold = false
    }

    function test_clickOnTheChosenBand() {
        LayoutManager.area = AreaState.PAGE
        var page = tool("pageAreaButton")
        selectorResets.clear()
        mouseClick(page)
        compare(LayoutManager.area, AreaState.PAGE)
        verify(!page.checked)
        verify(!page.highlight)
        compare(selectorResets.count, 0)
        mouseClick(page)
        verify(page.checked)
        verify(page.highlight)
    }

    function test_laterToolbarStartsOnTheLastBand() {
        mouseClick(tool("footerAreaButton"))
        var later = toolbarComponent.createObject(testCase)
        verify(later !== null)
        verify(find("footerAreaButton", later).checked)
        verify(!find("pageAreaButton", later).checked)
        later.destroy()
        LayoutManager.area = AreaState.PAGE
    }

    function test_placeholderButton() {
        var button = tool("placeholderButton")
        mouseClick(button)
        verify(dimmer.visible)
        tryVerify(function() { return placeholderWizard.opened })
        verify(button.checked)
        verify(button.highlight)
        placeholderWizard.close()
        tryVerify(function() { return !placeholderWizard.visible })
        verify(!button.checked)
        verify(!button.highlight)
        // Closing through the main window works the same way.
        mouseClick(button)
        tryVerify(function() { return placeholderWizard.opened })
        applicationWindow.closePopups()
        tryVerify(function() { return !placeholderWizard.visible })
        verify(!button.checked)
        verify(!button.highlight)
        dimmer.visible = false
    }

    function test_developerButtons() {
        var xml = tool("xmlButton")
        var update = tool("updateButton")
        verify(xml.enabled && update.enabled)
        compare(xml.opacity, 1.0)
        compare(String(find("background", xml).color), "#ff0000")
        compare(String(find("background", update).color), "#ff0000")
        testFiles.remove("outputFile.xml")
        mouseClick(xml)
        verify(testFiles.exists("outputFile.xml"), "written into " + testFiles.workingDirectory())
        verify(testFiles.read("outputFile.xml").indexOf("<") >= 0)
        var pages = LayoutManager.pageCount
        mouseClick(update)
        compare(LayoutManager.pageCount, pages)
    }
}

import QtQuick 2.12
import QtQuick.Controls 2.12
import QtTest 1.2
import Norvane.Report.Formular.QMLEnums 1.0
import Norvane.Report.Decorator.QMLEnums 1.0
import Norvane.Report.Formular.Editor.Pages 1.0

// The selection frame and its bodies inside the designer page, on the real
// engine: drawing, typing, moving, resizing and the toolbar's font reach the
// written layout (FEManager.xml() writes "outputFile.xml" in the working folder).
TestCase {
    id: testCase
    name: "FormularSelector"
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

    Component { id: designComponent; FormularDesign {} }

    property var page: null
    property var canvas: null
    property var frame: null
    property real dpm: 0
    // The body a deselecting click unloads; null once it is deleted.
    property var unloadedBody: null

    function find(name) {
        var item = findChild(page, name)
        verify(item !== null, name)
        return item
    }

    // The text controls of the written layout, as attribute maps.
    function writtenTexts() {
        FEManager.xml()
        var xml = testFiles.read("outputFile.xml")
        var result = []
        var re = /<(text|field)\s([^>]*)>([^<]*)</g
        var m
        while ((m = re.exec(xml)) !== null) {
            var attributes = { tag: m[1], value: m[3] }
            var ar = /(\w+)="([^"]*)"/g
            var a
            while ((a = ar.exec(m[2])) !== null)
                attributes[a[1]] = a[2]
            result.push(attributes)
        }
        return result
    }

    // Drags out a new control of the given tool between two points in mm.
    function draw(mode, type, x1, y1, x2, y2) {
        FEManager.mode = mode
        ControlManager.currentType = type
        mousePress(canvas, x1 * dpm, y1 * dpm)
        for (var step = 1; step <= 5; ++step)
            mouseMove(canvas, (x1 + (x2 - x1) * step / 5) * dpm, (y1 + (y2 - y1) * step / 5) * dpm)
        mouseRelease(canvas, x2 * dpm, y2 * dpm)
    }

    function deselect() {
        var loader = findChild(frame, "controlLoader")
        unloadedBody = loader.item
        FEManager.mode = ModeState.SELECTOR
        mouseClick(canvas, 150 * dpm, 150 * dpm)
        tryCompare(SelectorManager, "visible", false)
        // The unloaded body is deleted later; its live control leaves the
        // registry only then, as between two clicks of a user.
        if (loader.item === unloadedBody)
            unloadedBody = null
        tryCompare(testCase, "unloadedBody", null)
    }

    function initTestCase() {
        tryVerify(function() { return FEManager.dotsPerMilimeter > 0 }, 5000)
        dpm = FEManager.dotsPerMilimeter
    }

    function init() {
        FEManager.formularState = FormularState.DESIGN
        LayoutManager.area = AreaState.PAGE
        LayoutManager.newLayout()
        FontManager.bold = false
        page = layoutStackView.push(designComponent, {}, StackView.Immediate)
        waitForRendering(page)
        canvas = find("formularHandler")
        frame = find("formularSelector")
    }

    function cleanup() {
        SelectorManager.defaultReset()
        LayoutManager.area = AreaState.PAGE
        layoutStackView.pop(null, StackView.Immediate)
    }

    function test_drawTypeAndReadBack() {
        draw(ModeState.TEXTAREA, ItemType.TEXT, 30, 40, 90, 52)
        var input = findChild(frame, "formularTextArea")
        verify(input !== null, "the text body is loaded")
        compare(input.placeholderText, "YourTextAreaText")
        input.text = "Cable 12"
        var texts = writtenTexts()
        compare(texts.length, 1)
        compare(texts[0].value, "Cable 12")
        // The frame is snapped to the 1 mm grid; the band starts at the margins.
        fuzzyCompare(Number(texts[0].width), 60, 1.01)
        fuzzyCompare(Number(texts[0].height), 12, 1.01)
        verify(Number(texts[0].width) >= 1)
    }

    function test_frameFollowsTheSelectionAtEachZoom_data() {
        return [{ tag: "zoom 1", zoom: 1.0 }, { tag: "zoom 1.5", zoom: 1.5 }, { tag: "zoom 2", zoom: 2.0 }]
    }

    function test_frameFollowsTheSelectionAtEachZoom(data) {
        draw(ModeState.TEXTAREA, ItemType.TEXT, 30, 40, 90, 52)
        findChild(frame, "formularTextArea").text = "zoomed"
        deselect()
        mouseClick(canvas, 50 * dpm, 45 * dpm)
        tryCompare(SelectorManager, "visible", true)
        compare(SelectorManager.value, "zoomed")
        // Selecting alone leaves the control where and as large as it was.
        var selected = writtenTexts()
        compare(selected.length, 1)
        fuzzyCompare(Number(selected[0].width), 60, 1.01)
        fuzzyCompare(Number(selected[0].height), 12, 1.01)
        page.zoomFactor = data.zoom
        fuzzyCompare(frame.x, SelectorManager.x * data.zoom, 1e-6)
        fuzzyCompare(frame.y, SelectorManager.y * data.zoom, 1e-6)
        compare(frame.width, SelectorManager.width)
        // The written position does not depend on the zoom.
        var texts = writtenTexts()
        compare(texts.length, 1)
        compare(texts[0].value, "zoomed")
        fuzzyCompare(Number(texts[0].width), 60, 1.01)
    }

    function test_resizeNeverGoesBelowOneMillimetre() {
        draw(ModeState.TEXTAREA, ItemType.TEXT, 30, 40, 60, 50)
        findChild(frame, "formularTextArea").text = "narrow"
        var handle = find("rightRuler")
        // Drag the right edge far beyond the left one, in several steps.
        mousePress(handle, handle.width / 2, handle.height / 2)
        for (var step = 1; step <= 12; ++step)
            mouseMove(handle, handle.width / 2 - step * 10 * dpm, handle.height / 2)
        mouseRelease(handle, handle.width / 2 - 120 * dpm, handle.height / 2)
        verify(SelectorManager.width >= dpm - 1e-6, SelectorManager.width)
        var texts = writtenTexts()
        compare(texts.length, 1)
        verify(Number(texts[0].width) >= 0.99, texts[0].width)
    }

    function test_moveHandleMovesAndSnaps() {
        draw(ModeState.TEXTAREA, ItemType.TEXT, 30, 40, 70, 50)
        findChild(frame, "formularTextArea").text = "moved"
        var before = writtenTexts()[0]
        var handle = find("topLeftRuler")
        // In page coordinates: the handle moves with the frame it drags.
        var start = handle.mapToItem(page, handle.width / 2, handle.height / 2)
        mousePress(page, start.x, start.y)
        for (var step = 1; step <= 6; ++step)
            mouseMove(page, start.x + step * 2.5 * dpm, start.y + step * 1.5 * dpm)
        mouseRelease(page, start.x + 15 * dpm, start.y + 9 * dpm)
        var after = writtenTexts()[0]
        // The drag starts past the start distance, which the frame does not
        // jump (smoothed); the rest moves it, snapped to whole millimetres.
        var lost = Qt.styleHints.startDragDistance / dpm
        var dx = Number(after.posX) - Number(before.posX)
        var dy = Number(after.posY) - Number(before.posY)
        verify(dx >= 15 - lost - 3 && dx <= 15.5, dx)
        verify(dy >= 9 - lost - 3 && dy <= 9.5, dy)
        // Snapped to the grid (the snapped pixel is a whole pixel).
        fuzzyCompare(SelectorManager.x / dpm, Math.round(SelectorManager.x / dpm), 1 / dpm)
        // Snapped to the millimetre grid.
        // Snapped to the grid (the snapped pixel is a whole pixel).
        fuzzyCompare(SelectorManager.x / dpm, Math.round(SelectorManager.x / dpm), 1 / dpm)
        compare(after.value, "moved")
    }

    function test_boldReachesTheLayout_data() {
        return [{ tag: "text", mode: ModeState.TEXTAREA, type: ItemType.TEXT, input: "formularTextArea" },
                { tag: "field", mode: ModeState.TEXTFIELD, type: ItemType.FIELD, input: "formularField" }]
    }

    function test_boldReachesTheLayout(data) {
        draw(data.mode, data.type, 30, 40, 90, 50)
        var input = findChild(frame, data.input)
        verify(input !== null)
        input.text = "bold"
        FontManager.bold = true
        compare(input.font.weight, 75)
        compare(writtenTexts()[0].fontWeight, "bold")
        FontManager.bold = false
        compare(input.font.weight, 50)
        verify(writtenTexts()[0].fontWeight !== "bold")
    }

    function test_headerBandMarksTheControl() {
        LayoutManager.area = AreaState.HEADER
        draw(ModeState.TEXTAREA, ItemType.TEXT, 30, 22, 80, 30)
        findChild(frame, "formularTextArea").text = "in the header"
        FEManager.xml()
        var xml = testFiles.read("outputFile.xml")
        var header = xml.substring(xml.indexOf("<header"), xml.indexOf("</header>"))
        verify(header.indexOf("in the header") >= 0, header)
    }

    function test_noDensityWritesNoPosition() {
        // Bodies divide by the density. Without a focused window (or outside
        // the editing states) it is 0: moving or resizing the frame then must
        // write no position at all, neither infinities nor zeros.
        draw(ModeState.TEXTAREA, ItemType.TEXT, 30, 40, 70, 50)
        findChild(frame, "formularTextArea").text = "kept"
        var before = writtenTexts()
        compare(before.length, 1)
        FEManager.formularState = FormularState.UNKOWN
        compare(FEManager.dotsPerMilimeter, 0)
        SelectorManager.x = SelectorManager.x + 40
        SelectorManager.y = SelectorManager.y + 40
        SelectorManager.width = SelectorManager.width + 40
        SelectorManager.height = SelectorManager.height + 40
        var after = writtenTexts()
        FEManager.formularState = FormularState.DESIGN
        compare(after.length, 1)
        compare(after[0].value, "kept")
        var names = ["posX", "posY", "width", "height"]
        for (var i = 0; i < names.length; ++i) {
            verify(isFinite(Number(after[0][names[i]])), names[i] + " " + after[0][names[i]])
            compare(after[0][names[i]], before[0][names[i]], names[i])
        }
        // With the density back, the same move does reach the layout.
        SelectorManager.x = SelectorManager.x + 10 * dpm
        verify(writtenTexts()[0].posX !== before[0].posX)
    }
}

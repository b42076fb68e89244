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

    // The elements of the written layout that `re` finds (group 1 the tag,
    // group 2 the attributes, group 3 the text if any), as attribute maps.
    function written(re) {
        FEManager.xml()
        var xml = testFiles.read("outputFile.xml")
        var result = []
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

    // The text controls of the written layout.
    function writtenTexts() {
        return written(/<(text|field)\s([^>]*)>([^<]*)</g)
    }

    // Every control of the written layout: text, field, image, line.
    function writtenControls() {
        return written(/<(text|field|image|line)\s([^>]*)>/g)
    }

    // Drags on the canvas between two points in mm of the page; `unit` is
    // pixels per mm on the canvas (dots per mm times the zoom, dpm by default),
    // `moves` the pointer's moves on the way (5 by default).
    function dragOnCanvas(x1, y1, x2, y2, unit, moves) {
        if (unit === undefined)
            unit = dpm
        if (moves === undefined)
            moves = 5
        mousePress(canvas, x1 * unit, y1 * unit)
        for (var step = 1; step <= moves; ++step)
            mouseMove(canvas, (x1 + (x2 - x1) * step / moves) * unit, (y1 + (y2 - y1) * step / moves) * unit)
        mouseRelease(canvas, x2 * unit, y2 * unit)
    }

    // Drags out a new control of the given tool between two points in mm.
    function draw(mode, type, x1, y1, x2, y2, unit, moves) {
        FEManager.mode = mode
        ControlManager.currentType = type
        dragOnCanvas(x1, y1, x2, y2, unit, moves)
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
        LineManager.defaultReset()
        FEManager.mode = ModeState.SELECTOR
        FEManager.zoomFactor = 1.0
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

    // A rectangle dragged out by mouse at a zoom: the pointer moves in zoomed
    // canvas pixels, the form stores millimetres. Each row drags from one
    // point to another (in millimetres of the page), also leftwards and upwards.
    function test_drawnRectangleIsStoredInMillimetresAtEachZoom_data() {
        return [
            { tag: "zoom 1", zoom: 1.0, from: [30, 40], to: [90, 52] },
            { tag: "zoom 1.5", zoom: 1.5, from: [30, 40], to: [90, 52] },
            { tag: "zoom 2", zoom: 2.0, from: [30, 40], to: [90, 52] },
            { tag: "zoom 1, leftwards and upwards", zoom: 1.0, from: [90, 52], to: [30, 40] },
            { tag: "zoom 1.5, leftwards and upwards", zoom: 1.5, from: [90, 52], to: [30, 40] },
            { tag: "zoom 2, leftwards", zoom: 2.0, from: [90, 40], to: [30, 52] }
        ]
    }

    function test_drawnRectangleIsStoredInMillimetresAtEachZoom(data) {
        page.zoomFactor = data.zoom
        var unit = data.zoom * dpm
        draw(ModeState.TEXTAREA, ItemType.TEXT, data.from[0], data.from[1], data.to[0], data.to[1], unit)
        var x1 = data.from[0] * unit, y1 = data.from[1] * unit
        var x2 = data.to[0] * unit, y2 = data.to[1] * unit
        var input = findChild(frame, "formularTextArea")
        verify(input !== null, "the text body is loaded")
        input.text = "drawn"
        // Stored: the dragged distance over (zoom x dots per millimetre),
        // within one grid step, and never a negative size.
        var left = Math.min(data.from[0], data.to[0]), top = Math.min(data.from[1], data.to[1])
        var texts = writtenTexts()
        compare(texts.length, 1)
        fuzzyCompare(Number(texts[0].width), Math.abs(x2 - x1) / unit, 1.01)
        fuzzyCompare(Number(texts[0].height), Math.abs(y2 - y1) / unit, 1.01)
        // The page body starts at the new form's left margin of 20 mm.
        fuzzyCompare(Number(texts[0].posX), left - 20, 1.01)

        // While drawn, the frame covers the dragged rectangle on the canvas.
        var corner = frame.mapToItem(canvas, 0, 0)
        var far = frame.mapToItem(canvas, frame.width, frame.height)
        fuzzyCompare(corner.x, Math.min(x1, x2), unit)
        fuzzyCompare(far.y, Math.max(y1, y2), unit)

        // Back at zoom 1 the control lies where it was drawn: the frame over
        // it, the layout unchanged, and a click there selects it again.
        page.zoomFactor = 1.0
        fuzzyCompare(frame.x, left * dpm, dpm)
        fuzzyCompare(frame.y, top * dpm, dpm)
        fuzzyCompare(frame.width, Math.abs(data.to[0] - data.from[0]) * dpm, dpm)
        var again = writtenTexts()
        compare(again[0].posX, texts[0].posX)
        compare(again[0].width, texts[0].width)
        deselect()
        mouseClick(canvas, (left + 5) * dpm, (top + 5) * dpm)
        tryCompare(SelectorManager, "visible", true)
        compare(SelectorManager.value, "drawn")
        // The selection takes the stored rectangle: the drawn one.
        fuzzyCompare(SelectorManager.x, left * dpm, dpm)
        fuzzyCompare(SelectorManager.y, top * dpm, dpm)
        fuzzyCompare(SelectorManager.width, Math.abs(data.to[0] - data.from[0]) * dpm, dpm)
        fuzzyCompare(SelectorManager.height, Math.abs(data.to[1] - data.from[1]) * dpm, dpm)
    }

    // A line drawn by mouse at a zoom: its end points are stored in millimetres.
    function test_drawnLineIsStoredInMillimetresAtEachZoom_data() {
        return [{ tag: "zoom 1", zoom: 1.0 }, { tag: "zoom 1.5", zoom: 1.5 }, { tag: "zoom 2", zoom: 2.0 }]
    }

    function test_drawnLineIsStoredInMillimetresAtEachZoom(data) {
        page.zoomFactor = data.zoom
        var unit = data.zoom * dpm
        FEManager.mode = ModeState.PAINT
        dragOnCanvas(30, 60, 90, 80, unit)
        FEManager.xml()
        var xml = testFiles.read("outputFile.xml")
        var m = /<line\s([^>]*)/.exec(xml)
        verify(m !== null, xml)
        var line = {}
        var ar = /(\w+)="([^"]*)"/g
        var a
        while ((a = ar.exec(m[1])) !== null)
            line[a[1]] = Number(a[2])
        // Relative to the page body, which starts at the left margin of 20 mm.
        fuzzyCompare(line.fromX, 30 - 20, 1.01)
        fuzzyCompare(line.toX - line.fromX, 60, 1.01)
        fuzzyCompare(line.toY - line.fromY, 20, 1.01)
        // The end point's handle lies on the drawn end point.
        var handle = find("p2Ruler")
        var centre = handle.mapToItem(canvas, handle.width / 2, handle.height / 2)
        fuzzyCompare(centre.x, 90 * unit, unit)
        fuzzyCompare(centre.y, 80 * unit, unit)
        LineManager.defaultReset()
        FEManager.mode = ModeState.SELECTOR
        page.zoomFactor = 1.0
    }

    // A drag that stays within one grid step draws nothing: no control without
    // a size goes into the form (nothing would show it, the PDF would leave it
    // out) and neither the frame nor the line editor is left on the canvas.
    // Each row: a tool, the drag in mm of the page, the zoom. Both ends of
    // "half a millimetre" snap to the same grid point.
    function test_dragUnderOneGridStepMakesNoControl_data() {
        var text = { mode: ModeState.TEXTAREA, type: ItemType.TEXT }
        var field = { mode: ModeState.TEXTFIELD, type: ItemType.FIELD }
        var image = { mode: ModeState.IMAGEFIELD, type: ItemType.IMAGE }
        var selection = { mode: ModeState.SELECTOR, type: ItemType.UNKOWN }
        var line = { mode: ModeState.PAINT, type: ItemType.LINE }
        var half = { from: [29.8, 39.8], to: [30.3, 40.3] }
        var tall = { from: [29.8, 40], to: [30.3, 60] }
        var wide = { from: [30, 39.8], to: [70, 40.3] }
        var still = { from: [30, 40], to: [30, 40] }
        var rows = [
            ["text, half a millimetre", text, half, 1.0],
            ["field, half a millimetre", field, half, 1.0],
            ["image, half a millimetre", image, half, 1.0],
            ["text, half a millimetre at zoom 2", text, half, 2.0],
            ["text, 20 mm high but not one step wide", text, tall, 1.0],
            ["field, 40 mm wide but not one step high", field, wide, 1.0],
            ["image, 20 mm high but not one step wide at zoom 1.5", image, tall, 1.5],
            ["selection tool, half a millimetre", selection, half, 1.0],
            ["line, half a millimetre", line, half, 1.0],
            ["line, half a millimetre at zoom 1.5", line, half, 1.5],
            ["line, press without a move", line, still, 1.0]
        ]
        return rows.map(function(r) {
            return { tag: r[0], mode: r[1].mode, type: r[1].type, from: r[2].from, to: r[2].to, zoom: r[3] }
        })
    }

    function test_dragUnderOneGridStepMakesNoControl(data) {
        page.zoomFactor = data.zoom
        draw(data.mode, data.type, data.from[0], data.from[1], data.to[0], data.to[1], data.zoom * dpm)
        var controls = writtenControls()
        compare(controls.length, 0, JSON.stringify(controls))
        verify(!SelectorManager.visible, "a frame is left on the canvas")
        verify(!LineManager.visible, "a line editor is left on the canvas")
        compare(findChild(frame, "controlLoader").item, null, "a body is loaded")
    }

    // One grid step is the smallest thing drawn: at every zoom it makes a
    // control 1 mm wide and high, or a line 1 mm across and down, also when
    // the pointer gets there in a single move.
    function test_oneGridStepMakesAControlAtEachZoom_data() {
        return [
            { tag: "text, zoom 1", mode: ModeState.TEXTAREA, type: ItemType.TEXT, zoom: 1.0, element: "text", moves: 5 },
            { tag: "field, zoom 1.5", mode: ModeState.TEXTFIELD, type: ItemType.FIELD, zoom: 1.5, element: "field", moves: 5 },
            { tag: "image, zoom 2", mode: ModeState.IMAGEFIELD, type: ItemType.IMAGE, zoom: 2.0, element: "image", moves: 5 },
            { tag: "text, zoom 2", mode: ModeState.TEXTAREA, type: ItemType.TEXT, zoom: 2.0, element: "text", moves: 5 },
            { tag: "text, one move", mode: ModeState.TEXTAREA, type: ItemType.TEXT, zoom: 1.0, element: "text", moves: 1 },
            { tag: "line, zoom 1.5", mode: ModeState.PAINT, type: ItemType.LINE, zoom: 1.5, element: "line", moves: 5 },
            { tag: "line, zoom 2, one move", mode: ModeState.PAINT, type: ItemType.LINE, zoom: 2.0, element: "line", moves: 1 }
        ]
    }

    function test_oneGridStepMakesAControlAtEachZoom(data) {
        page.zoomFactor = data.zoom
        draw(data.mode, data.type, 30, 40, 31, 41, data.zoom * dpm, data.moves)
        var controls = writtenControls()
        compare(controls.length, 1, JSON.stringify(controls))
        compare(controls[0].tag, data.element)
        if (data.element === "line") {
            fuzzyCompare(Number(controls[0].toX) - Number(controls[0].fromX), 1, 0.01)
            fuzzyCompare(Number(controls[0].toY) - Number(controls[0].fromY), 1, 0.01)
            verify(LineManager.visible)
        } else {
            fuzzyCompare(Number(controls[0].width), 1, 0.01)
            fuzzyCompare(Number(controls[0].height), 1, 0.01)
            verify(SelectorManager.visible)
        }
    }

    // A drag that spans a rectangle or a line and comes back to where it
    // started leaves what it made at least one grid step large.
    function test_dragBackToItsStartKeepsAtLeastOneStep_data() {
        return [
            { tag: "text", mode: ModeState.TEXTAREA, type: ItemType.TEXT, element: "text" },
            { tag: "image", mode: ModeState.IMAGEFIELD, type: ItemType.IMAGE, element: "image" },
            { tag: "line", mode: ModeState.PAINT, type: ItemType.LINE, element: "line" }
        ]
    }

    function test_dragBackToItsStartKeepsAtLeastOneStep(data) {
        FEManager.mode = data.mode
        ControlManager.currentType = data.type
        var path = [[30, 40], [40, 50], [50, 60], [40, 50], [30.2, 40.2]]
        mousePress(canvas, path[0][0] * dpm, path[0][1] * dpm)
        for (var i = 1; i < path.length; ++i)
            mouseMove(canvas, path[i][0] * dpm, path[i][1] * dpm)
        mouseRelease(canvas, 30.2 * dpm, 40.2 * dpm)
        var controls = writtenControls()
        compare(controls.length, 1, JSON.stringify(controls))
        compare(controls[0].tag, data.element)
        var c = controls[0]
        var across = data.element === "line" ? Math.abs(c.toX - c.fromX) : Number(c.width)
        var down = data.element === "line" ? Math.abs(c.toY - c.fromY) : Number(c.height)
        verify(across >= 0.99 && down >= 0.99, JSON.stringify(c))
    }

    // The move handle keeps the whole control on the page at any zoom: dragged
    // far past an edge of the page, the frame stops with its edge on the
    // page's. Each row: the zoom and the direction of the drag.
    function test_moveHandleKeepsTheControlOnThePage_data() {
        var rows = []
        var zooms = [1.0, 1.5, 2.0]
        for (var i = 0; i < zooms.length; ++i) {
            rows.push({ tag: "right, zoom " + zooms[i], zoom: zooms[i], direction: [1, 0] })
            rows.push({ tag: "down, zoom " + zooms[i], zoom: zooms[i], direction: [0, 1] })
        }
        rows.push({ tag: "left and up, zoom 2", zoom: 2.0, direction: [-1, -1] })
        return rows
    }

    function test_moveHandleKeepsTheControlOnThePage(data) {
        page.zoomFactor = data.zoom
        var unit = data.zoom * dpm
        draw(ModeState.TEXTAREA, ItemType.TEXT, 60, 40, 160, 60, unit)
        findChild(frame, "formularTextArea").text = "kept on the page"
        var size = { width: SelectorManager.width, height: SelectorManager.height }
        var handle = find("topLeftRuler")
        var start = handle.mapToItem(page, handle.width / 2, handle.height / 2)
        // Farther than the whole page in the row's direction.
        var far = canvas.width + canvas.height
        mousePress(page, start.x, start.y)
        for (var step = 1; step <= 10; ++step)
            mouseMove(page, start.x + data.direction[0] * far * step / 10,
                      start.y + data.direction[1] * far * step / 10)
        // Before the release: the frame, drawn zoomed, ends on the page's edge
        // (a gap below 0 lies past the edge).
        var corner = frame.mapToItem(canvas, 0, 0)
        var end = frame.mapToItem(canvas, frame.width, frame.height)
        var gapX = data.direction[0] > 0 ? canvas.width - end.x : data.direction[0] < 0 ? corner.x : 0
        var gapY = data.direction[1] > 0 ? canvas.height - end.y : data.direction[1] < 0 ? corner.y : 0
        fuzzyCompare(gapX, 0, 0.5)
        fuzzyCompare(gapY, 0, 0.5)
        mouseRelease(page, start.x + data.direction[0] * far, start.y + data.direction[1] * far)
        // Stored snapped to the grid (whole pixels), its size kept: within one
        // step of the edge.
        fuzzyCompare(SelectorManager.width, size.width, 1)
        fuzzyCompare(SelectorManager.height, size.height, 1)
        if (data.direction[0] > 0)
            fuzzyCompare(SelectorManager.x + SelectorManager.width, FEManager.scalingWidth, dpm)
        if (data.direction[1] > 0)
            fuzzyCompare(SelectorManager.y + SelectorManager.height, FEManager.scalingHeight, dpm)
        if (data.direction[0] < 0)
            fuzzyCompare(SelectorManager.x, 0, dpm)
        if (data.direction[1] < 0)
            fuzzyCompare(SelectorManager.y, 0, dpm)
        var text = writtenTexts()[0]
        compare(text.value, "kept on the page")
    }

    // The frame, the line editor and the status bar show only their own API:
    // their helpers live in a private object.
    function test_editorControlsKeepTheirHelpersPrivate_data() {
        return [
            { tag: "selection frame", item: "formularSelector", names: ["overlayShown", "minimumSize"] },
            { tag: "line editor", item: "formularLine", names: ["reloadLine", "mm", "lastGood"] },
            { tag: "status bar", item: "designStatusBar",
              names: ["holdChanged", "hostSavePopup", "hostPrinterWizard", "hostDeleteConfirm", "outputError"] }
        ]
    }

    function test_editorControlsKeepTheirHelpersPrivate(data) {
        var item = find(data.item)
        for (var i = 0; i < data.names.length; ++i)
            compare(item[data.names[i]], undefined, data.names[i])
        verify(findChild(item, "priv") !== null)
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
        // Snapped to the millimetre grid in both directions (the snapped pixel is a whole pixel).
        fuzzyCompare(SelectorManager.x / dpm, Math.round(SelectorManager.x / dpm), 1 / dpm)
        fuzzyCompare(SelectorManager.y / dpm, Math.round(SelectorManager.y / dpm), 1 / dpm)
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

import QtQuick 2.12
import QtQuick.Controls 2.12
import QtTest 1.2
import QtQuick.Window 2.2
import Norvane.Report.Formular.QMLEnums 1.0
import Norvane.Report.Decorator.QMLEnums 1.0
import Norvane.Report.Formular.Editor.Pages 1.0

// The image body and the line editor inside the designer page, on the real
// engine; results read from the written layout ("outputFile.xml").
TestCase {
    id: testCase
    name: "FormularImageAndLine"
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
    property real dpm: 0
    // The body a deselecting click unloads; null once it is deleted.
    property var unloadedBody: null

    function find(name, root) {
        var item = findChild(root === undefined ? page : root, name)
        verify(item !== null, name)
        return item
    }

    function written(tag) {
        FEManager.xml()
        var xml = testFiles.read("outputFile.xml")
        var re = new RegExp("<" + tag + "\\s([^>]*?)/?>([^<]*)", "g")
        var result = []
        var m
        while ((m = re.exec(xml)) !== null) {
            var attributes = { value: m[2] }
            var ar = /(\w+)="([^"]*)"/g
            var a
            while ((a = ar.exec(m[1])) !== null)
                attributes[a[1]] = a[2]
            result.push(attributes)
        }
        return result
    }

    function drag(x1, y1, x2, y2) {
        mousePress(canvas, x1 * dpm, y1 * dpm)
        for (var step = 1; step <= 5; ++step)
            mouseMove(canvas, (x1 + (x2 - x1) * step / 5) * dpm, (y1 + (y2 - y1) * step / 5) * dpm)
        mouseRelease(canvas, x2 * dpm, y2 * dpm)
    }

    function initTestCase() {
        tryVerify(function() { return FEManager.dotsPerMilimeter > 0 }, 5000)
        dpm = FEManager.dotsPerMilimeter
    }

    function init() {
        FEManager.formularState = FormularState.DESIGN
        LayoutManager.area = AreaState.PAGE
        LayoutManager.newLayout()
        page = layoutStackView.push(designComponent, {}, StackView.Immediate)
        waitForRendering(page)
        canvas = find("formularHandler")
    }

    function cleanup() {
        SelectorManager.defaultReset()
        LineManager.defaultReset()
        FEManager.mode = ModeState.SELECTOR
        layoutStackView.pop(null, StackView.Immediate)
    }

    function test_pictureIsStoredAndABadFileKeepsIt() {
        FEManager.mode = ModeState.IMAGEFIELD
        ControlManager.currentType = ItemType.IMAGE
        drag(30, 40, 80, 60)
        var body = find("image", find("formularSelector"))
        body.fileDialogAccepted("file://" + testImagePath)
        var images = written("image")
        compare(images.length, 1)
        var stored = images[0].value
        verify(stored.length > 0, "the picture is stored as the control's value")
        verify(!find("imageFailure", body).visible)

        // A file that is no picture: the picture stays, the user is told.
        ignoreWarning(/Could not load Image/)
        body.fileDialogAccepted("file://" + testImagePath + ".missing")
        compare(written("image")[0].value, stored)
        verify(find("imageFailure", body).visible)

        // An accepted dialog without a file changes nothing.
        body.fileDialogAccepted("")
        compare(written("image")[0].value, stored)
    }

    function test_lineDrawnFollowsTheHandlesAndWidth() {
        FEManager.mode = ModeState.PAINT
        drag(30, 100, 130, 100)
        verify(LineManager.visible)
        var p1 = find("p1Ruler")
        fuzzyCompare(p1.x + p1.width / 2, LineManager.p1.x, 1e-6)
        var lines = written("line")
        compare(lines.length, 1)
        fuzzyCompare(Number(lines[0].toX) - Number(lines[0].fromX), 100, 1.01)
        LineManager.lineWidth = 2.5
        compare(Number(written("line")[0].lineWidth), 2.5)
    }

    function test_lineHandleBounds_data() {
        return [
            { tag: "left of the page", handle: "p1Ruler", dx: -200, dy: 0, keepX: true },
            { tag: "along the page", handle: "p2Ruler", dx: 20, dy: 0, keepX: false }
        ]
    }

    function test_lineHandleBounds(data) {
        FEManager.mode = ModeState.PAINT
        drag(10, 100, 60, 100)
        var ruler = find(data.handle)
        var point = data.handle === "p1Ruler" ? "p1" : "p2"
        var before = LineManager[point].x
        var start = ruler.mapToItem(page, ruler.width / 2, ruler.height / 2)
        mousePress(page, start.x, start.y)
        for (var step = 1; step <= 5; ++step)
            mouseMove(page, start.x + data.dx * dpm * step / 5, start.y)
        mouseRelease(page, start.x + data.dx * dpm, start.y)
        verify(LineManager[point].x >= 0)
        if (data.keepX)
            verify(LineManager[point].x <= before + 1, LineManager[point].x)
        else
            verify(LineManager[point].x > before + 5 * dpm, LineManager[point].x)
    }
    function drawImage(x1, y1, x2, y2) {
        FEManager.mode = ModeState.IMAGEFIELD
        ControlManager.currentType = ItemType.IMAGE
        drag(x1, y1, x2, y2)
        return find("image", find("formularSelector"))
    }

    function deselect() {
        var loader = find("controlLoader", find("formularSelector"))
        unloadedBody = loader.item
        FEManager.mode = ModeState.SELECTOR
        mouseClick(canvas, 150 * dpm, 250 * dpm)
        tryCompare(SelectorManager, "visible", false)
        // The unloaded body (and its live control) is deleted later.
        if (loader.item === unloadedBody)
            unloadedBody = null
        tryCompare(testCase, "unloadedBody", null)
    }

    function test_selectedImageShowsItsStoredPicture() {
        var body = drawImage(30, 60, 80, 80)
        var picture = find("nodeImage", body)
        compare(picture.status, Image.Null, "a new image control shows an empty frame")
        body.fileDialogAccepted("file://" + testImagePath)
        compare(picture.status, Image.Ready)
        var storedWidth = picture.implicitWidth
        var storedHeight = picture.implicitHeight
        verify(storedWidth > 0 && storedHeight > 0)
        deselect()

        FEManager.mode = ModeState.SELECTOR
        mouseClick(canvas, 55 * dpm, 70 * dpm)
        tryCompare(SelectorManager, "visible", true)
        var again = find("image", find("formularSelector"))
        verify(again !== body, "a new body")
        var shown = find("nodeImage", again)
        tryCompare(shown, "status", Image.Ready)
        verify(String(shown.source).toLowerCase().indexOf("image://formularimageprovider/") === 0, shown.source)
        compare(shown.implicitWidth, storedWidth)
        compare(shown.implicitHeight, storedHeight)
    }

    function test_clickOpensTheDialogOfTheSystem_data() {
        return [{ tag: "test van", orvex: true }, { tag: "desktop", orvex: false }]
    }

    function test_clickOpensTheDialogOfTheSystem(data) {
        var body = drawImage(30, 60, 80, 80)
        GlobalConfig.isOrvex = data.orvex
        dimmer.visible = false
        var touch = find("fileDialogOrvex", body)
        var desktop = find("fileDialog", body)
        mouseClick(find("imageChooseFile", body))
        if (data.orvex) {
            tryCompare(touch, "opened", true)
            verify(!desktop.visible)
            verify(dimmer.visible)
            compare(touch.x, 0)
            compare(touch.y, 0)
            compare(touch.nameFilters, ["*.jpg", "*.png", "*.svg"])
            touch.canceled()
            verify(!dimmer.visible)
            touch.close()
        } else {
            tryCompare(desktop, "visible", true)
            verify(!touch.opened)
            verify(!dimmer.visible)
            compare(desktop.nameFilters, ["*.jpg", "*.png", "*.svg"])
            desktop.close()
            // The dialog's own window took the focus: give it back, the units
            // come from the focused window.
            page.Window.window.requestActivate()
            tryVerify(function() { return FEManager.dotsPerMilimeter > 0 }, 5000)
        }
        GlobalConfig.isOrvex = false
    }

    // The chosen picture is fitted into the frame's pixel size at zoom 1,
    // keeping its aspect ratio: one side equals the frame's.
    function test_chosenPictureIsFittedToTheFrame_data() {
        return [
            { tag: "large into a wide frame", file: testLargeImagePath, w: 60, h: 20, zoom: 1.0, side: "h" },
            { tag: "large into a tall frame", file: testLargeImagePath, w: 20, h: 50, zoom: 1.0, side: "w" },
            { tag: "large at zoom 1.5", file: testLargeImagePath, w: 60, h: 20, zoom: 1.5, side: "h" },
            { tag: "small into a large frame", file: testImagePath, w: 100, h: 30, zoom: 1.0, side: "h" }
        ]
    }

    function test_chosenPictureIsFittedToTheFrame(data) {
        page.zoomFactor = data.zoom
        var zoomed = dpm * data.zoom
        FEManager.mode = ModeState.IMAGEFIELD
        ControlManager.currentType = ItemType.IMAGE
        mousePress(canvas, 30 * zoomed, 60 * zoomed)
        for (var step = 1; step <= 5; ++step)
            mouseMove(canvas, (30 + data.w * step / 5) * zoomed, (60 + data.h * step / 5) * zoomed)
        mouseRelease(canvas, (30 + data.w) * zoomed, (60 + data.h) * zoomed)
        var body = find("image", find("formularSelector"))
        var picture = find("nodeImage", body)
        var frameWidth = Math.round(picture.width)
        var frameHeight = Math.round(picture.height)
        verify(frameWidth > 0 && frameHeight > 0)
        body.fileDialogAccepted("file://" + data.file)
        compare(picture.status, Image.Ready)
        var ratio = data.file === testLargeImagePath ? 1.0 : 2.0
        if (data.side === "h") {
            compare(picture.implicitHeight, frameHeight)
            fuzzyCompare(picture.implicitWidth, frameHeight * ratio, 1)
        } else {
            compare(picture.implicitWidth, frameWidth)
            fuzzyCompare(picture.implicitHeight, frameWidth / ratio, 1)
        }
        page.zoomFactor = 1.0
    }
}

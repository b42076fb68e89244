import QtQuick 2.12
import QtQuick.Controls 2.12
import QtTest 1.2
import Norvane.Report.Decorator.QMLEnums 1.0
import Norvane.Report.Formular.Editor.Controls 1.0

// The older selection frame with its context menu, and the ruler handles, each
// created at run time inside a stand-in of the editor page.
TestCase {
    id: testCase
    name: "SelectionFrameAndRulers"
    width: 1000
    height: 1300
    visible: true
    when: windowShown

    Rectangle { id: dimmer; visible: false }

    // The editor page: its closeContextMenu and line space.
    Item {
        id: formular
        signal closeContextMenu()
        property real lineSpace: 20
        width: testCase.width
        height: testCase.height

        Item {
            id: pageArea
            width: 900
            height: 1250
        }
    }

    Component { id: frameComponent; FormularSelector {} }
    Component { id: rulerComponent; FormularRuler { color: "transparent" } }
    Component { id: menuComponent; SelectorContextMenu {} }
    Component { id: targetComponent; Rectangle { color: "orange" } }

    property var frame: null
    property var elements: []

    function createFrame(x, y, width, height) {
        frame = frameComponent.createObject(pageArea, { x: x, y: y, width: width, height: height })
        verify(frame !== null)
        frame.createElement.connect(function(element, x, y, w, h) { elements.push([element, x, y, w, h]) })
        return frame
    }

    function init() {
        FEManager.zoomFactor = 1.0
        elements = []
        dimmer.visible = false
    }

    function cleanup() {
        if (frame)
            frame.destroy()
        frame = null
        FEManager.zoomFactor = 1.0
    }

    // A drag becomes active on the move after the one that passes the threshold:
    // press in the handle's centre, pass the threshold, then one pointer event
    // at (toX, toY) inside the handle, which is the step under test.
    function dragHandle(handle, toX, toY, activate) {
        var mouse = findChild(handle, handle.objectName + "Mouse") || findChild(handle, "dragRulerMouse")
        var c = handle.width / 2
        mousePress(mouse, c, c)
        if (activate !== false)
            mouseMove(mouse, c + 15, c + 15)
        mouseMove(mouse, toX, toY)
        mouseRelease(mouse, toX, toY)
    }

    // Counts the destruction of an object made at run time.
    property int destroyedCount: 0
    function watchDestruction(object) {
        object.Component.destruction.connect(function() { destroyedCount++ })
    }

    function test_frameResize_data() {
        var W = FEManager.scalingWidth
        var H = FEManager.scalingHeight
        return [
            { tag: "left, accepted", frame: [100, 100, 200, 100], handle: "leftRuler", to: [-30, 0], expected: [70, 100, 230, 100] },
            { tag: "left, to exactly 0", frame: [30, 100, 200, 100], handle: "leftRuler", to: [-30, 0], expected: [0, 100, 230, 100] },
            { tag: "left, refused below 0", frame: [20, 100, 200, 100], handle: "leftRuler", to: [-30, 0], expected: [20, 100, 200, 100] },
            { tag: "left, past the right edge", frame: [100, 100, 40, 100], handle: "leftRuler", to: [60, 0], expected: [160, 100, -20, 100] },
            { tag: "right, accepted", frame: [100, 100, 200, 100], handle: "rightRuler", to: [45, 0], expected: [100, 100, 245, 100] },
            { tag: "right, just inside the page", frame: [W - 242, 100, 200, 100], handle: "rightRuler", to: [40, 0], expected: [W - 242, 100, 240, 100] },
            { tag: "right, refused beyond the page", frame: [W - 238, 100, 200, 100], handle: "rightRuler", to: [40, 0], expected: [W - 238, 100, 200, 100] },
            { tag: "top, accepted", frame: [100, 100, 200, 100], handle: "topRuler", to: [0, -30], expected: [100, 70, 200, 130] },
            { tag: "top, refused below 0", frame: [100, 20, 200, 100], handle: "topRuler", to: [0, -30], expected: [100, 20, 200, 100] },
            { tag: "bottom, accepted", frame: [100, 100, 200, 100], handle: "bottomRuler", to: [0, 30], expected: [100, 100, 200, 130] },
            { tag: "bottom, just inside the page", frame: [100, H - 132, 200, 100], handle: "bottomRuler", to: [0, 30], expected: [100, H - 132, 200, 130] },
            { tag: "bottom, refused beyond the page", frame: [100, H - 128, 200, 100], handle: "bottomRuler", to: [0, 30], expected: [100, H - 128, 200, 100] },
            { tag: "bottom right, both rules", frame: [100, 100, 200, 100], handle: "bottomRightRuler", to: [40, 25], expected: [100, 100, 240, 125] },
            { tag: "bottom left, both rules", frame: [100, 100, 200, 100], handle: "bottomLeftRuler", to: [-20, 25], expected: [80, 100, 220, 125] },
            { tag: "top right, both rules", frame: [100, 100, 200, 100], handle: "topRightRuler", to: [30, -20], expected: [100, 80, 230, 120] },
            { tag: "top right, left page refused", frame: [100, 10, 200, 100], handle: "topRightRuler", to: [30, -20], expected: [100, 10, 230, 100] },
            { tag: "below the drag threshold", frame: [100, 100, 200, 100], handle: "rightRuler", to: [18, 15], expected: [100, 100, 200, 100], activate: false }
        ]
    }

    function test_frameResize(data) {
        createFrame(data.frame[0], data.frame[1], data.frame[2], data.frame[3])
        dragHandle(findChild(frame, data.handle), data.to[0], data.to[1], data.activate)
        // Pointer positions are whole window pixels: within one pixel.
        fuzzyCompare(frame.x, data.expected[0], 1)
        fuzzyCompare(frame.y, data.expected[1], 1)
        fuzzyCompare(frame.width, data.expected[2], 1)
        fuzzyCompare(frame.height, data.expected[3], 1)
    }

    // The smoothed drag starts where the pointer passed the threshold: the
    // first 12 pixels of the way are not followed.
    function test_frameMoves_data() {
        return [
            { tag: "by the body", area: "bodyMouse", by: [60, 40], expected: [148, 128] },
            { tag: "by the move handle", area: "topLeftRuler", by: [60, 40], expected: [148, 128] },
            { tag: "held at the origin", area: "bodyMouse", by: [-300, -300], expected: [0, 0] },
            { tag: "held inside the parent", area: "bodyMouse", by: [2000, 2000], expected: [900 - 200, 1250 - 100] }
        ]
    }

    function test_frameMoves(data) {
        createFrame(100, 100, 200, 100)
        var area = data.area === "bodyMouse" ? findChild(frame, "bodyMouse") : findChild(frame, "dragRulerMouse")
        var start = area.mapToItem(pageArea, 10, 10)
        mousePress(pageArea, start.x, start.y)
        mouseMove(pageArea, start.x + 12, start.y + 12)
        for (var i = 1; i <= 4; ++i)
            mouseMove(pageArea, start.x + data.by[0] * i / 4, start.y + data.by[1] * i / 4)
        mouseRelease(pageArea, start.x + data.by[0], start.y + data.by[1])
        fuzzyCompare(frame.x, data.expected[0], 1)
        fuzzyCompare(frame.y, data.expected[1], 1)
        compare(frame.width, 200, "moving never resizes")
        compare(frame.height, 100)
    }

    function test_frameMirrorsIntoControl() {
        createFrame(5, 5, 50, 50)
        var target = targetComponent.createObject(pageArea, { x: 10, y: 20, width: 30, height: 40, scale: 1.5 })
        frame.control = target
        compare([frame.x, frame.y, frame.width, frame.height, frame.scale], [10, 20, 30, 40, 1.5])
        // The frame took the control's scale: positions inside it round to a third.
        dragHandle(findChild(frame, "rightRuler"), 25, 0)
        fuzzyCompare(target.width, 55, 0.5)
        compare(target.width, frame.width)
        dragHandle(findChild(frame, "topRuler"), 0, -15)
        fuzzyCompare(target.y, 5, 0.5)
        compare(target.y, frame.y)
        compare(target.height, frame.height)
        var width = target.width
        frame.control = undefined
        dragHandle(findChild(frame, "rightRuler"), 25, 0)
        fuzzyCompare(frame.width, width + 25, 0.5)
        compare(target.width, width, "no mirroring without a control")
        compare(frame.x, 10, "the frame stays where it is")
        target.destroy()
    }

    function test_frameHandles() {
        createFrame(100, 100, 200, 100)
        var corners = ["bottomLeftRuler", "bottomRightRuler", "topRightRuler"]
        for (var i = 0; i < corners.length; ++i)
            verify(findChild(frame, corners[i]).visible)
        frame.cornerRulerVisible = false
        for (i = 0; i < corners.length; ++i)
            verify(!findChild(frame, corners[i]).visible, corners[i])
        var always = ["leftRuler", "rightRuler", "topRuler", "bottomRuler", "topLeftRuler"]
        for (i = 0; i < always.length; ++i)
            verify(findChild(frame, always[i]).visible, always[i])
        // Handles keep a 5 unit gap outside the frame.
        var left = findChild(frame, "leftRuler")
        compare(left.x, -35)
        compare(left.width, 30)
    }

    function test_frameOverlay_data() {
        return [
            { tag: "overlay", applyOverlay: true, highlight: false, shown: true },
            { tag: "both", applyOverlay: true, highlight: true, shown: false },
            { tag: "neither", applyOverlay: false, highlight: false, shown: false },
            { tag: "highlight", applyOverlay: false, highlight: true, shown: true }
        ]
    }

    function test_frameOverlay(data) {
        createFrame(100, 100, 200, 100)
        frame.applyOverlay = data.applyOverlay
        frame.highlight = data.highlight
        compare(findChild(frame, "overlayLeftIcon").visible, data.shown)
        compare(findChild(frame, "overlayTopLeftIcon").visible, data.shown)
    }

    function test_frameCreatesElementInUnzoomedUnits() {
        FEManager.zoomFactor = 2.0
        createFrame(120, 80, 150, 60)
        // Drawn at twice the size, reported as the frame holds it.
        var body = findChild(frame, "bodyMouse")
        var corner = body.mapToItem(pageArea, body.width, body.height)
        fuzzyCompare(corner.x, 120 + 300, 1e-6)
        mouseClick(body, 20, 20, Qt.RightButton)
        var menu = findChild(frame, "selectorContext")
        tryVerify(function() { return menu.opened })
        verify(dimmer.visible)
        mouseClick(findChild(menu.contentItem, "field"))
        verify(!menu.visible || !menu.opened)
        verify(!dimmer.visible)
        compare(elements.length, 1)
        compare(elements[0], [ItemType.FIELD, 120, 80, 150, 60])
        destroyedCount = 0
        watchDestruction(frame)
        frame = null
        tryCompare(testCase, "destroyedCount", 1, 2000, "the frame removes itself")
    }

    function test_frameDoubleClickRemovesIt() {
        createFrame(100, 100, 200, 100)
        destroyedCount = 0
        watchDestruction(frame)
        var body = findChild(frame, "bodyMouse")
        frame = null
        mouseDoubleClickSequence(body, 50, 50)
        tryCompare(testCase, "destroyedCount", 1)
    }

    // A double click beside the open menu removes the frame: the menu closes
    // and its shade goes with it, nothing is left darkening the window.
    function test_frameDoubleClickWithTheMenuOpenHidesTheShade() {
        createFrame(100, 100, 300, 100)
        var body = findChild(frame, "bodyMouse")
        mouseClick(body, 150, 20, Qt.RightButton)
        var menu = findChild(frame, "selectorContext")
        tryVerify(function() { return menu.opened })
        verify(dimmer.visible)
        destroyedCount = 0
        watchDestruction(frame)
        frame = null
        mouseDoubleClickSequence(body, 40, 60)
        tryCompare(testCase, "destroyedCount", 1)
        verify(!dimmer.visible, "the shade is hidden")
        compare(elements.length, 0, "removing is no choice")
    }

    // Helpers stay out of the public API of the frame and of its menu.
    function test_frameAndMenuKeepTheirHelpersPrivate() {
        createFrame(100, 100, 200, 100)
        var names = ["_overlayVisible", "overlayVisible", "leftStep", "rightStep", "topStep", "bottomStep"]
        for (var i = 0; i < names.length; ++i)
            compare(frame[names[i]], undefined, names[i])
        verify(findChild(frame, "priv") !== null)
        var menu = findChild(frame, "selectorContext")
        compare(menu.choose, undefined)
    }

    function test_menuEntriesInOrder() {
        var menu = menuComponent.createObject(testCase)
        menu.open()
        tryVerify(function() { return menu.opened })
        var entries = findChild(menu.contentItem, "entries").children
        var names = []
        for (var i = 0; i < entries.length; ++i)
            if (entries[i].objectName !== "")
                names.push(entries[i].objectName + ":" + entries[i].text)
        compare(names, ["textArea:TextArea", "field:Field", "image:Image"])
        compare(findChild(menu.contentItem, "title").text, "SelectorContext")
        // Neither Escape nor a press outside closes it.
        keyClick(Qt.Key_Escape)
        mouseClick(testCase, 900, 1200)
        verify(menu.opened)
        menu.close()
        menu.destroy()
    }

    function test_menuChoice_data() {
        return [
            { tag: "text area", entry: "textArea", element: ItemType.TEXT },
            { tag: "field", entry: "field", element: ItemType.FIELD },
            { tag: "image", entry: "image", element: ItemType.IMAGE }
        ]
    }

    function test_menuChoice(data) {
        var menu = menuComponent.createObject(testCase)
        var created = []
        var destroyed = 0
        var destroyedAt = 0
        menu.createElement.connect(function(element) { created.push(element) })
        menu.destroySelector.connect(function() {
            destroyed++
            destroyedAt = Date.now()
        })
        dimmer.visible = true
        menu.open()
        tryVerify(function() { return menu.opened })
        var clicked = Date.now()
        mouseClick(findChild(menu.contentItem, data.entry))
        compare(created, [data.element])
        compare(destroyed, 0)
        verify(!dimmer.visible)
        tryVerify(function() { return !menu.visible })
        // The request to remove the frame follows a quarter second later, once.
        tryVerify(function() { return destroyed === 1 }, 1000)
        verify(destroyedAt - clicked >= 200, "requested " + (destroyedAt - clicked) + " ms after the choice")
        // No second request: well past another quarter second.
        wait(300)
        compare(destroyed, 1)
        menu.destroy()
    }

    function test_menuClosedByThePage() {
        var menu = menuComponent.createObject(testCase)
        var signals = 0
        menu.createElement.connect(function() { signals++ })
        menu.destroySelector.connect(function() { signals++ })
        dimmer.visible = true
        menu.open()
        tryVerify(function() { return menu.opened })
        formular.closeContextMenu()
        tryVerify(function() { return !menu.visible })
        verify(!dimmer.visible)
        // Also hides the shade when the menu was not open.
        dimmer.visible = true
        formular.closeContextMenu()
        verify(!dimmer.visible)
        // Closing is not a choice: past the quarter second, still no request.
        wait(300)
        compare(signals, 0)
        menu.destroy()
    }

    function test_rulerResize_data() {
        return [
            { tag: "right, wider", handle: "rightRuler", target: [50, 30, 100, 60], to: [12, 0], expected: [50, 30, 112, 60] },
            { tag: "right, below the line space", handle: "rightRuler", target: [50, 30, 100, 60], to: [-90, 0], expected: [50, 30, 20, 60] },
            { tag: "right, exactly the line space", handle: "rightRuler", target: [50, 30, 100, 60], to: [-80, 0], expected: [50, 30, 20, 60] },
            { tag: "left, below the line space", handle: "leftRuler", target: [50, 30, 100, 60], to: [90, 0], expected: [140, 30, 40, 60] },
            { tag: "left, exactly the line space", handle: "leftRuler", target: [50, 30, 100, 60], to: [80, 0], expected: [130, 30, 20, 60] },
            { tag: "left, wider", handle: "leftRuler", target: [50, 30, 100, 60], to: [-20, 0], expected: [30, 30, 120, 60] },
            { tag: "top, below the line space", handle: "topRuler", target: [50, 30, 100, 60], to: [0, 50], expected: [50, 80, 100, 20] },
            { tag: "top, higher", handle: "topRuler", target: [50, 30, 100, 60], to: [0, -20], expected: [50, 10, 100, 80] },
            { tag: "bottom, higher", handle: "bottomRuler", target: [50, 30, 100, 60], to: [0, 25], expected: [50, 30, 100, 85] },
            { tag: "bottom, below the line space", handle: "bottomRuler", target: [50, 30, 100, 60], to: [0, -50], expected: [50, 30, 100, 20] },
            { tag: "below the drag threshold", handle: "bottomRuler", target: [50, 30, 100, 60], to: [7, 11], expected: [50, 30, 100, 60], activate: false }
        ]
    }

    function test_rulerResize(data) {
        var target = targetComponent.createObject(pageArea, { x: data.target[0], y: data.target[1],
                                                               width: data.target[2], height: data.target[3] })
        var ruler = rulerComponent.createObject(pageArea, { x: 300, y: 300, width: 200, height: 150, rulerItem: target })
        dragHandle(findChild(ruler, data.handle), data.to[0], data.to[1], data.activate)
        compare([target.x, target.y, target.width, target.height], data.expected)
        ruler.destroy()
        target.destroy()
    }

    function test_rulerWithoutTarget() {
        var ruler = rulerComponent.createObject(pageArea, { x: 300, y: 300, width: 200, height: 150 })
        dragHandle(findChild(ruler, "rightRuler"), 30, 0)
        compare(ruler.width, 200)
        ruler.destroy()
    }

    function test_rulerMovesInsideItsParent_data() {
        return [
            { tag: "inside", by: [50, 40], expected: [338, 328] },
            { tag: "held at the origin", by: [-500, -500], expected: [0, 0] },
            { tag: "held inside the parent", by: [2000, 2000], expected: [900 - 200, 1250 - 150] }
        ]
    }

    function test_rulerMovesInsideItsParent(data) {
        var ruler = rulerComponent.createObject(pageArea, { x: 300, y: 300, width: 200, height: 150 })
        // Through the stationary parent: the overlay moves under the pointer.
        mousePress(pageArea, 400, 375)
        mouseMove(pageArea, 412, 387)
        for (var i = 1; i <= 4; ++i)
            mouseMove(pageArea, 400 + data.by[0] * i / 4, 375 + data.by[1] * i / 4)
        mouseRelease(pageArea, 400 + data.by[0], 375 + data.by[1])
        fuzzyCompare(ruler.x, data.expected[0], 1)
        fuzzyCompare(ruler.y, data.expected[1], 1)
        ruler.destroy()
    }

    function test_rulerClicks() {
        var ruler = rulerComponent.createObject(pageArea, { x: 300, y: 300, width: 200, height: 150 })
        mouseClick(findChild(ruler, "moveArea"), 100, 75, Qt.RightButton)
        verify(ruler !== null, "a right click does nothing")
        compare(ruler.x, 300)
        destroyedCount = 0
        watchDestruction(ruler)
        mouseDoubleClickSequence(findChild(ruler, "moveArea"), 100, 75)
        tryCompare(testCase, "destroyedCount", 1, 2000, "a double click removes it")
    }
}

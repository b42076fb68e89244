import QtQuick 2.15
import QtQuick.Window 2.15
import QtQuick.Controls 2.15
import QtTest 1.2
import Norvane.Components.Controls 1.0 as Controls
import Paperline.Testing 1.0

// The screen check that the screenshot tests use finds the texts a user cannot
// read whole, the blank screen and the missing item, and only those.
TestCase {
    id: testCase
    name: "ScreenCheck"
    when: windowShown

    Component {
        id: windowComponent
        ApplicationWindow {
            width: 400
            height: 300
            visible: true
            property alias fits: fits
            property alias scrolled: scrolled
            property alias popup: popup

            Text { id: fits; objectName: "fits"; x: 10; y: 10; text: "Short" }
            // A list scrolled by half a row: the row at its own edge is no problem.
            ListView {
                id: scrolled
                objectName: "scrolled"
                x: 10; y: 160; width: 200; height: 30; clip: true
                model: 5
                delegate: Text { objectName: "row"; height: 20; text: "Row " + index }
                Component.onCompleted: contentY = 10
            }
            Popup {
                id: popup; x: 300; y: 200; width: 200; height: 50
                Text { text: "Inside the popup" }
            }
        }
    }

    // Each fault planted on its own into the window above: the object name of
    // the text the check must name and what it must say about it.
    Component {
        id: elidedFault
        Text {
            objectName: "elided"; x: 10; y: 40; width: 40
            text: "A rather long caption"; elide: Text.ElideRight
        }
    }
    Component {
        id: widerFault
        Text { objectName: "overflowing"; x: 10; y: 70; width: 40; text: "A rather long caption" }
    }
    Component {
        id: tallerFault
        Text { objectName: "tall"; x: 10; y: 70; width: 200; height: 10; font.pixelSize: 24; text: "Tall" }
    }
    Component {
        id: clippedFault
        Item {
            x: 10; y: 100; width: 40; height: 30; clip: true
            Text { objectName: "clipped"; text: "A rather long caption" }
        }
    }
    Component {
        // Padding leaves the text too little room in its item.
        id: paddedWiderFault
        Text { objectName: "padded"; x: 10; y: 70; width: 200; leftPadding: 180; text: "Padded caption" }
    }
    Component {
        // An item inside the window whose padding pushes its text past the edge
        // (a switch's caption beside its indicator).
        id: paddedWindowEdgeFault
        Text { objectName: "paddedEdge"; x: 320; y: 130; width: 75; leftPadding: 45; text: "Beyond" }
    }
    Component {
        id: windowEdgeFault
        Text { objectName: "cutByWindow"; x: 360; y: 130; text: "Beyond the edge" }
    }
    Component {
        id: outsideWindowFault
        Text { objectName: "offWindow"; x: 420; y: 130; text: "Off the window" }
    }
    Component {
        id: outsideClipFault
        Item {
            objectName: "box"
            x: 10; y: 100; width: 100; height: 30; clip: true
            Text { objectName: "offBox"; x: 0; y: 40; text: "Below the box" }
        }
    }
    Component {
        // A list that runs past the window's bottom: its lower rows are cut or unseen.
        id: listBelowWindowFault
        ListView {
            objectName: "longList"
            x: 220; y: 230; width: 150; height: 200; clip: true
            model: 10
            delegate: Text { objectName: "listRow"; height: 20; text: "List row " + index }
        }
    }
    Component {
        // A vertical flickable whose text runs past its right edge.
        id: flickableRightFault
        Flickable {
            objectName: "flick"
            x: 10; y: 200; width: 80; height: 40; clip: true
            contentWidth: width; contentHeight: 200
            Text { objectName: "flickText"; x: 30; y: 5; text: "Past the right edge" }
        }
    }
    Component {
        // Rows of a list cut in half by a clipping parent of the list.
        id: rowsCutByParentFault
        Item {
            objectName: "rowBox"
            x: 10; y: 200; width: 150; height: 30; clip: true
            ListView {
                width: 150; height: 100
                model: 4
                delegate: Text { objectName: "boxedRow"; height: 20; text: "Boxed row " + index }
            }
        }
    }
    Component {
        // A list that does not clip, in a clipping box a little larger than the
        // list: rows scrolled past the list's edge end at the box's edge.
        id: listInABox
        Item {
            x: 220; y: 10; width: 150; height: 60; clip: true
            ListView {
                y: 5; width: 150; height: 50
                model: 6
                delegate: Text { objectName: "unclippedRow"; height: 20; text: "Unclipped row " + index }
                Component.onCompleted: contentY = 7
            }
        }
    }
    Component {
        // A marquee box too narrow for its text, at rest.
        id: idleMarqueeFault
        Controls.MarqueeText {
            objectName: "idleMarquee"
            x: 10; y: 250; width: 60; height: 20
            text: "abcdefghijklmnopqrstuvwxyz0123456789"
        }
    }

    Component {
        id: runningMarquee
        Controls.MarqueeText {
            x: 10; y: 250; width: 60; height: 20
            animateInterval: 5
            pause: 100
            animate: true
            text: "abcdefghijklmnopqrstuvwxyz0123456789"
        }
    }

    // A picture as TestCase.grabImage gives it: a background with a few
    // rectangles of other colours.
    function picture(width, height, background, rects) {
        function colourAt(x, y) {
            for (var i = 0; i < rects.length; ++i) {
                var r = rects[i]
                if (x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height)
                    return r.colour
            }
            return background
        }
        return {
            width: width, height: height,
            red: function(x, y) { return colourAt(x, y)[0] },
            green: function(x, y) { return colourAt(x, y)[1] },
            blue: function(x, y) { return colourAt(x, y)[2] }
        }
    }

    // The screen check's view of this test case with a given picture of the screen.
    function checkerShowing(image) {
        return {
            grabImage: function(item) { return image },
            findChild: function(parent, name) { return testCase.findChild(parent, name) }
        }
    }

    readonly property var white: [255, 255, 255]
    // One caption on a white window of 1280 x 1000: a line of dark, grey and
    // light glyph pixels (many colours, little ink).
    readonly property var captionOnWhite: picture(1280, 1000, white, [
        { x: 600, y: 490, width: 40, height: 14, colour: [0, 0, 0] },
        { x: 640, y: 490, width: 30, height: 14, colour: [90, 90, 90] },
        { x: 670, y: 490, width: 30, height: 14, colour: [160, 160, 160] },
        { x: 700, y: 490, width: 20, height: 14, colour: [40, 40, 60] }])
    // A screen: a dark tool bar, a side list and a few buttons.
    readonly property var busyScreen: picture(1280, 1000, white, [
        { x: 0, y: 0, width: 1280, height: 80, colour: [60, 60, 60] },
        { x: 0, y: 80, width: 250, height: 920, colour: [230, 230, 230] },
        { x: 400, y: 300, width: 200, height: 40, colour: [200, 40, 40] },
        { x: 700, y: 300, width: 200, height: 40, colour: [40, 40, 200] }])

    property var window: null

    function init() {
        window = createTemporaryObject(windowComponent, null)
        waitForRendering(window.contentItem)
    }

    function plant(component) {
        var item = createTemporaryObject(component, window.contentItem)
        verify(item !== null)
        waitForRendering(window.contentItem)
        return item
    }

    function test_fittingTextsPass() {
        compare(ScreenCheck.textProblems(window), [])
        verify(ScreenCheck.insideWindow(window.fits, window))
    }

    function test_textThatDoesNotReadWhole_data() {
        return [
            { tag: "elided", fault: elidedFault, name: "elided", expected: "is elided" },
            { tag: "wider than its item", fault: widerFault, name: "overflowing", expected: "is wider than its item" },
            { tag: "taller than its item", fault: tallerFault, name: "tall", expected: "is taller than its item" },
            { tag: "cut by a clipping parent", fault: clippedFault, name: "clipped",
              expected: "is cut by its clipping parent" },
            { tag: "cut by the window", fault: windowEdgeFault, name: "cutByWindow", expected: "is cut by the window" },
            { tag: "padding leaves too little room", fault: paddedWiderFault, name: "padded",
              expected: "is wider than its item" },
            { tag: "padding pushes it past the window", fault: paddedWindowEdgeFault, name: "paddedEdge",
              expected: "is cut by the window" },
            { tag: "wholly outside the window", fault: outsideWindowFault, name: "offWindow",
              expected: "is outside the window" },
            { tag: "wholly outside its clipping parent", fault: outsideClipFault, name: "offBox",
              expected: "is outside its clipping parent box" },
            { tag: "list rows below the window's bottom", fault: listBelowWindowFault, name: "listRow",
              expected: "is cut by the window" },
            { tag: "list rows wholly below the window", fault: listBelowWindowFault, name: "listRow",
              expected: "is outside the window" },
            { tag: "flickable text past its right edge", fault: flickableRightFault, name: "flickText",
              expected: "is cut by its clipping parent flick" },
            { tag: "list rows cut in half by a clipping parent", fault: rowsCutByParentFault, name: "boxedRow",
              expected: "\"Boxed row 1\" is cut by its clipping parent rowBox" },
            { tag: "idle marquee with a text too long", fault: idleMarqueeFault, name: "marqueeText",
              expected: "is cut by its clipping parent idleMarquee" }
        ]
    }

    function test_textThatDoesNotReadWhole(data) {
        plant(data.fault)
        var problems = ScreenCheck.textProblems(window)
        verify(problems.length > 0, "nothing found for " + data.name)
        var all = problems.join(";")
        verify(all.indexOf(data.expected) >= 0, all)
        verify(all.indexOf(data.name) >= 0, all)
        // The whole check fails on it too.
        var screen = ScreenCheck.screenProblems(checkerShowing(busyScreen), window, [])
        verify(screen.join(";").indexOf(data.expected) >= 0, screen.join(";"))
    }

    function test_rowsScrolledAtAListEdgeAreNoProblem() {
        compare(window.scrolled.contentY, 10)
        verify(window.scrolled.itemAtIndex(0) !== null)
        compare(ScreenCheck.textProblems(window), [])
        // Scrolled on to rows far below the first: the first ones are out of view.
        window.scrolled.contentY = 50
        compare(ScreenCheck.textProblems(window), [])
        // Rows of a list that does not clip pass its edge up to the box around it.
        var box = plant(listInABox)
        verify(findChild(box, "unclippedRow") !== null)
        compare(ScreenCheck.textProblems(window), [])
    }

    // A marquee that scrolls moves its text through its box on purpose, while
    // the text runs and while it rests between passes.
    function test_runningMarqueeIsNoProblem() {
        var marquee = plant(runningMarquee)
        var moving = findChild(marquee, "marqueeText")
        tryVerify(function() { return moving.x < -20 }, 5000, "the marquee scrolls")
        compare(ScreenCheck.textProblems(window), [])
        marquee.animate = false
        var problems = ScreenCheck.textProblems(window)
        verify(problems.join(";").indexOf("is cut by its clipping parent MarqueeText") >= 0, problems.join(";"))
    }

    function test_popupLeavingTheWindowIsFound() {
        window.popup.open()
        tryCompare(window.popup, "opened", true)
        compare(ScreenCheck.popupsOutside(window).length, 1)
        var screen = ScreenCheck.screenProblems(checkerShowing(busyScreen), window, [])
        verify(screen.join(";").indexOf("popups outside the window") >= 0, screen.join(";"))
        window.popup.x = 100
        compare(ScreenCheck.popupsOutside(window), [])
        compare(ScreenCheck.textProblems(window), [])
    }

    function test_hiddenItemIsNotInsideTheWindow() {
        var elided = plant(elidedFault)
        elided.visible = false
        verify(!ScreenCheck.insideWindow(elided, window))
        verify(!ScreenCheck.insideWindow(null, window))
        compare(ScreenCheck.textProblems(window), [])
    }

    function test_blankScreen_data() {
        return [
            { tag: "all white", image: picture(1280, 1000, white, []), blank: true },
            { tag: "one caption on white", image: captionOnWhite, blank: true },
            { tag: "no picture (offscreen grab)", image: picture(0, 0, white, []), blank: true },
            { tag: "a screen with bars and buttons", image: busyScreen, blank: false }
        ]
    }

    function test_blankScreen(data) {
        var share = ScreenCheck.inkShare(data.image)
        compare(share < 0.02, data.blank, "share " + share)
        var problems = ScreenCheck.screenProblems(checkerShowing(data.image), window, ["fits"])
        compare(problems.join(";").indexOf("the screen looks blank") >= 0, data.blank, problems.join(";"))
        if (!data.blank)
            compare(problems, [])
    }

    function test_namedItems_data() {
        return [
            { tag: "missing", name: "noSuchItem", expected: "no item named noSuchItem" },
            { tag: "outside the window", name: "offWindow", expected: "offWindow is not visible inside the window" },
            { tag: "present", name: "fits", expected: "" }
        ]
    }

    function test_namedItems(data) {
        var off = plant(outsideWindowFault)
        var problems = ScreenCheck.screenProblems(checkerShowing(busyScreen), window, [data.name])
        // The planted text off the window is a text problem of its own: look at the names only.
        var names = problems.filter(function(problem) { return problem.indexOf("texts that do not") !== 0 })
        compare(names, data.expected === "" ? [] : [data.expected])
    }
}

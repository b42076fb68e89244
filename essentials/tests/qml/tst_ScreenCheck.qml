import QtQuick 2.15
import QtQuick.Window 2.15
import QtQuick.Controls 2.15
import QtTest 1.2
import "../support/ScreenCheck.js" as ScreenCheck

// The screen check that the screenshot tests use finds the texts a user cannot
// read whole, and only those.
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
            property alias elided: elided
            property alias overflowing: overflowing
            property alias clipped: clipped
            property alias cutByWindow: cutByWindow
            property alias scrolled: scrolled
            property alias popup: popup

            Text { id: fits; objectName: "fits"; x: 10; y: 10; text: "Short" }
            Text {
                id: elided; objectName: "elided"; x: 10; y: 40; width: 40
                text: "A rather long caption"; elide: Text.ElideRight; visible: false
            }
            Text {
                id: overflowing; objectName: "overflowing"; x: 10; y: 70; width: 40
                text: "A rather long caption"; visible: false
            }
            Item {
                x: 10; y: 100; width: 40; height: 30; clip: true
                Text { id: clipped; objectName: "clipped"; text: "A rather long caption"; visible: false }
            }
            Text { id: cutByWindow; objectName: "cutByWindow"; x: 360; y: 130; text: "Beyond the edge"; visible: false }
            ListView {
                x: 10; y: 160; width: 200; height: 30; clip: true
                model: 5
                delegate: Text { objectName: "row"; height: 20; text: "Row " + index }
                Component.onCompleted: contentY = 10
                id: scrolled
            }
            Popup {
                id: popup; x: 300; y: 200; width: 200; height: 50
                Text { text: "Inside the popup" }
            }
        }
    }

    property var window: null

    function init() {
        window = createTemporaryObject(windowComponent, null)
        waitForRendering(window.contentItem)
    }

    function test_fittingTextsPass() {
        compare(ScreenCheck.textProblems(window), [])
        verify(ScreenCheck.insideWindow(window.fits, window))
    }

    function test_textThatDoesNotReadWhole_data() {
        return [
            { tag: "elided", name: "elided", expected: "is elided" },
            { tag: "wider than its item", name: "overflowing", expected: "is wider than its item" },
            { tag: "cut by a clipping parent", name: "clipped", expected: "is cut by its clipping parent" },
            { tag: "cut by the window", name: "cutByWindow", expected: "is cut by the window" }
        ]
    }

    function test_textThatDoesNotReadWhole(data) {
        window[data.name].visible = true
        var problems = ScreenCheck.textProblems(window)
        verify(problems.length > 0, "nothing found for " + data.name)
        verify(problems.join(";").indexOf(data.expected) >= 0, problems.join(";"))
        verify(problems.join(";").indexOf(data.name) >= 0, problems.join(";"))
    }

    function test_rowsScrolledAtAListEdgeAreNoProblem() {
        compare(window.scrolled.contentY, 10)
        compare(ScreenCheck.textProblems(window), [])
    }

    function test_popupLeavingTheWindowIsFound() {
        window.popup.open()
        tryCompare(window.popup, "opened", true)
        compare(ScreenCheck.popupsOutside(window).length, 1)
        window.popup.x = 100
        compare(ScreenCheck.popupsOutside(window), [])
        compare(ScreenCheck.textProblems(window), [])
    }

    function test_hiddenItemIsNotInsideTheWindow() {
        verify(!ScreenCheck.insideWindow(window.elided, window))
        verify(!ScreenCheck.insideWindow(null, window))
    }
}

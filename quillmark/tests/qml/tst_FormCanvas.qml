import QtQuick 2.12
import QtTest 1.2
import Report.Formular 1.0
import Report.Decorator 1.0
import Norvane.Report.Formular.QMLEnums 1.0
import Norvane.Report.Decorator.QMLEnums 1.0

// The page canvas as the editor uses it: a live control registers into the
// band being edited, a click hands it to the selection frame, a click beside
// all controls resets and a drag draws the selection rubber band.
TestCase {
    id: testCase
    name: "FormCanvas"
    width: 500
    height: 500
    // TestCase is invisible by default; the canvas must be on screen to get the mouse.
    visible: true
    when: windowShown

    FormularHandler {
        id: canvas
        objectName: "canvas"
        anchors.fill: parent
    }

    Component {
        id: liveText
        TextControlHandler {
            value: "hello"
            // As the editor's bodies do: the band flags follow the band being edited.
            isHeader: ControlManager.isHeader
            isFooter: ControlManager.isFooter
            positionAttribute: PositionAttributeHandler { posX: 30; posY: 25; width: 40; height: 8 }
            fontAttribute: FontAttributeHandler { fontSize: 12 }
        }
    }

    SignalSpy { id: loadSpy; target: SelectorManager; signalName: "loadComponent" }

    property var live: null
    property real dpm: 0

    function initTestCase() {
        tryVerify(function() { return FEManager.dotsPerMilimeter > 0 }, 5000, "a focused screen gives the units")
        dpm = FEManager.dotsPerMilimeter
        FEManager.formularState = FormularState.DESIGN
        FEManager.zoomFactor = 1.0
        // The header band needs no painted page to know where controls go.
        LayoutManager.area = AreaState.HEADER
        live = liveText.createObject(null)
        verify(live !== null)
    }

    function cleanupTestCase() {
        SelectorManager.defaultReset()
        LayoutManager.area = AreaState.PAGE
        live.destroy()
    }

    function test_1_clickSelectsTheLiveControlsCopy() {
        loadSpy.clear()
        mouseClick(canvas, 35 * dpm, 28 * dpm)
        compare(loadSpy.count, 1)
        compare(loadSpy.signalArguments[0][0], ItemType.TEXT)
        verify(FEManager.mode === ModeState.TEXTAREA)
        verify(SelectorManager.selectorState === SelectorState.CONTROL)
        verify(SelectorManager.visible)
        compare(SelectorManager.value, "hello")
        compare(SelectorManager.uuid, live.uuid)
        fuzzyCompare(SelectorManager.x, 30 * dpm, 1e-6)
        fuzzyCompare(SelectorManager.y, 25 * dpm, 1e-6)
        fuzzyCompare(SelectorManager.width, 40 * dpm, 1e-6)
        compare(FontManager.pointSize, 12)
        verify(ControlManager.isHeader)
        verify(LayoutManager.isLoaded)
    }

    function test_2_clickBesideResetsAndDragDrawsABand() {
        FEManager.mode = ModeState.SELECTOR
        mousePress(canvas, 100 * dpm, 60 * dpm)
        verify(!LayoutManager.isLoaded)
        verify(!SelectorManager.visible)
        verify(SelectorManager.selectorState === SelectorState.UNKOWN)
        verify(canvas.moveActive)
        for (var step = 1; step <= 5; ++step)
            mouseMove(canvas, (100 + 4 * step) * dpm, (60 + 2 * step) * dpm)
        verify(SelectorManager.visible)
        fuzzyCompare(SelectorManager.width, 20 * dpm, dpm)
        fuzzyCompare(SelectorManager.height, 10 * dpm, dpm)
        mouseRelease(canvas, 120 * dpm, 70 * dpm)
        verify(LayoutManager.isLoaded)
    }

    function test_3_snapToGrid() {
        var p = canvas.snapToGrid(10 * dpm + 0.4, 3 * dpm - 0.4)
        compare(p.x, Math.floor(10 * dpm))
        compare(p.y, Math.floor(3 * dpm))
    }
}

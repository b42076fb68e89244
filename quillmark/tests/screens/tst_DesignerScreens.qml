import QtQuick 2.12
import QtQuick.Controls 2.12
import QtTest 1.2
import Norvane.Report.Formular.QMLEnums 1.0
import Norvane.Report.Decorator.QMLEnums 1.0
import Norvane.Report.Formular.Editor.Pages 1.0

// Under a real X server: the designer page with a text control drawn, typed
// into and selected again (PNG "designer-text-selected.png" in the test's folder).
TestCase {
    id: testCase
    name: "DesignerScreens"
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

    StackView {
        id: layoutStackView
        anchors.fill: parent
        initialItem: Item {}
    }
    Rectangle { id: dimmer; anchors.fill: parent; color: "#333333"; opacity: 0.25; visible: false }

    Component { id: designComponent; FormularDesign {} }

    function test_designerWithASelectedText() {
        tryVerify(function() { return FEManager.dotsPerMilimeter > 0 }, 5000)
        var dpm = FEManager.dotsPerMilimeter
        LayoutManager.newLayout()
        FEManager.formularState = FormularState.DESIGN
        var page = layoutStackView.push(designComponent, {}, StackView.Immediate)
        waitForRendering(page)
        var canvas = findChild(page, "formularHandler")
        verify(canvas !== null)

        // Draw a text control with the toolbar's text tool and type into it.
        var tool = findChild(page, "textAreaButton")
        verify(tool !== null)
        mouseClick(tool)
        mousePress(canvas, 30 * dpm, 40 * dpm)
        for (var step = 1; step <= 6; ++step)
            mouseMove(canvas, (30 + 20 * step) * dpm, (40 + 3 * step) * dpm)
        mouseRelease(canvas, 150 * dpm, 58 * dpm)
        var body = findChild(page, "formularTextArea")
        verify(body !== null, "the text body is loaded")
        body.forceActiveFocus()
        body.text = "Test report of cable {SLN}"
        wait(50)

        // Select it again from the canvas.
        FEManager.mode = ModeState.SELECTOR
        mouseClick(canvas, 100 * dpm, 120 * dpm)
        tryCompare(SelectorManager, "visible", false)
        console.log("after reset", FEManager.mode, LayoutManager.area, SelectorManager.visible)
        mouseClick(canvas, 60 * dpm, 48 * dpm)
        tryCompare(SelectorManager, "visible", true)
        compare(SelectorManager.value, "Test report of cable {SLN}")
        waitForRendering(page)
        wait(200)
        var image = grabImage(page)
        image.save(screenshotFolder + "/designer-text-selected.png")
        verify(testFiles.exists(screenshotFolder + "/designer-text-selected.png"))
    }
}

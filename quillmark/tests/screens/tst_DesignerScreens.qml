import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Window 2.2
import QtTest 1.2
import Norvane.Report.Formular.QMLEnums 1.0
import Norvane.Report.Decorator.QMLEnums 1.0
import Norvane.Report.Formular.Editor.Pages 1.0
import Paperline.Testing 1.0

// Under a real X server, in a main window of 1400 x 900: the designer page with
// a text control drawn, typed into and selected again, with the print wizard
// open, and with the save popup holding a typed name (PNG files in the test's
// folder). Each screen is checked as a picture shows it.
TestCase {
    id: testCase
    name: "DesignerScreens"
    width: 1400
    height: 900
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

    // The test's window as the shared check reads a main window: its popups
    // lie in the window's overlay.
    function screenWindow() {
        var w = testCase.Window.window
        return { contentItem: w.contentItem, width: w.width, height: w.height, overlay: testCase.Overlay.overlay }
    }

    function shoot(page, name) {
        waitForRendering(page)
        var image = grabImage(testCase)
        image.save(screenshotFolder + "/" + name)
        verify(testFiles.exists(screenshotFolder + "/" + name))
    }

    function pushDesigner() {
        tryVerify(function() { return FEManager.dotsPerMilimeter > 0 }, 5000)
        LayoutManager.newLayout()
        FEManager.formularState = FormularState.DESIGN
        var page = layoutStackView.push(designComponent, {}, StackView.Immediate)
        waitForRendering(page)
        return page
    }

    // Draws a text control with the toolbar's text tool between two points in
    // mm of the page (`unit`: canvas pixels per mm) and types into it.
    function drawText(page, canvas, x1, y1, x2, y2, unit, text) {
        var tool = findChild(page, "textAreaButton")
        verify(tool !== null)
        mouseClick(tool)
        mousePress(canvas, x1 * unit, y1 * unit)
        for (var step = 1; step <= 6; ++step)
            mouseMove(canvas, (x1 + (x2 - x1) * step / 6) * unit, (y1 + (y2 - y1) * step / 6) * unit)
        mouseRelease(canvas, x2 * unit, y2 * unit)
        var body = findChild(page, "formularTextArea")
        verify(body !== null, "the text body is loaded")
        body.forceActiveFocus()
        body.text = text
    }

    function cleanup() {
        applicationWindow.closePopups()
        dimmer.visible = false
        while (layoutStackView.depth > 1)
            layoutStackView.pop(null, StackView.Immediate)
    }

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
        drawText(page, canvas, 30, 40, 150, 58, dpm, "Test report of cable {SLN}")
        // The live control under the body holds the text before the selection moves.
        tryCompare(findChild(page, "textControl"), "value", "Test report of cable {SLN}")

        // Select it again from the canvas.
        FEManager.mode = ModeState.SELECTOR
        mouseClick(canvas, 100 * dpm, 120 * dpm)
        tryCompare(SelectorManager, "visible", false)
        mouseClick(canvas, 60 * dpm, 48 * dpm)
        tryCompare(SelectorManager, "visible", true)
        compare(SelectorManager.value, "Test report of cable {SLN}")
        waitForRendering(page)
        ScreenCheck.verifyScreen(testCase, screenWindow(), ["formularMenu", "formularScroll", "formularTextArea",
                                                            "designStatusBar", "formularZoomer"])
        shoot(page, "designer-text-selected.png")
    }

    // At zoom 1.5 a drawn text control lies where the pointer dragged it and
    // keeps its size when the page goes back to zoom 1.
    function test_designerWithATextDrawnAtZoom15() {
        var page = pushDesigner()
        var dpm = FEManager.dotsPerMilimeter
        page.zoomFactor = 1.5
        var unit = 1.5 * dpm
        var canvas = findChild(page, "formularHandler")
        drawText(page, canvas, 20, 30, 110, 48, unit, "Drawn at zoom 1.5")
        var frame = findChild(page, "formularSelector")
        var corner = frame.mapToItem(canvas, 0, 0)
        var far = frame.mapToItem(canvas, frame.width, frame.height)
        fuzzyCompare(corner.x, 20 * unit, unit)
        fuzzyCompare(far.x, 110 * unit, unit)
        fuzzyCompare(far.y, 48 * unit, unit)
        waitForRendering(page)
        ScreenCheck.verifyScreen(testCase, screenWindow(), ["formularMenu", "formularScroll", "formularTextArea",
                                                            "designStatusBar", "formularZoomer"])
        shoot(page, "designer-drawn-at-zoom-1.5.png")
        page.zoomFactor = 1.0
        fuzzyCompare(frame.width, 90 * dpm, dpm)
        waitForRendering(page)
        shoot(page, "designer-drawn-at-zoom-1.5-back-at-1.png")
    }

    // With the text tool chosen, a drag within one grid step leaves the page
    // as it was: no frame or handles on it and no new control.
    function test_designerAfterAShortDragWithTheTextTool() {
        var page = pushDesigner()
        var dpm = FEManager.dotsPerMilimeter
        var canvas = findChild(page, "formularHandler")
        drawText(page, canvas, 30, 40, 150, 58, dpm, "Test report of cable {SLN}")
        mouseClick(canvas, 100 * dpm, 120 * dpm)
        tryCompare(SelectorManager, "visible", false)
        waitForRendering(page)
        // The sheet only: the scroll bar beside it may still be fading.
        var sheet = findChild(page, "formularBorder")
        var before = grabImage(sheet)
        // Half a millimetre; both ends snap to the grid point (80, 100).
        mousePress(canvas, 79.8 * dpm, 99.8 * dpm)
        for (var step = 1; step <= 4; ++step)
            mouseMove(canvas, (79.8 + step / 8) * dpm, (99.8 + step / 8) * dpm)
        mouseRelease(canvas, 80.3 * dpm, 100.3 * dpm)
        waitForRendering(page)
        verify(!findChild(page, "formularSelector").visible, "a frame is left on the page")
        verify(grabImage(sheet).equals(before), "the short drag changed the page")
        ScreenCheck.verifyScreen(testCase, screenWindow(), ["formularMenu", "formularScroll", "designStatusBar",
                                                            "formularZoomer"])
        shoot(page, "designer-after-a-short-drag.png")
    }

    function test_designerWithThePrintWizard() {
        var page = pushDesigner()
        mouseClick(findChild(page, "printers"))
        var wizard = findChild(page, "printerWizard")
        tryCompare(wizard, "opened", true)
        waitForRendering(page)
        ScreenCheck.verifyScreen(testCase, screenWindow(), ["printersHeader", "printerListView", "printButton",
                                                            "cancelButton", "designStatusBar"])
        shoot(page, "designer-print-wizard.png")
        mouseClick(findChild(wizard.contentItem, "cancelButton"))
        tryCompare(wizard, "visible", false)
    }

    function test_savePopupWithATypedName() {
        var page = pushDesigner()
        mouseClick(findChild(page, "save"))
        var popup = findChild(page, "savePopup")
        tryCompare(popup, "opened", true)
        // The name field holds the keyboard.
        var typed = "Cable report"
        for (var i = 0; i < typed.length; ++i)
            keyClick(typed.charAt(i))
        compare(findChild(popup.contentItem, "layoutNameInput").text, "Cable report")
        verify(popup.saveVisible)
        ScreenCheck.verifyScreen(testCase, screenWindow(), ["layoutNameInput", "popSaveButton", "popCancelButton",
                                                            "headerTextLabel", "centerTextLabel"])
        shoot(page, "designer-save-popup.png")
        popup.cancel()
    }
}

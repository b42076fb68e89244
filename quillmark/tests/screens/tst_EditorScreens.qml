import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Window 2.2
import QtTest 1.2
import Norvane.Report.Formular.QMLEnums 1.0
import Norvane.Report.Formular.Editor.Controls 1.0
import Norvane.Report.Formular.Editor.Wizards 1.0
import Paperline.Testing 1.0

// Under a real X server: screenshots of the editor toolbar in both states and
// of the two placeholder wizard pages (PNG files in the test's folder), and a
// pixel probe of the raster background. Each screen is checked as a picture
// shows it: not blank, its parts inside the window, every text whole, popups
// inside the window.
TestCase {
    id: testCase
    name: "EditorScreens"
    width: 1280
    height: 1000
    visible: true
    when: windowShown

    Item {
        id: applicationWindow
        signal closePopups()
    }
    QtObject { id: qzvSettings; property bool showButtonText: true }

    Rectangle {
        id: screen
        width: testCase.width
        height: testCase.height
        color: "white"

        QuillmarkMenu {
            id: toolbar
            objectName: "editorToolbar"
            width: parent.width
        }

        Rectangle {
            id: dimmer
            anchors.fill: parent
            color: "#333333"
            opacity: 0.25
            visible: false
        }

        Item {
            id: formularSelector
            property alias loader: bodyLoader
            Loader { id: bodyLoader }
        }

        PlaceholderWizard {
            id: placeholderWizard
            objectName: "placeholderWizard"
            x: (screen.width - width) / 2
            y: 200
            closePolicy: Popup.NoAutoClose
        }
    }

    Rectangle {
        id: rasterHost
        objectName: "rasterHost"
        color: "white"
        visible: false
        // The grab covers the window only: the page is cut at its edges.
        width: testCase.width
        height: testCase.height

        RasterBackground {
            id: raster
            objectName: "raster"
            drawColor: "black"
            lineWidth: 1
            rasterScale: 1
        }
    }

    SignalSpy { id: rasterPainted; target: raster; signalName: "painted" }

    // The test's window as the shared check reads a main window: its popups
    // lie in the window's overlay.
    function screenWindow() {
        var w = testCase.Window.window
        return { contentItem: w.contentItem, width: w.width, height: w.height, overlay: testCase.Overlay.overlay }
    }

    function save(item, name) {
        var done = false
        var saved = false
        item.grabToImage(function(result) {
            saved = result.saveToFile(screenshotFolder + "/" + name)
            done = true
        })
        tryVerify(function() { return done }, 5000)
        verify(saved, name + " written to " + screenshotFolder)
    }

    function cleanup() {
        FEManager.formularState = FormularState.DESIGN
        placeholderWizard.close()
        dimmer.visible = false
        rasterHost.visible = false
        screen.visible = true
    }

    function test_1_toolbarDesign() {
        FEManager.formularState = FormularState.DESIGN
        waitForRendering(toolbar)
        ScreenCheck.verifyScreen(testCase, screenWindow(), ["editorToolbar", "placeholderButton", "textAreaButton"])
        save(toolbar, "editor-toolbar-design.png")
    }

    function test_2_toolbarFillIn() {
        FEManager.formularState = FormularState.FORMULAR
        waitForRendering(toolbar)
        ScreenCheck.verifyScreen(testCase, screenWindow(), ["editorToolbar", "backButton"])
        verify(!findChild(toolbar, "placeholderButton").visible, "no design tools in the fill-in state")
        save(toolbar, "editor-toolbar-formular.png")
        FEManager.formularState = FormularState.DESIGN
    }

    function test_3_placeholderWizardPages() {
        // Opened as the toolbar's placeholder button opens it.
        dimmer.visible = true
        placeholderWizard.open()
        tryVerify(function() { return placeholderWizard.opened })
        var stack = findChild(placeholderWizard.contentItem, "placeholderStack")
        var list = findChild(stack.currentItem, "placeholderCategoryListView")
        var index = FEManager.placeholderCategory.indexOf("System")
        list.positionViewAtIndex(index, ListView.Contain)
        tryVerify(function() { return list.itemAtIndex(index) !== null }, 5000, "rows of " + list.count)
        waitForRendering(screen)
        ScreenCheck.verifyScreen(testCase, screenWindow(), ["placeholderStack", "placeholderCategoryListView"])
        // The popup lies in the window's overlay: grab the window.
        grabImage(testCase).save(screenshotFolder + "/placeholder-wizard-categories.png")
        verify(testFiles.exists(screenshotFolder + "/placeholder-wizard-categories.png"))
        mouseClick(list.itemAtIndex(index))
        tryVerify(function() { return stack.depth === 2 && !stack.busy })
        waitForRendering(screen)
        ScreenCheck.verifyScreen(testCase, screenWindow(), ["placeholderStack", "placeholderListView"])
        grabImage(testCase).save(screenshotFolder + "/placeholder-wizard-placeholders.png")
        verify(testFiles.exists(screenshotFolder + "/placeholder-wizard-placeholders.png"))
        mouseClick(findChild(stack.currentItem, "cancel"))
        tryVerify(function() { return !placeholderWizard.visible })
    }

    // Drawn on (lines may be antialiased across two pixels): clearly not white.
    function dark(image, x, y) {
        for (var dx = -1; dx <= 1; ++dx) {
            var c = image.pixel(Math.round(x) + dx, Math.round(y))
            if (c.r < 0.75 && c.g < 0.75 && c.b < 0.75)
                return true
        }
        return false
    }

    Component { id: olderFrame; FormularSelector {} }

    // The older selection frame with its context menu open over it.
    function test_5_selectionFrameMenu() {
        var frame = olderFrame.createObject(screen, { x: 300, y: 300, width: 320, height: 120 })
        verify(frame !== null)
        mouseClick(findChild(frame, "bodyMouse"), 60, 30, Qt.RightButton)
        var menu = findChild(frame, "selectorContext")
        tryVerify(function() { return menu.opened })
        waitForRendering(screen)
        ScreenCheck.verifyScreen(testCase, screenWindow(), ["title", "entries", "bodyMouse"])
        var image = grabImage(testCase)
        image.save(screenshotFolder + "/older-selection-frame-menu.png")
        menu.close()
        frame.destroy()
    }

    function test_4_rasterPixels_data() {
        return [ { tag: "scale 1", scale: 1 }, { tag: "scale 2", scale: 2 } ]
    }

    function test_4_rasterPixels(data) {
        rasterHost.visible = true
        screen.visible = false
        // Drawn at the new scale before it is read.
        rasterPainted.clear()
        raster.rasterScale = data.scale
        raster.requestPaint()
        rasterPainted.wait(5000)
        waitForRendering(rasterHost)
        var s = FEManager.scalingWidth / 42 * data.scale
        var m = FEManager.scalingMargin * data.scale
        var image = grabImage(rasterHost)
        // Grid lines at whole cells, white inside the cells.
        verify(dark(image, 3 * s, 7.5 * s), "vertical grid line")
        verify(dark(image, 7.5 * s, 5 * s), "horizontal grid line")
        verify(!dark(image, 2.5 * s, 2.5 * s), "inside a cell")
        verify(!dark(image, 10.5 * s, 20.5 * s), "inside a cell")
        // The frame at the margin crosses the middle of a cell.
        verify(dark(image, m, 10.5 * s), "left side of the frame")
        verify(dark(image, 10.5 * s, m), "top of the frame")
        if (data.scale === 1) {
            verify(dark(image, FEManager.scalingWidth - m, 10.5 * s), "right side of the frame")
            // Nothing beyond the page.
            verify(!dark(image, 43 * s, 10.5 * s), "right of the page")
        }
        if (data.scale === 2) {
            // The page at twice its size is cut at the window's edges on purpose.
            ScreenCheck.verifyScreen(testCase, screenWindow(), ["rasterHost"])
            image.save(screenshotFolder + "/raster-background.png")
        }
        rasterHost.visible = false
        screen.visible = true
    }
}

import QtQuick 2.7
import QtTest 1.2
import Paperline.Testing 1.0
import Norvane.Report.Formular.QMLEnums 1.0

// Every screen of the partial-discharge workflow from main.qml on a real
// (virtual) display, in the program's English catalogue, filled with sample data:
// Settings on a fresh start, the four steps with their popups and footers, the
// print wizard, the about page and the form editor's toolbar. Each screen is
// saved into SCREENSHOT_DIR and checked: not blank, the named items inside the
// window, every visible text whole, every open popup inside the window.
TestCase {
    id: testCase
    name: "StepScreens"
    when: windowShown

    property var window: null

    function named(name) {
        var object = findChild(window.contentItem, name)
        verify(object !== null, "no object named " + name)
        return object
    }

    // The first item under `item` that is still on its way: a page sliding in,
    // a component or picture still loading. Hidden items count too: a plot's
    // loader stays hidden until it is ready.
    function pending(item) {
        if (item.busy === true || (item.progress !== undefined && item.status === Loader.Loading))
            return item
        for (var i = 0; i < item.children.length; ++i) {
            var found = pending(item.children[i])
            if (found)
                return found
        }
        return null
    }

    // What the picture shows where it can still change: place, size, opacity and
    // colour of every visible item. A marquee's text is left out: it runs for as
    // long as it is shown.
    function scene(item, out) {
        if (!item.visible)
            return out
        out.push([item.x, item.y, item.width, item.height, item.opacity,
                  item.color === undefined ? "" : String(item.color)].join(","))
        if (item.objectName !== "MarqueeText") {
            for (var i = 0; i < item.children.length; ++i)
                scene(item.children[i], out)
        }
        return out
    }

    // Waits until nothing loads, no report is being built and the screen holds
    // still over three looks in a row. Three looks a few milliseconds apart can
    // come before a page's fitting timer fires: a page that places its values from
    // a timer is waited for with placed() first.
    function settle() {
        var indicator = named("indicator")
        tryVerify(function() { return !indicator.running && pending(window.contentItem) === null }, 10000,
                  "the window still loads or builds")
        var last = ""
        var unchanged = 0
        tryVerify(function() {
            var now = scene(window.contentItem, []).join(";")
            unchanged = now === last ? unchanged + 1 : 0
            last = now
            return unchanged >= 2
        }, 10000, "the screen does not hold still")
    }

    // Waits until `page` has placed its values: its fitting timer has fired and
    // its pane stands where that timer puts it, centred over the scroll area.
    function placed(page) {
        var timer = findChild(page, "fitTimer")
        var rect = findChild(page, "rect")
        var pane = findChild(page, "pane")
        var grid = findChild(page, "grid")
        verify(timer && rect && pane && grid, "the page has no fitting timer, scroll area, pane and grid")
        tryVerify(function() {
            return !timer.running && pane.x === Math.round((rect.width - grid.width) / 2)
                   && pane.y === Math.round((rect.height - grid.height) / 2)
        }, 5000, "the page did not place its values")
    }

    // The form of `page` (its grid) has margins that differ by at most the pixel
    // of rounding to its scroll area's left and right, and top and bottom.
    function formCentred(page) {
        compare(sparkelTest.offCentre(findChild(page, "grid"), findChild(page, "rect")), "")
    }

    // The content of `page`'s scroll area is no wider than the area: nothing to
    // scroll sideways, no pane cut at its left or right.
    function fitsWidth(page) {
        var flick = findChild(findChild(page, "rect"), "scrollAreaFlickable")
        verify(flick.contentWidth + flick.leftMargin <= flick.width,
               "content " + (flick.contentWidth + flick.leftMargin) + " px wide in an area of " + flick.width)
    }

    function save(fileName) {
        var folder = sparkelTest.environment("SCREENSHOT_DIR")
        verify(folder.length > 0, "SCREENSHOT_DIR is not set")
        sparkelTest.makePath(folder)
        // No tool tip of the last click in the picture.
        mouseMove(window.contentItem, window.width - 2, 2)
        settle()
        verify(sparkelTest.saveWindow(window, folder + "/" + fileName), "could not save " + fileName)
    }

    function shoot(fileName, names) {
        save(fileName)
        ScreenCheck.verifyScreen(testCase, window, names || [])
    }

    function typeText(item, text) {
        item.forceActiveFocus()
        for (var i = 0; i < text.length; ++i)
            keyClick(text[i])
    }

    function initTestCase() {
        var component = Qt.createComponent("qrc:/main.qml")
        compare(component.status, Component.Ready, component.errorString())
        window = component.createObject(null)
        verify(window !== null)
        compare(window.width, 1400)
        compare(window.height, 900)
        window.requestActivate()
        waitForRendering(window.contentItem)
    }

    function cleanupTestCase() {
        window.destroy()
        tryCompare(testCase, "window", null)
    }

    function test_1_settingsOnAFreshStart() {
        named("settingsButton").clicked()
        var loader = named("deviceSettings")
        tryVerify(function() { return loader.item !== null }, 3000)
        shoot("settings-fresh-start.png", ["deviceSectionButton_0", "templatesButton", "deviceSettings"])
        verify(named("deviceSectionButton_0").checked)
    }

    function test_2_editorToolbar() {
        named("settingsButton").clicked()
        mouseClick(named("templatesButton"))
        mouseClick(named("newTemplateButton"))
        var stack = named("layoutStackView")
        tryCompare(stack, "depth", 2)
        tryCompare(stack, "busy", false)
        save("editor-toolbar.png")
        ScreenCheck.verifyScreen(testCase, window, ["formularMenu"])
        stack.pop(null)
        tryCompare(stack, "busy", false)
    }

    function test_3_steps() {
        named("workspaceButton").clicked()
        var stack = named("stack")
        mouseClick(named("device_Sparkel"))
        tryCompare(stack, "depth", 2, 3000)
        var workflowPage = stack.currentItem
        tryVerify(function() { return workflowPage.loadedPages === 4 }, 5000)

        var general = workflowPage.pageAt(0)
        typeText(findChild(general, "nameInput"), "Umspannwerk Nord Riverside Substation")
        typeText(findChild(general, "numberInput"), "UW-0815")
        typeText(findChild(general, "locationInput"), "Harbour Road 12")
        typeText(findChild(general, "voltageInput"), "20.5")
        typeText(findChild(general, "manufacturerInput"), "Norvane Switchgear")
        typeText(findChild(general, "inspectorInput"), "A. Field")
        typeText(findChild(general, "customerInput"), "City Utilities")
        // Confirmed entries are remembered: the settings page lists them at the end.
        typeText(findChild(findChild(general, "combobox"), "comboEditor"), "GIS 24 kV")
        keyClick(Qt.Key_Return)
        shoot("step1-general.png", ["nameInput", "voltageInput", "installLabel"])
        formCentred(general)
        // A larger window: the form stays in the middle of the visible area.
        window.width = 1600
        window.height = 1100
        shoot("step1-general-1600x1100.png", ["nameInput", "voltageInput", "installLabel"])
        formCentred(general)
        window.width = 1400
        window.height = 900
        settle()
        // A long name reads from its start once the field is left.
        var name = findChild(general, "nameInput")
        compare(name.positionAt(name.leftPadding + 1, name.height / 2), 0)

        mouseClick(findChild(general, "dateButton"))
        var datePopup = findChild(general, "changedPopuop")
        tryCompare(datePopup, "opened", true)
        shoot("step1-date-picker.png", ["monthGrid"])
        datePopup.close()
        tryCompare(datePopup, "visible", false)

        workflowPage.select(1)
        shoot("step2-empty.png", ["selectButton"])
        findChild(workflowPage.pageAt(1), "priv").folderChosen(sparkelTest.folder("screens/background", ["tev", "hfct", "flex", "cp"], -62, 2))
        placed(workflowPage.pageAt(1))
        shoot("step2-background-noise.png", ["selectFolderButton", "measurementPane", "ambientPane"])
        formCentred(workflowPage.pageAt(1))

        workflowPage.select(2)
        var data = workflowPage.pageAt(2)
        shoot("step3-empty.png", ["startButton"])
        var dataPriv = findChild(data, "priv")
        dataPriv.folderChosen(sparkelTest.folder("screens/object-1", ["tev", "hfct", "flex", "int", "cp", "para"], -28, 14))
        dataPriv.pictureChosen(sparkelTest.toUrl(sparkelTest.scratchPath("screens")),
                               sparkelTest.picture("screens/termination.png"))
        for (var combo of [["typescombo", "Ring main unit"], ["terminationsCombo", "Plug-in termination"],
                           ["cablecombo", "NA2XS(F)2Y 1x240"]]) {
            typeText(findChild(findChild(data, combo[0]), "comboEditor"), combo[1])
            keyClick(Qt.Key_Return)
        }
        shoot("step3-measurement-data.png", ["addPictureButton"])
        fitsWidth(data)
        window.width = 1600
        window.height = 1100
        shoot("step3-measurement-data-1600x1100.png", ["addPictureButton"])
        fitsWidth(data)
        window.width = 1400
        window.height = 900
        settle()
        // Every row of the graphs list open, with its plot or picture.
        var expandAll = findChild(data, "expandAllButton")
        mouseClick(expandAll)
        tryCompare(findChild(data, "list").itemAtIndex(0), "height", 300, 2000)
        tryCompare(findChild(findChild(data, "list").itemAtIndex(0), "graphLoader"), "status", Loader.Ready, 5000)
        shoot("step3-graphs.png", ["graphLabel", "graphLoader"])
        mouseClick(expandAll)
        tryCompare(findChild(data, "list").itemAtIndex(0), "height", 32, 2000)
        // The evaluation rows with their faces, below the measured values.
        var values = findChild(findChild(data, "scrollArea"), "scrollAreaFlickable")
        values.contentY = values.contentHeight - values.height
        shoot("step3-evaluation.png", ["addPictureButton"])
        values.contentY = 0
        mouseClick(findChild(data, "addPictureButton"))
        var menu = findChild(data, "menu")
        tryCompare(menu, "opened", true)
        shoot("step3-add-menu.png", ["pictureItem"])
        menu.close()
        tryCompare(menu, "visible", false)

        workflowPage.select(3)
        tryCompare(named("indicator"), "running", false, 10000)
        var results = workflowPage.pageAt(3)
        var resultsPriv = findChild(results, "priv")
        resultsPriv.folderChosen(sparkelTest.folder("screens/object-2", ["tev", "lrhr"], -18, 24))
        workflowPage.select(3)
        tryCompare(named("indicator"), "running", false, 10000)
        shoot("step4-results.png", ["previousButton", "nextButton", "currentPageLabel"])
        // The footer's four buttons, with their captions shown.
        for (var name of ["makeCsvButton", "makePdfButton", "printButton", "nextStepButton"]) {
            var button = findChild(results, name)
            verify(ScreenCheck.insideWindow(button, window), name + " is not inside the window")
            var caption = findChild(button, "textLabel")
            verify(caption.visible, name + " shows no caption")
            verify(!caption.truncated, name + " caption is cut: " + caption.text)
        }

        var wizard = findChild(results, "printWizz")
        wizard.open()
        tryCompare(wizard, "opened", true)
        shoot("step4-print-wizard.png")
        wizard.close()
        tryCompare(wizard, "visible", false)

        var confirm = findChild(results, "confirmPopup")
        confirm.open()
        tryCompare(confirm, "opened", true)
        shoot("step4-new-report.png")
        confirm.close()
        tryCompare(confirm, "visible", false)

        // A PDF name typed without its suffix, where the suffixed file is there:
        // the page asks before it replaces that file.
        var older = sparkelTest.scratchPath("screens/Inspection report.pdf")
        verify(sparkelTest.writeText(older, "an older report"))
        resultsPriv.pdfChosen(sparkelTest.toUrl(sparkelTest.scratchPath("screens/Inspection report")))
        var replace = findChild(results, "replacePopup")
        tryCompare(replace, "opened", true)
        shoot("step4-replace-question.png")
        replace.cancel()
        tryCompare(replace, "visible", false)
        compare(sparkelTest.readText(older), "an older report")

        // The designer sets its own state while step 4 stays current; back in the
        // workflow the rebuilt report is a preview again: no frames, grid or "{SPT".
        named("settingsButton").clicked()
        mouseClick(named("templatesButton"))
        mouseClick(named("newTemplateButton"))
        var layoutStack = named("layoutStackView")
        tryCompare(layoutStack, "depth", 2)
        tryCompare(layoutStack, "busy", false)
        compare(FEManager.formularState, FormularState.DESIGN)
        named("workspaceButton").clicked()
        verify(named("indicator").running)
        tryCompare(named("indicator"), "running", false, 10000)
        compare(FEManager.formularState, FormularState.PREVIEW)
        shoot("step4-after-designer.png", ["previousButton", "nextButton", "currentPageLabel"])
        layoutStack.pop(null)
        tryCompare(layoutStack, "busy", false)

        named("aboutButton").clicked()
        var about = named("aboutStack").currentItem
        about.loadData(sparkelTest.configuration("screens/Configuration.xml", "PD-0815", "C", "2027-06-30"))
        placed(about)
        shoot("about-configuration.png", ["valuePath", "valueRecalibrationDate"])
        formCentred(about)
        // The values stand below the title bar, not over it.
        var bar = findChild(about, "bar")
        verify(findChild(about, "grid").mapToItem(bar, 0, 0).y >= bar.height, "the values cover the title")
        named("settingsButton").clicked()
        shoot("settings.png", ["deviceSectionButton_0", "templatesButton"])
    }
}

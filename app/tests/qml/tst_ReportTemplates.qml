import QtQuick 2.7
import QtQuick.Controls 2.2
import QtTest 1.2
import Norvane.Report.Formular.QMLEnums 1.0
import Norvane.Report.Decorator.QMLEnums 1.0

// From the main window to the form editor and back: Settings, Templates, New;
// draw a text, type, save; edit it, move the text by its move handle, save
// under another name; edit again: the text is where it was moved. A fill-in
// page whose form another user of the form engine replaced is left.
TestCase {
    id: testCase
    name: "ReportTemplates"
    when: windowShown

    property var window: null
    property real dpm: 0

    function named(name, root) {
        var object = findChild(root === undefined ? window.contentItem : root, name)
        verify(object !== null, "no object named " + name)
        return object
    }

    function templatesPage() {
        return named("layoutStackView").currentItem
    }

    function editorPage() {
        var stack = named("layoutStackView")
        tryCompare(stack, "busy", false)
        verify(stack.depth === 2, "an editor page is shown")
        waitForRendering(stack.currentItem)
        return stack.currentItem
    }

    function templateRow(name) {
        tryCompare(named("layoutStackView"), "busy", false)
        var list = named("templateList")
        waitForRendering(list)
        tryVerify(function() { return findChild(list, "template_" + name) !== null }, 2000, name + " listed")
        return findChild(list, "template_" + name)
    }

    function saveAs(page, name) {
        mouseClick(named("save", page))
        var popup = named("savePopup", page)
        tryCompare(popup, "opened", true)
        var input = named("layoutNameInput", popup.contentItem)
        input.text = ""
        input.text = name
        var button = named("popSaveButton", popup.contentItem)
        verify(button.visible)
        mouseClick(button)
        tryCompare(named("layoutStackView"), "depth", 1)
        tryCompare(named("layoutStackView"), "busy", false)
        verify(!named("dimmer").visible)
    }

    function initTestCase() {
        var component = Qt.createComponent("qrc:/main.qml")
        compare(component.status, Component.Ready, component.errorString())
        window = component.createObject(null)
        verify(window !== null)
        waitForRendering(window.contentItem)
        tryVerify(function() { return FEManager.dotsPerMilimeter > 0 }, 5000)
        dpm = FEManager.dotsPerMilimeter
    }

    function cleanupTestCase() {
        window.destroy()
        tryCompare(testCase, "window", null)
    }

    function test_1_templatesAreReachedFromTheSettings() {
        mouseClick(named("settingsButton"))
        mouseClick(named("templatesButton"))
        verify(named("layoutStackView").visible)
        compare(templatesPage().objectName, "layoutTemplatesPage")
        verify(named("noTemplates").visible)
    }

    function test_2_newDrawTypeSave() {
        mouseClick(named("newTemplateButton"))
        var page = editorPage()
        compare(FEManager.formularState, FormularState.DESIGN)
        var canvas = named("formularHandler", page)
        mouseClick(named("textAreaButton", page))
        mousePress(canvas, 30 * dpm, 40 * dpm)
        for (var step = 1; step <= 5; ++step)
            mouseMove(canvas, (30 + 12 * step) * dpm, (40 + 2 * step) * dpm)
        mouseRelease(canvas, 90 * dpm, 50 * dpm)
        var input = named("formularTextArea", page)
        input.forceActiveFocus()
        keyClick(Qt.Key_A)
        keyClick(Qt.Key_B)
        compare(input.text, "ab")
        saveAs(page, "Joint report")
        templateRow("Joint report")
    }

    function test_3_editMoveAndSaveUnderAnotherName() {
        mouseClick(named("editButton", templateRow("Joint report")))
        var page = editorPage()
        var canvas = named("formularHandler", page)
        FEManager.mode = ModeState.SELECTOR
        mouseClick(canvas, 60 * dpm, 45 * dpm)
        tryCompare(SelectorManager, "visible", true)
        compare(SelectorManager.value, "ab")
        var startX = SelectorManager.x
        var startY = SelectorManager.y
        var handle = named("topLeftRuler", page)
        var start = handle.mapToItem(page, handle.width / 2, handle.height / 2)
        mousePress(page, start.x, start.y)
        for (var step = 1; step <= 8; ++step)
            mouseMove(page, start.x + step * 5 * dpm, start.y + step * 4 * dpm)
        mouseRelease(page, start.x + 40 * dpm, start.y + 32 * dpm)
        verify(SelectorManager.x - startX > 20 * dpm, "moved right")
        verify(SelectorManager.y - startY > 15 * dpm, "moved down")
        testCase.movedX = SelectorManager.x
        testCase.movedY = SelectorManager.y
        saveAs(page, "Joint report B")
        templateRow("Joint report B")
        compare(LayoutSettingsModel.layouts.length, 1)
    }

    property real movedX: 0
    property real movedY: 0

    function test_4_editAgainFindsTheMovedText() {
        mouseClick(named("editButton", templateRow("Joint report B")))
        var page = editorPage()
        var canvas = named("formularHandler", page)
        FEManager.mode = ModeState.SELECTOR
        // Nothing where it was, the text where it was moved to.
        mouseClick(canvas, 32 * dpm, 42 * dpm)
        tryCompare(SelectorManager, "visible", false)
        mouseClick(canvas, movedX + 3 * dpm, movedY + 3 * dpm)
        tryCompare(SelectorManager, "visible", true)
        compare(SelectorManager.value, "ab")
        fuzzyCompare(SelectorManager.x, movedX, 1)
        fuzzyCompare(SelectorManager.y, movedY, 1)
        named("formularMenu", page).back()
        tryCompare(named("layoutStackView"), "depth", 1)
    }

    function test_5_fillInAndDelete() {
        mouseClick(named("fillInButton", templateRow("Joint report B")))
        var page = editorPage()
        compare(FEManager.formularState, FormularState.FORMULAR)
        compare(page.objectName, "formular")
        verify(findChild(page, "formularZoomer") === null)
        named("formularMenu", page).back()
        tryCompare(named("layoutStackView"), "depth", 1)
        FEManager.formularState = FormularState.DESIGN

        // The editor pages set the shade themselves; from here on it follows the
        // busy indicator again, as the main window declares it.
        var indicator = named("indicator")
        named("dimmer").visible = Qt.binding(function() { return indicator.running })
        mouseClick(named("deleteButton", templateRow("Joint report B")))
        var confirm = named("deleteTemplateConfirm", templatesPage())
        tryCompare(confirm, "opened", true)
        verify(confirm.modal)
        confirm.accepted()
        tryVerify(function() { return LayoutSettingsModel.layouts.length === 0 }, 2000)
        verify(!named("dimmer").visible)
        tryCompare(named("noTemplates"), "visible", true)

        // The main window's shade still follows its busy indicator.
        indicator.running = true
        verify(named("dimmer").visible)
        indicator.running = false
        verify(!named("dimmer").visible)
    }

    // Another user of the form engine (a workflow's report preview) puts its own
    // document in while the fill-in page is open: back in the templates, the
    // page does not show that document; Fill in shows the stored form again.
    function test_6_fillInPageAfterAnotherUserOfTheEngine() {
        mouseClick(named("newTemplateButton"))
        var page = editorPage()
        var canvas = named("formularHandler", page)
        mouseClick(named("textAreaButton", page))
        mousePress(canvas, 30 * dpm, 40 * dpm)
        for (var step = 1; step <= 5; ++step)
            mouseMove(canvas, (30 + 12 * step) * dpm, (40 + 2 * step) * dpm)
        mouseRelease(canvas, 90 * dpm, 50 * dpm)
        named("formularTextArea", page).text = "Stored form"
        mouseClick(named("addPage", page))
        compare(named("pageNumber", page).text, "2 / 2")
        saveAs(page, "Two sheets")

        mouseClick(named("fillInButton", templateRow("Two sheets")))
        page = editorPage()
        compare(named("pageNumber", page).text, "1 / 2")

        // The device gallery, where the workflow takes the engine.
        mouseClick(named("workspaceButton"))
        verify(!named("layoutStackView").visible)
        LayoutManager.readLayout(":/new_layout.xml")
        compare(LayoutManager.pageCount, 1)

        mouseClick(named("settingsButton"))
        var stack = named("layoutStackView")
        verify(stack.visible)
        tryCompare(stack, "busy", false)
        compare(stack.depth, 1, "the fill-in page of the replaced form is left")
        tryCompare(stack, "busy", false)
        tryCompare(templatesPage(), "opacity", 1)
        verify(templatesPage().visible)
        compare(named("storeMessage", templatesPage()).text,
                qsTranslate("Platform", "LayoutClosedForReport"))

        mouseClick(named("fillInButton", templateRow("Two sheets")))
        page = editorPage()
        compare(named("pageNumber", page).text, "1 / 2")
        compare(LayoutSettingsModel.held, true)
        compare(named("storeMessage", stack.get(0)).text, "")
        named("formularMenu", page).back()
        tryCompare(stack, "depth", 1)
        FEManager.formularState = FormularState.DESIGN
        verify(LayoutSettingsModel.deleteLayout(LayoutSettingsModel.uuid))
    }
}

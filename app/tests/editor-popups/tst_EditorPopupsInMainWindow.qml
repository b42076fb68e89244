import QtQuick 2.7
import QtTest 1.2
import Norvane.Report.Formular.QMLEnums 1.0
import Paperline.Testing 1.0

// The designer's print wizard and placeholder wizard, opened from the main
// window of 1400 x 900 (Settings, Templates, New) as the user opens them, lie
// wholly inside the window, centred in it, with their buttons. Run twice: with
// the test command's private print queue (the wizard lists it) and with no
// print server at all (PAPERLINE_NO_PRINT_SERVER set: the wizard lists nothing).
TestCase {
    id: testCase
    name: "EditorPopupsInMainWindow"
    when: windowShown

    property var window: null
    readonly property bool withoutServer: sparkelTest.environment("PAPERLINE_NO_PRINT_SERVER") !== ""

    function named(name, root) {
        var object = findChild(root === undefined ? window.contentItem : root, name)
        verify(object !== null, "no object named " + name)
        return object
    }

    // A new form in the designer, through the templates page's New button.
    function openDesigner() {
        mouseClick(named("settingsButton"))
        mouseClick(named("templatesButton"))
        var stack = named("layoutStackView")
        tryCompare(stack, "busy", false)
        mouseClick(named("newTemplateButton"))
        tryCompare(stack, "depth", 2)
        tryCompare(stack, "busy", false)
        waitForRendering(stack.currentItem)
        compare(FEManager.formularState, FormularState.DESIGN)
        verify(findChild(stack.currentItem, "formularZoomer") !== null, "the designer, not the fill-in view")
        return stack.currentItem
    }

    function initTestCase() {
        var component = Qt.createComponent("qrc:/main.qml")
        compare(component.status, Component.Ready, component.errorString())
        window = component.createObject(null)
        verify(window !== null)
        waitForRendering(window.contentItem)
        compare(window.width, 1400)
        compare(window.height, 900)
        tryVerify(function() { return FEManager.dotsPerMilimeter > 0 }, 5000)
    }

    function cleanupTestCase() {
        window.destroy()
        window = null
    }

    // The printers the wizard is to offer in this run.
    function checkPrinters(wizard) {
        if (withoutServer) {
            compare(PrinterManager.printers, [], "no print server, yet printers are listed")
            return
        }
        var queueProblem = sparkelTest.printQueueProblem()
        verify(queueProblem === "" || !sparkelTest.printQueueRequired(), queueProblem)
        if (queueProblem !== "") {
            console.warn("The print wizard is checked without its print queue: " + queueProblem)
            return
        }
        tryVerify(function() { return findChild(wizard.contentItem, "printer_" + sparkelTest.printQueue()) !== null },
                  10000, "the print queue is not listed: " + PrinterManager.printers)
        verify(ScreenCheck.insideWindow(named("printer_" + sparkelTest.printQueue(), wizard.contentItem), window))
    }

    // opener: the button that opens the popup, in the part of the designer named
    // by openerIn; closer: the popup's button that closes it again.
    function test_wizardLiesInsideTheMainWindow_data() {
        return [
            { tag: "print wizard", popup: "printerWizard", openerIn: "designStatusBar", opener: "printers",
              buttons: ["printButton", "cancelButton"], closer: "cancelButton" },
            { tag: "placeholder wizard", popup: "placeholderWizard", openerIn: "formularMenu",
              opener: "placeholderButton", buttons: ["cancel"], closer: "cancel" }
        ]
    }

    function test_wizardLiesInsideTheMainWindow(data) {
        var page = openDesigner()
        var popup = named(data.popup, page)
        mouseClick(named(data.opener, named(data.openerIn, page)))
        tryCompare(popup, "opened", true)
        if (data.popup === "printerWizard")
            checkPrinters(popup)

        var frame = ScreenCheck.popupItem(popup)
        var r = ScreenCheck.sceneRect(frame, 0, 0, frame.width, frame.height)
        var where = data.popup + " at " + r.x + "," + r.y + " size " + r.width + "x" + r.height
        verify(ScreenCheck.insideWindow(frame, window), where)
        fuzzyCompare(r.x + r.width / 2, window.width / 2, 1, where)
        fuzzyCompare(r.y + r.height / 2, window.height / 2, 1, where)
        compare(ScreenCheck.popupsOutside(window), [])
        for (var i = 0; i < data.buttons.length; ++i)
            verify(ScreenCheck.insideWindow(named(data.buttons[i], popup.contentItem), window), data.buttons[i])

        mouseClick(named(data.closer, popup.contentItem))
        tryCompare(popup, "visible", false)
        named("formularMenu", page).back()
        tryCompare(named("layoutStackView"), "depth", 1)
    }
}

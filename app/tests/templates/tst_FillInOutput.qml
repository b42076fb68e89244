import QtQuick 2.7
import QtTest 1.2
import Norvane.Report.Formular.QMLEnums 1.0
import Paperline.Testing 1.0

// A stored form of three sheets from the main window: Settings, Templates,
// Fill in. The fill-in view's status bar writes it as a PDF into the working
// directory and prints it through the print wizard to the test command's
// private print queue, which the test needs.
TestCase {
    id: testCase
    name: "FillInOutput"
    when: windowShown

    property var window: null
    readonly property string formUuid: "6f1c2a9e-4b7d-4e21-9c3a-5d8e7f601234"
    readonly property int sheets: 3
    property var filesToRemove: []

    function named(name, root) {
        var object = findChild(root === undefined ? window.contentItem : root, name)
        verify(object !== null, "no object named " + name)
        return object
    }

    function localPath(url) {
        return decodeURIComponent(String(url).replace(/^file:\/\//, ""))
    }

    // The editor writes its PDF into the current directory.
    function workFolder() {
        return sparkelTest.run("pwd", []).trim()
    }

    // The fill-in view of the stored fixture, opened through its Fill in button.
    function openFillIn() {
        mouseClick(named("settingsButton"))
        mouseClick(named("templatesButton"))
        var stack = named("layoutStackView")
        tryCompare(stack, "busy", false)
        var list = named("templateList")
        waitForRendering(list)
        tryVerify(function() { return findChild(list, "template_Three sheets") !== null }, 2000, "fixture listed")
        mouseClick(named("fillInButton", findChild(list, "template_Three sheets")))
        tryCompare(stack, "depth", 2)
        tryCompare(stack, "busy", false)
        waitForRendering(stack.currentItem)
        compare(FEManager.formularState, FormularState.FORMULAR)
        compare(LayoutSettingsModel.uuid, formUuid)
        verify(findChild(stack.currentItem, "formularZoomer") === null, "the fill-in view, not the designer")
        return stack.currentItem
    }

    function initTestCase() {
        verify(sparkelTest.makePath(LayoutSettingsModel.folder))
        var stored = LayoutSettingsModel.folder + "/" + formUuid + ".xml"
        sparkelTest.run("cp", [localPath(Qt.resolvedUrl("data/three-sheets.xml")), stored])
        verify(sparkelTest.exists(stored), stored)
        LayoutSettingsModel.refresh()

        var component = Qt.createComponent("qrc:/main.qml")
        compare(component.status, Component.Ready, component.errorString())
        window = component.createObject(null)
        verify(window !== null)
        waitForRendering(window.contentItem)
        tryVerify(function() { return FEManager.dotsPerMilimeter > 0 }, 5000)
    }

    function cleanupTestCase() {
        for (var i = 0; i < filesToRemove.length; ++i)
            sparkelTest.removePath(filesToRemove[i])
        window.destroy()
        tryCompare(testCase, "window", null)
    }

    function test_1_statusBarOffersPrintAndPdfOnly() {
        var page = openFillIn()
        var bar = named("designStatusBar", page)
        compare(named("pageNumber", bar).text, "1 / " + sheets)
        verify(named("printers", bar).enabled)
        verify(named("pdf", bar).enabled)
        verify(!named("save", bar).enabled)
        verify(!named("removePage", bar).enabled)
        named("formularMenu", page).back()
        tryCompare(named("layoutStackView"), "depth", 1)
    }

    function test_2_pdfFromTheFillInView() {
        var page = openFillIn()
        var bar = named("designStatusBar", page)
        var pdf = workFolder() + "/Formular_Text.pdf"
        if (sparkelTest.exists(pdf))
            verify(sparkelTest.removePath(pdf), "a PDF of an earlier run is in the way")
        mouseClick(named("pdf", bar))
        verify(sparkelTest.exists(pdf), "no PDF in " + workFolder())
        filesToRemove.push(pdf)
        compare(named("outputMessage", bar).text, "")
        compare(sparkelTest.pdfPages(pdf), sheets)
        for (var p = 1; p <= sheets; ++p) {
            var text = sparkelTest.run("pdftotext", ["-f", String(p), "-l", String(p), "-layout", pdf, "-"])
            verify(text.indexOf("Sheet " + p + " line 1") >= 0, "page " + p + ": " + text)
            verify(text.indexOf(p + "/" + sheets) >= 0, "page " + p + ": " + text)
        }
        named("formularMenu", page).back()
        tryCompare(named("layoutStackView"), "depth", 1)
    }

    function test_3_printFromTheFillInView() {
        // Required when the test command started the print queue; a developer's
        // run without CUPS stops here and says so.
        var queueProblem = sparkelTest.printQueueProblem()
        verify(queueProblem === "" || !sparkelTest.printQueueRequired(), queueProblem)
        if (queueProblem !== "") {
            console.warn("The print path is not checked here: " + queueProblem)
            return
        }
        tryVerify(function() { return PrinterManager.printers.indexOf(sparkelTest.printQueue()) >= 0 }, 10000,
                  "the print queue is not listed: " + PrinterManager.printers)
        var page = openFillIn()
        var bar = named("designStatusBar", page)
        verify(sparkelTest.markPrintQueue(), sparkelTest.printJobError())

        mouseClick(named("printers", bar))
        var wizard = named("printerWizard", page)
        tryCompare(wizard, "opened", true)
        verify(named("printers", bar).checked)
        // Wholly inside the main window, buttons included.
        verify(ScreenCheck.insideWindow(ScreenCheck.popupItem(wizard), window), "the print wizard leaves the window")
        verify(ScreenCheck.insideWindow(named("printButton", wizard.contentItem), window))
        mouseClick(named("printer_" + sparkelTest.printQueue(), wizard.contentItem))
        mouseClick(named("printButton", wizard.contentItem))
        tryCompare(wizard, "visible", false, 30000)
        verify(!named("printers", bar).checked)
        compare(named("outputMessage", bar).text, "")

        var job = sparkelTest.waitForPrintJob(60000)
        verify(job !== "", sparkelTest.printJobError())
        filesToRemove.push(job)
        compare(sparkelTest.pdfPages(job), sheets)
    }
}

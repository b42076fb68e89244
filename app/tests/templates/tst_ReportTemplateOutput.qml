import QtQuick 2.7
import QtTest 1.2
import Norvane.Report.Formular.QMLEnums 1.0

// A stored form of three sheets with a page-number field, from the main window:
// Settings, Templates, Edit; the status bar writes it as a PDF into the working
// directory and prints it through the print wizard to
// the test command's private print queue, when one runs.
TestCase {
    id: testCase
    name: "ReportTemplateOutput"
    when: windowShown

    property var window: null
    readonly property string formUuid: "6f1c2a9e-4b7d-4e21-9c3a-5d8e7f601234"
    readonly property int sheets: 3

    function named(name, root) {
        var object = findChild(root === undefined ? window.contentItem : root, name)
        verify(object !== null, "no object named " + name)
        return object
    }

    function localPath(url) {
        return decodeURIComponent(String(url).replace(/^file:\/\//, ""))
    }

    // The editor writes its PDF into the current directory, which the program
    // sets to its own folder when it starts.
    function workFolder() {
        return sparkelTest.run("pwd", []).trim()
    }

    function pdfText(path, page) {
        return sparkelTest.run("pdftotext", ["-f", String(page), "-l", String(page), "-layout", path, "-"])
    }

    // The editor page of the stored fixture, opened through its Edit button.
    function openFixture() {
        mouseClick(named("settingsButton"))
        mouseClick(named("templatesButton"))
        var stack = named("layoutStackView")
        tryCompare(stack, "busy", false)
        var list = named("templateList")
        waitForRendering(list)
        tryVerify(function() { return findChild(list, "template_Three sheets") !== null }, 2000, "fixture listed")
        mouseClick(named("editButton", findChild(list, "template_Three sheets")))
        tryCompare(stack, "depth", 2)
        tryCompare(stack, "busy", false)
        waitForRendering(stack.currentItem)
        compare(FEManager.formularState, FormularState.DESIGN)
        compare(LayoutSettingsModel.uuid, formUuid)
        return stack.currentItem
    }

    function initTestCase() {
        // The fixture goes into the store as the store names its files.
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

    property string pdfToRemove: ""

    function cleanupTestCase() {
        if (pdfToRemove.length > 0)
            sparkelTest.removePath(pdfToRemove)
        window.destroy()
        tryCompare(testCase, "window", null)
    }

    function test_pdfAndPrintFromTheStatusBar() {
        var page = openFixture()
        compare(LayoutManager.pageCount, sheets)
        var bar = named("designStatusBar", page)
        compare(named("pageNumber", bar).text, "1 / " + sheets)

        // PDF: written into the working directory, A4, one page per sheet, each
        // with its own texts and its number "n/N"; success shows no message.
        var pdf = workFolder() + "/Formular_Text.pdf"
        if (sparkelTest.exists(pdf))
            verify(sparkelTest.removePath(pdf), "a PDF of an earlier run is in the way")
        mouseClick(named("pdf", bar))
        verify(sparkelTest.exists(pdf), "no PDF in " + workFolder())
        pdfToRemove = pdf
        compare(named("outputMessage", bar).text, "")
        compare(sparkelTest.pdfPages(pdf), sheets)
        var info = sparkelTest.run("pdfinfo", [pdf])
        verify(/Page size:\s+595(\.\d+)? x 842(\.\d+)? pts \(A4\)/.test(info), info)
        for (var p = 1; p <= sheets; ++p) {
            var text = pdfText(pdf, p)
            verify(text.indexOf("Station Report") >= 0, "page " + p + ": " + text)
            verify(text.indexOf("Sheet " + p + " line 1") >= 0, "page " + p + ": " + text)
            verify(text.indexOf("Sheet " + p + " line 2") >= 0, "page " + p + ": " + text)
            for (var other = 1; other <= sheets; ++other) {
                if (other !== p)
                    verify(text.indexOf("Sheet " + other + " line") < 0, "page " + p + " holds sheet " + other)
            }
            verify(text.indexOf(p + "/" + sheets) >= 0, "page " + p + ": " + text)
        }

        // Print: through the wizard of the status bar's print button, one job of
        // as many pages to the test queue. Required when the test command started
        // the queue; a developer's run without CUPS stops here and says so.
        var queueProblem = sparkelTest.printQueueProblem()
        verify(queueProblem === "" || !sparkelTest.printQueueRequired(), queueProblem)
        if (queueProblem !== "") {
            console.warn("The print path is not checked here: " + queueProblem)
            return
        }
        verify(sparkelTest.markPrintQueue(), sparkelTest.printJobError())
        var printers = named("printers", bar)
        verify(printers.enabled)
        mouseClick(printers)
        var wizard = named("printerWizard", page)
        tryCompare(wizard, "opened", true)
        mouseClick(named("printer_" + sparkelTest.printQueue(), wizard.contentItem))
        mouseClick(named("printButton", wizard.contentItem))
        tryCompare(wizard, "visible", false, 30000)
        compare(named("outputMessage", bar).text, "")

        var job = sparkelTest.waitForPrintJob(60000)
        verify(job !== "", sparkelTest.printJobError())
        compare(sparkelTest.pdfPages(job), sheets)
        console.log("printed " + job + ": " + sheets + " pages")
        sparkelTest.removePath(job)
    }
}

import QtQuick 2.7
import QtTest 1.2

// The road of one report through the program, from main.qml with the
// partial-discharge plug-in: device, station name, background noise, two test
// objects with a picture, the report in the preview, PDF, CSV, print, a set left
// out, and a new report.
TestCase {
    id: testCase
    name: "ReportRoad"
    when: windowShown

    property var window: null
    readonly property string stationName: "Riverside Substation"

    function named(name) {
        var object = findChild(window.contentItem, name)
        verify(object !== null, "no object named " + name)
        return object
    }

    function openWorkflow() {
        var stack = named("stack")
        tryCompare(stack, "busy", false)
        compare(stack.depth, 1)
        waitForRendering(stack)
        mouseClick(named("device_Sparkel"))
        tryCompare(stack, "depth", 2, 3000)
        tryCompare(stack, "busy", false)
        var workflowPage = stack.currentItem
        compare(workflowPage.objectName, "workflowPage")
        tryVerify(function() { return workflowPage.loadedPages === 4 }, 5000)
        return workflowPage
    }

    function typeText(item, text) {
        item.forceActiveFocus()
        for (var i = 0; i < text.length; ++i)
            keyClick(text[i])
    }

    function waitForReport() {
        tryCompare(named("indicator"), "running", false, 10000)
    }

    function pdfText(path, page) {
        return sparkelTest.run("pdftotext", ["-f", String(page), "-l", String(page), "-layout", path, "-"])
    }

    function initTestCase() {
        var component = Qt.createComponent("qrc:/main.qml")
        compare(component.status, Component.Ready, component.errorString())
        window = component.createObject(null)
        verify(window !== null)
        waitForRendering(window.contentItem)
    }

    function cleanupTestCase() {
        window.destroy()
        tryCompare(testCase, "window", null)
    }

    function test_theWholeRoad() {
        var workflowPage = openWorkflow()
        compare(named("aboutStack").depth, 2)

        // Step 1: the station name goes into the basic data.
        var general = workflowPage.pageAt(0)
        typeText(findChild(general, "nameInput"), stationName)
        mouseClick(findChild(general, "stepNextButton"))
        compare(workflowPage.currentIndex, 1)

        // Step 2: the background-noise folder.
        var noise = workflowPage.pageAt(1)
        findChild(noise, "priv").folderChosen(sparkelTest.folder("road/background", ["tev", "hfct", "flex"], -62, 2))
        verify(findChild(noise, "nextStepButton").enabled)
        mouseClick(findChild(noise, "nextStepButton"))
        compare(workflowPage.currentIndex, 2)

        // Step 3: the first test object with a picture.
        var data = workflowPage.pageAt(2)
        var dataPriv = findChild(data, "priv")
        dataPriv.folderChosen(sparkelTest.folder("road/object-1", ["tev", "hfct", "flex", "int"], -28, 14))
        verify(data.dataLoaded)
        dataPriv.pictureChosen(sparkelTest.toUrl(sparkelTest.scratchPath("road")), sparkelTest.picture("road/termination.png"))
        // The background noise of step 2 stands beside the object's values.
        compare(findChild(data, "bgMaxLevelTev").text, "-62 db")
        mouseClick(findChild(data, "nextStepButton"))
        compare(workflowPage.currentIndex, 3)
        waitForReport()

        // Step 4: a second test object through Add, which leads back to step 3.
        var results = workflowPage.pageAt(3)
        var resultsPriv = findChild(results, "priv")
        resultsPriv.folderChosen(sparkelTest.folder("road/object-2", ["tev", "lrhr", "cp", "para"], -18, 24))
        compare(workflowPage.currentIndex, 2)
        mouseClick(findChild(data, "nextStepButton"))
        compare(workflowPage.currentIndex, 3)
        waitForReport()
        var list = findChild(results, "list")
        compare(list.count, 2)

        // The preview shows the report.
        var pages = LayoutManager.pageCount
        verify(pages >= 3, "pages: " + pages)
        compare(findChild(results, "currentPageLabel").text, LayoutManager.currentIndex + "/" + pages)
        var canvas = findChild(results, "formularHandler")
        verify(canvas.width > 100 && canvas.height > 100)

        // PDF: every page, the station on page 1, "n/N" on every page.
        var pdf = sparkelTest.scratchPath("road/report.pdf")
        resultsPriv.pdfChosen(sparkelTest.toUrl(pdf))
        verify(named("indicator").running)
        waitForReport()
        compare(resultsPriv.outputMessage, "")
        compare(sparkelTest.pdfPages(pdf), pages)
        verify(pdfText(pdf, 1).indexOf(stationName) >= 0, pdfText(pdf, 1))
        for (var p = 1; p <= pages; ++p)
            verify(pdfText(pdf, p).indexOf(p + "/" + pages) >= 0, "page " + p + ": " + pdfText(pdf, p))

        // CSV: the selected sets.
        var csv = sparkelTest.scratchPath("road/sets.csv")
        resultsPriv.csvChosen(sparkelTest.toUrl(csv))
        var csvText = sparkelTest.readText(csv)
        verify(csvText.length > 0)

        // Print through the test queue: required when the test command started one;
        // a developer's run without CUPS goes on without the print path and says so.
        var queueProblem = sparkelTest.printQueueProblem()
        verify(queueProblem === "" || !sparkelTest.printQueueRequired(), queueProblem)
        if (queueProblem === "") {
            verify(sparkelTest.markPrintQueue(), sparkelTest.printJobError())
            // Through the print wizard: pick the queue, print, the wizard closes.
            mouseClick(findChild(results, "printButton"))
            var wizard = findChild(results, "printWizz")
            tryCompare(wizard, "opened", true)
            mouseClick(findChild(wizard.contentItem, "printer_" + sparkelTest.printQueue()))
            mouseClick(findChild(wizard.contentItem, "printButton"))
            tryCompare(wizard, "visible", false, 30000)
            compare(resultsPriv.outputMessage, "")
            // Exactly one job, of every page of the report.
            var job = sparkelTest.waitForPrintJob(60000)
            verify(job !== "", sparkelTest.printJobError())
            compare(sparkelTest.pdfPages(job), pages)
            sparkelTest.removePath(job)
        } else {
            console.warn("The print path is not checked here: " + queueProblem)
        }

        // Leaving one set out rebuilds the report with fewer pages and a smaller CSV.
        var box = findChild(list.itemAtIndex(1), "checkBox")
        mouseClick(box)
        verify(named("indicator").running)
        waitForReport()
        verify(LayoutManager.pageCount < pages, LayoutManager.pageCount + " < " + pages)
        resultsPriv.csvChosen(sparkelTest.toUrl(csv))
        verify(sparkelTest.readText(csv).length < csvText.length)

        // A new report: back to the device selection, nothing kept.
        mouseClick(findChild(results, "nextStepButton"))
        var popup = findChild(results, "confirmPopup")
        tryCompare(popup, "opened", true)
        popup.accepted()
        var stack = named("stack")
        tryCompare(stack, "depth", 1, 3000)
        compare(stack.currentItem.objectName, "selectPage")
        compare(named("aboutStack").depth, 1)

        workflowPage = openWorkflow()
        compare(named("aboutStack").depth, 2)
        var fresh = workflowPage.pageAt(3)
        compare(findChild(fresh, "list").count, 0)
        verify(!workflowPage.pageAt(2).dataLoaded)
        verify(!workflowPage.pageAt(1).nextStepEnabled)
    }
}

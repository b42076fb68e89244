import QtQuick 2.7
import QtQuick.Controls 2.2
import QtQuick.Window 2.2
import QtTest 1.2
import Norvane.Components.Definitions 1.0 as QZDefinitions
import com.norvane.sparkel 1.0
import Norvane.Report.Formular.QMLEnums 1.0

// Step 4: the list of measure sets, the report rebuild behind the busy indicator,
// CSV and PDF output with their failures, and the end of the workflow.
Item {
    id: applicationWindow

    property var lastFolder: "file:///nowhere/desktop"

    signal closePopups()
    signal workflowSelected()

    width: 1600
    height: 1000

    QZDefinitions.TavoraSettings { id: qzvSettings }
    BusyIndicator { id: indicator; running: false }
    Rectangle { id: dimmer; visible: false }
    StackView {
        id: stack
        property int popCalls: 0
        function pop(item) { popCalls++ }
    }
    StackView {
        id: aboutStack
        anchors.fill: parent
        visible: false
        initialItem: Item { objectName: "defaultAbout" }
    }
    Item {
        id: workflowPage
        objectName: "workflowPage"
        property int backCalls: 0
        property int nextCalls: 0
        signal selected(int currentIndex)
        function next() { nextCalls++ }
        function previous() { backCalls++ }
    }

    // Step 3's view model, loading test objects as that page would.
    MeasureDataViewModel { id: stepThree }

    Loader {
        id: pageLoader
        anchors.fill: parent
        source: "qrc:/2e4f2a76-6951-4d64-b0ee-42e59c9b9075/Pages/Page4.qml"
        onLoaded: item.workflow = workflowPage
    }

    SignalSpy { id: pageCountSpy; target: LayoutManager; signalName: "pageCountChanged" }

    TestCase {
        name: "ResultsPage"
        when: windowShown

        property var page: pageLoader.item
        property int folderCount: 0

        function named(name) {
            return findChild(page, name)
        }

        function priv() {
            return named("priv")
        }

        function addSet(sensors) {
            stepThree.loadMeasures(sparkelTest.folder("set-" + (++folderCount), sensors, -30, 12))
        }

        function showStep() {
            workflowPage.selected(3)
            verify(indicator.running)
            tryCompare(indicator, "running", false, 5000)
        }

        // The page offers the workflow its step flag, the rebuild and the end of the
        // workflow; its helpers stay private.
        function test_0_rootDeclaresOnlyStepFlagRebuildAndEnd() {
            var bare = createTemporaryQmlObject("import Norvane.Platform.Pages 1.0; StepPage {}", applicationWindow)
            compare(sparkelTest.membersBeyond(page, bare), ["finishWorkflow", "isSelected", "updateReport"])
        }

        function test_1_rebuildOnlyWhileTheStepIsShown() {
            addSet(["tev"])
            var list = named("list")
            tryCompare(list, "count", 1)
            workflowPage.selected(2)
            verify(!page.isSelected)
            applicationWindow.workflowSelected()
            verify(!indicator.running)
            showStep()
            verify(page.isSelected)
            verify(LayoutManager.pageCount >= 1)
            applicationWindow.workflowSelected()
            verify(indicator.running)
            tryCompare(indicator, "running", false, 5000)
        }

        // The form editor (templates: Edit, Fill in) sets its own state while the
        // results step stays current. Back in the workflow the rebuilt report is
        // drawn as a preview again, also when the state changes while the build
        // waits on its timer; another step leaves the editor's state alone.
        function test_1b_reportIsPreviewedAfterTheEditorsState_data() {
            return [
                { tag: "designer, then back to the workflow", state: FormularState.DESIGN, during: false },
                { tag: "fill-in, then back to the workflow", state: FormularState.FORMULAR, during: false },
                { tag: "designer while the build waits", state: FormularState.DESIGN, during: true },
                { tag: "fill-in while the build waits", state: FormularState.FORMULAR, during: true }
            ]
        }

        function test_1b_reportIsPreviewedAfterTheEditorsState(data) {
            showStep()
            compare(FEManager.formularState, FormularState.PREVIEW)
            if (!data.during)
                FEManager.formularState = data.state
            applicationWindow.workflowSelected()
            verify(named("reportTimer").running)
            if (data.during)
                FEManager.formularState = data.state
            tryCompare(indicator, "running", false, 5000)
            compare(FEManager.formularState, FormularState.PREVIEW)

            workflowPage.selected(2)
            compare(FEManager.formularState, FormularState.DESIGN)
            FEManager.formularState = data.state
            applicationWindow.workflowSelected()
            verify(!indicator.running)
            compare(FEManager.formularState, data.state)
            showStep()
            compare(FEManager.formularState, FormularState.PREVIEW)

            // Left before the build ran: the build does not bring the preview back.
            workflowPage.selected(2)
            workflowPage.selected(3)
            workflowPage.selected(2)
            verify(named("reportTimer").running)
            tryCompare(indicator, "running", false, 5000)
            compare(FEManager.formularState, FormularState.DESIGN)
            showStep()
        }

        function test_2_togglesWithinHalfASecondBuildOnce() {
            showStep()
            addSet(["hfct"])
            tryCompare(named("list"), "count", 2)
            var row = named("list").itemAtIndex(0)
            var box = findChild(row, "checkBox")
            var timer = named("reportTimer")
            pageCountSpy.clear()
            mouseClick(box)
            verify(timer.running)
            mouseClick(box)
            mouseClick(box)
            verify(indicator.running)
            tryCompare(indicator, "running", false, 5000)
            verify(!timer.running)
            verify(pageCountSpy.count <= 1)
        }

        function test_3_uncheckedSetLeavesTheReport() {
            // Every set in the report first.
            for (var i = 0; i < named("list").count; ++i) {
                var each = findChild(named("list").itemAtIndex(i), "checkBox")
                if (!each.checked)
                    mouseClick(each)
            }
            showStep()
            var pagesWithAll = LayoutManager.pageCount
            var row = named("list").itemAtIndex(0)
            var box = findChild(row, "checkBox")
            verify(box.checked)
            mouseClick(box)
            verify(!box.checked)
            tryCompare(indicator, "running", false, 5000)
            verify(LayoutManager.pageCount < pagesWithAll, LayoutManager.pageCount + " < " + pagesWithAll)
            mouseClick(box)
            tryCompare(indicator, "running", false, 5000)
            compare(LayoutManager.pageCount, pagesWithAll)
        }

        function test_4_csvHoldsTheSelectedSets() {
            var path = sparkelTest.scratchPath("sets.csv")
            priv().csvChosen(sparkelTest.toUrl(path))
            verify(sparkelTest.exists(path))
            compare(priv().outputMessage, "")
            verify(sparkelTest.readText(path).length > 0)
        }

        function test_5_outputFailuresAreShownAndTheIndicatorGoesOff_data() {
            return [
                { tag: "csv in a missing folder", kind: "csv" },
                { tag: "pdf in a missing folder", kind: "pdf" }
            ]
        }

        function test_5_outputFailuresAreShownAndTheIndicatorGoesOff(data) {
            showStep()
            var url = sparkelTest.toUrl(sparkelTest.scratchPath("gone/deeper/out." + data.kind))
            if (data.kind === "csv") {
                priv().csvChosen(url)
            } else {
                priv().pdfChosen(url)
                tryCompare(indicator, "running", false, 5000)
            }
            verify(priv().outputMessage.length > 0)
            verify(!indicator.running)
            priv().outputMessage = ""
        }

        function test_5b_failedPrintIsShownOnThePage() {
            showStep()
            if (PrinterManager.printers.length > 0)
                skip("a printer is installed: printing would not fail")
            var wizard = named("printWizz")
            mouseClick(named("printButton"))
            tryCompare(wizard, "opened", true)
            mouseClick(findChild(wizard.contentItem, "printButton"))
            tryCompare(wizard, "visible", false, 5000)
            verify(priv().outputMessage.length > 0)
            verify(named("messageBar").visible)
            mouseClick(named("closeMessage"))
            compare(priv().outputMessage, "")
        }

        function test_6_pdfOfTheReport() {
            showStep()
            var path = sparkelTest.scratchPath("report.pdf")
            priv().pdfChosen(sparkelTest.toUrl(path))
            verify(indicator.running)
            tryCompare(indicator, "running", false, 5000)
            compare(priv().outputMessage, "")
            var info = sparkelTest.run("pdfinfo", [path])
            verify(info.indexOf("Pages:") >= 0, info)
        }

        // A typed name without the dialog's suffix gets it; one with it is kept.
        function test_6b_savedNamesGetTheirSuffix_data() {
            return [
                { tag: "pdf without suffix", kind: "pdf", typed: "named", written: "named.pdf" },
                { tag: "pdf with suffix", kind: "pdf", typed: "given.pdf", written: "given.pdf" },
                { tag: "pdf in capitals", kind: "pdf", typed: "LOUD.PDF", written: "LOUD.PDF" },
                { tag: "pdf with another suffix", kind: "pdf", typed: "notes.txt", written: "notes.txt.pdf" },
                { tag: "csv without suffix", kind: "csv", typed: "sets", written: "sets.csv" },
                { tag: "csv with suffix", kind: "csv", typed: "table.csv", written: "table.csv" }
            ]
        }

        function test_6b_savedNamesGetTheirSuffix(data) {
            showStep()
            var folder = sparkelTest.scratchPath("suffix-" + data.written)
            sparkelTest.makePath(folder)
            var url = sparkelTest.toUrl(folder + "/" + data.typed)
            if (data.kind === "csv") {
                priv().csvChosen(url)
            } else {
                priv().pdfChosen(url)
                tryCompare(indicator, "running", false, 5000)
            }
            compare(priv().outputMessage, "")
            compare(sparkelTest.files(folder, "*"), [data.written])
            verify(sparkelTest.readText(folder + "/" + data.written).length > 0)
        }

        // A name typed without its suffix: the dialog asked about that name, the
        // file written is the suffixed one. An existing file of that name is never
        // replaced unasked: the page asks, and No writes nothing at all. A name
        // typed with its suffix is the dialog's own question, asked once.
        function test_6c_existingFileIsReplacedOnlyWhenTheUserAgrees_data() {
            var rows = []
            for (var kind of ["pdf", "csv"]) {
                var file = "old." + kind
                rows.push({ tag: kind + ", typed without suffix, declined", kind: kind, typed: "old", existing: file,
                            asker: "page", answer: false })
                rows.push({ tag: kind + ", typed without suffix, accepted", kind: kind, typed: "old", existing: file,
                            asker: "page", answer: true })
                // Closed without an answer: as declined.
                rows.push({ tag: kind + ", typed without suffix, closed with Escape", kind: kind, typed: "old",
                            existing: file, asker: "page", answer: false, escape: true })
                rows.push({ tag: kind + ", typed with suffix, declined", kind: kind, typed: file, existing: file,
                            asker: "dialog", answer: false })
                rows.push({ tag: kind + ", typed with suffix, accepted", kind: kind, typed: file, existing: file,
                            asker: "dialog", answer: true })
                rows.push({ tag: kind + ", no file there", kind: kind, typed: "new", existing: "",
                            asker: "", answer: true })
            }
            return rows
        }

        function test_6c_existingFileIsReplacedOnlyWhenTheUserAgrees(data) {
            if (named("list").count === 0)
                addSet(["tev"])
            showStep()
            var folder = sparkelTest.scratchPath("replace/" + data.tag.replace(/[^a-z]+/g, "-"))
            verify(sparkelTest.makePath(folder))
            var target = folder + "/" + (data.existing || data.typed + "." + data.kind)
            var old = "an older " + data.kind + " the user keeps\n"
            if (data.existing)
                verify(sparkelTest.writeText(target, old))
            var popup = named("replacePopup")

            if (data.escape) {
                // The name as the dialog gives it, the question in the program's own
                // window, which has the keyboard again (the test platform does not
                // give it back by itself after another row's dialog).
                var window = page.Window.window
                window.requestActivate()
                tryVerify(function() { return window.active }, 3000, "the window is not active")
                priv()[data.kind + "Chosen"](sparkelTest.toUrl(folder + "/" + data.typed))
            } else {
                mouseClick(named(data.kind === "pdf" ? "makePdfButton" : "makeCsvButton"))
                tryVerify(function() { return sparkelTest.dialogShown() }, 3000, "no file dialog")
                var question = sparkelTest.dialogEnterAnswering(folder + "/" + data.typed, data.answer)
                verify(question !== null, "could not type into the dialog")
                if (data.asker === "dialog") {
                    verify(question.indexOf(data.existing) >= 0, "the dialog asked: " + question)
                } else {
                    compare(question, "", "the dialog asked")
                }
                if (data.asker === "dialog" && !data.answer) {
                    // Declined in the dialog: it stays open until cancelled.
                    verify(sparkelTest.dialogShown())
                    verify(sparkelTest.dialogCancel())
                }
                tryVerify(function() { return !sparkelTest.dialogShown() })
            }

            if (data.asker === "page") {
                tryCompare(popup, "opened", true)
                verify(popup.centerText.indexOf(data.existing) >= 0, popup.centerText)
                // Nothing is written while the question is open.
                verify(!named("pdfTimer").running)
                compare(sparkelTest.readText(target), old)
                if (data.escape) {
                    tryVerify(function() { return popup.activeFocus }, 3000, "the question does not take the keyboard")
                    // Until the window takes keys again; the first Escape it takes closes the question.
                    tryVerify(function() {
                        keyClick(Qt.Key_Escape)
                        return !popup.visible
                    }, 3000, "Escape does not close the question")
                } else {
                    mouseClick(findChild(popup.contentItem, data.answer ? "popOkButton" : "popCancelButton"))
                }
                tryCompare(popup, "visible", false)
            } else {
                verify(!popup.visible, "the page asked as well")
            }
            compare(priv().pendingOutput, null)
            if (data.kind === "pdf")
                tryCompare(indicator, "running", false, 5000)
            compare(priv().outputMessage, "")

            // Only the suffixed file is there: no file of the name as typed.
            compare(sparkelTest.files(folder, "*"), [target.substring(folder.length + 1)])
            var text = sparkelTest.readText(target)
            if (!data.answer) {
                compare(text, old)
                verify(!named("pdfTimer").running)
                verify(!indicator.running)
            } else if (data.kind === "pdf") {
                compare(text.substring(0, 5), "%PDF-")
                verify(sparkelTest.pdfPages(target) >= 1)
            } else {
                verify(text !== old && text.length > 0, text)
            }
        }

        function test_7_rowClickSelectsTheSetAndGoesBack() {
            var list = named("list")
            var row = list.itemAtIndex(list.count - 1)
            var before = workflowPage.backCalls
            mouseClick(findChild(row, "typeLable"))
            compare(list.currentIndex, list.count - 1)
            compare(workflowPage.backCalls, before + 1)
        }

        // Dragging the first row below the second swaps the two sets in the
        // measure manager's order, which the list and the report follow.
        function test_7b_dragOfARowReordersTheSets() {
            showStep()
            var list = named("list")
            verify(list.count >= 2, "rows: " + list.count)
            var first = findChild(list.itemAtIndex(0), "commentLabel").text
            var second = findChild(list.itemAtIndex(1), "commentLabel").text
            verify(first !== second)
            var row = list.itemAtIndex(0)
            var backCalls = workflowPage.backCalls
            var x = row.width / 2
            mousePress(row, x, 32)
            for (var step = 1; step <= 8; ++step)
                mouseMove(row, x, 32 + step * 10)
            mouseRelease(row, x, 112)
            tryCompare(findChild(list.itemAtIndex(0), "commentLabel"), "text", second)
            compare(findChild(list.itemAtIndex(1), "commentLabel").text, first)
            // A drag is no click: the step stays.
            compare(workflowPage.backCalls, backCalls)
            // The move asks for a new report.
            verify(indicator.running)
            tryCompare(indicator, "running", false, 5000)
        }

        // Drops of a row of four (64 high, 4 apart: tops 0, 68, 136, 204) with the
        // row's centre at `centre` in the list's content: on a row the row takes
        // that row's place; in a gap the nearer row's, at the gap's middle the one
        // on the side it came from; 0 above the first row, the last index only
        // below the last. `order` is the list afterwards, by the rows' first places.
        function test_7c_droppedRowLandsWhereItIsDropped_data() {
            return [
                { tag: "on a row, downwards", from: 0, centre: 168, to: 2, order: [1, 2, 0, 3] },
                { tag: "on a row, upwards", from: 3, centre: 100, to: 1, order: [0, 3, 1, 2] },
                { tag: "on its own row", from: 1, centre: 110, to: -1, order: [0, 1, 2, 3] },
                { tag: "gap 0-1, nearer the upper row", from: 2, centre: 65, to: 0, order: [2, 0, 1, 3] },
                { tag: "gap 0-1, nearer the lower row", from: 2, centre: 67, to: 1, order: [0, 2, 1, 3] },
                { tag: "gap 1-2, middle, from above", from: 0, centre: 134, to: 1, order: [1, 0, 2, 3] },
                { tag: "gap 1-2, middle, from below", from: 3, centre: 134, to: 2, order: [0, 1, 3, 2] },
                { tag: "gap 2-3, nearer the upper row", from: 0, centre: 201, to: 2, order: [1, 2, 0, 3] },
                { tag: "gap 2-3, nearer the lower row", from: 1, centre: 203, to: 3, order: [0, 2, 3, 1] },
                { tag: "above the first row", from: 2, centre: -5, to: 0, order: [2, 0, 1, 3] },
                { tag: "below the last row", from: 0, centre: 300, to: 3, order: [1, 2, 3, 0] }
            ]
        }

        function test_7c_droppedRowLandsWhereItIsDropped(data) {
            var list = named("list")
            while (list.count > 0) {
                var count = list.count
                mouseClick(findChild(list.itemAtIndex(0), "removeButton"))
                tryCompare(list, "count", count - 1)
            }
            for (var i = 0; i < 4; ++i)
                stepThree.loadMeasures(sparkelTest.folder("gap-" + i + "-" + (++folderCount), ["tev"], -30, 12))
            tryCompare(list, "count", 4)
            waitForRendering(list)
            compare(list.spacing, 4)
            var folders = []
            for (i = 0; i < 4; ++i) {
                compare(list.itemAtIndex(i).y, i * 68)
                folders.push(findChild(list.itemAtIndex(i), "commentLabel").text)
            }

            var row = list.itemAtIndex(data.from)
            var spy = createTemporaryQmlObject("import QtTest 1.2; SignalSpy { signalName: 'moveRequested' }", list)
            spy.target = row
            var holder = findChild(row, "dragHolder")
            var wanted = data.centre - (row.y + row.height / 2)
            var x = row.width / 2
            var y = row.height / 2
            var step = wanted < 0 ? -5 : 5
            mousePress(row, x, y)
            // Past the start distance; from there on the row follows the pointer.
            while (!row.dragging) {
                y += step
                mouseMove(row, x, y)
            }
            var target = y + wanted - holder.y
            while (Math.abs(target - y) > 10) {
                y += target > y ? 10 : -10
                mouseMove(row, x, y)
            }
            mouseMove(row, x, target)
            compare(holder.y, wanted)
            mouseRelease(row, x, target)

            if (data.to < 0) {
                compare(spy.count, 0)
            } else {
                compare(spy.count, 1)
                compare(spy.signalArguments[0][0], data.from, "from")
                compare(spy.signalArguments[0][1], data.to, "to")
            }
            var expected = data.order.map(function(index) { return folders[index] })
            tryVerify(function() {
                var shown = []
                for (var r = 0; r < list.count; ++r)
                    shown.push(findChild(list.itemAtIndex(r), "commentLabel").text)
                return JSON.stringify(shown) === JSON.stringify(expected)
            }, 3000, "the list's order is not " + JSON.stringify(data.order))
            tryCompare(indicator, "running", false, 5000)
        }

        function test_8_removeRebuildsTheReport() {
            showStep()
            var list = named("list")
            var count = list.count
            mouseClick(findChild(list.itemAtIndex(0), "removeButton"))
            tryCompare(list, "count", count - 1)
            verify(indicator.running)
            tryCompare(indicator, "running", false, 5000)
        }

        // The builder's new report with fewer pages than the page shown brings the
        // preview back to page 1; as many pages keep the page.
        function test_8b_newReportFromTheBuilderResetsThePreviewPage() {
            addSet(["tev", "hfct", "flex"])
            addSet(["tev", "cp"])
            showStep()
            var pages = LayoutManager.pageCount
            verify(pages >= 3, "pages: " + pages)
            LayoutManager.currentIndex = 2
            named("reportBuilder").createReport()
            compare(LayoutManager.pageCount, pages)
            compare(LayoutManager.currentIndex, 2)
            LayoutManager.currentIndex = pages
            var list = named("list")
            mouseClick(findChild(list.itemAtIndex(list.count - 1), "removeButton"))
            tryCompare(indicator, "running", false, 5000)
            verify(LayoutManager.pageCount < pages)
            compare(LayoutManager.currentIndex, 1)
            compare(findChild(named("previewFrame"), "currentPageLabel").text, "1/" + LayoutManager.pageCount)
        }

        // A report template that cannot be read: the page says so, and neither the
        // preview nor PDF nor printing presents the report built before.
        function test_8c_failedBuildIsShownAndTheOldReportIsNotUsed_data() {
            return [
                { tag: "template missing", file: "sparkel_measure.xml", content: "" },
                { tag: "template damaged", file: "sparkel_default_layout.xml", content: "<Quenlo><pages" }
            ]
        }

        function test_8c_failedBuildIsShownAndTheOldReportIsNotUsed(data) {
            if (named("list").count === 0)
                addSet(["tev"])
            showStep()
            var builder = named("reportBuilder")
            verify(named("reportPreview").visible)
            verify(!named("reportFailedNote").visible)
            var oldLayoutPages = LayoutManager.pageCount

            builder.setTemplateFolder(sparkelTest.damagedTemplates("templates-" + data.file, data.file, data.content))
            showStep()
            verify(priv().reportFailure.length > 0)
            verify(named("reportFailedNote").visible)
            compare(named("reportFailedText").text, "ReportFailed")
            verify(!named("reportPreview").visible)
            verify(!named("makePdfButton").enabled)
            verify(!named("printButton").enabled)
            verify(named("makeCsvButton").enabled)
            // The form engine still holds the old report; the page does not write it.
            compare(LayoutManager.pageCount, oldLayoutPages)
            var path = sparkelTest.scratchPath("old-" + data.file + ".pdf")
            priv().pdfChosen(sparkelTest.toUrl(path))
            // Refused at once: no PDF output was started that could write later.
            verify(!named("pdfTimer").running)
            verify(!indicator.running)
            verify(!sparkelTest.exists(path))
            verify(priv().outputMessage.length > 0)
            priv().outputMessage = ""

            // Good templates again: the report, the preview and the outputs are back.
            builder.setTemplateFolder(":/2e4f2a76-6951-4d64-b0ee-42e59c9b9075/XML")
            showStep()
            compare(priv().reportFailure, "")
            verify(named("reportPreview").visible)
            verify(!named("reportFailedNote").visible)
            verify(named("makePdfButton").enabled)
            verify(named("printButton").enabled)
        }

        function test_9_cancelKeepsTheWorkflowAndConfirmEndsIt() {
            var popup = named("confirmPopup")
            mouseClick(named("nextStepButton"))
            tryCompare(popup, "opened", true)
            popup.cancel()
            tryCompare(popup, "visible", false)
            compare(stack.popCalls, 0)
            aboutStack.push(Qt.createQmlObject("import QtQuick 2.7; Item { objectName: 'deviceAbout' }", aboutStack))
            compare(aboutStack.depth, 2)
            mouseClick(named("nextStepButton"))
            tryCompare(popup, "opened", true)
            popup.accepted()
            tryCompare(popup, "visible", false)
            compare(stack.popCalls, 1)
            // The about area is back to the program's own page.
            compare(aboutStack.depth, 1)
        }

        // The workflow ends with the page: the form engine leaves the preview for
        // its design state, so the editor opened next starts as usual.
        function test_9b_endOfThePageGivesTheDesignStateBack() {
            showStep()
            compare(FEManager.formularState, FormularState.PREVIEW)
            pageLoader.active = false
            compare(FEManager.formularState, FormularState.DESIGN)
        }
    }
}

import QtQuick 2.7
import QtQuick.Controls 2.2
import QtTest 1.2
import Norvane.Report.Formular.Editor.Wizards 1.0
import com.norvane.sparkel 1.0

// The print wizard: printers listed, a pick selects the printer, Print prints once
// half a second later and closes the wizard; Cancel closes it at once.
Item {
    id: applicationWindow

    signal closePopups()

    width: 1400
    height: 900

    Rectangle { id: dimmer; anchors.fill: parent; visible: false }
    Item { id: windowBusy; property bool running: false }

    PrintWizard {
        id: wizard
        modal: true
    }

    // Something to print: the plug-in's report of no measure set (its first page
    // with the report's own texts), so that a blank page is the queue's fault.
    ReportBuilder { id: reportBuilder }

    SignalSpy { id: closedSpy; target: wizard; signalName: "closed" }
    SignalSpy { id: selectedSpy; target: PrinterManager; signalName: "printerSelected" }

    TestCase {
        name: "PrintWizard"
        when: windowShown

        function named(name) {
            return findChild(wizard.contentItem, name)
        }

        function initTestCase() {
            reportBuilder.createReport()
            verify(LayoutManager.pageCount >= 1, "no report to print")
        }

        function init() {
            closedSpy.clear()
            wizard.open()
            tryCompare(wizard, "opened", true)
        }

        function cleanup() {
            wizard.close()
            tryCompare(wizard, "visible", false)
        }

        function test_geometry() {
            compare(wizard.width, 500)
            compare(wizard.height, 550)
            // Centred in the window, wholly inside it.
            var corner = wizard.contentItem.parent.mapToItem(null, 0, 0)
            compare(corner.x, (applicationWindow.width - wizard.width) / 2)
            compare(corner.y, (applicationWindow.height - wizard.height) / 2)
            verify(wizard.dim)
        }

        // The test print queue is required when the test command started it; a
        // developer's run without CUPS skips with the reason.
        function requirePrintQueue() {
            var problem = sparkelTest.printQueueProblem()
            if (problem !== "") {
                verify(!sparkelTest.printQueueRequired(), problem)
                skip(problem)
            }
        }

        function test_printersAreListed() {
            requirePrintQueue()
            var queue = sparkelTest.printQueue()
            var list = named("printerListView")
            var index = PrinterManager.printers.indexOf(queue)
            verify(index >= 0, "the printers listed: " + PrinterManager.printers.join(", "))
            compare(list.count, PrinterManager.printers.length)
            compare(list.currentIndex, -1)
            // Picking the queue's row makes it current and selects that printer.
            var row = named("printer_" + queue)
            verify(row.visible)
            selectedSpy.clear()
            mouseClick(row)
            compare(list.currentIndex, index)
            verify(row.isCurrentItem)
            compare(selectedSpy.count, 1)
        }

        function test_printPrintsOnceAndCloses() {
            // The queue, when there is one, shows how many jobs the two clicks sent.
            var queueProblem = sparkelTest.printQueueProblem()
            verify(queueProblem === "" || !sparkelTest.printQueueRequired(), queueProblem)
            if (queueProblem === "") {
                PrinterManager.setPrinter(sparkelTest.printQueue())
                verify(sparkelTest.markPrintQueue(), sparkelTest.printJobError())
            }
            dimmer.visible = true
            var busy = named("indicator")
            mouseClick(named("printButton"))
            verify(busy.running)
            verify(named("busyLayer").visible)
            mouseClick(named("printButton"))
            tryCompare(wizard, "visible", false, 5000)
            verify(!busy.running)
            verify(!dimmer.visible)
            compare(closedSpy.count, 1)
            if (queueProblem === "") {
                var job = sparkelTest.waitForPrintJob(60000)
                verify(job !== "", sparkelTest.printJobError())
                sparkelTest.removePath(job)
            } else {
                console.warn("Not counted in a print queue: " + queueProblem)
            }
        }

        function test_hiddenShadeKeepsTheWindowsBinding() {
            // The main window shows its shade while its busy indicator runs; a host
            // that opens the wizard without the shade must not lose that link.
            var queueProblem = sparkelTest.printQueueProblem()
            if (queueProblem === "") {
                PrinterManager.setPrinter(sparkelTest.printQueue())
                verify(sparkelTest.markPrintQueue(), sparkelTest.printJobError())
            }
            dimmer.visible = Qt.binding(function() { return windowBusy.running })
            mouseClick(named("printButton"))
            tryCompare(wizard, "visible", false, 5000)
            if (queueProblem === "") {
                // The job this print sent, so that it leaves nothing in the queue's folder.
                var job = sparkelTest.waitForPrintJob(60000)
                verify(job !== "", sparkelTest.printJobError())
                sparkelTest.removePath(job)
            }
            windowBusy.running = true
            verify(dimmer.visible)
            windowBusy.running = false
            verify(!dimmer.visible)
            wizard.open()
            tryCompare(wizard, "opened", true)
            mouseClick(named("cancelButton"))
            tryCompare(wizard, "visible", false)
            windowBusy.running = true
            verify(dimmer.visible)
            windowBusy.running = false
            dimmer.visible = false
        }

        function test_cancelClosesAtOnce() {
            dimmer.visible = true
            mouseClick(named("cancelButton"))
            tryCompare(wizard, "visible", false)
            verify(!dimmer.visible)
        }

        function test_closePopupsClosesOnlyTheWizard() {
            dimmer.visible = true
            applicationWindow.closePopups()
            tryCompare(wizard, "visible", false)
            verify(dimmer.visible)
            dimmer.visible = false
        }
    }
}

import QtQuick 2.12
import QtQuick.Controls 2.12
import QtTest 1.2
import Norvane.Report.Formular.Editor.Controls 1.0
import Norvane.Report.Formular.Editor.Wizards 1.0

// The editor's status bar on the real form engine, with the popups its host
// page provides: the page-removal question, the save popup and the print wizard.
TestCase {
    id: testCase
    name: "FormularStatusBar"
    width: 1280
    height: 700
    visible: true
    when: windowShown

    Item {
        id: applicationWindow
        signal closePopups()
        width: testCase.width
        height: testCase.height
    }
    QtObject { id: qzvSettings; property bool showButtonText: true }
    Rectangle { id: dimmer; visible: false }

    Popup { id: deleteConfirm; width: 100; height: 100 }
    Popup { id: savePopup; width: 100; height: 100 }
    PrintWizard { id: printerWizard; closePolicy: Popup.NoAutoClose }

    FormularStatusBar {
        id: bar
        y: testCase.height - height
        width: testCase.width
    }

    function find(name) {
        var item = findChild(bar, name)
        verify(item !== null, name)
        return item
    }

    function pages(count) {
        LayoutManager.newLayout()
        for (var i = 1; i < count; ++i)
            LayoutManager.addPage()
        LayoutManager.currentIndex = 1
        compare(LayoutManager.pageCount, count)
    }

    function cleanup() {
        deleteConfirm.close()
        savePopup.close()
        printerWizard.close()
        dimmer.visible = false
        mouseRelease(find("nextPage"))
        mouseRelease(find("prevPage"))
    }

    function test_pageTextAndEnabledStates_data() {
        return [
            { tag: "1 of 1", count: 1, index: 1, text: "1 / 1", prev: false, next: false, add: true, remove: false },
            { tag: "1 of 2", count: 2, index: 1, text: "1 / 2", prev: false, next: true, add: true, remove: true },
            { tag: "2 of 3", count: 3, index: 2, text: "2 / 3", prev: true, next: true, add: false, remove: true },
            { tag: "3 of 3", count: 3, index: 3, text: "3 / 3", prev: true, next: false, add: false, remove: true }
        ]
    }

    function test_pageTextAndEnabledStates(data) {
        pages(data.count)
        LayoutManager.currentIndex = data.index
        compare(find("pageNumber").text, data.text)
        compare(find("prevPage").enabled, data.prev)
        compare(find("nextPage").enabled, data.next)
        compare(find("addPage").enabled, data.add)
        compare(find("addPage").opacity, data.add ? 1.0 : 0.5)
        compare(find("removePage").enabled, data.remove)
        verify(!find("deleteLayout").enabled)
        compare(find("deleteLayout").opacity, 0.5)
    }

    function test_addUpToThreePages() {
        pages(1)
        var add = find("addPage")
        mouseClick(add)
        mouseClick(add)
        compare(LayoutManager.pageCount, 3)
        compare(LayoutManager.currentIndex, 3)
        verify(!add.enabled)
        mouseClick(add)
        compare(LayoutManager.pageCount, 3)
    }

    function test_removeAsksFirst() {
        pages(2)
        mouseClick(find("removePage"))
        verify(dimmer.visible)
        tryCompare(deleteConfirm, "opened", true)
        compare(LayoutManager.pageCount, 2)
    }

    function test_saveOpensThePopup() {
        mouseClick(find("save"))
        verify(dimmer.visible)
        tryCompare(savePopup, "opened", true)
    }

    function test_quickClickStepsOnce() {
        pages(3)
        mouseClick(find("nextPage"))
        compare(LayoutManager.currentIndex, 2)
        // No step may follow the quick click: past the time of a hold's first step.
        wait(700)
        compare(LayoutManager.currentIndex, 2)
        mouseClick(find("prevPage"))
        compare(LayoutManager.currentIndex, 1)
    }

    function test_holdingStepsAndTheReleaseAddsOne() {
        pages(3)
        var next = find("nextPage")
        mousePress(next)
        // Steps at 550 ms and 800 ms after the press; released in between.
        tryCompare(LayoutManager, "currentIndex", 2, 900)
        verify(LayoutManager.currentIndex === 2)
        mouseRelease(next)
        compare(LayoutManager.currentIndex, 3)
        verify(!bar.next)
    }

    function test_holdingStopsAtTheEnds() {
        pages(3)
        var next = find("nextPage")
        mousePress(next)
        tryCompare(LayoutManager, "currentIndex", 3, 1500)
        verify(!next.enabled)
        // Held on at the end: no step past it within two more step intervals.
        wait(600)
        compare(LayoutManager.currentIndex, 3)
        mouseRelease(next)
        compare(LayoutManager.currentIndex, 3)
        verify(!bar.next)
        var prev = find("prevPage")
        mousePress(prev)
        tryCompare(LayoutManager, "currentIndex", 1, 1500)
        // Held on at the start: no step past it within more than a step interval.
        wait(400)
        compare(LayoutManager.currentIndex, 1)
        mouseRelease(prev)
        compare(LayoutManager.currentIndex, 1)
    }

    function test_printButtonFollowsTheWizard() {
        var print = find("printers")
        mouseClick(print)
        verify(dimmer.visible)
        tryCompare(printerWizard, "opened", true)
        verify(print.checked)
        verify(print.highlight)
        printerWizard.close()
        tryCompare(print, "checked", false)
        verify(!print.highlight)
    }

    function test_pdfWritesTheFormAndShowsAFailure() {
        pages(2)
        testFiles.remove("Formular_Text.pdf")
        mouseClick(find("pdf"))
        verify(testFiles.exists("Formular_Text.pdf"))
        compare(find("outputMessage").text, "")
        verify(!find("outputMessage").visible)

        verify(!FEManager.pdf("file:///no-such-folder-here/out.pdf"))
        var message = find("outputMessage")
        verify(message.visible)
        verify(message.text.length > 0)
        // The next attempt that succeeds clears it.
        mouseClick(find("pdf"))
        compare(message.text, "")
    }
}

import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.2
import Norvane.Components.Display 1.2

Item {
    id: root
    width: 600
    height: 650

    // The English catalogue, installed before the tests start.
    Component.onCompleted: testHost.installTranslator("qrc:/Language/English.qm")

TestCase {
    id: testCase
    name: "ExportDialog12"
    when: windowShown

    RecordingDataSourceManager { id: dataSourceManager }

    Component {
        id: dialogComponent
        ExportDialog {}
    }

    SignalSpy { id: acceptedSpy; signalName: "accepted" }
    SignalSpy { id: rejectedSpy; signalName: "rejected" }
    SignalSpy { id: failedSpy; signalName: "failed" }

    property var dialog: null
    property var a1: null
    // When the dialog last reported its target.
    property double acceptedAt: 0

    Connections {
        target: testCase.dialog
        function onAccepted() { testCase.acceptedAt = Date.now() }
    }

    function init() {
        dataSourceManager.clear()
        a1 = dataSourceManager.dataSource("A1", "{a1}")
        dataSourceManager.addGroup("Workspace", [dataSourceManager.dataSource("W1", "{w1}")])
        dataSourceManager.addGroup("Archive", [a1, dataSourceManager.dataSource("A2", "{a2}")])
        dataSourceManager.addGroup("Empty", [])
        dataSourceManager.setCurrent("Workspace", 0)
        testHost.removeGlobalConfig("isOrvex")
        dialog = createTemporaryObject(dialogComponent, root)
        for (var spy of [acceptedSpy, rejectedSpy, failedSpy]) {
            spy.clear()
            spy.target = dialog
        }
        dialog.fromEditor = true
        dialog.targetUsb = "ignored"
    }

    function find(name) {
        var item = findChild(dialog, name)
        verify(item, "no " + name)
        return item
    }
    function stack() { return find("exportStack") }
    function settle() { tryCompare(stack(), "busy", false) }
    function groupRow(name) { return findChild(find("groupList"), "groupRow_" + name) }
    // The dialog's private helpers.
    function priv() { return find("priv") }

    function test_existingTarget() {
        verify(find("existingDataSource").enabled)
        mouseClick(find("existingDataSource"))
        settle()
        compare(stack().currentItem, find("firstPage"))
        verify(!groupRow("Workspace").visible)
        verify(!find("acceptButton").visible)
        mouseClick(groupRow("Archive"))
        compare(dialog.targetDS, a1)
        verify(find("acceptButton").visible)
        // A group without data sources offers no target.
        mouseClick(groupRow("Empty"))
        compare(dialog.targetDS, null)
        verify(!find("acceptButton").visible)
        mouseClick(groupRow("Archive"))
        compare(dialog.targetDS, a1)
        var clicked = Date.now()
        mouseClick(find("acceptButton"))
        compare(stack().currentItem, find("thirdPage"))
        // Reported from the timer, half a second after the wait page appeared.
        compare(acceptedSpy.count, 0)
        tryCompare(acceptedSpy, "count", 1, 2000)
        verify(acceptedAt - clicked >= 450, "reported " + (acceptedAt - clicked) + " ms after the click")
        compare(acceptedSpy.signalArguments[0][0], "{w1}")
        compare(acceptedSpy.signalArguments[0][1], "{a1}")
        compare(acceptedSpy.signalArguments[0][2], a1)
        dialog.reset()
        compare(stack().depth, 1)
        compare(dialog.targetDS, undefined)
        compare(find("groupList").currentIndex, -1)
    }

    // reset() goes back page by page with the stack's own transitions.
    function test_resetPopsWithTransitions_data() {
        return [
            { tag: "existing-target page", depth: 2, to: "existing" },
            { tag: "new-data-source page", depth: 2, to: "new" },
            { tag: "wait page after an existing target", depth: 3, to: "existing wait" },
            { tag: "wait page after a new target", depth: 3, to: "new wait" }
        ]
    }

    function test_resetPopsWithTransitions(data) {
        if (data.to.indexOf("existing") === 0) {
            mouseClick(find("existingDataSource"))
            settle()
            mouseClick(groupRow("Archive"))
            if (data.to === "existing wait")
                mouseClick(find("acceptButton"))
        } else {
            mouseClick(find("newDataSource"))
            settle()
            if (data.to === "new wait") {
                priv().folderChosen(testHost.pathToUrl(testHost.tempPath()))
                mouseClick(find("acceptNewButton"))
            }
        }
        settle()
        compare(stack().depth, data.depth)
        var busySeen = false
        var watch = function () { busySeen = busySeen || stack().busy }
        stack().busyChanged.connect(watch)
        dialog.reset()
        stack().busyChanged.disconnect(watch)
        verify(busySeen || stack().busy, "reset() without the stack's transitions")
        settle()
        compare(stack().depth, 1)
        compare(stack().currentItem, find("iniPage"))
        for (var page of ["firstPage", "secondPage", "thirdPage"])
            verify(!find(page).visible, page + " still shown")
        // The start page takes clicks again.
        mouseClick(find("newDataSource"))
        settle()
        compare(stack().currentItem, find("secondPage"))
    }

    // The root offers the members of its interface; helpers are private.
    function test_interfaceOnly_data() {
        return ["driveMode", "chosenFolderUrl", "folderChosen", "destinationFolder", "acceptExisting", "acceptNew"]
               .map(function (m) { return { tag: m, member: m } })
    }

    function test_interfaceOnly(data) {
        compare(typeof dialog[data.member], "undefined")
        verify(typeof priv()[data.member] !== "undefined")
    }

    function test_sourceItselfHidesOk() {
        dataSourceManager.setCurrent("Archive", 0)
        dialog.sourceDS = a1
        mouseClick(find("existingDataSource"))
        settle()
        verify(groupRow("Workspace").visible)
        mouseClick(groupRow("Archive"))
        compare(dialog.targetDS, a1)
        verify(!find("acceptButton").visible)
    }

    function test_onlyTheTopPageIsShown() {
        verify(find("iniPage").visible)
        for (var name of ["firstPage", "secondPage", "thirdPage"])
            verify(!find(name).visible, name)
        mouseClick(find("newDataSource"))
        settle()
        verify(find("secondPage").visible)
        verify(!find("iniPage").visible)
    }

    function test_oneGroupDisablesExisting() {
        dataSourceManager.groupList.remove(1, 2)
        verify(!find("existingDataSource").enabled)
    }

    function test_newTarget_data() {
        return [
            { tag: "type 0", type: 0, name: "Export", file: "Export", suffix: ".qzv", warning: false },
            { tag: "type 1, trimmed", type: 1, name: " Site 4 ", file: "Site 4", suffix: ".brosca", warning: true },
            { tag: "empty name", type: 0, name: "", file: "Export", suffix: ".qzv", warning: false },
            { tag: "separators", type: 0, name: "../../x", file: ".._.._x", suffix: ".qzv", warning: false }
        ]
    }

    function test_newTarget(data) {
        var folder = testHost.makeFolder("a#b")
        mouseClick(find("newDataSource"))
        settle()
        verify(!find("acceptNewButton").visible)
        priv().folderChosen(testHost.pathToUrl(folder))
        compare(find("fileButton").text, folder)
        find("nameInput").text = data.name
        find("dataSourceTypeCombo").currentIndex = data.type
        compare(find("typeWarning").visible, data.warning)
        mouseClick(find("acceptNewButton"))
        compare(dialog.targetFolderPath, folder)
        compare(dataSourceManager.callNames(), ["generateUUID", "appendDataSource"])
        var call = dataSourceManager.lastCall("appendDataSource")
        compare(call.args[0], "Exported data")
        var name = call.args[1].databaseName
        compare(name.substring(0, folder.length + data.file.length + 2), folder + "/" + data.file + "-")
        compare(name.substring(name.length - data.suffix.length), data.suffix)
        tryCompare(acceptedSpy, "count", 1, 1000)
        compare(acceptedSpy.signalArguments[0][1], call.args[1].sourceUUID)
    }

    function test_driveMode() {
        testHost.setGlobalConfig("isOrvex", true)
        testHost.setDrives(["/media/u/USB1/"])
        dialog.destroy()
        dialog = createTemporaryObject(dialogComponent, root)
        acceptedSpy.target = dialog
        mouseClick(find("newDataSource"))
        settle()
        verify(!find("fileButton").visible)
        find("nameInput").text = "Site"
        mouseClick(find("acceptNewButton"))
        compare(dataSourceManager.callNames(), ["generateUUID", "appendDataSource", "changeGroupIcon"])
        compare(dataSourceManager.lastCall("changeGroupIcon").args, ["/media/u/USB1", "USB_On"])
        tryCompare(acceptedSpy, "count", 1, 1000)
        testHost.setDrives([])
    }

    function test_failureKeepsWaitPage() {
        dataSourceManager.appendAnswer = "null"
        mouseClick(find("newDataSource"))
        settle()
        priv().folderChosen(testHost.pathToUrl(testHost.tempPath()))
        mouseClick(find("acceptNewButton"))
        tryCompare(failedSpy, "count", 1, 1000)
        // Nothing may follow the failure: longer than the completion timer, no
        // second report and no target arrive.
        wait(600)
        compare(failedSpy.count, 1)
        compare(acceptedSpy.count, 0)
        compare(stack().currentItem, find("thirdPage"))
    }

    function test_cancelAndReset() {
        mouseClick(find("newDataSource"))
        settle()
        priv().folderChosen(testHost.pathToUrl(testHost.tempPath()))
        find("nameInput").text = "Kept"
        mouseClick(find("reject2Button"))
        compare(rejectedSpy.count, 1)
        compare(stack().currentItem, find("secondPage"))
        compare(find("nameInput").text, "Kept")
        dialog.reset()
        compare(stack().depth, 1)
        compare(find("nameInput").text, "")
        compare(find("fileButton").text, "Select folder")
        settle()
        // The last folder stays: OK is offered at once.
        mouseClick(find("newDataSource"))
        settle()
        verify(find("acceptNewButton").visible)
        dialog.reset()
        settle()
        mouseClick(find("cancelExport"))
        compare(rejectedSpy.count, 2)
    }
}
}

import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.2
import Norvane.Components.Display 1.0

TestCase {
    id: testCase
    name: "ExportWizard"
    when: windowShown
    width: 600
    height: 650

    RecordingDataSourceManager { id: dataSourceManager }

    Component {
        id: wizardComponent
        ExportWizard {}
    }

    SignalSpy { id: acceptedSpy; signalName: "accepted" }
    SignalSpy { id: rejectedSpy; signalName: "rejected" }
    SignalSpy { id: failedSpy; signalName: "failed" }

    property var wizard: null
    property var work: null
    property var a1: null
    // When the wizard last reported its target.
    property double acceptedAt: 0

    Connections {
        target: testCase.wizard
        function onAccepted() { testCase.acceptedAt = Date.now() }
    }

    function init() {
        dataSourceManager.clear()
        work = dataSourceManager.dataSource("W1", "{w1}")
        a1 = dataSourceManager.dataSource("A1", "{a1}")
        dataSourceManager.addGroup("Workspace", [work])
        dataSourceManager.addGroup("Archive", [a1, dataSourceManager.dataSource("Kestrin", "{k}"),
                                               dataSourceManager.dataSource("A3", "{a3}", "Folder")])
        dataSourceManager.addGroup("Empty", [])
        dataSourceManager.setCurrent("Workspace", 0)
        testHost.removeGlobalConfig("isOrvex")
        wizard = createTemporaryObject(wizardComponent, testCase)
        verify(wizard)
        for (var spy of [acceptedSpy, rejectedSpy, failedSpy]) {
            spy.clear()
            spy.target = wizard
        }
        wizard.open()
        tryCompare(wizard, "opened", true)
    }

    function page() { return wizard.contentItem.children[0].currentItem }
    function stack() { return wizard.contentItem.children[0] }
    function find(name) {
        var item = findChild(page(), name)
        verify(item, "no " + name + " on " + page().objectName)
        return item
    }
    function settle() { tryCompare(stack(), "busy", false) }
    // A page's private helpers (declared in its content item).
    function pagePriv() {
        var helpers = findChild(page().contentItem, "priv")
        verify(helpers, "no helpers on " + page().objectName)
        return helpers
    }

    function openNewPage() {
        mouseClick(find("newDataSource"))
        settle()
        compare(page().objectName, "newPage")
    }

    function test_existingNeedsTwoGroups() {
        verify(find("existingDataSource").enabled)
        dataSourceManager.groupList.remove(1, 2)
        verify(!find("existingDataSource").enabled)
    }

    function test_newTarget_data() {
        return [
            { tag: "folder, type 0, empty name", type: 0, name: "", sourceName: "Export", file: "Export", suffix: ".qzv" },
            { tag: "folder, type 1, trimmed name", type: 1, name: "  Site 4 ", sourceName: "Site 4", file: "Site 4", suffix: ".brosca" },
            { tag: "blanks only", type: 0, name: "   ", sourceName: "", file: "", suffix: ".qzv" },
            { tag: "separators stay in the folder", type: 0, name: "../..\\x", sourceName: "../..\\x", file: ".._.._x", suffix: ".qzv" }
        ]
    }

    function test_newTarget(data) {
        var folder = testHost.makeFolder("out #1 50%")
        openNewPage()
        verify(!find("acceptNewButton").visible)
        pagePriv().folderChosen(testHost.pathToUrl(folder))
        compare(find("fileButton").text, folder)
        verify(find("acceptNewButton").visible)
        find("nameInput").text = data.name
        find("dataSourceTypeCombo").currentIndex = data.type
        compare(find("typeWarning").visible, data.type === 1)
        compare(wizard.sourceTypeComboCurrentIndex, data.type)

        var clicked = Date.now()
        mouseClick(find("acceptNewButton"))
        compare(wizard.targetFolderPath, folder)
        compare(dataSourceManager.callNames(), ["generateUUID", "appendDataSource"])
        var call = dataSourceManager.lastCall("appendDataSource")
        compare(call.args[0], folder)
        var config = call.args[1]
        compare(Object.keys(config), ["databaseDriver", "databaseName", "sourceName", "sourceUUID",
                                      "isRemovable", "isExternal", "sourceType"])
        compare(config.databaseDriver, data.type === 0 ? "QSQLITE" : "QSQLITE2")
        var prefix = folder + "/" + data.file + "-"
        compare(config.databaseName.substring(0, prefix.length), prefix)
        verify(/^[A-Za-z0-9_]+$/.test(config.databaseName.substring(prefix.length,
                                      config.databaseName.length - data.suffix.length)))
        compare(config.databaseName.substring(config.databaseName.length - data.suffix.length), data.suffix)
        compare(config.sourceName, data.sourceName)
        compare(config.sourceUUID, "{00000000-0000-0000-0000-000000000001}")
        compare(config.isRemovable, true)
        compare(config.isExternal, true)
        compare(config.sourceType, "Database")

        // Reported from the timer, half a second later, with the values of that
        // moment: a source changed after the click is the one reported.
        compare(acceptedSpy.count, 0)
        var other = dataSourceManager.dataSource("Other", "{other}")
        wizard.sourceDS = other
        tryCompare(acceptedSpy, "count", 1, 2000)
        verify(acceptedAt - clicked >= 450, "reported " + (acceptedAt - clicked) + " ms after the click")
        compare(acceptedSpy.signalArguments[0][0], "{other}")
        compare(acceptedSpy.signalArguments[0][1], config.sourceUUID)
        compare(acceptedSpy.signalArguments[0][2], wizard.targetDS)
        compare(failedSpy.count, 0)
        settle()
        compare(page().objectName, "waitPage")

        wizard.reset()
        compare(stack().depth, 1)
        compare(wizard.targetDS, undefined)
        compare(wizard.targetFolderPath, "")
        settle()
        compare(page().objectName, "initPage")
    }

    // reset() goes back page by page with the stack's own transitions.
    function test_resetPopsWithTransitions_data() {
        return [
            { tag: "new-data-source page", depth: 2, to: "new" },
            { tag: "existing-source page", depth: 3, to: "existing" },
            { tag: "wait page after a new target", depth: 3, to: "new wait" },
            { tag: "wait page after an existing target", depth: 4, to: "existing wait" }
        ]
    }

    function test_resetPopsWithTransitions(data) {
        if (data.to.indexOf("new") === 0) {
            openNewPage()
            if (data.to === "new wait") {
                pagePriv().folderChosen(testHost.pathToUrl(testHost.tempPath()))
                mouseClick(find("acceptNewButton"))
            }
        } else {
            mouseClick(find("existingDataSource"))
            settle()
            mouseClick(find("groupDelegate_Archive"))
            settle()
            if (data.to === "existing wait") {
                mouseClick(find("sourceDelegate_A1"))
                tryCompare(findChild(find("sourceDelegate_A1"), "__mouseTimer"), "running", false)
                mouseClick(find("acceptNewButton"))
            }
        }
        settle()
        compare(stack().depth, data.depth)
        var busySeen = false
        var watch = function () { busySeen = busySeen || stack().busy }
        stack().busyChanged.connect(watch)
        wizard.reset()
        stack().busyChanged.disconnect(watch)
        verify(busySeen || stack().busy, "reset() without the stack's transitions")
        settle()
        compare(stack().depth, 1)
        compare(page().objectName, "initPage")
        verify(page().visible)
        // The start page takes clicks again.
        mouseClick(find("newDataSource"))
        settle()
        compare(page().objectName, "newPage")
    }

    // One confirmation on the new-data-source page makes one target: a second
    // one while the wait page is up (the stack's transition keeps clicks away,
    // the page's own OK step must not rely on that) creates nothing.
    function test_newTargetConfirmedOnce() {
        openNewPage()
        var helpers = pagePriv()
        helpers.folderChosen(testHost.pathToUrl(testHost.tempPath()))
        mouseClick(find("acceptNewButton"))
        helpers.accept()
        compare(dataSourceManager.callNames(), ["generateUUID", "appendDataSource"])
        tryCompare(acceptedSpy, "count", 1, 1000)
        wait(600)
        compare(acceptedSpy.count, 1)
        settle()
        compare(stack().depth, 3)
    }

    // The pages offer no members of their own; the wizard only its interface.
    function test_interfaceOnly() {
        compare(typeof wizard.showWaitPage, "undefined")
        compare(typeof wizard.confirmTarget, "undefined")
        openNewPage()
        for (var member of ["driveMode", "chosenFolderUrl", "folderChosen", "destinationFolder", "accept"]) {
            compare(typeof page()[member], "undefined", member)
            verify(typeof pagePriv()[member] !== "undefined", member)
        }
        find("newHeader").back()
        settle()
        mouseClick(find("existingDataSource"))
        settle()
        compare(typeof page().currentGroupName, "undefined")
        mouseClick(find("groupDelegate_Archive"))
        settle()
        compare(typeof page().exportSourceName, "undefined")
    }

    function test_typeStartsWithTavoraOnEachVisit() {
        openNewPage()
        find("dataSourceTypeCombo").currentIndex = 1
        verify(find("typeWarning").visible)
        compare(wizard.sourceTypeComboCurrentIndex, 1)
        find("newHeader").back()
        settle()
        openNewPage()
        compare(find("dataSourceTypeCombo").currentText, "Tavora")
        compare(wizard.sourceTypeComboCurrentIndex, 0)
        verify(!find("typeWarning").visible)
    }

    function test_driveMode_data() {
        return [
            { tag: "mount point", entry: "/media/u/STICK/", group: "/media/u/STICK" },
            { tag: "bare drive name", entry: "USBSTICK", group: "/media/USBSTICK" }
        ]
    }

    function test_driveMode(data) {
        testHost.setGlobalConfig("isOrvex", true)
        testHost.setDrives([data.entry])
        openNewPage()
        verify(!find("fileButton").visible)
        verify(find("refreshRect").visible)
        compare(find("refreshButton").text, "Refresh")
        compare(find("rootFolderSelection").currentText, data.entry)
        mouseClick(find("acceptNewButton"))
        compare(dataSourceManager.callNames(), ["generateUUID", "appendDataSource", "changeGroupIcon"])
        compare(dataSourceManager.lastCall("appendDataSource").args[0], data.group)
        compare(dataSourceManager.lastCall("changeGroupIcon").args, [data.group, "USB_On"])
        compare(wizard.targetFolderPath, data.group)
        tryCompare(acceptedSpy, "count", 1, 1000)
        testHost.setDrives([])
    }

    function test_driveListFrozenByRefresh() {
        testHost.setGlobalConfig("isOrvex", true)
        testHost.setDrives([])
        openNewPage()
        verify(!find("acceptNewButton").visible)
        testHost.setDrives(["USB1"])
        testHost.mediaAdded("USB1")
        tryCompare(find("rootFolderSelection"), "currentText", "USB1")
        mouseClick(find("refreshButton"))
        testHost.setDrives(["USB1", "USB2"])
        testHost.mediaAdded("USB2")
        compare(find("rootFolderSelection").count, 1)
        testHost.setDrives([])
    }

    function test_creationFails_data() {
        return [ { tag: "manager refuses", answer: "null" }, { tag: "manager throws", answer: "throw" } ]
    }

    function test_creationFails(data) {
        dataSourceManager.appendAnswer = data.answer
        openNewPage()
        pagePriv().folderChosen(testHost.pathToUrl(testHost.tempPath()))
        mouseClick(find("acceptNewButton"))
        tryCompare(failedSpy, "count", 1, 1000)
        // Nothing may follow the failure: longer than the completion timer, no
        // second report and no target arrive.
        wait(600)
        compare(failedSpy.count, 1)
        compare(acceptedSpy.count, 0)
        compare(page().objectName, "waitPage")
    }

    function test_existingTarget() {
        mouseClick(find("existingDataSource"))
        settle()
        compare(page().objectName, "existingPage")
        // The source lies in the workspace: its row is hidden; empty groups take no room.
        var workspaceRow = find("groupDelegate_Workspace")
        verify(!workspaceRow.visible)
        compare(find("groupDelegate_Empty").height, 0)
        compare(find("groupDelegate_Archive").text, "Archive")
        mouseClick(find("groupDelegate_Archive"))
        settle()
        compare(page().objectName, "existingSourcePage")
        compare(wizard.group.name, "Archive")
        verify(!find("sourceDelegate_Kestrin").visible)
        verify(!find("acceptNewButton").visible)
        mouseClick(find("sourceDelegate_A1"))
        compare(wizard.targetDS, a1)
        verify(find("acceptNewButton").visible)
        // The row's double-click time passes before OK is pressed.
        tryCompare(findChild(find("sourceDelegate_A1"), "__mouseTimer"), "running", false)
        compare(page().objectName, "existingSourcePage")
        mouseClick(find("acceptNewButton"))
        tryCompare(acceptedSpy, "count", 1, 1000)
        compare(acceptedSpy.signalArguments[0][0], "{w1}")
        compare(acceptedSpy.signalArguments[0][1], "{a1}")
    }

    function test_doubleClickCompletes() {
        mouseClick(find("existingDataSource"))
        settle()
        mouseClick(find("groupDelegate_Archive"))
        settle()
        var row = find("sourceDelegate_A1")
        mouseClick(row)
        mouseClick(row)
        settle()
        compare(page().objectName, "waitPage")
        tryCompare(acceptedSpy, "count", 1, 1000)
        compare(acceptedSpy.signalArguments[0][1], "{a1}")
    }

    function test_singleClickOnlySelects() {
        mouseClick(find("existingDataSource"))
        settle()
        mouseClick(find("groupDelegate_Archive"))
        settle()
        var row = find("sourceDelegate_A1")
        mouseClick(row)
        var doubleClickTimer = findChild(row, "__mouseTimer")
        verify(doubleClickTimer.running)
        // The double-click time passes without a second click.
        tryCompare(doubleClickTimer, "running", false)
        compare(page().objectName, "existingSourcePage")
        compare(wizard.targetDS, a1)
        compare(acceptedSpy.count, 0)
    }

    function test_anotherGroupKeepsTarget() {
        dataSourceManager.addGroup("Site", [dataSourceManager.dataSource("S1", "{s1}")])
        mouseClick(find("existingDataSource"))
        settle()
        mouseClick(find("groupDelegate_Archive"))
        settle()
        mouseClick(find("sourceDelegate_A1"))
        compare(wizard.targetDS, a1)
        find("existingSourceHeader").back()
        settle()
        mouseClick(find("groupDelegate_Site"))
        settle()
        compare(page().objectName, "existingSourcePage")
        // The earlier choice stands and OK confirms it at once.
        compare(wizard.targetDS, a1)
        verify(find("acceptNewButton").visible)
        mouseClick(find("acceptNewButton"))
        tryCompare(acceptedSpy, "count", 1, 600)
        compare(acceptedSpy.signalArguments[0][2], a1)
    }

    function test_rowOfTheNewGroupReplacesTarget() {
        dataSourceManager.addGroup("Site", [dataSourceManager.dataSource("S1", "{s1}")])
        mouseClick(find("existingDataSource"))
        settle()
        mouseClick(find("groupDelegate_Archive"))
        settle()
        mouseClick(find("sourceDelegate_A1"))
        find("existingSourceHeader").back()
        settle()
        mouseClick(find("groupDelegate_Site"))
        settle()
        mouseClick(find("sourceDelegate_S1"))
        compare(wizard.targetDS.name, "S1")
        verify(find("acceptNewButton").visible)
    }

    function test_sourceGroupOtherThanWorkspace() {
        dataSourceManager.setCurrent("Archive", 0)
        mouseClick(find("existingDataSource"))
        settle()
        verify(find("groupDelegate_Workspace").visible)
        compare(find("groupDelegate_Workspace").height, 50)
        mouseClick(find("groupDelegate_Archive"))
        settle()
        verify(!find("sourceDelegate_A1").visible)
    }

    function test_cancel() {
        mouseClick(find("cancelExport"))
        compare(rejectedSpy.count, 1)
        openNewPage()
        mouseClick(find("cancelExport"))
        compare(rejectedSpy.count, 2)
        compare(page().objectName, "newPage")
        wizard.reset()
        compare(stack().depth, 1)
        settle()
    }

    function test_closePopupsClosesWithoutSignals() {
        openNewPage()
        applicationWindow.closePopups()
        tryCompare(wizard, "visible", false)
        compare(acceptedSpy.count + rejectedSpy.count + failedSpy.count, 0)
        wizard.open()
        tryCompare(wizard, "opened", true)
        compare(page().objectName, "newPage")
    }
}

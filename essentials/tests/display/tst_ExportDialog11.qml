import QtQuick 2.15
import QtTest 1.2
import Norvane.Components.Display 1.1

Item {
    id: root
    width: 600
    height: 650

    // The English catalogue, installed before the tests start.
    Component.onCompleted: testHost.installTranslator("qrc:/Language/English.qm")

    RecordingDataSourceManager { id: dataSourceManager }

    Component {
        id: dialogComponent
        ExportDialog {}
    }

    SignalSpy { id: acceptedSpy; signalName: "accepted" }
    SignalSpy { id: rejectedSpy; signalName: "rejected" }
    SignalSpy { id: failedSpy; signalName: "failed" }

    TestCase {
        id: testCase
        name: "ExportDialog11"
        when: windowShown

        property var dialog: null
        property var w1: null
        property var a1: null
        property var a2: null

        function init() {
            dataSourceManager.clear()
            w1 = dataSourceManager.dataSource("W1", "{w1}")
            a1 = dataSourceManager.dataSource("A1", "{a1}")
            a2 = dataSourceManager.dataSource("A2", "{a2}", "Folder")
            dataSourceManager.addGroup("Workspace", [w1])
            dataSourceManager.addGroup("Archive", [a1, a2])
            dataSourceManager.addGroup("Empty", [])
            dataSourceManager.setCurrent("Workspace", 0)
            testHost.removeGlobalConfig("isOrvex")
            dialog = createTemporaryObject(dialogComponent, root)
            verify(dialog)
            for (var spy of [acceptedSpy, rejectedSpy, failedSpy]) {
                spy.clear()
                spy.target = dialog
            }
        }

        function find(name) {
            var item = findChild(dialog, name)
            verify(item, "no " + name)
            return item
        }
        function ok() { return find("buttonAccepted") }
        // The dialog's private helpers.
        function priv() { return find("priv") }

        // A folder accepted in the folder picker, as its accept button reports it.
        function pickFolder(path) {
            var picker = find("fileDialog")
            picker.fileUrl = testHost.pathToUrl(path)
            picker.accepted()
        }

        function test_existingTargetRule() {
            // The source's own group first: the source is no target.
            compare(find("groupCombo").currentIndex, 0)
            compare(dialog.targetDS, w1)
            verify(!ok().visible)
            find("groupCombo").currentIndex = 1
            compare(dialog.targetDS, a1)
            verify(ok().visible)
            find("dataSourceCombo").currentIndex = 1
            compare(dialog.targetDS, a2)
            verify(!ok().visible, "not a database")
            find("groupCombo").currentIndex = 2
            compare(dialog.targetDS, null)
            verify(!ok().visible, "group without data sources")
        }

        function test_acceptExisting() {
            find("groupCombo").currentIndex = 1
            mouseClick(ok())
            compare(acceptedSpy.count, 1)
            compare(acceptedSpy.signalArguments[0][0], "{w1}")
            compare(acceptedSpy.signalArguments[0][1], "{a1}")
            compare(acceptedSpy.signalArguments[0][2], a1)
            verify(find("exportBusyItem").visible)
            // The notice takes every click until reset().
            mouseClick(find("buttonRejected"))
            compare(rejectedSpy.count, 0)
            dialog.reset()
            verify(!find("exportBusyItem").visible)
            mouseClick(find("buttonRejected"))
            compare(rejectedSpy.count, 1)
        }

        // One confirmation is one export: while the busy notice is up, OK, Return
        // and keypad Enter do nothing until reset().
        function test_oneConfirmationOneExport_data() {
            return [
                { tag: "existing, OK clicked twice", mode: 0, first: "click", second: "click" },
                { tag: "existing, Return twice on OK", mode: 0, first: "return", second: "return" },
                { tag: "existing, click then Return", mode: 0, first: "click", second: "return" },
                { tag: "existing, click then keypad Enter", mode: 0, first: "click", second: "enter" },
                { tag: "new, keypad Enter twice in the name", mode: 1, first: "enter", second: "enter" },
                { tag: "new, OK clicked twice", mode: 1, first: "click", second: "click" },
                { tag: "new, click then keypad Enter", mode: 1, first: "click", second: "enter" },
                { tag: "new, click then Return on OK", mode: 1, first: "click", second: "return" }
            ]
        }

        function confirm(how) {
            if (how === "click") {
                mouseClick(ok())
            } else if (how === "return") {
                ok().forceActiveFocus()
                keyClick(Qt.Key_Return)
            } else {
                find("fileNameTextField").forceActiveFocus()
                keyClick(Qt.Key_Enter, Qt.KeypadModifier)
            }
        }

        function test_oneConfirmationOneExport(data) {
            if (data.mode === 0) {
                find("groupCombo").currentIndex = 1
            } else {
                find("targetDsCombo").currentIndex = 1
                pickFolder(testHost.tempPath())
                find("fileNameTextField").text = "Site"
            }
            verify(ok().visible)
            confirm(data.first)
            compare(acceptedSpy.count, 1)
            verify(find("exportBusyItem").visible)
            confirm(data.second)
            compare(acceptedSpy.count, 1, "a second report of the same confirmation")
            compare(dataSourceManager.callNames().filter(function (n) { return n === "appendDataSource" }).length,
                    data.mode, "new targets made")
            compare(failedSpy.count, 0)
            // reset() lifts the notice: the next confirmation reports again.
            dialog.reset()
            confirm(data.second)
            compare(acceptedSpy.count, 2)
        }

        // The root offers the members of its interface; helpers are private, and
        // the button bar belongs to the frame.
        function test_interfaceOnly_data() {
            return ["folderChosen", "accept"].map(function (m) { return { tag: m, member: m } })
        }

        function test_interfaceOnly(data) {
            compare(typeof dialog[data.member], "undefined")
            compare(typeof priv()[data.member], "function")
            compare(find("buttonRow").parent, find("innerRect"))
        }

        function test_newTargetRule_data() {
            return [
                { tag: "no folder", folder: false, name: "Site", visible: false },
                { tag: "blanks only", folder: true, name: "   ", visible: false },
                { tag: "folder and name", folder: true, name: "Site", visible: true }
            ]
        }

        function test_newTargetRule(data) {
            find("targetDsCombo").currentIndex = 1
            if (data.folder)
                priv().folderChosen(testHost.pathToUrl(testHost.makeFolder("x%y")), "")
            find("fileNameTextField").text = data.name
            compare(ok().visible, data.visible)
            // Back to mode 0 with no valid target.
            find("targetDsCombo").currentIndex = 0
            verify(!ok().visible)
        }

        function test_newTarget_data() {
            return [
                { tag: "Tavora", type: 0, name: " Site ", file: "Site", sourceName: "Site", suffix: ".qzv", driver: "QSQLITE" },
                { tag: "Brosca", type: 1, name: "Site", file: "Site", sourceName: "Site", suffix: ".brosca", driver: "QSQLITE2" },
                { tag: "separators", type: 0, name: "../x", file: ".._x", sourceName: "../x", suffix: ".qzv", driver: "QSQLITE" }
            ]
        }

        function test_newTarget(data) {
            var folder = testHost.makeFolder("a#b")
            find("targetDsCombo").currentIndex = 1
            priv().folderChosen(testHost.pathToUrl(folder), "")
            compare(dialog.targetFolderPath, folder)
            compare(find("targetPathText").text, folder + " ")
            find("fileNameTextField").text = data.name
            find("dataSourceTypeCombo").currentIndex = data.type
            mouseClick(ok())
            compare(dataSourceManager.callNames(), ["generateUUID", "appendDataSource"])
            var call = dataSourceManager.lastCall("appendDataSource")
            compare(call.args[0], "Exported data")
            var config = call.args[1]
            compare(Object.keys(config), ["databaseDriver", "databaseName", "sourceName", "sourceUUID",
                                          "isRemovable", "isExternal", "sourceType"])
            compare(config.databaseDriver, data.driver)
            compare(config.sourceName, data.sourceName)
            var prefix = folder + "/" + data.file + "-"
            compare(config.databaseName.substring(0, prefix.length), prefix)
            compare(config.databaseName.substring(config.databaseName.length - data.suffix.length), data.suffix)
            compare(acceptedSpy.count, 1)
            compare(acceptedSpy.signalArguments[0][1], config.sourceUUID)
            compare(failedSpy.count, 0)
        }

        function test_testVanDrive_data() {
            return [
                { tag: "bare name", usb: "usb0", group: "/media/usb0" },
                { tag: "mount point", usb: "/media/u/usb0/", group: "/media/u/usb0" }
            ]
        }

        function test_testVanDrive(data) {
            testHost.setGlobalConfig("isOrvex", true)
            find("targetDsCombo").currentIndex = 1
            priv().folderChosen(testHost.pathToUrl(testHost.tempPath()), data.usb)
            compare(dialog.targetUsb, data.usb)
            find("fileNameTextField").text = "Site"
            mouseClick(ok())
            compare(dataSourceManager.callNames(), ["generateUUID", "appendDataSource", "changeGroupIcon"])
            compare(dataSourceManager.lastCall("appendDataSource").args[0], data.group)
            compare(dataSourceManager.lastCall("changeGroupIcon").args, [data.group, "USB_On"])
            compare(acceptedSpy.count, 1)
        }

        function test_failure_data() {
            return [ { tag: "manager refuses", answer: "null" }, { tag: "manager throws", answer: "throw" } ]
        }

        function test_failure(data) {
            dataSourceManager.appendAnswer = data.answer
            find("targetDsCombo").currentIndex = 1
            priv().folderChosen(testHost.pathToUrl(testHost.tempPath()), "")
            find("fileNameTextField").text = "Site"
            mouseClick(ok())
            compare(failedSpy.count, 1)
            compare(acceptedSpy.count, 0)
            verify(find("exportBusyItem").visible)
        }

        function test_fromEditorOffersTavoraOnly() {
            compare(find("dataSourceTypeCombo").count, 2)
            dialog.fromEditor = true
            compare(find("dataSourceTypeCombo").count, 1)
            compare(find("dataSourceTypeCombo").currentText, "Tavora")
            dialog.fromEditor = false
            compare(find("dataSourceTypeCombo").count, 2)
            compare(find("dataSourceTypeCombo").currentIndex, 0)
        }

        function test_keypadEnter() {
            find("targetDsCombo").currentIndex = 1
            priv().folderChosen(testHost.pathToUrl(testHost.tempPath()), "")
            var field = find("fileNameTextField")
            field.forceActiveFocus()
            keyClick(Qt.Key_Enter, Qt.KeypadModifier)
            compare(dataSourceManager.calls.length, 0, "OK hidden: nothing happens")
            field.text = "Site"
            keyClick(Qt.Key_Enter, Qt.KeypadModifier)
            compare(acceptedSpy.count, 1)
            compare(dataSourceManager.lastCall("appendDataSource").args[1].sourceName, "Site")
        }

        function test_tabOrder() {
            verify(find("targetDsCombo").activeFocus)
            keyClick(Qt.Key_Tab)
            verify(find("groupCombo").activeFocus)
            keyClick(Qt.Key_Tab)
            verify(find("dataSourceCombo").activeFocus)
            keyClick(Qt.Key_Tab)
            verify(find("buttonRejected").activeFocus)
            find("groupCombo").currentIndex = 1
            find("buttonRejected").forceActiveFocus()
            keyClick(Qt.Key_Tab)
            verify(ok().activeFocus)
            keyClick(Qt.Key_Tab)
            verify(find("buttonRejected").activeFocus)
            find("targetDsCombo").currentIndex = 1
            find("targetDsCombo").forceActiveFocus()
            keyClick(Qt.Key_Tab)
            verify(find("selectTargetFolderButton").activeFocus)
            // OK hidden in the new-target mode: Cancel leads to the folder button.
            find("buttonRejected").forceActiveFocus()
            keyClick(Qt.Key_Tab)
            verify(find("selectTargetFolderButton").activeFocus)
        }

        function test_forceMountFollowsVisibility() {
            compare(fileHelper.orvexForceMount, false)
            dialog.visible = false
            compare(fileHelper.orvexForceMount, false)
            dialog.visible = true
            compare(fileHelper.orvexForceMount, true)
            // Shown again: the source is read anew.
            dataSourceManager.setCurrent("Archive", 0)
            dialog.visible = false
            dialog.visible = true
            compare(dialog.sourceDS, a1)
            dialog.destroy()
            tryCompare(fileHelper, "orvexForceMount", false)
        }
    }
}

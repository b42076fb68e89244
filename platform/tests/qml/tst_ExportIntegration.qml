import QtQuick 2.15
import QtTest 1.2
import Norvane.Components.Display 1.2 as Display
import Norvane.Components.Display 1.1 as Display11

// The export screens create real database files through the platform's
// data-source manager and report the new data source's identity.
Item {
    id: root
    width: 600
    height: 650

    QtObject {
        id: applicationWindow
        property int width: 1400
        property int height: 900
        property string title: "QZ Paperline"
        signal closePopups()
    }

    Component { id: wizardComponent; Display.ExportWizard {} }
    Component { id: dialog12Component; Display.ExportDialog {} }
    Component { id: dialog11Component; Display11.ExportDialog {} }

    SignalSpy { id: acceptedSpy; signalName: "accepted" }
    SignalSpy { id: failedSpy; signalName: "failed" }

    TestCase {
        name: "ExportIntegration"
        when: windowShown

        function initTestCase() {
            testHost.addDataSource("Workspace", "Work", "{11111111-1111-1111-1111-111111111111}")
            testHost.setCurrent("Workspace", 0)
        }

        function watch(screen) {
            acceptedSpy.clear()
            acceptedSpy.target = screen
            failedSpy.clear()
            failedSpy.target = screen
        }

        // The one new file of the folder is an SQLite 3 database, registered
        // under the identity the screen reported.
        function checkCreated(folder, group) {
            var files = testHost.files(folder)
            compare(files.length, 1)
            compare(testHost.header(folder + "/" + files[0]), "SQLite format 3\\0")
            var groupObject = dataSourceManager.groupList.getGroupObjectByName(group)
            verify(groupObject)
            var created = groupObject.getOffspringObjectByIndex(groupObject.count - 1)
            compare(created.config.databaseName, folder + "/" + files[0])
            compare(acceptedSpy.signalArguments[0][0], "{11111111-1111-1111-1111-111111111111}")
            compare(acceptedSpy.signalArguments[0][1], created.config.sourceUUID)
            compare(acceptedSpy.signalArguments[0][2], created)
            // The current choice stays.
            compare(dataSourceManager.groupList.currentItem.name, "Workspace")
        }

        function wizardNewPage(wizard) {
            wizard.open()
            tryCompare(wizard, "opened", true)
            var stack = findChild(wizard.contentItem, "exportStack")
            mouseClick(findChild(stack.currentItem, "newDataSource"))
            tryCompare(stack, "busy", false)
            return stack.currentItem
        }

        function test_wizard_data() {
            return [ { tag: "created", folder: "wizard", create: true },
                     { tag: "missing folder", folder: "wizard-gone", create: false } ]
        }

        function test_wizard(data) {
            var folder = data.create ? testHost.makeFolder(data.folder) : testHost.tempPath() + "/" + data.folder
            var wizard = createTemporaryObject(wizardComponent, root)
            watch(wizard)
            var page = wizardNewPage(wizard)
            // The page's folder chooser reports through its private helpers.
            findChild(page.contentItem, "priv").folderChosen(testHost.pathToUrl(folder))
            findChild(page, "nameInput").text = "Site"
            mouseClick(findChild(page, "acceptNewButton"))
            if (data.create) {
                tryCompare(acceptedSpy, "count", 1, 1000)
                checkCreated(folder, folder)
            } else {
                tryCompare(failedSpy, "count", 1, 1000)
                compare(acceptedSpy.count, 0)
            }
        }

        function test_dialog12_data() {
            return [ { tag: "created", folder: "dialog12", create: true },
                     { tag: "missing folder", folder: "dialog12-gone", create: false } ]
        }

        function test_dialog12(data) {
            var folder = data.create ? testHost.makeFolder(data.folder) : testHost.tempPath() + "/" + data.folder
            var dialog = createTemporaryObject(dialog12Component, root)
            watch(dialog)
            var stack = findChild(dialog, "exportStack")
            mouseClick(findChild(dialog, "newDataSource"))
            tryCompare(stack, "busy", false)
            findChild(dialog, "priv").folderChosen(testHost.pathToUrl(folder))
            findChild(dialog, "nameInput").text = "Site"
            mouseClick(findChild(dialog, "acceptNewButton"))
            if (data.create) {
                tryCompare(acceptedSpy, "count", 1, 1000)
                checkCreated(folder, "ExportedData")
            } else {
                tryCompare(failedSpy, "count", 1, 1000)
                compare(acceptedSpy.count, 0)
            }
        }

        function test_dialog11_data() {
            return [ { tag: "created", folder: "dialog11", create: true },
                     { tag: "missing folder", folder: "dialog11-gone", create: false } ]
        }

        function test_dialog11(data) {
            var folder = data.create ? testHost.makeFolder(data.folder) : testHost.tempPath() + "/" + data.folder
            var dialog = createTemporaryObject(dialog11Component, root)
            watch(dialog)
            findChild(dialog, "targetDsCombo").currentIndex = 1
            findChild(dialog, "priv").folderChosen(testHost.pathToUrl(folder), "")
            findChild(dialog, "fileNameTextField").text = "Site"
            mouseClick(findChild(dialog, "buttonAccepted"))
            if (data.create) {
                compare(acceptedSpy.count, 1)
                checkCreated(folder, "ExportedData")
            } else {
                compare(failedSpy.count, 1)
                compare(acceptedSpy.count, 0)
            }
        }
    }
}

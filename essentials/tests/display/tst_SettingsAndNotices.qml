import QtQuick 2.15
import QtTest 1.2
import Norvane.Components.Display 1.0

Item {
    id: root
    width: 600
    height: 500

    Component.onCompleted: testHost.installTranslator("qrc:/Language/English.qm")

    Component {
        id: settingsComponent
        EssentialsSettingsView { width: 400; height: 200 }
    }

    Component {
        id: deleteComponent
        DeleteConfirmation {}
    }

    SignalSpy { id: acceptedSpy; signalName: "accepted" }
    SignalSpy { id: rejectedSpy; signalName: "rejected" }

    TestCase {
        name: "SettingsAndNotices"
        when: windowShown

        function cleanup() {
            qzvSettings.showButtonText = true
            qzvSettings.feet = false
        }

        function test_buttonTextSwitch() {
            var view = createTemporaryObject(settingsComponent, root)
            var toggle = findChild(view, "expandedMenuButton")
            verify(toggle.checked)
            compare(toggle.text, "Enabled")
            mouseClick(toggle)
            compare(qzvSettings.showButtonText, false)
            compare(toggle.text, "Disabled")
            // Kept by the settings store a moment later.
            tryVerify(function () { return String(testHost.settingsValue("showButtonText")) === "false" }, 2000)
        }

        function test_feetFollowsTheSetting() {
            var view = createTemporaryObject(settingsComponent, root)
            var toggle = findChild(view, "feetButton")
            verify(!toggle.checked)
            qzvSettings.feet = true
            verify(toggle.checked)
            compare(qzvSettings.feet, true)
            mouseClick(toggle)
            compare(qzvSettings.feet, false)
            tryVerify(function () { return String(testHost.settingsValue("fett")) === "false" }, 2000)
        }

        function test_deleteConfirmation() {
            var panel = createTemporaryObject(deleteComponent, root)
            compare(panel.width, 500)
            compare(panel.height, 400)
            acceptedSpy.target = panel
            rejectedSpy.target = panel
            mouseClick(findChild(panel, "okButton"))
            compare(acceptedSpy.count, 1)
            compare(rejectedSpy.count, 0)
            mouseClick(findChild(panel, "cancelButton"))
            compare(rejectedSpy.count, 1)
            compare(acceptedSpy.count, 1)
            verify(panel.visible)
        }

        function test_noticesLoadByUrlOnly_data() {
            return [ { tag: "PleaseWait", type: "PleaseWait" }, { tag: "Construction", type: "Construction" } ]
        }

        function test_noticesLoadByUrlOnly(data) {
            var byType = null
            try {
                byType = Qt.createQmlObject("import Norvane.Components.Display 1.0\n" + data.type + " {}", root)
            } catch (e) {
                byType = null
            }
            verify(byType === null, "not a type of the module")
            var component = Qt.createComponent("qrc:///Modules/Norvane/Components/Display/" + data.type + ".qml")
            compare(component.status, Component.Ready, component.errorString())
            var notice = createTemporaryObject(component, root)
            verify(notice)
            if (data.type === "Construction") {
                var image = findChild(notice, "image")
                compare(image.source, "qrc:/Icons/Construction.png")
                tryCompare(image, "status", Image.Ready)
            }
        }
    }
}

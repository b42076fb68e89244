import QtQuick 2.7
import QtTest 1.2
import Norvane.Platform.Pages 1.0 as PlatformPages

// The settings page with two device sections (the test device plug-in's page and
// the chosen device's page) and the templates: the section shown is the one
// highlighted, whatever was clicked and however often.
Item {
    id: root
    width: 1400
    height: 900

    QtObject { id: qzvSettings; property bool showButtonText: true }

    Component {
        id: pageComponent
        PlatformPages.Settings { anchors.fill: parent }
    }

    TestCase {
        id: testCase
        name: "SettingsPage"
        when: windowShown

        readonly property string testDevicePage: "qrc:/testdevice/Settings.qml"
        readonly property string otherPage: Qt.resolvedUrl("data/OtherSettings.qml")
        readonly property var buttons: ["deviceSectionButton_0", "deviceSectionButton_1", "templatesButton"]

        property var page: null

        function named(name) {
            var object = findChild(page, name)
            verify(object !== null, "no object named " + name)
            return object
        }

        // A page on the test device's section, the chosen device's section beside it.
        function init() {
            page = createTemporaryObject(pageComponent, root)
            verify(page !== null)
            page.settingsPage = otherPage
            compare(page.sections.length, 2)
            compare(page.sections[0].url, testDevicePage)
            compare(page.sections[1].url, otherPage)
            page.section = 0
            waitForRendering(page)
        }

        // One step: a click on a section button ("device0", "device1", "templates"),
        // or Space on a focused one ("key:...").
        function act(step) {
            var parts = step.split(":")
            var target = parts[parts.length - 1]
            var button = named(buttons[["device0", "device1", "templates"].indexOf(target)])
            if (parts[0] === "key") {
                button.forceActiveFocus()
                keyClick(Qt.Key_Space)
            } else {
                mouseClick(button)
            }
        }

        function test_currentSectionStaysHighlighted_data() {
            return [
                { tag: "current device again", steps: ["device0"], shown: 0 },
                { tag: "current device twice", steps: ["device0", "device0"], shown: 0 },
                { tag: "other device", steps: ["device1"], shown: 1 },
                { tag: "other device twice", steps: ["device1", "device1"], shown: 1 },
                { tag: "other device then back", steps: ["device1", "device0"], shown: 0 },
                { tag: "current, templates, templates again", steps: ["device0", "templates", "templates"], shown: 2 },
                { tag: "templates twice then device", steps: ["templates", "templates", "device1"], shown: 1 },
                { tag: "current again then templates", steps: ["device0", "device0", "templates"], shown: 2 },
                { tag: "space on the current device", steps: ["key:device0"], shown: 0 },
                { tag: "space on templates twice", steps: ["key:templates", "key:templates"], shown: 2 },
                { tag: "templates twice, device, templates", steps: ["templates", "templates", "device0", "templates"], shown: 2 },
                { tag: "current twice, other, current", steps: ["device0", "device0", "device1", "device0"], shown: 0 }
            ]
        }

        function test_currentSectionStaysHighlighted(data) {
            for (var i = 0; i < data.steps.length; ++i)
                act(data.steps[i])
            compare(page.section, data.shown)
            for (var b = 0; b < buttons.length; ++b)
                compare(named(buttons[b]).checked, b === data.shown, buttons[b] + " highlighted")
            // The page shown follows the same section.
            var templates = data.shown === buttons.length - 1
            compare(named("deviceSettings").visible, !templates)
            compare(named("layoutStackView").visible, templates)
            if (!templates) {
                var loader = named("deviceSettings")
                tryVerify(function() { return loader.item !== null })
                compare(loader.item.objectName, data.shown === 0 ? "testDeviceSettings" : "otherDeviceSettings")
            }
        }
    }
}

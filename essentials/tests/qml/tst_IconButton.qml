import QtQuick 2.15
import QtTest 1.15
import Norvane.Components.Controls 1.0 as C10
import Norvane.Components.Controls 1.1 as C11
import Norvane.Components.Controls 1.2 as C12
import Norvane.Components.Controls 1.3 as C13

Item {
    id: root
    width: 400
    height: 300

    Component { id: button10; C10.IconButton { width: 60; height: 60; iconSource: "qrc:/Icons/Folder.png" } }
    Component { id: button11; C11.IconButton { height: 60; iconSource: "qrc:/Icons/Folder.png" } }
    Component { id: button12; C12.IconButton { height: 60; text: "Open"; iconSource: "qrc:/Icons/Folder.png" } }
    Component { id: button13; C13.IconButton { height: 60; text: "Open"; iconSource: "qrc:/Icons/Folder.png" } }

    SignalSpy { id: clickedSpy; signalName: "clicked" }

    TestCase {
        name: "IconButton"
        when: windowShown

        readonly property color red: "#ff0000"
        readonly property color green: "#00ff00"

        function componentFor(version) {
            return { "1.0": button10, "1.1": button11, "1.2": button12, "1.3": button13 }[version]
        }

        function createButton(version, properties) {
            var button = createTemporaryObject(componentFor(version), root, properties || {})
            verify(button, "IconButton " + version)
            clickedSpy.clear()
            clickedSpy.target = button
            return button
        }

        function cleanup() {
            qzvSettings.showButtonText = true
        }

        function test_tinting_data() {
            // The tint is the one colour the icon is drawn in; the caption follows its own rule.
            return [
                { tag: "1.1 plain", version: "1.1", apply: false, highlight: false, tint: false },
                { tag: "1.1 apply", version: "1.1", apply: true, highlight: false, tint: true, tintColor: red },
                { tag: "1.1 highlight inverts", version: "1.1", apply: false, highlight: true, tint: true, tintColor: red },
                { tag: "1.1 both cancel", version: "1.1", apply: true, highlight: true, tint: false },
                { tag: "1.2 plain", version: "1.2", apply: false, highlight: false, tint: false, caption: "black" },
                { tag: "1.2 apply", version: "1.2", apply: true, highlight: false, tint: true, tintColor: red, caption: red },
                { tag: "1.2 highlight inverts", version: "1.2", apply: false, highlight: true, tint: true, tintColor: red, caption: "black" },
                { tag: "1.2 both cancel", version: "1.2", apply: true, highlight: true, tint: false, caption: "black" },
                { tag: "1.3 plain", version: "1.3", apply: false, highlight: false, tint: true, tintColor: red, caption: green },
                { tag: "1.3 apply", version: "1.3", apply: true, highlight: false, tint: true, tintColor: red, caption: red },
                { tag: "1.3 highlight", version: "1.3", apply: false, highlight: true, tint: true, tintColor: green, caption: green },
                { tag: "1.3 highlight wins", version: "1.3", apply: true, highlight: true, tint: true, tintColor: green, caption: green }
            ]
        }

        function test_tinting(data) {
            var properties = { overlayColor: red, applyOverlay: data.apply, highlight: data.highlight }
            if (data.version === "1.3")
                properties.highlightColor = green
            var button = createButton(data.version, properties)
            var overlay = findChild(button, "overlay")
            verify(overlay)
            compare(overlay.visible, data.tint)
            if (data.tint)
                verify(Qt.colorEqual(overlay.color, data.tintColor), "tint " + overlay.color)
            if (data.caption !== undefined) {
                var caption = findChild(button, "textLabel")
                verify(Qt.colorEqual(caption.color, data.caption), "caption " + caption.color)
            }
        }

        function test_defaultTintIsStyleAccent_data() {
            return [ { tag: "1.1", version: "1.1" }, { tag: "1.2", version: "1.2" }, { tag: "1.3", version: "1.3" } ]
        }

        function test_defaultTintIsStyleAccent(data) {
            var button = createButton(data.version)
            verify(Qt.colorEqual(button.overlayColor, "#98301C"), String(button.overlayColor))
        }

        function test_enterAndReturnClick_data() {
            var rows = []
            var versions = ["1.0", "1.1", "1.2", "1.3"]
            for (var i = 0; i < versions.length; ++i) {
                rows.push({ tag: versions[i] + " Return", version: versions[i], key: Qt.Key_Return })
                rows.push({ tag: versions[i] + " Enter", version: versions[i], key: Qt.Key_Enter })
            }
            return rows
        }

        function test_enterAndReturnClick(data) {
            var button = createButton(data.version)
            button.forceActiveFocus()
            verify(button.activeFocus)
            keyClick(data.key)
            compare(clickedSpy.count, 1)
            keyClick(Qt.Key_Escape)
            compare(clickedSpy.count, 1)
        }

        function test_keyClickDoesNotToggle() {
            var button = createButton("1.3", { checkable: true })
            button.forceActiveFocus()
            keyClick(Qt.Key_Return)
            compare(clickedSpy.count, 1)
            compare(button.checked, false)

            // A pointer click toggles first, so the handler sees the new state.
            var checkedWhenClicked
            button.clicked.connect(function() { checkedWhenClicked = button.checked })
            mouseClick(button)
            compare(clickedSpy.count, 2)
            compare(checkedWhenClicked, true)
        }

        function test_squareAndHidden_data() {
            return [ { tag: "1.1", version: "1.1" }, { tag: "1.2", version: "1.2" }, { tag: "1.3", version: "1.3" } ]
        }

        function test_squareAndHidden(data) {
            var button = createButton(data.version)
            compare(button.width, 60)
            button.visible = false
            compare(button.width, 0)
            button.visible = true
            compare(button.width, 60)
        }

        function test_disabledOpacity_data() {
            return [ { tag: "1.2", version: "1.2" }, { tag: "1.3", version: "1.3" } ]
        }

        function test_disabledOpacity(data) {
            var button = createButton(data.version)
            compare(button.opacity, 1)
            button.enabled = false
            compare(button.opacity, 0.25)
            mouseClick(button)
            compare(clickedSpy.count, 0)
        }

        function test_captionFollowsPreference_data() {
            return [ { tag: "1.2", version: "1.2" }, { tag: "1.3", version: "1.3" } ]
        }

        function test_captionFollowsPreference(data) {
            var button = createButton(data.version)
            var image = findChild(button, "image")
            var caption = findChild(button, "textLabel")
            var content = button.contentItem
            verify(caption.visible)
            compare(caption.height, 15)
            compare(image.height, content.height - 15)

            qzvSettings.showButtonText = false
            verify(!caption.visible)
            compare(image.height, content.height)

            // A button that sets showText itself ignores the preference.
            var own = createTemporaryObject(componentFor(data.version), root, { showText: true })
            verify(findChild(own, "textLabel").visible)
        }

        function test_iconScaleLeavesButtonSize() {
            var button = createButton("1.2", { scale: 0.5 })
            compare(button.width, 60)
            compare(button.height, 60)
            compare(findChild(button, "image").scale, 0.5)
            compare(findChild(button, "overlay").scale, 0.5)
        }

        function test_undefinedIconShowsNothing() {
            var button = createButton("1.2", { iconSource: undefined })
            compare(String(findChild(button, "image").source), "")
            mouseClick(button)
            compare(clickedSpy.count, 1)
        }

        function test_checkedBackground() {
            var button = createButton("1.3", { checkable: true, checkedColor: "#123456" })
            verify(Qt.colorEqual(button.background.color, "transparent"))
            mouseClick(button)
            verify(button.checked)
            verify(Qt.colorEqual(button.background.color, "#123456"))
        }
    }
}

import QtQuick 2.15
import QtTest 1.15
import Norvane.Components.Definitions 1.0
import Norvane.Components.Controls 1.0 as C10
import Norvane.Components.Controls 1.1 as C11

Item {
    id: root
    width: 600
    height: 400

    Component { id: bar10; C10.NavigationBar { text: "Export" } }
    Component { id: bar11; C11.NavigationBar { text: "Export" } }

    SignalSpy { id: backSpy; signalName: "back" }

    TestCase {
        name: "NavigationBar"
        when: windowShown

        function createBar(version, properties) {
            var bar = createTemporaryObject(version === "1.0" ? bar10 : bar11, root, properties || {})
            verify(bar)
            backSpy.target = bar
            backSpy.clear()
            return bar
        }

        function test_versions_data() {
            return [
                { tag: "1.0", version: "1.0", scale: 1.0, line: 1, lineColour: "black", separator: false },
                { tag: "1.1", version: "1.1", scale: 0.75, line: 2, lineColour: Color.Border, separator: true }
            ]
        }

        function test_versions(data) {
            var bar = createBar(data.version)
            compare(bar.height, 60)
            compare(bar.width, root.width)
            verify(Qt.colorEqual(bar.color, Color.Background))
            compare(bar.pixelSize, Size.ItemHeaderSize)
            var button = findChild(bar, "backButton")
            compare(button.scale, data.scale)
            compare(button.iconRotation, -90)
            compare(button.x, 20)
            compare(String(button.iconSource), "qrc:///Icons/Collapse_Arrow.png")
            compare(button.text, "Back")
            var line = findChild(bar, "bottomLine")
            compare(line.height, data.line)
            verify(Qt.colorEqual(line.color, data.lineColour))
            compare(line.y + line.height, bar.height)
            compare(line.x, 4)
            compare(line.width, bar.width - 8)
            compare(findChild(bar, "separator") !== null, data.separator)
        }

        function test_backIsEmittedOncePerClick_data() {
            return [ { tag: "1.0", version: "1.0" }, { tag: "1.1", version: "1.1" } ]
        }

        function test_backIsEmittedOncePerClick(data) {
            var bar = createBar(data.version, { text: "" })
            var button = findChild(bar, "backButton")
            mouseClick(button)
            compare(backSpy.count, 1)
            mouseClick(button)
            compare(backSpy.count, 2)
        }

        function test_titleColourAndTint_data() {
            return [
                { tag: "plain", apply: false, title: "black" },
                { tag: "tinted", apply: true, title: "#ff0000" }
            ]
        }

        function test_titleColourAndTint(data) {
            var bar = createBar("1.1", { overlayColor: "#ff0000", applyOverlay: data.apply })
            var label = findChild(bar, "navigationLabel")
            verify(Qt.colorEqual(label.color, data.title))
            compare(label.x + label.width / 2, bar.width / 2)
            var button = findChild(bar, "backButton")
            compare(button.applyOverlay, data.apply)
            compare(findChild(button, "overlay").visible, data.apply)
        }

        function test_buttonScaleLeavesButtonAndSeparator() {
            var bar = createBar("1.1", { buttonScale: 1.0 })
            var button = findChild(bar, "backButton")
            var separator = findChild(bar, "separator")
            compare(findChild(button, "image").scale, 1.0)
            compare(button.height, 60)
            compare(separator.x, button.width + 10 - separator.width)
            compare(separator.y, 4)
            compare(separator.height, button.height - 8)
        }
    }
}

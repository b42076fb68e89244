import QtQuick 2.15
import QtTest 1.15
import Norvane.Components.Controls 1.0 as Controls

Item {
    id: root
    width: 300
    height: 200

    Component {
        id: buttonComponent
        Controls.AnimatedIconButton { height: 60; text: "Sync"; iconSource: "qrc:/Icons/Synchronize.png" }
    }

    SignalSpy { id: clickedSpy; signalName: "clicked" }

    TestCase {
        name: "AnimatedIconButton"
        when: windowShown

        function createButton(properties) {
            var button = createTemporaryObject(buttonComponent, root, properties || {})
            verify(button)
            clickedSpy.target = button
            clickedSpy.clear()
            return button
        }

        function test_runningBlocksUse() {
            var button = createButton()
            button.forceActiveFocus()
            keyClick(Qt.Key_Return)
            mouseClick(button)
            compare(clickedSpy.count, 2)

            button.running = true
            verify(!button.enabled)
            mouseClick(button)
            keyClick(Qt.Key_Return)
            keyClick(Qt.Key_Enter)
            compare(clickedSpy.count, 0 + 2)

            button.running = false
            verify(button.enabled)
            mouseClick(button)
            compare(clickedSpy.count, 3)
        }

        function test_iconAndTintSpinWhileRunning() {
            // Animators hand their value back only when they stop, so check them directly.
            var button = createButton()
            var spins = [findChild(button, "imageSpin"), findChild(button, "overlaySpin")]
            for (var i = 0; i < spins.length; ++i) {
                verify(spins[i])
                verify(!spins[i].running)
                compare(spins[i].duration, 1500)
                verify(spins[i].loops < 0, "loops without end")
            }
            button.running = true
            verify(spins[0].running && spins[1].running)
            button.running = false
            verify(!spins[0].running && !spins[1].running)
        }

        function test_tintAndCaption_data() {
            return [
                { tag: "plain", apply: false, highlight: false, tinted: false, caption: "black" },
                { tag: "apply", apply: true, highlight: false, tinted: true, caption: "#ff0000" },
                { tag: "highlight tints the icon only", apply: false, highlight: true, tinted: true, caption: "black" },
                { tag: "both", apply: true, highlight: true, tinted: false, caption: "#ff0000" }
            ]
        }

        function test_tintAndCaption(data) {
            var button = createButton({ overlayColor: "#ff0000", applyOverlay: data.apply, highlight: data.highlight })
            compare(findChild(button, "overlay").visible, data.tinted)
            verify(Qt.colorEqual(findChild(button, "textLabel").color, data.caption))
        }

        function test_squareAndHidden() {
            var button = createButton()
            compare(button.width, 60)
            button.visible = false
            compare(button.width, 0)
        }
    }
}

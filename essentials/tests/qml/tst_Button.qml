import QtQuick 2.15
import QtTest 1.15
import Norvane.Components.Definitions 1.0
import Norvane.Components.Controls 1.2 as Controls

Item {
    id: root
    width: 600
    height: 300

    Component {
        id: buttonComponent
        Controls.Button { height: 40; text: "Folder"; iconSource: "qrc:/Icons/Folder.png" }
    }

    SignalSpy { id: clickedSpy; signalName: "clicked" }
    SignalSpy { id: doubleClickedSpy; signalName: "doubleClicked" }

    TestCase {
        name: "Button"
        when: windowShown

        function createButton(properties) {
            var button = createTemporaryObject(buttonComponent, root, properties || {})
            verify(button)
            clickedSpy.target = button
            doubleClickedSpy.target = button
            clickedSpy.clear()
            doubleClickedSpy.clear()
            return button
        }

        function caption(button) { return findChild(button, "MarqueeText") }

        function test_squareUnlessWidthSet() {
            var button = createButton()
            compare(button.width, 40)
            button.visible = false
            compare(button.width, 0)
            var wide = createButton({ width: 200 })
            compare(wide.width, 200)
        }

        function test_emptyCaptionShowsFallback() {
            var button = createButton({ text: "" })
            compare(caption(button).text, "Unkown")
        }

        function test_captionStartsAfterIcon_data() {
            return [ { tag: "icon", iconVisible: true }, { tag: "no icon", iconVisible: false } ]
        }

        function test_captionStartsAfterIcon(data) {
            var button = createButton({ width: 200, iconVisible: data.iconVisible })
            var image = findChild(button, "image")
            compare(caption(button).x, data.iconVisible ? image.width : 0)
            if (data.iconVisible)
                verify(image.width > 0)
        }

        function test_pressedBackground() {
            var button = createButton({ width: 200 })
            var background = findChild(button, "background")
            compare(background.opacity, 0.3)
            mousePress(button)
            compare(background.opacity, 0.6)
            verify(Qt.colorEqual(background.color, Color.DarkGray))
            mouseRelease(button)
            compare(background.opacity, 0.3)
            compare(clickedSpy.count, 1)
        }

        function test_tintRule_data() {
            return [
                { tag: "plain", apply: false, highlight: false, tinted: false },
                { tag: "apply", apply: true, highlight: false, tinted: true },
                { tag: "highlight", apply: false, highlight: true, tinted: true },
                { tag: "both", apply: true, highlight: true, tinted: false }
            ]
        }

        function test_tintRule(data) {
            var button = createButton({ overlayColor: "#ff0000", applyOverlay: data.apply, highlight: data.highlight })
            compare(findChild(button, "overlay").visible, data.tinted)
            verify(Qt.colorEqual(caption(button).textColor, data.tinted ? "#ff0000" : "black"))
        }

        function test_captionScrolling_data() {
            // 15 characters never scroll with animateLength 15; 16 do when painted
            // wider than 75 pixels and wider than the caption box.
            return [
                { tag: "15 characters", text: "ABCDEFGHIJKLMNO", scrolls: false },
                { tag: "16 characters", text: "ABCDEFGHIJKLMNOP", scrolls: true },
                { tag: "switched off", text: "ABCDEFGHIJKLMNOP", animateText: false, scrolls: false }
            ]
        }

        function test_captionScrolling(data) {
            var button = createButton({ width: 80, text: data.text, animateLength: 15, animatePaintWidth: 75,
                                        animateText: data.animateText !== false })
            compare(caption(button).animate, data.scrolls)
            var timer = findChild(caption(button), "animationTimer")
            if (data.scrolls) {
                tryCompare(timer, "running", true)
            } else {
                // A caption that must stay still does not start within a few scrolling steps.
                wait(3 * timer.interval)
                compare(timer.running, false)
            }
        }

        function test_keysAndDoubleClick() {
            var button = createButton({ width: 200 })
            button.forceActiveFocus()
            keyClick(Qt.Key_Return)
            keyClick(Qt.Key_Enter)
            compare(clickedSpy.count, 2)
            mouseDoubleClickSequence(button)
            compare(doubleClickedSpy.count, 1)
        }
    }
}

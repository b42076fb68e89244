import QtQuick 2.15
import QtTest 1.15
import Norvane.Components.Definitions 1.0
import Norvane.Components.Controls 1.0 as Controls

Item {
    id: root
    width: 400
    height: 300

    Component {
        id: labelComponent
        Controls.IconLabel { width: 120; iconSource: "qrc:/Icons/Cable.png" }
    }

    TestCase {
        name: "IconLabel"
        when: windowShown

        function marqueeOf(iconLabel) {
            return findChild(iconLabel, "MarqueeText")
        }

        function test_emptyText_data() {
            return [
                { tag: "shows fallback", hideIfEmpty: false, visible: true },
                { tag: "hidden", hideIfEmpty: true, visible: false }
            ]
        }

        function test_emptyText(data) {
            var label = createTemporaryObject(labelComponent, root, { hideIfEmpty: data.hideIfEmpty })
            compare(label.visible, data.visible)
            compare(marqueeOf(label).text, "Unkown")
            label.text = "Position"
            verify(label.visible)
            compare(marqueeOf(label).text, "Position")
        }

        function test_iconVisibility_data() {
            return [
                { tag: "icon shown", iconVisible: true, textX: Size.ModTextSize + Size.Spacing },
                { tag: "icon hidden", iconVisible: false, textX: 0 }
            ]
        }

        function test_iconVisibility(data) {
            var label = createTemporaryObject(labelComponent, root, { text: "Size", iconVisible: data.iconVisible })
            compare(marqueeOf(label).x, data.textX)
            compare(marqueeOf(label).width, label.width - data.textX)
        }

        function test_heightIsLargerOfIconAndText() {
            var label = createTemporaryObject(labelComponent, root, { text: "Size", textSize: 12 })
            compare(label.height, Size.ModTextSize)
            label.textSize = 40
            compare(label.height, 40)
        }

        function test_scrollingRule_data() {
            var longText = "Identifier of the selected text control"
            return [
                { tag: "off", animate: false, text: longText, length: 5, paint: 10, scrolls: false },
                { tag: "long and wide", animate: true, text: longText, length: 5, paint: 10, scrolls: true },
                { tag: "not more characters than the limit", animate: true, text: longText, length: longText.length, paint: 10, scrolls: false },
                { tag: "not wider than the limit", animate: true, text: longText, length: 5, paint: 2000, scrolls: false },
                { tag: "fits its box", animate: true, text: "Id", length: 0, paint: 0, scrolls: false }
            ]
        }

        function test_scrollingRule(data) {
            var label = createTemporaryObject(labelComponent, root, {
                text: data.text, animate: data.animate,
                animateLength: data.length, animatePaintWidth: data.paint })
            var marquee = marqueeOf(label)
            var timer = findChild(marquee, "animationTimer")
            var text = findChild(marquee, "marqueeText")
            if (data.scrolls) {
                tryCompare(timer, "running", true)
                tryVerify(function() { return text.x < 0 }, 2000, "the text moves")
            } else {
                // A text that must stay still does not move within a few scrolling steps.
                wait(2 * timer.interval)
                compare(timer.running, false)
                compare(text.x, 0)
            }
        }
    }
}

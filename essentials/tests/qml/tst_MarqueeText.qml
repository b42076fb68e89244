import QtQuick 2.15
import QtTest 1.15
import Norvane.Components.Controls 1.0 as Controls

Item {
    id: root
    width: 400
    height: 300

    readonly property string longText: "abcdefghijklmnopqrstuvwxyz0123456789"

    // Fast steps and a short rest keep a whole pass well under a second.
    Component {
        id: marqueeComponent
        Controls.MarqueeText {
            width: 60
            height: 20
            font.pixelSize: 10
            spacing: 10
            pause: 300
            animateInterval: 5
        }
    }

    Item { id: group; width: 400; height: 100 }

    TestCase {
        name: "MarqueeText"
        when: windowShown

        function createMarquee(properties, parentItem) {
            var marquee = createTemporaryObject(marqueeComponent, parentItem || root, properties || {})
            verify(marquee)
            return marquee
        }

        function label(marquee) { return findChild(marquee, "marqueeText") }
        function copy(marquee) { return findChild(marquee, "repeatText") }
        function timer(marquee) { return findChild(marquee, "animationTimer") }

        function test_defaults() {
            var marquee = createTemporaryObject(marqueeComponent, root, {})
            var plain = Qt.createQmlObject('import Norvane.Components.Controls 1.0 as C; C.MarqueeText { height: 20 }', root)
            compare(plain.animateInterval, 50)
            compare(plain.pause, 2000)
            compare(plain.animateRepeat, true)
            compare(plain.animate, false)
            compare(plain.spacing, 2 * label(plain).height)
            compare(plain.objectName, "MarqueeText")
            verify(plain.clip)
            plain.destroy()
        }

        function test_startsOnlyWhenWideAndSwitchedOn_data() {
            return [
                { tag: "fits, on", text: "ab", animate: true, runs: false },
                { tag: "too wide, off", text: root.longText, animate: false, runs: false },
                { tag: "too wide, on", text: root.longText, animate: true, runs: true }
            ]
        }

        function test_startsOnlyWhenWideAndSwitchedOn(data) {
            var marquee = createMarquee({ text: data.text, animate: data.animate })
            if (data.runs) {
                tryCompare(timer(marquee), "running", true)
                tryVerify(function() { return label(marquee).x < 0 })
                compare(copy(marquee).width, label(marquee).width)
            } else {
                // A marquee that must stay still does not start within a scrolling step.
                wait(timer(marquee).interval)
                compare(timer(marquee).running, false)
                compare(label(marquee).x, 0)
                compare(copy(marquee).width, 0)
            }
        }

        function test_switchingOffReturnsToStart() {
            var marquee = createMarquee({ text: root.longText, animate: true })
            tryVerify(function() { return label(marquee).x < -10 })
            marquee.animate = false
            verify(!timer(marquee).running)
            compare(label(marquee).x, 0)
            compare(copy(marquee).width, 0)
        }

        function test_narrowerBoxWaitsForChange() {
            var marquee = createMarquee({ width: 400, text: "abcdefghij", animate: true })
            verify(!timer(marquee).running)
            marquee.width = 20
            // Nothing may start it later either, within a scrolling step.
            wait(timer(marquee).interval)
            verify(!timer(marquee).running, "a width change alone does not start scrolling")
            marquee.text = "abcdefghijk"
            verify(timer(marquee).running)
        }

        function test_passRestsThenRestartsSlower() {
            var marquee = createMarquee({ text: root.longText, animate: true })
            var t = timer(marquee)
            // End of the first pass: back at the start, resting for `pause`.
            tryCompare(t, "interval", 300, 6000)
            compare(label(marquee).x, 0)
            verify(t.running)
            verify(marquee.ready)
            // The first step after the rest restarts the group at 100 ms a step.
            tryCompare(t, "interval", 100, 3000)
            verify(t.running)
            tryVerify(function() { return label(marquee).x < 0 })
        }

        function test_groupMemberNotReadyHoldsOthers() {
            var first = createMarquee({ text: root.longText, animate: true }, group)
            var second = createMarquee({ text: "short", animate: true, y: 30 }, group)
            verify(!timer(second).running)
            compare(first.siblingsReady(), true)

            second.ready = false
            compare(first.siblingsReady(), false)
            // At the end of its pass the first one waits at its start position.
            tryCompare(timer(first), "running", false, 6000)
            compare(label(first).x, 0)
            verify(first.ready)

            // A restart of the group sets it going again at 100 ms a step.
            second.ready = true
            second.siblingsRestart()
            verify(timer(first).running)
            compare(timer(first).interval, 100)
            verify(!timer(second).running, "a text that fits never runs")
        }

        function test_differentNamesAreDifferentGroups() {
            var first = createMarquee({ text: root.longText }, group)
            var other = createMarquee({ text: "x", objectName: "Other" }, group)
            other.ready = false
            compare(first.siblingsReady(), true)
        }
    }
}

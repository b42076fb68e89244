import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import Norvane.Components.Definitions 1.0
import Norvane.Components.Controls 1.2 as QZControls

TestCase {
    id: testCase
    name: "StackView"
    width: 400
    height: 300
    visible: true
    when: windowShown

    Component {
        id: pageComponent
        QZControls.Page {}
    }

    Component {
        id: stackComponent
        Item {
            property alias stack: stack
            width: 300
            height: 200
            QZControls.StackView {
                id: stack
                anchors.fill: parent
            }
        }
    }

    function test_pageBackground() {
        var page = createTemporaryObject(pageComponent, testCase)
        verify(Qt.colorEqual(page.background.color, "#F3F3F0"))
    }

    function test_slides_data() {
        return [
            { tag: "push", op: "push", exitTo: -300 },
            { tag: "pop", op: "pop", exitTo: 300 },
            { tag: "replace", op: "replace", exitTo: -300 },
            { tag: "push, mirrored parent", op: "push", exitTo: 300, mirrored: true },
            { tag: "pop, mirrored parent", op: "pop", exitTo: -300, mirrored: true }
        ]
    }

    // A right-to-left parent: slides run the other way.
    Component {
        id: mirroredComponent
        Control {
            property alias stack: stack
            width: 300
            height: 200
            LayoutMirroring.enabled: true
            QZControls.StackView {
                id: stack
                anchors.fill: parent
            }
        }
    }

    function test_slides(data) {
        var holder = createTemporaryObject(data.mirrored ? mirroredComponent : stackComponent, testCase)
        var stack = holder.stack
        var first = pageComponent.createObject(null)
        var second = pageComponent.createObject(null)
        stack.push(first, {}, StackView.Immediate)
        if (data.op === "pop")
            stack.push(second, {}, StackView.Immediate)
        var entering = data.op === "pop" ? first : second
        var leaving = data.op === "pop" ? second : first
        var ended = 0
        stack.busyChanged.connect(function() {
            if (!stack.busy)
                ended = Date.now()
        })
        var started = Date.now()
        if (data.op === "push")
            stack.push(second)
        else if (data.op === "pop")
            stack.pop()
        else
            stack.replace(second)
        verify(stack.busy)
        // The pages move together at constant speed for the whole duration.
        tryCompare(stack, "busy", false, Size.stackViewDuration * 4)
        verify(ended - started >= Size.stackViewDuration - 20, "the slide took " + (ended - started) + " ms")
        compare(entering.x, 0)
        compare(leaving.x, data.exitTo)
    }
}

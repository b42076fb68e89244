import QtQuick 2.15
import QtTest 1.15
import Norvane.Components.Definitions 1.0
import Norvane.Components.Controls 1.2 as QZControls

TestCase {
    id: testCase
    name: "UpDownInput"
    width: 400
    height: 200
    visible: true
    when: windowShown

    Component {
        id: inputComponent
        QZControls.UpDownInput {
            width: 200
            height: 40
            from: 0
            to: 10
            value: 5
        }
    }

    function create(properties) {
        var input = createTemporaryObject(inputComponent, testCase, properties || {})
        verify(input)
        return input
    }

    function test_steps() {
        var input = create()
        var up = findChild(input, "upIndicator")
        var down = findChild(input, "downIndicator")
        compare(up.width, 200 * 0.22)
        compare(up.x, 200 - up.width)
        compare(down.x, 0)
        mousePress(up)
        verify(Qt.colorEqual(up.color, Color.MenuBar))
        mouseRelease(up)
        compare(input.value, 6)
        verify(Qt.colorEqual(up.color, Color.Background))
        mouseClick(down)
        mouseClick(down)
        compare(input.value, 4)
        compare(findChild(input, "lineInput").text, "4")
    }

    function test_typing_data() {
        return [
            { tag: "in range", typed: "7", value: 7 },
            { tag: "two digits within swapped bounds", typed: "10", value: 10 },
            { tag: "out of range kept within bounds", typed: "42", value: 10 },
            { tag: "letters refused", typed: "3x", value: 3 }
        ]
    }

    function test_typing(data) {
        // Bounds given the wrong way round are ordered by size.
        var input = create({ from: 10, to: 0 })
        var field = findChild(input, "lineInput")
        field.forceActiveFocus()
        field.selectAll()
        keyClick(Qt.Key_Delete)
        for (var i = 0; i < data.typed.length; ++i)
            keyClick(data.typed.charAt(i))
        compare(input.value, data.value)
    }

    function test_mirroredAndDisabled() {
        var input = create({ enabled: false })
        compare(input.opacity, 0.3)
        compare(String(findChild(input, "upIndicator").border.color), "#bdbebf")
        input.LayoutMirroring.enabled = true
        compare(findChild(input, "upIndicator").x, 0)
        compare(findChild(input, "downIndicator").x, 200 - 200 * 0.22)
        compare(input.leftPadding, 6 + 200 * 0.22)
    }

    function test_labels() {
        var input = create({ suffix: "kV" })
        verify(!findChild(input, "preffixLabel").visible)
        verify(findChild(input, "suffixLabel").visible)
        compare(findChild(input, "suffixLabel").text, "kV")
    }
}

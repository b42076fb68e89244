import QtQuick 2.15
import QtTest 1.15
import Norvane.Components.Controls 1.2 as QZControls

TestCase {
    id: testCase
    name: "SpinBox"
    width: 400
    height: 200
    visible: true
    when: windowShown

    Component {
        id: spinComponent
        QZControls.SpinBox {
            width: 300
            height: 50
            locale: Qt.locale("en_GB")
        }
    }

    function createSpin(properties) {
        var spin = createTemporaryObject(spinComponent, testCase, properties || {})
        verify(spin)
        return spin
    }

    function numberInput(spin) {
        return findChild(spin, "numberInput")
    }

    function test_defaults() {
        var spin = createSpin()
        compare(spin.value, 0)
        compare(spin.from, 0)
        compare(spin.to, 100000)
        compare(spin.stepSize, 1000)
        compare(numberInput(spin).text, "0.00")
        spin.increase()
        compare(spin.value, 1000)
        compare(spin.realValue, 10)
        compare(numberInput(spin).text, "10.00")
        spin.value = 99500
        spin.increase()
        compare(spin.value, 100000)
        compare(numberInput(spin).text, "1,000.00")
    }

    function test_text_data() {
        return [
            { tag: "two decimals", value: 12345, decimals: 2, text: "123.45" },
            { tag: "three decimals", value: 12345, decimals: 3, text: "123.450" },
            { tag: "no decimals", value: 12345, decimals: 0, text: "123" },
            { tag: "negative", value: -250, decimals: 2, text: "-2.50", from: -1000 }
        ]
    }

    function test_text(data) {
        var spin = createSpin({ decimals: data.decimals, from: data.from !== undefined ? data.from : 0 })
        spin.value = data.value
        compare(numberInput(spin).text, data.text)
    }

    function test_typing_data() {
        return [
            { tag: "decimal", typed: "12.5", value: 1250 },
            { tag: "rounded to hundredths", typed: "1.15", value: 115 },
            { tag: "above shown maximum, within hundredths bound", typed: "5000", value: 100000 },
            { tag: "whole", typed: "7", value: 700 }
        ]
    }

    function test_typing(data) {
        var spin = createSpin()
        var input = numberInput(spin)
        input.forceActiveFocus()
        input.selectAll()
        keyClick(Qt.Key_Delete)
        for (var i = 0; i < data.typed.length; ++i)
            keyClick(data.typed.charAt(i))
        keyClick(Qt.Key_Return)
        compare(spin.value, data.value)
    }

    function test_wheel_data() {
        return [
            { tag: "up", dy: 120, dx: 0, value: 2000 },
            { tag: "down", dy: -120, dx: 0, value: 0 },
            { tag: "horizontal only", dy: 0, dx: 120, value: 1000 }
        ]
    }

    function test_wheel(data) {
        var spin = createSpin({ value: 1000 })
        mouseWheel(spin, spin.width / 2, spin.height / 2, data.dx, data.dy)
        compare(spin.value, data.value)
    }

    function test_readOnly() {
        var spin = createSpin({ editable: false })
        var input = numberInput(spin)
        verify(input.readOnly)
        mouseWheel(spin, spin.width / 2, spin.height / 2, 0, 120)
        compare(spin.value, 1000)
    }

    function test_labels() {
        var spin = createSpin({ prefix: "U", suffix: "kV" })
        compare(findChild(spin, "prefixLabel").text, "U")
        compare(findChild(spin, "suffixLabel").text, "kV")
    }
}

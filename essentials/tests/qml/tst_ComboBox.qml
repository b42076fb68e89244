import QtQuick 2.15
import QtTest 1.15
import Norvane.Components.Controls 1.2 as QZControls

TestCase {
    id: testCase
    name: "ComboBox"
    width: 400
    height: 400
    visible: true
    when: windowShown

    Component {
        id: comboComponent
        QZControls.ComboBox {
            width: 300
            height: 40
            model: ["apple", "Apricot", "banana", ""]
        }
    }

    Component {
        id: modelComponent
        QtObject {
            property string value: "untouched"
            property int writes: 0
            onValueChanged: ++writes
        }
    }

    function createCombo(properties) {
        var combo = createTemporaryObject(comboComponent, testCase, properties || {})
        verify(combo)
        return combo
    }

    function field(combo) {
        return findChild(combo, "textField")
    }

    function matches(combo) {
        var list = findChild(combo.popup, "matchList")
        var keys = []
        for (var i = 0; i < list.model.count; ++i)
            keys.push(list.model.get(i).key)
        return keys
    }

    function type(text) {
        for (var i = 0; i < text.length; ++i)
            keyClick(text.charAt(i))
    }

    function test_start() {
        var combo = createCombo()
        // The first filter pass clears the text and leaves the list closed.
        compare(combo.text, "")
        compare(combo.currentIndex, -1)
        verify(!combo.popup.visible)
        compare(matches(combo), ["apple", "Apricot", "banana"])
    }

    function test_filter_data() {
        return [
            { tag: "ap", typed: "ap", expected: ["apple", "Apricot"] },
            { tag: "capital B", typed: "B", expected: ["banana"] },
            { tag: "APR", typed: "APR", expected: ["Apricot"] },
            { tag: "nothing", typed: "x", expected: [] }
        ]
    }

    function test_filter(data) {
        var combo = createCombo()
        field(combo).forceActiveFocus()
        type(data.typed)
        compare(combo.text, data.typed)
        compare(matches(combo), data.expected)
        compare(combo.currentIndex, -1)
        verify(combo.popup.visible)
    }

    function test_itemExists_data() {
        return [
            { tag: "exact", text: "Apricot", exists: true },
            { tag: "other case", text: "apricot", exists: false },
            { tag: "prefix", text: "Apri", exists: false }
        ]
    }

    function test_itemExists(data) {
        var combo = createCombo()
        field(combo).text = data.text
        compare(combo.itemExists, data.exists)
    }

    function test_choose() {
        var combo = createCombo()
        field(combo).forceActiveFocus()
        type("ap")
        var list = findChild(combo.popup, "matchList")
        list.forceLayout()
        tryVerify(function() { return list.itemAtIndex(1) !== null && list.itemAtIndex(1).text === "Apricot" })
        mouseClick(list.itemAtIndex(1))
        compare(combo.text, "Apricot")
        verify(!combo.popup.visible)
        compare(combo.currentIndex, -1)
        verify(combo.itemExists)
        compare(matches(combo), ["Apricot"])
    }

    function test_returnChoosesTypedItem_data() {
        return [
            { tag: "exact item", typed: "banana", text: "banana" },
            { tag: "single match completes", typed: "apr", text: "Apricot" },
            { tag: "several matches stay typed", typed: "ap", text: "ap" }
        ]
    }

    function test_returnChoosesTypedItem(data) {
        var combo = createCombo()
        field(combo).forceActiveFocus()
        type(data.typed)
        keyClick(Qt.Key_Return)
        compare(combo.text, data.text)
    }

    function test_clearButton() {
        var combo = createCombo()
        field(combo).forceActiveFocus()
        type("ban")
        combo.popup.close()
        var clear = findChild(combo, "toolButton")
        verify(clear.visible)
        mouseClick(clear)
        compare(combo.text, "")
        compare(matches(combo), ["apple", "Apricot", "banana"])
        verify(combo.popup.visible)
    }

    function test_writeBack() {
        var model = createTemporaryObject(modelComponent, testCase)
        var combo = createCombo({ bindingModel: model, bindingProperty: "value" })
        model.writes = 0
        field(combo).forceActiveFocus()
        type("ba")
        compare(model.value, "ba")
        compare(model.writes, 2)
    }

    function test_newModelListedWithoutOpening() {
        var combo = createCombo()
        field(combo).forceActiveFocus()
        type("b")
        combo.popup.close()
        // Same number of items as before: the list follows the model all the same.
        combo.model = ["cherry", "blueberry", "Banana", "kiwi"]
        compare(matches(combo), ["blueberry", "Banana"])
        compare(combo.text, "b")
        verify(!combo.popup.visible)
    }

    function test_placeholder() {
        var combo = createCombo({ placeholderText: "Fruit" })
        compare(field(combo).placeholderText, "Fruit")
        field(combo).forceActiveFocus()
        compare(field(combo).placeholderText, "")
    }
}

import QtQuick 2.15
import QtQuick.Layouts 1.15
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
        id: listModelCombo
        QZControls.ComboBox {
            width: 300
            height: 40
            textRole: "name"
            model: ListModel {
                ListElement { name: "apple" }
                ListElement { name: "Apricot" }
                ListElement { name: "banana" }
                ListElement { name: "" }
            }
        }
    }

    // As a screen places it: sized by a layout from its implicit size.
    Component {
        id: laidOutCombo
        RowLayout {
            QZControls.ComboBox {
                objectName: "combo"
                Layout.preferredWidth: 200
                model: ["apple", "Apricot", "banana", ""]
                currentIndex: 0
            }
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

    // Whatever the kind of model, the field starts empty, filters, shows the
    // chosen item, and the control lays out without a binding loop.
    function test_modelKinds_data() {
        return [
            { tag: "JS array", component: comboComponent },
            { tag: "list model with a text role", component: listModelCombo },
            { tag: "JS array in a row layout", component: laidOutCombo }
        ]
    }

    function test_modelKinds(data) {
        testHost.clearWarnings()
        var made = createTemporaryObject(data.component, testCase)
        verify(made)
        var combo = made.objectName === "combo" ? made : (findChild(made, "combo") || made)
        waitForRendering(combo)
        compare(combo.text, "")
        compare(matches(combo), ["apple", "Apricot", "banana"])
        verify(combo.width > 0)
        verify(field(combo).width > 0)

        field(combo).forceActiveFocus()
        type("ap")
        compare(matches(combo), ["apple", "Apricot"])
        var list = findChild(combo.popup, "matchList")
        list.forceLayout()
        tryVerify(function() { return list.itemAtIndex(1) !== null && list.itemAtIndex(1).text === "Apricot" })
        mouseClick(list.itemAtIndex(1))
        compare(combo.text, "Apricot")
        compare(field(combo).text, "Apricot")
        verify(combo.itemExists)

        var loops = testHost.warnings().filter(function(w) { return w.indexOf("Binding loop") >= 0 })
        compare(loops, [])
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

import QtQuick 2.15
import QtTest 1.15
import Norvane.Components.Definitions 1.0
import Norvane.Components.Controls 1.2 as C12
import Norvane.Components.Controls 1.1 as C11
import Norvane.Components.Controls 1.0 as C10

TestCase {
    id: testCase
    name: "LineInput"
    width: 400
    height: 300
    visible: true
    when: windowShown

    Component {
        id: modelComponent
        QtObject {
            property var value: "untouched"
            property int writes: 0
            // When the value was written last.
            property double writtenAt: 0
            onValueChanged: {
                ++writes
                writtenAt = Date.now()
            }
        }
    }

    Component {
        id: input12
        C12.LineInput { width: 300 }
    }

    Component {
        id: input11
        C11.LineInput { width: 300 }
    }

    Component {
        id: input10
        C10.LineInput { width: 300 }
    }

    SignalSpy {
        id: resetSpy
        signalName: "reset"
    }

    function cleanup() {
        testHost.removeGlobalConfig("isOrvex")
        OrvexAccess.reset()
        resetSpy.clear()
        resetSpy.target = null
        testHost.removeTranslators()
    }

    function type(text) {
        for (var i = 0; i < text.length; ++i)
            keyClick(text.charAt(i))
    }

    function test_writeBack_data() {
        return [
            { tag: "at once", delayMS: 0 },
            { tag: "after a pause", delayMS: 300 }
        ]
    }

    function test_writeBack(data) {
        var model = createTemporaryObject(modelComponent, testCase)
        var input = createTemporaryObject(input12, testCase,
                                          { bindingModel: model, bindingProperty: "value", delayMS: data.delayMS })
        if (data.delayMS === 0) {
            // The (empty) text is written when the control is complete.
            compare(model.value, "")
        } else {
            compare(model.value, "untouched")
        }
        model.writes = 0
        input.forceActiveFocus()
        type("abc")
        if (data.delayMS === 0) {
            compare(model.value, "abc")
            compare(model.writes, 3)
            compare(input.delayedText, "abc")
        } else {
            compare(model.value, "untouched")
            compare(input.delayedText, "")
            // A pause shorter than the delay, then one more key: the wait starts again.
            wait(data.delayMS / 2)
            compare(model.value, "untouched")
            var lastKey = Date.now()
            type("d")
            tryCompare(model, "value", "abcd", data.delayMS * 3)
            verify(model.writtenAt - lastKey >= data.delayMS - 20,
                   "written " + (model.writtenAt - lastKey) + " ms after the last key")
            compare(model.writes, 1)
            compare(input.delayedText, "abcd")
        }
    }

    function test_noModel_data() {
        return [
            { tag: "at once", delayMS: 0 },
            { tag: "after a pause", delayMS: 100 }
        ]
    }

    function test_noModel(data) {
        // objectName is a property of every object, so the write-back's stand-in
        // target has it too: without a model it must keep its own name.
        var input = createTemporaryObject(input12, testCase,
                                          { bindingProperty: "objectName", delayMS: data.delayMS })
        input.forceActiveFocus()
        type("x")
        compare(input.text, "x")
        if (data.delayMS > 0)
            tryCompare(input, "delayedText", "x", data.delayMS * 5)
        var renamed = findChild(input, "x")
        verify(renamed === null, "the text was written into " + renamed)
        verify(findChild(input, "dummyBinding") !== null, "the stand-in target lost its name")
    }

    function test_number_data() {
        return [
            { tag: "plain", text: "11", isFeet: false, isVoltage: false, value: 11 },
            { tag: "feet", text: "32.808399", isFeet: true, isVoltage: false, value: 10 },
            { tag: "voltage", text: "11", isFeet: false, isVoltage: true, value: 11000 },
            { tag: "feet wins over voltage", text: "11", isFeet: true, isVoltage: true, value: 11 / 3.2808399 },
            { tag: "decimal", text: "0.4", isFeet: false, isVoltage: true, value: 400 },
            { tag: "digits then a letter", text: "12a", isFeet: false, isVoltage: false, value: 12 },
            { tag: "empty writes nothing", text: "", isFeet: false, isVoltage: false, value: "untouched" }
        ]
    }

    function test_number(data) {
        var model = createTemporaryObject(modelComponent, testCase)
        var input = createTemporaryObject(input12, testCase, {
            bindingModel: model, bindingProperty: "value", isNumber: true,
            isFeet: data.isFeet, isVoltage: data.isVoltage })
        input.forceActiveFocus()
        type(data.text)
        verify(Math.abs(model.value - data.value) < 1e-9 || model.value === data.value,
               "wrote " + model.value)
    }

    function test_calcNumber() {
        var input = createTemporaryObject(input12, testCase, { isFeet: true })
        compare(input.calcNumber(Size.feet), 1)
        input.isFeet = false
        input.isVoltage = true
        compare(input.calcNumber(2), 2000)
    }

    function test_required() {
        var input = createTemporaryObject(input12, testCase, { required: true })
        resetSpy.target = input
        var marker = findChild(input, "requiredMarker")
        var clear = findChild(input, "clearButton")
        compare(input.placeholderText, "Required")
        verify(marker.visible)
        verify(!clear.visible)
        input.forceActiveFocus()
        type("a")
        verify(input.isValid)
        verify(!marker.visible)
        verify(clear.visible)
        mouseClick(clear)
        compare(input.text, "")
        compare(resetSpy.count, 1)
        verify(!input.isValid)
        verify(marker.visible)
    }

    function test_requiredWithoutClearButton() {
        var input = createTemporaryObject(input12, testCase, { required: true, clearButtonVisible: false })
        verify(!findChild(input, "requiredMarker").visible)
        input.text = "a"
        verify(!findChild(input, "clearButton").visible)
    }

    function test_searchField() {
        var input = createTemporaryObject(input12, testCase, { isSearchField: true })
        resetSpy.target = input
        var clear = findChild(input, "clearButton")
        verify(clear.visible)
        verify(String(clear.iconSource).indexOf("Search.png") >= 0)
        mouseClick(clear)
        compare(resetSpy.count, 0)
        input.text = "abc"
        verify(String(clear.iconSource).indexOf("Cancel_Cross.png") >= 0)
        mouseClick(clear)
        compare(input.text, "")
        compare(resetSpy.count, 1)
    }

    function test_keyboardService_data() {
        return [
            { tag: "1.2 desktop", component: input12, orvex: false, updates: 0 },
            { tag: "1.2 test van", component: input12, orvex: true, updates: 1 },
            { tag: "1.1 desktop", component: input11, orvex: false, updates: 0 },
            { tag: "1.1 test van", component: input11, orvex: true, updates: 1 },
            { tag: "1.0 always", component: input10, orvex: false, updates: 1 }
        ]
    }

    function test_keyboardService(data) {
        if (data.orvex)
            testHost.setGlobalConfig("isOrvex", true)
        var input = createTemporaryObject(data.component, testCase)
        OrvexAccess.reset()
        var field = findChild(input, "textInput") || input
        field.forceActiveFocus()
        compare(OrvexAccess.focusUpdates, data.updates)
    }

    function test_focusLossCancelsKeyboard() {
        var input = createTemporaryObject(input12, testCase)
        var timer = findChild(input, "showTimer")
        input.forceActiveFocus()
        verify(timer.running)
        input.focus = false
        verify(!timer.running)
    }

    // A text longer than the field: typing scrolls to its end, leaving the field
    // shows its start again (the first character under the left edge).
    function test_unfocusedShowsStart_data() {
        return [
            { tag: "focus moves away", leave: function (input) { input.focus = false } },
            { tag: "another field takes focus", leave: function (input, other) { other.forceActiveFocus() } }
        ]
    }

    function test_unfocusedShowsStart(data) {
        var input = createTemporaryObject(input12, testCase, { width: 120 })
        var other = createTemporaryObject(input12, testCase, { y: 50 })
        input.forceActiveFocus()
        type("Umspannwerk Nord West")
        var middle = input.height / 2
        verify(input.positionAt(input.leftPadding + 1, middle) > 0, "typing did not scroll")
        data.leave(input, other)
        verify(!input.activeFocus)
        compare(input.positionAt(input.leftPadding + 1, middle), 0)
        compare(input.text, "Umspannwerk Nord West")
    }

    function test_olderVersions_data() {
        return [
            { tag: "1.1", component: input11, placeholder: "Required", clearButton: true, followsText: true },
            { tag: "1.0", component: input10, placeholder: "Required", clearButton: false, followsText: false }
        ]
    }

    function test_olderVersions(data) {
        var model = createTemporaryObject(modelComponent, testCase)
        var input = createTemporaryObject(data.component, testCase,
                                          { required: true, bindingModel: model, bindingProperty: "value" })
        var field = findChild(input, "textInput")
        compare(input.placeHolder, data.placeholder)
        verify(findChild(input, "requiredMarker").visible)
        compare(findChild(input, "clearButton") !== null, data.clearButton)
        field.forceActiveFocus()
        type("ab")
        compare(model.value, "ab")
        verify(input.isValid)
        compare(input.text, data.followsText ? "ab" : "")
    }

    // Every version looks up the key "Required" in its own context; only the
    // catalogue decides the English text.
    function test_requiredPlaceholder_data() {
        return [
            { tag: "1.2 key", component: input12, qm: "", text: "Required" },
            { tag: "1.1 key", component: input11, qm: "", text: "Required" },
            { tag: "1.0 key", component: input10, qm: "", text: "Required" },
            { tag: "1.2 English", component: input12, qm: "qrc:/Language/English.qm", text: "Required" },
            { tag: "1.1 English", component: input11, qm: "qrc:/Language/English.qm", text: "Required" },
            { tag: "1.0 English", component: input10, qm: "qrc:/Language/English.qm", text: "Required..." }
        ]
    }

    function test_requiredPlaceholder(data) {
        if (data.qm !== "")
            verify(testHost.installTranslator(data.qm))
        var input = createTemporaryObject(data.component, testCase, { required: true })
        compare(input.placeHolder !== undefined ? input.placeHolder : input.placeholderText, data.text)
    }

    function test_delayed11() {
        var model = createTemporaryObject(modelComponent, testCase)
        var input = createTemporaryObject(input11, testCase,
                                          { delayed: true, delayMS: 200, bindingModel: model, bindingProperty: "value" })
        findChild(input, "textInput").forceActiveFocus()
        type("xyz")
        compare(input.text, "")
        compare(model.value, "untouched")
        tryCompare(model, "value", "xyz", 1000)
        compare(input.text, "xyz")
        compare(model.writes, 1)
    }

    function test_accepted11() {
        var input = createTemporaryObject(input11, testCase)
        var spy = createTemporaryObject(signalSpyComponent, testCase, { target: input, signalName: "accepted" })
        findChild(input, "textInput").forceActiveFocus()
        type("a")
        keyClick(Qt.Key_Return)
        compare(spy.count, 1)
    }

    Component {
        id: signalSpyComponent
        SignalSpy {}
    }

    Component {
        id: otherInputComponent
        TextInput { width: 100; height: 20 }
    }

    // Focus given to the 1.1 wrapper itself reaches its field, so typed keys
    // arrive; also when the wrapper gets the focus again after another item had it.
    function test_focusedWrapperTakesKeys11_data() {
        return [
            { tag: "first focus", refocus: false, expected: "ab" },
            { tag: "focus again", refocus: true, expected: "abcd" }
        ]
    }

    function test_focusedWrapperTakesKeys11(data) {
        var input = createTemporaryObject(input11, testCase)
        var other = createTemporaryObject(otherInputComponent, testCase, { y: 100 })
        var field = findChild(input, "textInput")
        input.forceActiveFocus()
        verify(field.activeFocus)
        type("ab")
        if (data.refocus) {
            other.forceActiveFocus()
            verify(!field.activeFocus)
            input.forceActiveFocus()
            verify(field.activeFocus)
            type("cd")
        }
        compare(input.text, data.expected)
        compare(other.text, "")
    }
}

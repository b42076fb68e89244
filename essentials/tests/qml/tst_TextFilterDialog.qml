import QtQuick 2.15
import QtQuick.Window 2.15
import QtTest 1.15
import Norvane.Components.Definitions 1.0
import Norvane.Components.Controls 1.2 as QZControls

TestCase {
    id: testCase
    name: "TextFilterDialog"
    width: 800
    height: 400
    visible: true
    when: windowShown

    Component {
        id: dialogComponent
        QZControls.TextFilterDialog {}
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    function spies(dialog) {
        var result = {}
        var names = ["accepted", "accept", "rejected", "reject"]
        for (var i = 0; i < names.length; ++i)
            result[names[i]] = createTemporaryObject(spyComponent, testCase, { target: dialog, signalName: names[i] })
        return result
    }

    // Keyboard focus reaches the input through a deferred hand-over, and only
    // while the test window is active; on a loaded machine either can take a
    // while, so wait for each (as long as needed, not a fixed time).
    function focusInput(dialog) {
        tryVerify(function() { return testCase.Window.active }, 20000, "the test window never became active")
        dialog.forceActiveFocus()
        var field = findChild(dialog, "textInput")
        tryVerify(function() { return field.activeFocus }, 20000, "the input never got the keyboard focus")
        return field
    }

    function test_width_data() {
        return [
            { tag: "short title", title: "Name", wide: false },
            { tag: "long title", title: "A title that is far wider than two thirds of the side bar", wide: true }
        ]
    }

    function test_width(data) {
        var dialog = createTemporaryObject(dialogComponent, testCase, { title: data.title })
        var title = findChild(dialog, "filterTitle")
        if (data.wide)
            compare(dialog.width, 1.5 * title.implicitWidth)
        else
            compare(dialog.width, Size.SideBar)
    }

    function test_decisions_data() {
        return [
            { tag: "Enter in the input", action: "enter", positive: true },
            { tag: "accept button", action: "acceptButton", positive: true },
            { tag: "cancel button", action: "rejectButton", positive: false },
            { tag: "Escape", action: "escape", positive: false }
        ]
    }

    function test_decisions(data) {
        var dialog = createTemporaryObject(dialogComponent, testCase, { title: "Filter" })
        var s = spies(dialog)
        // Focus on the dialog goes on to the input's text field.
        focusInput(dialog)
        if (data.action === "enter")
            keyClick(Qt.Key_Return)
        else if (data.action === "escape")
            keyClick(Qt.Key_Escape)
        else
            mouseClick(findChild(dialog, data.action))
        compare(s.accepted.count, data.positive ? 1 : 0)
        compare(s.accept.count, data.positive ? 1 : 0)
        compare(s.rejected.count, data.positive ? 0 : 1)
        compare(s.reject.count, data.positive ? 0 : 1)
        compare(dialog.text, "")
    }

    function test_text() {
        var dialog = createTemporaryObject(dialogComponent, testCase, { text: "pre", placeholderText: "Search" })
        compare(findChild(dialog, "textInput").text, "pre")
        compare(findChild(dialog, "textInput").placeholderText, "Search")
        focusInput(dialog)
        keyClick("s")
        compare(dialog.text, "pres")
    }
}

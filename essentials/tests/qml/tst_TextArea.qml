import QtQuick 2.15
import QtTest 1.15
import Norvane.Components.Controls 1.2 as QZControls

TestCase {
    id: testCase
    name: "TextArea"
    width: 400
    height: 300
    visible: true
    when: windowShown

    Component {
        id: areaComponent
        QZControls.TextArea {
            width: 300
            height: 150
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

    Component {
        id: spyComponent
        SignalSpy { signalName: "reset" }
    }

    function type(text) {
        for (var i = 0; i < text.length; ++i)
            keyClick(text.charAt(i))
    }

    function test_writeBack_data() {
        return [
            { tag: "at once", delayMS: 0, initial: "", writes: 4 },
            { tag: "after a pause", delayMS: 300, initial: "untouched", writes: 1 }
        ]
    }

    function test_writeBack(data) {
        var model = createTemporaryObject(modelComponent, testCase)
        var area = createTemporaryObject(areaComponent, testCase,
                                         { bindingModel: model, bindingProperty: "value", delayMS: data.delayMS })
        compare(model.value, data.initial)
        model.writes = 0
        area.forceActiveFocus()
        type("ab")
        keyClick(Qt.Key_Return)
        type("c")
        tryCompare(model, "value", "ab\nc", data.delayMS * 3 + 100)
        compare(model.writes, data.writes)
        compare(area.delayedText, "ab\nc")
        compare(area.wrapMode, TextEdit.Wrap)
    }

    function test_required() {
        var area = createTemporaryObject(areaComponent, testCase, { required: true, maxLength: 2, maxLineCount: 1 })
        var spy = createTemporaryObject(spyComponent, testCase, { target: area })
        var marker = findChild(area, "requiredMarker")
        var clear = findChild(area, "clearButton")
        verify(marker.visible)
        verify(!clear.visible)
        area.forceActiveFocus()
        type("abc")
        // maxLength and maxLineCount set no limit.
        compare(area.text, "abc")
        verify(!marker.visible)
        verify(clear.visible)
        mouseClick(clear)
        compare(area.text, "")
        compare(spy.count, 1)
        verify(marker.visible)
        verify(marker.y >= clear.y + clear.height)
    }

    function test_keyboardService() {
        testHost.setGlobalConfig("isOrvex", true)
        var area = createTemporaryObject(areaComponent, testCase)
        OrvexAccess.reset()
        area.forceActiveFocus()
        compare(OrvexAccess.focusUpdates, 1)
        testHost.removeGlobalConfig("isOrvex")
    }
}

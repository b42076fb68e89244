import QtQuick 2.12
import QtTest 1.2
import Norvane.Report.Formular.Editor.Controls 1.0

// The zoom strip with the designer's settings: range 1..2, steps of 0.05.
TestCase {
    id: testCase
    name: "FormularEditorZoomer"
    width: 200
    height: 600
    visible: true
    when: windowShown

    QtObject { id: qzvSettings; property bool showButtonText: true }

    FormularEditorZoomer {
        id: zoomer
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        from: 1.0
        to: 2.0
        stepSize: 0.05
        startValue: 1.0
        orientation: Qt.Vertical
    }

    SignalSpy { id: reports; target: zoomer; signalName: "zoomChanged" }

    function find(name) {
        var item = findChild(zoomer, name)
        verify(item !== null, name)
        return item
    }

    function init() {
        zoomer.visible = true
        zoomer.zoomValue = 1.0
        reports.clear()
    }

    function test_buttons_data() {
        return [
            { tag: "plus from 1", start: 1.0, button: "plusButton", value: 1.05, reports: 2, text: "105" },
            { tag: "plus from 1.5", start: 1.5, button: "plusButton", value: 1.55, reports: 2, text: "155" },
            { tag: "plus at 2", start: 2.0, button: "plusButton", value: 2.0, reports: 1, text: "200" },
            { tag: "minus at 1", start: 1.0, button: "minusButton", value: 1.0, reports: 1, text: "100" },
            { tag: "minus from 1.5", start: 1.5, button: "minusButton", value: 1.45, reports: 2, text: "145" }
        ]
    }

    function test_buttons(data) {
        zoomer.zoomValue = data.start
        reports.clear()
        mouseClick(find(data.button))
        fuzzyCompare(zoomer.zoomValue, data.value, 1e-9)
        compare(reports.count, data.reports)
        for (var i = 0; i < reports.count; ++i)
            fuzzyCompare(reports.signalArguments[i][0], data.value, 1e-9)
        compare(find("zoomSliderText").text, data.text)
    }

    function test_writesAreKeptInRange_data() {
        return [
            { tag: "beyond the top", start: 1.0, write: 2.5, value: 2.0, reports: 1 },
            { tag: "beyond the top again", start: 2.0, write: 2.5, value: 2.0, reports: 0 },
            { tag: "below the bottom", start: 1.5, write: 0.5, value: 1.0, reports: 1 },
            { tag: "inside", start: 1.0, write: 1.37, value: 1.37, reports: 1 }
        ]
    }

    function test_writesAreKeptInRange(data) {
        zoomer.zoomValue = data.start
        reports.clear()
        zoomer.zoomValue = data.write
        fuzzyCompare(zoomer.zoomValue, data.value, 1e-9)
        compare(reports.count, data.reports)
    }

    function test_threeStepsAddInBinary() {
        for (var i = 0; i < 3; ++i)
            mouseClick(find("plusButton"))
        compare(find("zoomSliderText").text, "115")
        fuzzyCompare(zoomer.zoomValue, 1.15, 1e-9)
    }

    function test_hidingHidesEverything() {
        zoomer.visible = false
        verify(!find("plusButton").visible)
        verify(!find("minusButton").visible)
        verify(!find("zoomSlider").visible)
    }
}

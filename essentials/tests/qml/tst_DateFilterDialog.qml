import QtQuick 2.15
import QtTest 1.15
import Norvane.Components.Controls 1.2 as QZControls

TestCase {
    id: testCase
    name: "DateFilterDialog"
    width: 600
    height: 600
    visible: true
    when: windowShown

    Component {
        id: dialogComponent
        QZControls.DateFilterDialog {}
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    function createDialog() {
        var dialog = createTemporaryObject(dialogComponent, testCase)
        verify(dialog)
        return dialog
    }

    function parts(dialog) {
        return {
            first: findChild(dialog, "firstDateInput"),
            last: findChild(dialog, "lastDateInput"),
            calendar: findChild(dialog, "calendar"),
            accept: findChild(dialog, "acceptButton"),
            reject: findChild(dialog, "rejectButton")
        }
    }

    function sameDay(actual, y, m, d) {
        return actual.getFullYear() === y && actual.getMonth() === m && actual.getDate() === d
    }

    function test_start() {
        var dialog = createDialog()
        var p = parts(dialog)
        verify(dialog.isNullDate(p.calendar.minDate))
        verify(dialog.isNullDate(p.calendar.maxDate))
        verify(!p.accept.visible)
        // The null date: every component -1, carried over.
        compare(dialog.nullDate.getFullYear(), -2)
        compare(dialog.nullDate.getMonth(), 10)
        compare(dialog.nullDate.getDate(), 28)
    }

    // Each row types into the inputs in order; `min` and `max` are the range after it
    // ([year, month, day] or null for no date).
    function test_typedRange_data() {
        return [
            { tag: "first only", steps: [["first", "2018-05-10"]],
              min: [2018, 4, 10], max: [2018, 4, 10], firstText: "2018-05-10", lastText: "2018-05-10" },
            { tag: "last only", steps: [["last", "2018-05-10"]],
              min: [2018, 4, 10], max: [2018, 4, 10], firstText: "2018-05-10", lastText: "2018-05-10" },
            { tag: "first then later last", steps: [["first", "2018-05-10"], ["last", "2018-06-01"]],
              min: [2018, 4, 10], max: [2018, 5, 1], firstText: "2018-05-10", lastText: "2018-06-01" },
            { tag: "last earlier than first", steps: [["first", "2018-05-10"], ["last", "2018-05-01"]],
              min: [2018, 4, 1], max: [2018, 4, 1], firstText: "2018-05-01", lastText: "2018-05-01" },
            { tag: "first later than last", steps: [["last", "2018-05-10"], ["first", "2018-06-01"]],
              min: [2018, 5, 1], max: [2018, 5, 1], firstText: "2018-06-01", lastText: "2018-06-01" },
            { tag: "impossible day", steps: [["first", "2018-02-30"]],
              min: null, max: null, firstText: "2018-02-30", lastText: "--" },
            { tag: "leap day", steps: [["first", "2020-02-29"]],
              min: [2020, 1, 29], max: [2020, 1, 29], firstText: "2020-02-29", lastText: "2020-02-29" },
            { tag: "no leap day", steps: [["first", "2019-02-29"]],
              min: null, max: null, firstText: "2019-02-29", lastText: "--" },
            { tag: "month 13", steps: [["first", "2018-13-01"]],
              min: null, max: null, firstText: "2018-13-01", lastText: "--" },
            { tag: "incomplete", steps: [["first", "2018-05"]],
              min: null, max: null, firstText: "2018-05-", lastText: "--" }
        ]
    }

    function test_typedRange(data) {
        var dialog = createDialog()
        var p = parts(dialog)
        for (var i = 0; i < data.steps.length; ++i)
            p[data.steps[i][0]].text = data.steps[i][1]
        if (data.min === null) {
            verify(dialog.isNullDate(p.calendar.minDate))
            verify(dialog.isNullDate(p.calendar.maxDate))
            verify(!p.accept.visible)
        } else {
            verify(sameDay(p.calendar.minDate, data.min[0], data.min[1], data.min[2]), p.calendar.minDate)
            verify(sameDay(p.calendar.maxDate, data.max[0], data.max[1], data.max[2]), p.calendar.maxDate)
            verify(sameDay(p.calendar.minimumDate, data.min[0], data.min[1], data.min[2]))
            verify(sameDay(p.calendar.maximumDate, data.max[0], data.max[1], data.max[2]))
            compare(p.calendar.selectedDate.getMonth(), data.steps.length === 1 ? data.min[1] : p.calendar.selectedDate.getMonth())
            verify(p.accept.visible)
        }
        compare(dialog.firstDate, data.firstText)
        compare(dialog.lastDate, data.lastText)
    }

    function test_clickedRange() {
        var dialog = createDialog()
        var p = parts(dialog)
        p.calendar.clicked(new Date(2018, 2, 12))
        verify(sameDay(p.calendar.minDate, 2018, 2, 12))
        verify(dialog.isNullDate(p.calendar.maxDate))
        verify(p.accept.visible)
        compare(dialog.firstDate, "2018-03-12")

        p.calendar.clicked(new Date(2018, 2, 3))
        verify(sameDay(p.calendar.minDate, 2018, 2, 3))
        verify(sameDay(p.calendar.maxDate, 2018, 2, 12))
        compare(dialog.firstDate, "2018-03-03")
        compare(dialog.lastDate, "2018-03-12")

        // A day inside the range changes nothing.
        p.calendar.clicked(new Date(2018, 2, 7))
        verify(sameDay(p.calendar.minDate, 2018, 2, 3))
        verify(sameDay(p.calendar.maxDate, 2018, 2, 12))

        // The first day again: the last day is left alone and the limits are lifted.
        p.calendar.clicked(new Date(2018, 2, 3))
        verify(sameDay(p.calendar.minDate, 2018, 2, 12))
        verify(dialog.isNullDate(p.calendar.maxDate))
        compare(p.calendar.minimumDate.getFullYear(), 1900)
        compare(p.calendar.maximumDate.getFullYear(), 9999)
        compare(dialog.lastDate, "--")
    }

    function test_acceptSingleDay() {
        var dialog = createDialog()
        var p = parts(dialog)
        var spy = createTemporaryObject(spyComponent, testCase, { target: dialog, signalName: "accepted" })
        p.calendar.clicked(new Date(2018, 2, 12))
        mouseClick(p.accept)
        compare(spy.count, 1)
        compare(dialog.firstDate, "2018-03-12")
        compare(dialog.lastDate, "2018-03-12")
    }

    function test_clearFirstHidesAccept() {
        var dialog = createDialog()
        var p = parts(dialog)
        p.calendar.clicked(new Date(2018, 2, 12))
        verify(p.accept.visible)
        p.first.reset()
        verify(dialog.isNullDate(p.calendar.minDate))
        verify(!p.accept.visible)
    }

    function test_keys_data() {
        return [
            { tag: "Enter in the last input accepts", key: Qt.Key_Return, focus: "last", signal: "accepted" },
            { tag: "Escape rejects", key: Qt.Key_Escape, focus: "first", signal: "rejected" }
        ]
    }

    function test_keys(data) {
        var dialog = createDialog()
        var p = parts(dialog)
        var spy = createTemporaryObject(spyComponent, testCase, { target: dialog, signalName: data.signal })
        p.last.text = "2018-05-10"
        p[data.focus].forceActiveFocus()
        keyClick(data.key)
        compare(spy.count, 1)
        compare(dialog.lastDate, "2018-05-10")
    }

    function test_cancelButton() {
        var dialog = createDialog()
        var spy = createTemporaryObject(spyComponent, testCase, { target: dialog, signalName: "rejected" })
        mouseClick(parts(dialog).reject)
        compare(spy.count, 1)
    }
}

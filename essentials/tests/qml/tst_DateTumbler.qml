import QtQuick 2.15
import QtTest 1.15
import Norvane.Components.Controls 1.2

TestCase {
    id: testCase
    name: "DateTumbler"
    width: 400
    height: 300
    visible: true
    when: windowShown

    Component {
        id: tumblerComponent
        DateTumbler {
            width: 300
            height: 200
        }
    }

    function createTumbler() {
        var tumbler = createTemporaryObject(tumblerComponent, testCase)
        verify(tumbler)
        return tumbler
    }

    function wheels(tumbler) {
        return {
            day: findChild(tumbler, "dayWheel"),
            month: findChild(tumbler, "monthWheel"),
            year: findChild(tumbler, "yearWheel")
        }
    }

    function test_start() {
        var tumbler = createTumbler()
        var w = wheels(tumbler)
        compare(tumbler.day, 1)
        compare(tumbler.month, 1)
        compare(tumbler.year, 1945)
        compare(w.day.count, 31)
        compare(w.month.count, 12)
        // The year wheel stops before stopYear.
        compare(w.year.count, 105)
        compare(w.year.model[0], "1945")
        compare(w.year.model[104], "2049")
    }

    function test_monthLengths_data() {
        return [
            { tag: "31 Mar 2019 to Feb", year: 2019, month: 3, day: 31, toMonth: 2, toYear: 2019, count: 28, expectDay: 28 },
            { tag: "29 Feb 2020 to 2021", year: 2020, month: 2, day: 29, toMonth: 2, toYear: 2021, count: 28, expectDay: 28 },
            { tag: "30 Jan 2000 to Feb", year: 2000, month: 1, day: 30, toMonth: 2, toYear: 2000, count: 29, expectDay: 29 },
            { tag: "28 Feb 2021 to 2024", year: 2021, month: 2, day: 28, toMonth: 2, toYear: 2024, count: 29, expectDay: 28 },
            { tag: "31 Jan 2019 to Apr", year: 2019, month: 1, day: 31, toMonth: 4, toYear: 2019, count: 30, expectDay: 30 },
            { tag: "15 Apr 2019 to May", year: 2019, month: 4, day: 15, toMonth: 5, toYear: 2019, count: 31, expectDay: 15 },
            { tag: "30 Nov 2019 to Dec", year: 2019, month: 11, day: 30, toMonth: 12, toYear: 2019, count: 31, expectDay: 30 }
        ]
    }

    function test_monthLengths(data) {
        var tumbler = createTumbler()
        var w = wheels(tumbler)
        w.year.currentIndex = data.year - 1945
        w.month.currentIndex = data.month - 1
        w.day.currentIndex = data.day - 1
        compare(tumbler.day, data.day)
        compare(tumbler.month, data.month)
        compare(tumbler.year, data.year)

        w.month.currentIndex = data.toMonth - 1
        w.year.currentIndex = data.toYear - 1945
        compare(w.day.count, data.count)
        compare(tumbler.day, data.expectDay)
        compare(tumbler.month, data.toMonth)
        compare(tumbler.year, data.toYear)
    }

    function test_outputsDoNotMoveWheels() {
        var tumbler = createTumbler()
        var w = wheels(tumbler)
        tumbler.year = 2000
        compare(w.year.currentIndex, 0)
        w.year.currentIndex = 3
        compare(tumbler.year, 1948)
    }

    function test_startYear() {
        var tumbler = createTemporaryObject(tumblerComponent, testCase, { startYear: 2000, stopYear: 2010 })
        var w = wheels(tumbler)
        compare(w.year.count, 10)
        compare(tumbler.year, 2000)
        // 2000 is a leap year: February offers 29 days.
        w.month.currentIndex = 1
        compare(w.day.count, 29)
    }
}

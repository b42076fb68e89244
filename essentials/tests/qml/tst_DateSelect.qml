import QtQuick 2.15
import QtTest 1.15
import Norvane.Components.Controls 1.2 as QZControls

TestCase {
    id: testCase
    name: "DateSelect"
    width: 500
    height: 600
    visible: true
    when: windowShown

    Component {
        id: selectComponent
        QZControls.DateSelect {
            width: 350
            height: 500
        }
    }

    function createSelect() {
        var select = createTemporaryObject(selectComponent, testCase)
        verify(select)
        return select
    }

    function grid(select) {
        return findChild(select, "gridStack").mg
    }

    function input(select) {
        return findChild(select, "dateInput")
    }

    function longText(y, m, d) {
        return new Date(y, m, d).toLocaleDateString(Qt.locale("en_GB"), Locale.LongFormat)
    }

    function test_start() {
        var select = createSelect()
        verify(isNaN(select.selectedDate.getTime()))
        compare(select.dateFormat, "yyyy-MM-dd")
        compare(select.dateFormatShort, "yyyy-M-d")
        compare(select.locale.name, "en_GB")
        compare(input(select).text, "")
        compare(input(select).placeholderText, "yyyy-MM-dd")
        compare(grid(select).month, new Date().getMonth())
    }

    function test_typed_data() {
        return [
            { tag: "long format", text: "2018-08-23", valid: true, y: 2018, m: 7, d: 23 },
            { tag: "short format", text: "2018-8-3", valid: true, y: 2018, m: 7, d: 3 },
            { tag: "leap day", text: "2020-02-29", valid: true, y: 2020, m: 1, d: 29 },
            { tag: "no leap day", text: "2019-02-29", valid: false },
            { tag: "day 31 of a 30-day month", text: "2019-04-31", valid: false },
            { tag: "month 13", text: "2019-13-01", valid: false },
            { tag: "words", text: "soon", valid: false }
        ]
    }

    function test_typed(data) {
        var select = createSelect()
        var field = input(select)
        field.text = data.text
        var today = new Date()
        if (data.valid) {
            compare(select.selectedDate.getFullYear(), data.y)
            compare(select.selectedDate.getMonth(), data.m)
            compare(select.selectedDate.getDate(), data.d)
            compare(field.text, longText(data.y, data.m, data.d))
            compare(grid(select).year, data.y)
            compare(grid(select).month, data.m)
        } else {
            verify(isNaN(select.selectedDate.getDate()))
            compare(field.text, data.text)
            compare(grid(select).year, today.getFullYear())
            compare(grid(select).month, today.getMonth())
        }
    }

    // A date given at creation, typed over key by key: each unfinished text stays as
    // typed (it is no date yet) until the whole date reads, which then shows in the
    // long format.
    function test_typedOverKeyByKey() {
        var select = createTemporaryObject(selectComponent, testCase, { selectedDate: new Date(2018, 7, 23) })
        verify(select)
        var field = input(select)
        compare(field.text, longText(2018, 7, 23))
        field.forceActiveFocus()
        field.selectAll()
        var typed = "2019-4-3"
        for (var i = 0; i < typed.length; ++i) {
            keyClick(typed.charAt(i))
            if (i < typed.length - 1) {
                compare(field.text, typed.substring(0, i + 1))
                verify(isNaN(select.selectedDate.getDate()))
            }
        }
        compare(select.selectedDate.getFullYear(), 2019)
        compare(select.selectedDate.getMonth(), 3)
        compare(select.selectedDate.getDate(), 3)
        compare(field.text, longText(2019, 3, 3))
    }

    function test_clickAndMark() {
        var select = createSelect()
        select.selectedDate = new Date(2018, 7, 23)
        compare(input(select).text, longText(2018, 7, 23))
        var g = grid(select)
        compare(g.month, 7)
        waitForRendering(g)
        // August 2018 starts on a Wednesday: two days of July lead the first row.
        var cell23 = g.contentItem.children[2 + 22]
        compare(cell23.contentItem.text, "23")
        compare(String(cell23.contentItem.color), "#ff0000")
        compare(String(g.contentItem.children[2 + 21].contentItem.color), "#000000")
        mouseClick(g.contentItem.children[2 + 4])
        compare(select.selectedDate.getDate(), 5)
        compare(input(select).text, longText(2018, 7, 5))
    }

    function test_reset() {
        var select = createSelect()
        input(select).text = "2018-08-23"
        mouseClick(findChild(input(select), "clearButton"))
        compare(input(select).text, "")
        compare(select.selectedDate.getFullYear(), -2)
        compare(grid(select).month, new Date().getMonth())
        compare(grid(select).year, new Date().getFullYear())
    }

    function test_monthList() {
        var select = createSelect()
        select.selectedDate = new Date(2018, 7, 23)
        var stack = findChild(select, "gridStack")
        mouseClick(findChild(select, "titleButton"))
        tryCompare(stack, "busy", false)
        compare(stack.depth, 2)
        var march = findChild(stack.currentItem, "month_2")
        verify(march)
        compare(String(findChild(stack.currentItem, "month_7").contentItem.color), "#ff0000")
        mouseClick(march)
        compare(grid(select).month, 2)
        compare(stack.depth, 2)
        compare(String(march.contentItem.color), "#ff0000")
        mouseClick(findChild(stack.currentItem, "backButton"))
        tryCompare(stack, "busy", false)
        compare(stack.depth, 1)
        compare(input(select).text, longText(2018, 7, 23))
    }
}

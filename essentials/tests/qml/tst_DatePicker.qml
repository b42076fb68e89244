import QtQuick 2.15
import QtTest 1.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Universal 2.15
import Norvane.Components.Controls 1.2 as QZControls

TestCase {
    id: testCase
    name: "DatePicker"
    width: 500
    height: 500
    visible: true
    when: windowShown

    Component {
        id: pickerComponent
        QZControls.DatePicker {
            width: 400
            height: 400
            locale: Qt.locale("en_GB")
        }
    }

    Component {
        id: spyComponent
        SignalSpy { signalName: "dateSelected" }
    }

    function createPicker() {
        var picker = createTemporaryObject(pickerComponent, testCase)
        verify(picker)
        return picker
    }

    // The day cell of the grid showing `date`: cells are laid out in six rows of seven.
    function dayCell(picker, date) {
        var grid = findChild(picker, "monthGrid")
        var index = -1
        var first = new Date(grid.year, grid.month, 1)
        // Position of the 1st in the first row, weeks starting on the locale's first day.
        var offset = (first.getDay() - grid.locale.firstDayOfWeek + 7) % 7
        index = offset + date.getDate() - 1
        if (date.getMonth() !== grid.month) {
            // A day of the previous month in the first row.
            var last = new Date(grid.year, grid.month, 0).getDate()
            index = offset - (last - date.getDate()) - 1
        }
        return grid.contentItem.children[index]
    }

    function test_start() {
        var picker = createPicker()
        var grid = findChild(picker, "monthGrid")
        var today = new Date()
        compare(grid.month, today.getMonth())
        compare(grid.year, today.getFullYear())
        compare(findChild(picker, "calendarSwipe").currentIndex, 0)
        // Weeks start on Monday in en_GB.
        compare(grid.locale.firstDayOfWeek, Locale.Monday)
        var years = findChild(picker, "yearGrid")
        compare(years.count, 200)
        compare(years.model.get(0).year, "1900")
        compare(years.model.get(199).year, "2099")
        compare(years.currentIndex, today.getFullYear() - 1900)
    }

    Component {
        id: unsizedPickerComponent
        QZControls.DatePicker {}
    }

    // An owner that gives no size gets a usable picker; a size taken from the
    // calendar rows used to send the layout into a loop that froze the window.
    function test_unsizedPickerSettles() {
        var picker = createTemporaryObject(unsizedPickerComponent, testCase)
        verify(picker)
        waitForRendering(picker)
        compare(picker.width, 400)
        compare(picker.height, 400)
        var grid = findChild(picker, "monthGrid")
        verify(grid.width > 0 && grid.height > 0)
        // Settled: later frames leave the grid where it is (a layout loop would
        // change it from frame to frame within this time).
        var height = grid.height
        wait(100)
        compare(grid.height, height)
    }

    function test_pickDay_data() {
        return [
            { tag: "leap day", year: 2020, month: 1, day: 29 },
            { tag: "first of month", year: 2019, month: 8, day: 1 },
            { tag: "last of month", year: 2019, month: 11, day: 31 },
            { tag: "day of the previous month", year: 2020, month: 1, day: 29, shownMonth: 2 }
        ]
    }

    function test_pickDay(data) {
        var picker = createPicker()
        var grid = findChild(picker, "monthGrid")
        grid.year = data.year
        grid.month = data.shownMonth !== undefined ? data.shownMonth : data.month
        waitForRendering(grid)
        var spy = createTemporaryObject(spyComponent, testCase, { target: picker })
        var cell = dayCell(picker, new Date(data.year, data.month, data.day))
        verify(cell)
        // Cells of a neighbouring month are invisible but still take clicks.
        compare(cell.opacity, data.shownMonth !== undefined ? 0 : 1)
        mouseClick(cell)
        mouseClick(cell)
        compare(spy.count, 2)
        var picked = spy.signalArguments[0][0]
        compare(picked.getFullYear(), data.year)
        compare(picked.getMonth(), data.month)
        compare(picked.getDate(), data.day)
        compare(picker.selectedDate.getDate(), data.day)
        // Picking never moves the month shown.
        compare(grid.month, data.shownMonth !== undefined ? data.shownMonth : data.month)
    }

    function settle(swipe) {
        tryCompare(swipe.contentItem, "contentX", swipe.currentIndex * swipe.width)
    }

    Component {
        id: darkPickerComponent
        QZControls.DatePicker {
            width: 400
            height: 400
            Universal.theme: Universal.Dark
        }
    }

    function test_theme_data() {
        return [
            { tag: "light", component: pickerComponent, color: "#000000" },
            { tag: "dark", component: darkPickerComponent, color: "#ffffff" }
        ]
    }

    function test_theme(data) {
        var picker = createTemporaryObject(data.component, testCase)
        var grid = findChild(picker, "monthGrid")
        grid.year = 2000
        grid.month = 0
        waitForRendering(grid)
        // 1 January 2000 is never today: drawn in the theme's plain colour.
        var cell = dayCell(picker, new Date(2000, 0, 1))
        compare(cell.contentItem.text, "1")
        compare(String(cell.contentItem.color), data.color)
    }

    function test_navigation() {
        var picker = createPicker()
        var swipe = findChild(picker, "calendarSwipe")
        var grid = findChild(picker, "monthGrid")
        mouseClick(findChild(picker, "dayHeader"))
        compare(swipe.currentIndex, 1)
        settle(swipe)
        mouseClick(findChild(picker, "monthHeader"))
        compare(swipe.currentIndex, 2)
        settle(swipe)

        // Choosing a year returns to the month page, choosing a month to the day page.
        var years = findChild(picker, "yearGrid")
        var startIndex = years.currentIndex
        years.positionViewAtIndex(2000 - 1900, GridView.Beginning)
        var yearItem = years.itemAtIndex(2000 - 1900)
        verify(yearItem)
        mouseClick(yearItem)
        compare(grid.year, 2000)
        compare(swipe.currentIndex, 1)
        compare(years.currentIndex, startIndex)

        settle(swipe)
        var months = findChild(picker, "monthView")
        tryVerify(function() { return months.itemAtIndex(1) !== null })
        mouseClick(months.itemAtIndex(1))
        compare(grid.month, 1)
        compare(swipe.currentIndex, 0)
        compare(findChild(picker, "dayHeader").text, grid.title)
        settle(swipe)
        mouseClick(findChild(picker, "dayHeader"))
        settle(swipe)
        // The year page's header leads back to the month page.
        mouseClick(findChild(picker, "monthHeader"))
        settle(swipe)
        mouseClick(findChild(picker, "yearHeader"))
        compare(swipe.currentIndex, 1)
    }
}

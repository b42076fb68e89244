import QtQuick 2.15
import QtQuick.Controls 1.4 as Classic
import QtTest 1.15
import Norvane.Components.Definitions 1.0
import Norvane.Components.Controls 1.0 as Controls

Item {
    id: root
    width: 800
    height: 200

    // The row takes both from the document that holds it.
    ListModel {
        id: filterListModel
        ListElement { filterId: "date"; filterIcon: "Date_From.png"; filterText: "Date" }
        ListElement { filterId: "text"; filterIcon: "Search.png"; filterText: "Name" }
    }
    Classic.ExclusiveGroup { id: filterRowExclusiveGroup }

    Component {
        id: rowComponent
        Controls.ToolBarSearch { width: 800 }
    }

    TestCase {
        name: "ToolBarSearch"
        when: windowShown

        function createRow() {
            filterRowExclusiveGroup.current = null
            var row = createTemporaryObject(rowComponent, root)
            verify(row)
            return row
        }

        function test_layout() {
            var row = createRow()
            var date = findChild(row, "filterButton_date")
            var text = findChild(row, "filterButton_text")
            var bar = findChild(row, "filterBarButton")
            verify(date && text && bar)
            compare(date.x, 0)
            compare(text.x, date.width)
            compare(bar.x + bar.width, row.width)
            compare(date.tooltip, "Date")
            compare(String(date.iconSource), "qrc:///Icons/Date_From.png")
            verify(bar.checked)
            verify(Qt.colorEqual(row.filterBarButtonColor, Color.IconLight))
            verify(Qt.colorEqual(date.checkedColor, Color.AlternateMenuBar))
        }

        function test_clickNamesFilterAndPosition_data() {
            return [ { tag: "first", filter: "date" }, { tag: "second", filter: "text" } ]
        }

        function test_clickNamesFilterAndPosition(data) {
            var row = createRow()
            var button = findChild(row, "filterButton_" + data.filter)
            mouseClick(button)
            compare(row.dialogId, data.filter)
            compare(row.dialogPosition, button.x)
            verify(button.checked)
        }

        function test_openDialogDisablesRow() {
            var row = createRow()
            var date = findChild(row, "filterButton_date")
            var text = findChild(row, "filterButton_text")
            var bar = findChild(row, "filterBarButton")
            mouseClick(text)
            verify(!date.enabled && !text.enabled && !bar.enabled)
            mouseClick(date)
            mouseClick(bar)
            compare(row.dialogId, "text")
            verify(bar.checked)
            verify(!date.checked)

            // The holder clears the record when the dialog closes; the position stays.
            row.dialogId = ""
            verify(date.enabled && text.enabled && bar.enabled)
            compare(row.dialogPosition, text.x)
            verify(text.checked)
            mouseClick(text)
            verify(text.checked)
            compare(row.dialogId, "text")
        }

        function test_dialogIdFromOutside() {
            var row = createRow()
            row.dialogId = "date"
            verify(!findChild(row, "filterButton_date").enabled)
            verify(!findChild(row, "filterButton_date").checked)
            verify(!findChild(row, "filterBarButton").enabled)
        }

        function test_filterBarToggle() {
            var row = createRow()
            mouseClick(findChild(row, "filterBarButton"))
            verify(!row.filterBarButtonChecked)
            compare(row.dialogId, "")
        }

        function test_emptyModel() {
            var row = createTemporaryObject(rowComponent, root)
            var repeater = findChild(row, "filterRepeater")
            compare(repeater.count, 2)
            repeater.model = 0
            compare(repeater.count, 0)
            var bar = findChild(row, "filterBarButton")
            compare(bar.x + bar.width, row.width)
        }
    }
}

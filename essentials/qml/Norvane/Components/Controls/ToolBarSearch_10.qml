import QtQuick 2.12
import QtQuick.Layouts 1.12
import Norvane.Components.Definitions 1.0
import Norvane.Components.Controls 1.0 as Controls

// Filter row of a tool bar: one button per filter of `filterListModel`, free
// space, and the filter-bar toggle at the right end. A click records which
// filter's dialog is to open (`dialogId`) and where its button stands
// (`dialogPosition`); the holder opens the dialog and clears `dialogId` when it
// closes. The holder declares `filterListModel` and `filterRowExclusiveGroup`.
RowLayout {
    id: filterRow

    property string dialogId: ""
    property int dialogPosition: 0
    property alias filterBarButtonChecked: filterBarButton.checked
    property alias filterBarButtonColor: filterBarButton.checkedColor

    QtObject {
        id: priv

        // A model entry names its icon by the file name of a shared icon
        // ("Filter.png") or by a full URL.
        function filterIconUrl(name) {
            if (!name)
                return ""
            var text = String(name)
            return text.indexOf(":") >= 0 ? text : "qrc:///Icons/" + text
        }
    }

    spacing: 0

    Repeater {
        objectName: "filterRepeater"
        model: typeof filterListModel !== "undefined" ? filterListModel : null
        delegate: dialogIdButton
    }

    Item {
        objectName: "filler"
        Layout.fillWidth: true
        Layout.preferredHeight: Size.ToolBar
    }

    Controls.IconButton {
        id: filterBarButton
        objectName: "filterBarButton"

        checkable: true
        checked: true
        iconSource: Path.icon("Filled_Filter")
        invertedIconColor: true
        checkedColor: Color.IconLight
        enabled: filterRow.dialogId === ""
    }

    Component {
        id: dialogIdButton

        Controls.IconButton {
            objectName: "filterButton_" + filterId
            text: filterText
            tooltip: filterText
            iconSource: priv.filterIconUrl(filterIcon)
            invertedIconColor: true
            checkedColor: Color.AlternateMenuBar
            exclusiveGroup: typeof filterRowExclusiveGroup !== "undefined" ? filterRowExclusiveGroup : null
            enabled: filterRow.dialogId === ""

            onClicked: {
                checked = filterRow.dialogId !== filterId
                if (checked)
                    filterRow.dialogPosition = x
                filterRow.dialogId = checked ? filterId : ""
            }
        }
    }
}

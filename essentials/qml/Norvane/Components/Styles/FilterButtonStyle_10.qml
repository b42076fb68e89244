import QtQuick 2.12
import QtQuick.Controls.Styles 1.4 as Classic
import QtGraphicalEffects 1.0
import Norvane.Components.Definitions 1.0

// Filter button: icon, elided text and, while a filter is active, a clear mark.
Classic.ButtonStyle {
    id: filterButtonStyle

    property bool isFilterActive: false
    property color defaultColor: Color.Background
    property color checkedColor: Color.MenuBar
    property bool checked: (Common.hoverEnabled === true && control.hovered) || control.checked
    readonly property int margin: Size.Spacing

    label: Item {
        objectName: "filterButtonLabel"

        Item {
            id: iconItem
            objectName: "iconItem"
            width: height
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.bottom: parent.bottom

            Image {
                id: filterIcon
                source: control.iconSource
                mipmap: true
                fillMode: Image.PreserveAspectFit
                anchors.fill: parent
                anchors.margins: 1
            }
            ColorOverlay {
                anchors.fill: filterIcon
                source: filterIcon
                color: Color.IconLight
                visible: filterButtonStyle.checked
            }
        }

        Text {
            objectName: "filterText"
            text: control.text
            font.pixelSize: 13
            elide: Text.ElideRight
            color: filterButtonStyle.checked ? filterButtonStyle.defaultColor : filterButtonStyle.checkedColor
            anchors.left: iconItem.right
            anchors.leftMargin: filterButtonStyle.margin
            anchors.right: filterButtonStyle.isFilterActive ? iconOk.left : parent.right
            anchors.verticalCenter: parent.verticalCenter
        }

        Item {
            id: iconOk
            objectName: "iconOk"
            visible: filterButtonStyle.isFilterActive
            width: height
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: parent.bottom

            Image {
                id: clearIcon
                source: Path.icon("Delete")
                fillMode: Image.PreserveAspectFit
                anchors.fill: parent
                anchors.margins: 1
            }
            ColorOverlay {
                anchors.fill: clearIcon
                source: clearIcon
                color: Color.IconLight
                visible: filterButtonStyle.checked
            }
        }
    }

    background: Rectangle {
        objectName: "filterButtonBackground"
        implicitWidth: control.width
        implicitHeight: control.height
        border.width: 1
        color: filterButtonStyle.checked ? filterButtonStyle.checkedColor : filterButtonStyle.defaultColor

        Behavior on color { PropertyAnimation {} }
    }
}

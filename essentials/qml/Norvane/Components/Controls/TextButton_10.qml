import QtQuick 2.12
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4
import Norvane.Components.Definitions 1.0

// Classic text button whose two colours swap between background and text
// while it is hovered (where hovering is enabled) or checked.
Button {
    id: button

    property color defaultColor: "transparent"
    property color checkedColor: "transparent"

    style: ButtonStyle {
        id: btnStyle_

        property bool hovered_: (Common.hoverEnabled === true && control.hovered) || control.checked

        background: Item {
            objectName: "background"
            Rectangle {
                objectName: "backgroundRect"
                anchors.fill: parent
                anchors.topMargin: Size.Spacing
                border.width: 0
                color: btnStyle_.hovered_ ? control.checkedColor : control.defaultColor
                Behavior on color { PropertyAnimation {} }
            }
        }

        label: Item {
            clip: true
            Text {
                objectName: "labelText"
                anchors.fill: parent
                anchors.topMargin: Size.Spacing
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                font.pixelSize: 16
                text: control.text
                color: btnStyle_.hovered_ ? control.defaultColor : control.checkedColor
                Behavior on color { PropertyAnimation {} }
            }
        }
    }
}

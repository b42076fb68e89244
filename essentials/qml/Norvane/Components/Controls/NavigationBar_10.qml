import QtQuick 2.12
import QtQuick.Controls 2.12
import Norvane.Components.Definitions 1.0
import Norvane.Components.Controls 1.2 as Controls

// Title bar of a sub-page: back button at the left, title in the middle and a
// thin black line along the bottom. The bar only reports `back()`.
Rectangle {
    id: control

    property string text: ""
    property int pixelSize: Size.ItemHeaderSize
    property real buttonScale: 1.0

    signal back()

    height: 60
    width: parent ? parent.width : 0
    color: Color.Background

    Item {
        id: row
        anchors.fill: parent

        Controls.IconButton {
            id: backButton
            objectName: "backButton"

            anchors.left: parent.left
            anchors.leftMargin: 20
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            text: qsTranslate("Tavora", "Back")
            iconSource: Path.icon("Collapse_Arrow")
            iconRotation: -90
            scale: control.buttonScale
            onClicked: control.back()
        }

        Label {
            id: navigationLabel
            objectName: "navigationLabel"

            anchors.centerIn: parent
            text: control.text
            font.pixelSize: control.pixelSize
        }
    }

    Rectangle {
        objectName: "bottomLine"
        height: 1
        color: "black"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: 4
        anchors.rightMargin: 4
    }
}

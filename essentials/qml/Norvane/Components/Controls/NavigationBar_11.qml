import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Controls.Universal 2.12
import Norvane.Components.Definitions 1.0
import Norvane.Components.Controls 1.2 as Controls

// Title bar of a sub-page: back button at the left, title in the middle and a
// thin line along the bottom. The bar only reports `back()`; the page decides
// what going back means.
Rectangle {
    id: control

    property string text: ""
    property int pixelSize: Size.ItemHeaderSize
    property real buttonScale: 0.75
    property var overlayColor: control.Universal.accent
    property bool applyOverlay: false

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
            overlayColor: control.overlayColor
            applyOverlay: control.applyOverlay
            scale: control.buttonScale
            onClicked: control.back()

            Rectangle {
                objectName: "separator"
                width: 1
                color: Color.Border
                anchors.right: parent.right
                anchors.rightMargin: -10
                anchors.top: parent.top
                anchors.topMargin: 4
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 4
            }
        }

        Label {
            id: navigationLabel
            objectName: "navigationLabel"

            anchors.centerIn: parent
            text: control.text
            font.pixelSize: control.pixelSize
            color: control.applyOverlay ? control.overlayColor : "black"
        }
    }

    Rectangle {
        objectName: "bottomLine"
        height: 2
        color: Color.Border
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: 4
        anchors.rightMargin: 4
    }
}

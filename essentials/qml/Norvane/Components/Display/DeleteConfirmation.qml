import QtQuick 2.15
import QtQuick.Controls 2.15
import Norvane.Components.Definitions 1.0
import Norvane.Components.Controls 1.2 as Controls

// Asks whether to delete; the screen that shows it acts on the answer.
Rectangle {
    id: rootRect
    objectName: "rootRect"

    signal accepted()
    signal rejected()

    width: 500
    height: 400

    Pane {
        anchors.fill: parent
        background: Rectangle {
            color: Color.AlternateMenuBar
        }

        Label {
            anchors.centerIn: parent
            text: qsTr("deleteConfirmation")
        }

        Item {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 60

            Controls.IconButton {
                objectName: "cancelButton"
                anchors.left: parent.left
                height: parent.height
                text: qsTr("Cancel")
                iconSource: Path.icon("Cancel")
                onClicked: rootRect.rejected()
            }
            Controls.IconButton {
                objectName: "okButton"
                anchors.right: parent.right
                height: parent.height
                text: qsTr("Ok")
                iconSource: Path.icon("Ok")
                onClicked: rootRect.accepted()
            }
        }
    }
}

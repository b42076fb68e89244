import QtQuick 2.15
import QtQuick.Controls 2.15
import Norvane.Components.Definitions 1.0

// A fixed-size "please wait" panel, loaded by its resource URL.
Rectangle {
    id: rootRect
    objectName: "rootRect"

    width: 500
    height: 400

    Pane {
        anchors.fill: parent
        background: Rectangle {
            color: Color.AlternateMenuBar
        }

        Label {
            anchors.centerIn: parent
            text: qsTr("PleaseWait")
        }
    }
}

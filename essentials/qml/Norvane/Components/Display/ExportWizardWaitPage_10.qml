import QtQuick 2.15
import QtQuick.Controls 2.15
import Norvane.Components.Definitions 1.0 as QZVDefinitions
import Norvane.Components.Controls 1.2 as QZVControls

// Shown while the export wizard reports its target; it has no controls.
QZVControls.Page {
    id: waitPage
    objectName: "waitPage"

    property var backgroundColor: QZVDefinitions.Color.Background
    property var textColor: "black"
    property var text: qsTranslate("Tavora", "PleaseWait")

    background: Rectangle {
        color: waitPage.backgroundColor
    }

    BusyIndicator {
        running: true
        width: 150
        height: 150
        anchors.centerIn: parent

        Label {
            id: waitInformation
            objectName: "waitInformation"
            anchors.centerIn: parent
            text: waitPage.text
            color: waitPage.textColor
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            background: Rectangle {
                x: -5
                y: -5
                width: waitInformation.width + 10
                height: waitInformation.height + 10
                color: QZVDefinitions.Color.Background
                border.width: 2
                border.color: QZVDefinitions.Color.Border
            }
        }
    }
}

import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import Norvane.Components.Definitions 1.0 as QZVDefintions

// Settings of the shared components: captions under icons, lengths in feet.
// Each switch writes the setting at once.
Page {
    id: settingsView
    objectName: "settingsView"

    background: Rectangle {
        color: QZVDefintions.Color.Background
    }

    GridLayout {
        columns: 2
        columnSpacing: 10
        anchors.top: parent.top
        anchors.left: parent.left

        Label {
            id: buttonLabel
            objectName: "buttonLabel"
            text: qsTranslate("Tavora", "ButtonText")
            elide: Text.ElideRight
            verticalAlignment: Text.AlignVCenter
            Layout.preferredWidth: 150
            Layout.preferredHeight: 35
        }
        Switch {
            id: expandedMenuButton
            objectName: "expandedMenuButton"
            Layout.preferredWidth: 200
            Layout.preferredHeight: 35
            text: checked ? qsTranslate("Tavora", "Enabled") : qsTranslate("Tavora", "Disabled")
            checked: qzvSettings.showButtonText
            onCheckedChanged: qzvSettings.showButtonText = checked
        }

        Label {
            id: lengthLabel
            objectName: "lengthLabel"
            text: qsTranslate("Tavora", "LengthInFeet")
            elide: Text.ElideRight
            verticalAlignment: Text.AlignVCenter
            Layout.preferredWidth: 150
            Layout.preferredHeight: 35
        }
        Switch {
            id: feetButton
            objectName: "feetButton"
            Layout.preferredWidth: 200
            Layout.preferredHeight: 35
            text: checked ? qsTranslate("Tavora", "Enabled") : qsTranslate("Tavora", "Disabled")
            checked: qzvSettings.feet
            onCheckedChanged: qzvSettings.feet = checked
        }
    }
}

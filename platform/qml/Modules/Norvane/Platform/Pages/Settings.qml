import QtQuick 2.7
import QtQuick.Controls 2.2
import Norvane.Components.Definitions 1.0 as QZDefinitions

// The settings page: shows the settings page of the device last chosen, if any.
Page {
    id: settings
    objectName: "settingsPage"

    property string settingsPage: ""

    background: Rectangle {
        color: QZDefinitions.Color.Background
    }

    header: Rectangle {
        height: QZDefinitions.Size.ToolBar
        color: QZDefinitions.Color.DarkGray
        Label {
            anchors.centerIn: parent
            color: QZDefinitions.Color.IconLight
            font.pixelSize: QZDefinitions.Size.ModTextSize
            text: qsTranslate("Tavora", "Settings")
        }
    }

    Loader {
        id: deviceSettings
        objectName: "deviceSettings"
        anchors.fill: parent
        source: settings.settingsPage
    }
}

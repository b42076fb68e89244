import QtQuick 2.7
import QtQuick.Controls 2.2
import Norvane.Components.Definitions 1.0 as QZDefinitions
import Norvane.Components.Controls 1.3 as QZControls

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

        // The sections of the page: the device's own settings and the report templates.
        Row {
            anchors.left: parent.left
            anchors.leftMargin: 10
            anchors.top: parent.top
            anchors.bottom: parent.bottom

            QZControls.IconButton {
                id: deviceSectionButton
                objectName: "deviceSectionButton"
                height: parent.height
                scale: 0.75
                applyOverlay: true
                overlayColor: QZDefinitions.Color.IconLight
                visible: settings.settingsPage !== ""
                iconSource: "qrc:/Icons/Settings.png"
                text: qsTranslate("Tavora", "Settings")
                showText: false
                checkedColor: QZDefinitions.Color.MainMenuButton
                checked: settings.section === 0
                onClicked: settings.section = 0
            }
            QZControls.IconButton {
                id: templatesButton
                objectName: "templatesButton"
                height: parent.height
                scale: 0.75
                applyOverlay: true
                overlayColor: QZDefinitions.Color.IconLight
                iconSource: QZDefinitions.Path.icon("Formular")
                text: qsTranslate("Platform", "Templates")
                showText: false
                checkedColor: QZDefinitions.Color.MainMenuButton
                checked: settings.section === 1
                onClicked: settings.section = 1
            }
        }
    }

    // 0: the device's settings page, 1: the report templates.
    property int section: 0

    Loader {
        id: deviceSettings
        objectName: "deviceSettings"
        anchors.fill: parent
        source: settings.settingsPage
        visible: settings.section === 0
    }

    // The report-layout pages: the template list, and the form editor pages
    // pushed on top of it (they find this stack by its id).
    StackView {
        id: layoutStackView
        objectName: "layoutStackView"
        anchors.fill: parent
        visible: settings.section === 1
        clip: true
        initialItem: LayoutTemplatesPage {}
    }
}

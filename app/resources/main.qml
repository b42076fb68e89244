import QtQuick 2.7
import QtQuick.Controls 2.2
import QtQuick.Layouts 1.3
import Norvane.Components.Definitions 1.0 as QZDefinitions
import Norvane.Components.Controls 1.2 as QZControls
import Norvane.Platform.Controls 1.0 as PlatformControls
import Norvane.Platform.Pages 1.0 as PlatformPages
import "qrc:/main" as Guidebay
import "qrc:/helpstructure/" as HelpStructure
import "qrc:/js/ThemeGuidebay.js" as ThemeGuidebay
import QtQuick.Dialogs 1.2

// The program's window: the main menu on the left, and to its right the device
// workflow area, the about page, the help page or the settings page.
ApplicationWindow {
    id: applicationWindow
    objectName: "applicationWindow"

    property var lastFolder: dummyDialog.shortcuts.desktop

    signal closePopups()
    signal workflowSelected()

    width: 1400
    height: 900
    visible: true
    title: qsTranslate("Tavora", "Paperline")

    // Never opened: it only knows where the user's desktop folder is.
    FileDialog {
        id: dummyDialog
    }

    QZDefinitions.TavoraSettings {
        id: qzvSettings
    }

    PlatformControls.MainMenu {
        id: mainMenu

        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.left: parent.left

        PlatformControls.MenuButton {
            id: workspaceButton
            objectName: "workspaceButton"

            scale: 0.75
            applyOverlay: true
            overlayColor: QZDefinitions.Color.IconLight
            height: QZDefinitions.Size.ToolBar
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.topMargin: QZDefinitions.Size.ToolBar
            text: qsTranslate("Tavora", "Workflow")
            iconSource: stack.icon
            highlight: stackLayout.currentIndex === 0
            onClicked: {
                stackLayout.currentIndex = 0
                applicationWindow.workflowSelected()
            }
        }

        PlatformControls.MenuButton {
            id: aboutButton
            objectName: "aboutButton"

            scale: 0.75
            applyOverlay: true
            overlayColor: QZDefinitions.Color.IconLight
            height: QZDefinitions.Size.ToolBar
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.bottomMargin: QZDefinitions.Size.ToolBar + QZDefinitions.Size.ToolBar
            text: qsTranslate("Tavora", "About")
            iconSource: "qrc:/Icons/Info.png"
            highlight: stackLayout.currentIndex === 1
            onClicked: stackLayout.currentIndex = 1
        }

        PlatformControls.MenuButton {
            id: settingsButton
            objectName: "settingsButton"

            scale: 0.75
            applyOverlay: true
            overlayColor: QZDefinitions.Color.IconLight
            height: QZDefinitions.Size.ToolBar
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: aboutButton.top
            text: qsTranslate("Tavora", "Settings")
            iconSource: "qrc:/Icons/Settings.png"
            highlight: stackLayout.currentIndex === 3
            onClicked: stackLayout.currentIndex = 3
        }
    }

    StackLayout {
        id: stackLayout
        objectName: "stackLayout"

        currentIndex: 0
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.right: parent.right
        anchors.left: mainMenu.right

        StackView {
            id: stack
            objectName: "stack"

            property var icon: "qrc:/Icons/Galery.png"
            property string settingsPage: ""

            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            initialItem: selectDevice

            Connections {
                target: stack.currentItem
                ignoreUnknownSignals: true

                function onBack() {
                    stack.pop()
                    aboutStack.pop()
                    stack.icon = "qrc:/Icons/Galery.png"
                }
            }

            Component {
                id: selectDevice

                PlatformPages.SelectDevice {
                    id: selectPage
                    objectName: "selectPage"

                    property var workFlow
                    property string aboutPage: ""
                    property string settingsPage: ""

                    onDeviceSelected: {
                        indicator.running = true
                        selectPage.workFlow = workflow
                        selectPage.aboutPage = about
                        selectPage.settingsPage = settings
                        pluginTimer.start()
                    }

                    Timer {
                        id: pluginTimer

                        interval: 100
                        repeat: false
                        running: false
                        onTriggered: {
                            // The shade goes even when a step fails, so that a broken
                            // device answer cannot leave the window dimmed for good.
                            try {
                                loader.source = selectPage.workFlow
                                stack.icon = selectPage.icon
                                stack.settingsPage = selectPage.settingsPage
                                aboutStack.push(selectPage.aboutPage)
                                stack.push("qrc:/Modules/Norvane/Platform/Pages/WorkflowPage_10.qml", {
                                               "icon": selectPage.icon,
                                               "model": loader.item,
                                               "pluginName": selectPage.pluginName
                                           })
                            } finally {
                                indicator.running = false
                            }
                        }
                    }
                }
            }
        }

        Page {
            id: about
            objectName: "about"

            Layout.fillWidth: true
            Layout.fillHeight: true

            StackView {
                id: aboutStack
                objectName: "aboutStack"

                anchors.fill: parent
                initialItem: defaultAbout
            }

            Component {
                id: defaultAbout

                Page {
                    objectName: "defaultAbout"

                    header: Rectangle {
                        height: QZDefinitions.Size.ToolBar
                        color: QZDefinitions.Color.DarkGray
                    }
                    footer: Rectangle {
                        height: QZDefinitions.Size.ToolBar
                        color: QZDefinitions.Color.DarkGray
                    }
                    background: Rectangle {
                        anchors.fill: parent
                        color: QZDefinitions.Color.Background
                    }

                    Label {
                        anchors.centerIn: parent
                        font.pixelSize: 46
                        text: "Quenlo Paperline 1.0"
                    }
                }
            }
        }

        Page {
            Layout.fillWidth: true
            Layout.fillHeight: true

            header: Rectangle {
                height: QZDefinitions.Size.ToolBar
                color: QZDefinitions.Color.DarkGray
            }
            footer: Rectangle {
                height: QZDefinitions.Size.ToolBar
                color: QZDefinitions.Color.DarkGray
            }

            Guidebay.GuidebayMain {
                id: help
                objectName: "help"

                anchors.fill: parent
                languageHelpInit: ThemeGuidebay.initHelpLanguage
                languageCableInit: ThemeGuidebay.initCableLanguage
                structure: HelpStructure.HelpStructureCable {}
            }
        }

        PlatformPages.Settings {
            id: settings
            objectName: "settings"

            Layout.fillWidth: true
            Layout.fillHeight: true
            settingsPage: stack.settingsPage
        }
    }

    Loader {
        id: loader
        objectName: "loader"
    }

    Rectangle {
        id: dimmer
        objectName: "dimmer"

        anchors.fill: parent
        color: QZDefinitions.Color.IconDark
        opacity: 0.25
        visible: indicator.running
        // The editor writes `visible` around its popups, which ends the binding
        // above: follow the indicator in a way those writes leave standing, and
        // keep the shade while it runs.
        onVisibleChanged: {
            if (!visible && indicator.running)
                visible = true
        }

        Connections {
            target: indicator
            function onRunningChanged() {
                dimmer.visible = indicator.running
            }
        }
    }

    BusyIndicator {
        id: indicator
        objectName: "indicator"

        width: 100
        height: 100
        anchors.centerIn: parent
        running: false
    }
}

import QtQuick 2.9
import QtQuick.Controls 2.2
import QtQuick.Controls.Universal 2.2
import QtQuick.Layouts 1.3
import QtGraphicalEffects 1.0
import Norvane.Components.Definitions 1.0 as QZDefinitions
import Norvane.Components.Controls 1.2 as QZControls
import "qrc:/Modules/Norvane/Components/DialogBar" as QZDialogBar

// Names the report form before it is saved. The name lives in the host's
// LayoutSettingsModel; the buttons only emit their signals, the owner decides.
Popup {
    id: savePopup
    objectName: "savePopup"

    property bool isImportant: false
    property bool saveVisible: false
    property bool acceptVisible: true
    property bool cancelVisible: true
    property string headerText: ""
    property string centerText: ""
    property var overlayColor: Universal.accent
    property bool applyOverlay: false
    property bool highlight: false

    signal accepted()
    signal cancel()
    signal save()

    // Opened, the popup holds the keyboard: the name field takes the active
    // focus, so no key reaches the canvas (a selected text control) behind it.
    focus: true
    onOpened: layoutNameInput.forceActiveFocus()

    width: 400
    height: 400
    contentWidth: width
    contentHeight: height
    padding: 0
    y: 100
    x: parent ? parent.width / 2 - width / 2 : 0

    background: Rectangle {
        anchors.fill: parent
        color: QZDefinitions.Color.Background
    }

    Connections {
        target: typeof applicationWindow !== "undefined" ? applicationWindow : null
        ignoreUnknownSignals: true
        function onClosePopups() {
            savePopup.close()
        }
    }

    Page {
        anchors.fill: parent
        background: Rectangle { color: QZDefinitions.Color.Background }

        header: Rectangle {
            height: 50
            width: parent.width
            color: QZDefinitions.Color.DarkGray

            Image {
                id: errorLeft
                objectName: "errorLeft"
                width: 40
                height: 40
                anchors.left: parent.left
                anchors.leftMargin: 4
                anchors.verticalCenter: parent.verticalCenter
                source: "qrc:/Icons/Error.png"
                fillMode: Image.PreserveAspectFit
                visible: savePopup.isImportant
            }
            ColorOverlay {
                id: overlayLeft
                anchors.fill: errorLeft
                source: errorLeft
                color: savePopup.overlayColor
                rotation: errorLeft.rotation
                scale: errorLeft.scale
                visible: errorLeft.visible
            }

            Label {
                id: headerTextLabel
                objectName: "headerTextLabel"
                anchors.centerIn: parent
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                color: QZDefinitions.Color.IconLight
                font.pixelSize: QZDefinitions.Size.ItemHeaderSize
                text: savePopup.headerText
            }

            Image {
                id: errorRight
                objectName: "errorRight"
                width: 40
                height: 40
                anchors.right: parent.right
                anchors.rightMargin: 4
                anchors.verticalCenter: parent.verticalCenter
                source: "qrc:/Icons/Error.png"
                fillMode: Image.PreserveAspectFit
                visible: savePopup.isImportant
            }
            ColorOverlay {
                id: overlayRight
                anchors.fill: errorRight
                source: errorRight
                color: savePopup.overlayColor
                rotation: errorRight.rotation
                scale: errorRight.scale
                visible: errorRight.visible
            }
        }

        ColumnLayout {
            anchors.fill: parent
            anchors.margins: 10

            Label {
                objectName: "centerTextLabel"
                Layout.fillWidth: true
                Layout.preferredHeight: 75
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignBottom
                wrapMode: Text.Wrap
                font.pixelSize: QZDefinitions.Size.ItemHeaderSize
                text: savePopup.centerText
            }

            QZControls.LineInput {
                id: layoutNameInput
                objectName: "layoutNameInput"
                Layout.fillWidth: true
                Layout.preferredHeight: 35
                verticalAlignment: Text.AlignBottom
                placeholderText: qsTranslate("Quillmark", "LayoutName")
                text: typeof LayoutSettingsModel !== "undefined" && LayoutSettingsModel ? LayoutSettingsModel.name : ""
                bindingModel: typeof LayoutSettingsModel !== "undefined" ? LayoutSettingsModel : null
                bindingProperty: "name"
                focus: true
                // Enter saves when saving is offered (the owner decides through saveVisible).
                onAccepted: {
                    if (savePopup.saveVisible)
                        savePopup.save()
                }
            }

            Item { Layout.fillHeight: true }
        }

        footer: QZDialogBar.DialogBar {
            width: parent.width

            QZDialogBar.DialogBarButton {
                id: popCancelButton
                objectName: "popCancelButton"
                inset: 4
                scale: 1
                iconSource: "qrc:/Icons/Cancel.png"
                text: qsTranslate("Quillmark", "Cancel")
                visible: savePopup.cancelVisible
                onClicked: savePopup.cancel()
            }

            QZDialogBar.DialogBarButton {
                id: popSaveButton
                objectName: "popSaveButton"
                place: Qt.AlignHCenter
                inset: 4
                scale: 1
                iconSource: "qrc:/Icons/Save.png"
                text: qsTranslate("Quillmark", "Save")
                visible: savePopup.saveVisible
                onClicked: savePopup.save()
            }

            QZDialogBar.DialogBarButton {
                id: popOkButton
                objectName: "popOkButton"
                place: Qt.AlignRight
                inset: 4
                scale: 1
                iconSource: "qrc:/Icons/Ok.png"
                text: qsTranslate("Quillmark", "Ok")
                visible: savePopup.acceptVisible
                onClicked: savePopup.accepted()
            }
        }
    }
}

import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Controls.Universal 2.12
import QtQuick.Layouts 1.12
import QtGraphicalEffects 1.0
import Norvane.Components.Definitions 1.0
import Norvane.Components.Controls 1.2 as Controls

// Standard question box. Its buttons only report which one was pressed; the
// owner acts on the signal and closes the popup.
Popup {
    id: confirmPopup

    property string headerText: ""
    property string centerText: ""
    property bool isImportant: false
    property bool saveVisible: false
    property bool acceptVisible: true
    property bool cancelVisible: true
    property var overlayColor: confirmPopup.Universal.accent
    property bool applyOverlay: false
    property bool highlight: false

    signal accepted()
    signal cancel()
    signal save()

    width: 400
    height: 400
    contentWidth: width
    contentHeight: height
    // The page fills the whole popup: the title and button bands reach its edges.
    padding: 0
    x: parent ? parent.width / 2 - width / 2 : 0
    y: 100

    background: Rectangle {
        color: Color.Background
    }

    Connections {
        target: typeof applicationWindow !== "undefined" ? applicationWindow : null
        ignoreUnknownSignals: true
        function onClosePopups() { confirmPopup.close() }
    }

    Page {
        anchors.fill: parent

        header: Rectangle {
            height: 50
            width: parent ? parent.width : 0
            color: Color.DarkGray

            Image {
                id: errorLeft
                objectName: "errorLeft"
                width: 40
                height: 40
                fillMode: Image.PreserveAspectFit
                anchors.left: parent.left
                anchors.leftMargin: 4
                anchors.verticalCenter: parent.verticalCenter
                source: "qrc:/Icons/Error.png"
                visible: confirmPopup.isImportant
            }
            ColorOverlay {
                id: overlayLeft
                objectName: "overlayLeft"
                anchors.fill: errorLeft
                source: errorLeft
                color: confirmPopup.overlayColor
                visible: errorLeft.visible
                rotation: errorLeft.rotation
                scale: errorLeft.scale
            }

            Label {
                id: headerTextLabel
                objectName: "headerTextLabel"
                anchors.centerIn: parent
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: confirmPopup.headerText
                color: Color.IconLight
                font.pixelSize: Size.ItemHeaderSize
            }

            Image {
                id: errorRight
                objectName: "errorRight"
                width: 40
                height: 40
                fillMode: Image.PreserveAspectFit
                anchors.right: parent.right
                anchors.rightMargin: 4
                anchors.verticalCenter: parent.verticalCenter
                source: "qrc:/Icons/Error.png"
                visible: confirmPopup.isImportant
            }
            ColorOverlay {
                id: overlayRight
                objectName: "overlayRight"
                anchors.fill: errorRight
                source: errorRight
                color: confirmPopup.overlayColor
                visible: errorRight.visible
                rotation: errorRight.rotation
                scale: errorRight.scale
            }
        }

        background: Rectangle {
            color: Color.Background
        }

        ColumnLayout {
            anchors.fill: parent

            Label {
                objectName: "centerTextLabel"
                Layout.fillWidth: true
                Layout.preferredHeight: 75
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignBottom
                font.pixelSize: Size.ItemHeaderSize
                text: confirmPopup.centerText
            }
        }

        footer: Rectangle {
            height: 50
            width: parent ? parent.width : 0
            color: Color.DarkGray

            Controls.IconButton {
                id: popCancelButton
                objectName: "popCancelButton"
                anchors.left: parent.left
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                anchors.margins: 4
                width: height
                iconSource: "qrc:/Icons/Cancel.png"
                text: qsTranslate("Tavora", "Cancel")
                applyOverlay: true
                overlayColor: Color.IconLight
                visible: confirmPopup.cancelVisible
                onClicked: confirmPopup.cancel()
            }

            Controls.IconButton {
                id: popSaveButton
                objectName: "popSaveButton"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                anchors.margins: 4
                width: height
                iconSource: "qrc:/Icons/Save.png"
                text: qsTranslate("Tavora", "Save")
                applyOverlay: true
                overlayColor: Color.IconLight
                visible: confirmPopup.saveVisible
                onClicked: confirmPopup.save()
            }

            Controls.IconButton {
                id: popOkButton
                objectName: "popOkButton"
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                anchors.margins: 4
                width: height
                iconSource: "qrc:/Icons/Ok.png"
                text: qsTranslate("Tavora", "Ok")
                applyOverlay: true
                overlayColor: Color.IconLight
                visible: confirmPopup.acceptVisible
                onClicked: confirmPopup.accepted()
            }
        }
    }
}

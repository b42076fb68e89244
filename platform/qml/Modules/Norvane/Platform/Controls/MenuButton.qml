import QtQuick 2.7
import QtQuick.Controls 2.2
import QtQuick.Controls.Universal 2.2
import QtGraphicalEffects 1.0
import Norvane.Components.Definitions 1.0 as QZDefinitions

// A button of the main menu: its icon, optionally tinted, above its caption.
// `scale` sizes the icon within the button; the button itself keeps its size.
AbstractButton {
    id: control

    property url iconSource
    property color overlayColor: QZDefinitions.Color.IconLight
    property bool applyOverlay: false
    property real scale: 1.0
    property bool highlight: false
    readonly property bool showText: typeof qzvSettings !== "undefined" && qzvSettings !== null
                                     ? qzvSettings.showButtonText : true

    implicitWidth: 100
    implicitHeight: QZDefinitions.Size.ToolBar
    hoverEnabled: true
    focusPolicy: Qt.NoFocus

    background: Rectangle {
        objectName: "menuButtonBackground"
        color: control.highlight ? control.Universal.accent
                                 : (control.pressed ? QZDefinitions.Color.MainMenuSeparator : "transparent")
    }

    contentItem: Item {
        Image {
            id: icon
            objectName: "menuButtonIcon"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: parent.top
            anchors.topMargin: (parent.height - (label.visible ? label.height : 0) - height) / 2
            height: Math.max(0, (parent.height - (label.visible ? label.height : 0)) * control.scale)
            width: height
            sourceSize.width: width
            sourceSize.height: height
            fillMode: Image.PreserveAspectFit
            source: control.iconSource
            visible: !control.applyOverlay
        }
        ColorOverlay {
            anchors.fill: icon
            source: icon
            color: control.overlayColor
            visible: control.applyOverlay
        }
        Label {
            id: label
            objectName: "menuButtonLabel"
            anchors.bottom: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            font.pixelSize: 12
            color: control.applyOverlay ? control.overlayColor : QZDefinitions.Color.MainMenuButtonText
            text: control.text
            visible: control.showText && text.length > 0
        }
    }
}

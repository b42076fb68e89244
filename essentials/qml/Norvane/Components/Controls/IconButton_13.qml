import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Controls.Universal 2.12
import QtGraphicalEffects 1.0
import Norvane.Components.Definitions 1.0

// Square tool button with a tinted icon, an optional caption under it and a
// coloured background while checked.
ToolButton {
    id: button

    // Declared here so that only the icon scales, never the button itself.
    property real scale: 1
    property real iconRotation: 0
    property var iconSource: undefined
    property var overlayColor: button.Universal.accent
    property bool applyOverlay: false
    property bool highlight: false
    property var highlightColor: "black"
    property var checkedColor: Color.IconLight
    property bool showText: typeof qzvSettings !== "undefined" && qzvSettings !== null
                            && qzvSettings.showButtonText === true
    property int labelHeight: 15

    width: visible ? height : 0
    // The caption takes the button's whole width: the style's side padding
    // would cut short words such as "Cancel" on a square button.
    leftPadding: 0
    rightPadding: 0
    opacity: enabled ? 1 : 0.25
    font.pixelSize: 12

    ToolTip.visible: hovered
    ToolTip.text: text
    ToolTip.delay: 1000
    ToolTip.timeout: 5000

    // Enter and Return act like a click but never toggle a checkable button.
    Keys.onReturnPressed: button.clicked()
    Keys.onEnterPressed: button.clicked()

    background: Rectangle {
        objectName: "background"
        color: button.checked ? button.checkedColor : "transparent"
    }

    contentItem: Item {
        Image {
            id: image
            objectName: "image"

            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: button.showText ? textLabel.top : parent.bottom
            source: button.iconSource === undefined ? "" : button.iconSource
            rotation: button.iconRotation
            scale: button.scale
            fillMode: Image.PreserveAspectFit
        }

        ColorOverlay {
            id: overlay
            objectName: "overlay"

            anchors.fill: image
            source: image
            rotation: image.rotation
            scale: image.scale
            color: button.highlight ? button.highlightColor : button.overlayColor
        }

        Label {
            id: textLabel
            objectName: "textLabel"

            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: button.showText ? button.labelHeight : 0
            visible: button.showText
            text: button.text
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignTop
            elide: Text.ElideRight
            font.pixelSize: button.font.pixelSize
            color: button.applyOverlay && !button.highlight ? button.overlayColor : button.highlightColor
        }
    }
}

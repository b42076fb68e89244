import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Controls.Universal 2.12
import QtGraphicalEffects 1.0

// Icon button whose icon spins while `running` is set; it cannot be used
// meanwhile.
ToolButton {
    id: button

    // Declared here so that only the icon scales, never the button itself.
    property real scale: 1
    property real iconRotation: 0
    property var iconSource: undefined
    property var overlayColor: button.Universal.accent
    property bool applyOverlay: false
    property bool highlight: false
    property bool showText: typeof qzvSettings !== "undefined" && qzvSettings !== null
                            && qzvSettings.showButtonText === true
    property bool running: false

    enabled: !running
    width: visible ? height : 0

    ToolTip.visible: hovered
    ToolTip.text: text
    ToolTip.delay: 1000
    ToolTip.timeout: 5000

    Keys.onReturnPressed: if (button.enabled) button.clicked()
    Keys.onEnterPressed: if (button.enabled) button.clicked()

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

            RotationAnimator on rotation {
                objectName: "imageSpin"
                from: 0
                to: 360
                duration: 1500
                loops: Animation.Infinite
                running: button.running
            }
        }

        ColorOverlay {
            id: overlay
            objectName: "overlay"

            anchors.fill: image
            source: image
            rotation: image.rotation
            scale: image.scale
            color: button.overlayColor
            visible: button.applyOverlay !== button.highlight

            RotationAnimator on rotation {
                objectName: "overlaySpin"
                from: 0
                to: 360
                duration: 1500
                loops: Animation.Infinite
                running: button.running
            }
        }

        Label {
            id: textLabel
            objectName: "textLabel"

            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: button.showText ? 15 : 0
            visible: button.showText
            text: button.text
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignTop
            elide: Text.ElideRight
            font.pixelSize: 12
            color: button.applyOverlay ? button.overlayColor : "black"
        }
    }
}

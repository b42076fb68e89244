import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Controls.Universal 2.12
import QtGraphicalEffects 1.0

// Icon-only square tool button: the icon sits centred over the tool button's
// own content at its natural size.
ToolButton {
    id: button

    // Declared here so that only the icon scales, never the button itself.
    property real scale: 1
    property real iconRotation: 0
    property var iconSource: undefined
    property var overlayColor: button.Universal.accent
    property bool applyOverlay: false
    property bool highlight: false

    width: visible ? height : 0

    Keys.onReturnPressed: button.clicked()
    Keys.onEnterPressed: button.clicked()

    Image {
        id: image
        objectName: "image"

        anchors.centerIn: parent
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
        visible: button.applyOverlay !== button.highlight
        color: button.overlayColor
    }
}

import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Controls.Universal 2.12
import QtGraphicalEffects 1.0
import Norvane.Components.Definitions 1.0

// Entry of the dark pop-up menus: tinted icon at the left, light caption,
// a separator line under it and a light look for the current entry.
MenuItem {
    id: control

    property var iconSource: undefined
    // Declared here so that only the icon scales, never the entry itself.
    property real scale: 1
    property real iconRotation: 0
    property var overlayColor: control.Universal.accent
    property bool applyOverlay: false
    property bool highlight: false

    hoverEnabled: true
    anchors.left: parent ? parent.left : undefined
    anchors.right: parent ? parent.right : undefined

    // The caption starts 4 pixels right of the icon and stops 14 short of the
    // right edge; vertically it is centred in the whole entry.
    leftPadding: img.width + 4
    rightPadding: 14
    topPadding: 0
    bottomPadding: 0

    background: Rectangle {
        objectName: "background"
        implicitWidth: 200
        implicitHeight: 40
        color: control.highlight ? Color.AlternateMenuBar
                                 : control.hovered ? "black" : Color.DarkGray
        opacity: control.hovered ? 0.25 : 1

        Rectangle {
            objectName: "separator"
            height: 2
            color: "#216672"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.leftMargin: 4
            anchors.rightMargin: 4
            visible: !control.highlight
        }
    }

    Image {
        id: img
        objectName: "img"

        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        fillMode: Image.PreserveAspectFit
        source: control.iconSource ? control.iconSource : ""
        rotation: control.iconRotation
        scale: control.scale
        opacity: control.enabled ? 1 : 0.25
    }

    ColorOverlay {
        objectName: "overlay"

        anchors.fill: img
        source: img
        rotation: img.rotation
        scale: img.scale
        color: control.overlayColor
        opacity: img.opacity
        visible: !control.highlight
    }

    contentItem: Label {
        objectName: "caption"
        verticalAlignment: Text.AlignVCenter
        text: control.text
        color: control.highlight ? "black" : Color.IconLight
        elide: Text.ElideRight
        font.pixelSize: Size.ItemHeaderSize
    }
}

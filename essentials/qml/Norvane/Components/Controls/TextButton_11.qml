import QtQuick 2.12
import QtQuick.Controls 2.12
import QtGraphicalEffects 1.0
import Norvane.Components.Definitions 1.0

// Flat text button with an optional icon; dark with a light caption, light
// with a dark caption while pressed (swapped by invertColor).
Button {
    id: control

    property bool invertColor: false
    property bool showIcon: false
    property var source: ""

    QtObject {
        id: priv

        // Light background while pressed, or while not pressed when inverted.
        readonly property bool light: control.pressed !== control.invertColor
        readonly property color foreground: light ? Color.DarkGray : Color.IconLight
    }

    // The caption below draws the text; an empty content item keeps the
    // style's own label from showing it a second time.
    contentItem: Item {}

    background: Rectangle {
        objectName: "background"
        color: priv.light ? Color.IconLight : Color.DarkGray
    }

    Image {
        id: img
        objectName: "img"

        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.margins: 4
        width: height
        source: control.source
        visible: control.showIcon
        scale: 0.75
        fillMode: Image.PreserveAspectFit
    }

    ColorOverlay {
        id: overlay
        objectName: "overlay"

        anchors.fill: img
        source: img
        scale: img.scale
        visible: img.visible
        color: priv.foreground
    }

    Label {
        id: caption
        objectName: "caption"

        anchors.left: control.showIcon ? img.right : parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.margins: 4
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        text: control.text
        color: overlay.color
    }
}

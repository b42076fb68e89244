import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Controls.Universal 2.12
import QtGraphicalEffects 1.0
import Norvane.Components.Definitions 1.0
import Norvane.Components.Controls 1.0 as Controls

// Button with an icon at its left and a caption that scrolls when it is too
// long for the button, on a dark translucent background.
Button {
    id: button

    // Declared here so that only the icon scales, never the button itself.
    property real scale: 1
    property real iconRotation: 0
    property var iconSource: undefined
    property var overlayColor: button.Universal.accent
    property bool applyOverlay: false
    property bool highlight: false
    property bool animateText: false
    property int animateLength: 0
    property int animatePaintWidth: 0
    property bool iconVisible: true
    property bool animateRepeat: true
    property int animateInterval: 50
    property var horizontalAlignment: Qt.AlignLeft

    QtObject {
        id: priv

        // Tint and caption colour follow one rule: tinted when exactly one of the
        // two switches is on.
        readonly property bool tinted: button.applyOverlay !== button.highlight
    }

    width: visible ? height : 0

    Keys.onReturnPressed: button.clicked()
    Keys.onEnterPressed: button.clicked()

    background: Rectangle {
        objectName: "background"
        width: button.width
        height: button.height
        color: Color.DarkGray
        opacity: button.down ? 0.6 : 0.3
    }

    contentItem: Item {
        id: content

        Image {
            id: image
            objectName: "image"

            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.left: parent.left
            visible: button.iconVisible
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
            color: button.overlayColor
            visible: priv.tinted
        }

        Controls.MarqueeText {
            id: label

            anchors.left: button.iconVisible ? image.right : parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            font.pixelSize: Size.ItemContentSize
            animateRepeat: button.animateRepeat
            animateInterval: button.animateInterval
            text: button.text.length > 0 ? button.text : qsTr("Unkown")
            textColor: priv.tinted ? button.overlayColor : "black"
        }

        Text {
            id: dummy_text
            visible: false
            text: button.text
        }

        states: [
            State {
                name: "wideText"
                when: label.text.length > button.animateLength
                      && dummy_text.paintedWidth > button.animatePaintWidth
                      && button.animateText
                PropertyChanges { target: label; animate: true }
            },
            State {
                name: "notWideText"
                when: label.text.length <= button.animateLength && !button.animateText
                PropertyChanges { target: label; animate: false }
            }
        ]
    }
}

import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Controls.Universal 2.12
import QtGraphicalEffects 1.0
import Norvane.Components.Controls 1.0
import Norvane.Components.Definitions 1.0

// One row of the wizard lists: a flat coloured bar with a tinted icon at its left
// end and a label beside it. The current row swaps its two colours.
Rectangle {
    id: button

    property string text: ""
    property var iconSource: undefined
    property bool iconVisible: true
    property real iconRotation: 0
    // Shadows the item's own scale: only the icon scales, never the row.
    property real scale: 1.0
    property bool isCurrentItem: false
    property var overlayColor: button.Universal.accent
    property var highlightColor: "black"
    property bool animateText: false
    property int animateLength: 0
    property int animatePaintWidth: 0
    property bool animateRepeat: true
    property int animateInterval: 50
    // Accepted from the lists; the row always tints its icon.
    property bool isListItem: true
    property bool applyOverlay: false

    signal click()
    signal release()

    objectName: "button"
    width: visible ? height : 0
    border.width: 0
    radius: 0
    color: isCurrentItem ? overlayColor : highlightColor

    Keys.onReturnPressed: button.click()
    Keys.onEnterPressed: button.click()

    MouseArea {
        id: clickArea
        objectName: "clickArea"

        anchors.fill: parent
        acceptedButtons: Qt.LeftButton
        onReleased: button.release()
        onClicked: button.click()
    }

    Item {
        id: content
        objectName: "content"

        anchors.fill: parent

        readonly property color foreground: button.isCurrentItem ? button.highlightColor : button.overlayColor

        Image {
            id: image
            objectName: "image"

            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.left: parent.left
            source: button.iconSource !== undefined ? button.iconSource : ""
            fillMode: Image.PreserveAspectFit
            rotation: button.iconRotation
            scale: button.scale
            visible: button.iconVisible
        }

        ColorOverlay {
            id: overlay
            objectName: "overlay"

            anchors.fill: image
            source: image
            rotation: image.rotation
            scale: image.scale
            color: content.foreground
        }

        MarqueeText {
            id: label
            objectName: "label"

            anchors.left: image.visible ? image.right : parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            text: button.text.length > 0 ? button.text : qsTr("Unkown")
            textColor: content.foreground
            font.pixelSize: Size.ItemContentSize
            animateRepeat: button.animateRepeat
            animateInterval: button.animateInterval
        }

        Text {
            id: dummy_text
            objectName: "dummy_text"

            visible: false
            text: button.text
        }

        states: [
            State {
                name: "notWideText"
                when: label.text.length <= button.animateLength && !button.animateText
                PropertyChanges { target: label; animate: false }
            },
            State {
                name: "wideText"
                when: label.text.length > button.animateLength
                      && dummy_text.paintedWidth > button.animatePaintWidth
                      && button.animateText
                PropertyChanges { target: label; animate: true }
            }
        ]
    }
}

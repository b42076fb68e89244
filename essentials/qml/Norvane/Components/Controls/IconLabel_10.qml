import QtQuick 2.12
import Norvane.Components.Definitions 1.0
import Norvane.Components.Controls 1.0 as Controls

// A small icon followed by a one-line text that may scroll when too long.
Rectangle {
    id: iconLabel

    property string iconSource: ""
    property string text: ""
    property bool hideIfEmpty: false
    property bool animate: false
    property int animateLength: 0
    property int animatePaintWidth: 0
    property bool iconVisible: true
    property alias iconHeight: icon.height
    property alias iconWidth: icon.width
    property alias textSize: label.font.pixelSize

    color: "transparent"
    clip: true
    height: Math.max(label.font.pixelSize, icon.height)
    visible: !(hideIfEmpty && text.length === 0)

    Image {
        id: icon
        objectName: "icon"

        width: Size.ModTextSize
        height: Size.ModTextSize
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        fillMode: Image.PreserveAspectFit
        verticalAlignment: Image.AlignVCenter
        source: iconLabel.iconSource
        visible: iconLabel.iconVisible
    }

    Controls.MarqueeText {
        id: label

        height: parent.height
        anchors.verticalCenter: parent.verticalCenter
        anchors.right: parent.right
        anchors.left: icon.visible ? icon.right : parent.left
        anchors.leftMargin: icon.visible ? Size.Spacing : 0
        text: iconLabel.text.length > 0 ? iconLabel.text : qsTr("Unkown")
    }

    Text {
        id: dummy_text
        visible: false
        text: iconLabel.text
    }

    states: [
        State {
            name: "wideText"
            when: label.text.length > iconLabel.animateLength
                  && dummy_text.paintedWidth > iconLabel.animatePaintWidth
                  && iconLabel.animate
            PropertyChanges { target: label; animate: true }
        },
        State {
            name: "notWideText"
            when: label.text.length <= iconLabel.animateLength && !iconLabel.animate
            PropertyChanges { target: label; animate: false }
        }
    ]
}

import QtQuick 2.15
import Norvane.Components.Definitions 1.0

// A small "under construction" notice, loaded by its resource URL.
Rectangle {
    width: 200
    height: 200

    Image {
        id: image
        objectName: "image"
        anchors.centerIn: parent
        // The icon set keeps the picture directly in its folder.
        source: "qrc:/Icons/Construction.png"
    }

    Text {
        anchors.top: image.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        text: "Under construction!"
        font.pixelSize: Size.ItemContentSize
    }
}

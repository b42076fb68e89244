import QtQuick 2.9
import QtQuick.Controls 2.2

// The caption over a group of the editor toolbar: as wide as the group's row
// less 30, as high as its text while button texts are on, and absent otherwise.
Label {
    // The row of tools the caption names.
    property Item row
    // Whether the toolbar shows button texts (and so its captions).
    required property bool captions

    font.pixelSize: 12
    horizontalAlignment: Qt.AlignHCenter
    verticalAlignment: Qt.AlignTop
    elide: Qt.ElideRight
    width: row ? row.width - 30 : 0
    height: captions ? Math.max(12, implicitHeight) : 0
    visible: captions && width > 0
}

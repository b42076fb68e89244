import QtQuick 2.9
import QtQuick.Controls 2.2

// The caption over a group of the editor toolbar: as wide as the group's row
// less 30, as high as its text while button texts are on, and absent otherwise.
// It reads `flow` of the toolbar that holds it.
Label {
    // The row of tools the caption names.
    property Item row

    font.pixelSize: 12
    horizontalAlignment: Qt.AlignHCenter
    verticalAlignment: Qt.AlignTop
    elide: Qt.ElideRight
    width: row ? row.width - 30 : 0
    height: flow.captions ? Math.max(12, implicitHeight) : 0
    visible: flow.captions && width > 0
}

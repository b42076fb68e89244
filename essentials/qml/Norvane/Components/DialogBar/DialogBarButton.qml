import QtQuick 2.15
import Norvane.Components.Definitions 1.0 as QZVDefinitions
import Norvane.Components.Controls 1.2 as QZVControls

// A square button of a DialogBar, as high as the bar less `inset` on each side,
// its icon drawn light at three quarters of its size. `place` puts it at the
// bar's left end (Qt.AlignLeft, the default), its right end (Qt.AlignRight) or
// its middle (Qt.AlignHCenter).
QZVControls.IconButton {
    property int place: Qt.AlignLeft
    property real inset: 0

    anchors.left: place === Qt.AlignLeft ? parent.left : undefined
    anchors.right: place === Qt.AlignRight ? parent.right : undefined
    anchors.horizontalCenter: place === Qt.AlignHCenter ? parent.horizontalCenter : undefined
    anchors.top: parent.top
    anchors.bottom: parent.bottom
    anchors.margins: inset
    width: height
    scale: 0.75
    applyOverlay: true
    overlayColor: QZVDefinitions.Color.IconLight
}

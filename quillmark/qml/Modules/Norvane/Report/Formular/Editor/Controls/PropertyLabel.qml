import QtQuick 2.9
import Norvane.Components.Controls 1.0 as QZVControls
import Norvane.Components.Definitions 1.0 as QZVDefinitions

// The caption line of a field of the control property side bar. Its text
// scrolls only while the side bar that holds it is not minimized.
QZVControls.IconLabel {
    // Whether the side bar that holds the line is minimized.
    required property bool minimized

    anchors.left: parent.left
    anchors.right: parent.right
    anchors.leftMargin: QZVDefinitions.Size.Spacing
    anchors.rightMargin: QZVDefinitions.Size.Spacing
    iconSource: QZVDefinitions.Path.icon("Info")
    textSize: QZVDefinitions.Size.ItemContentSize
    animateLength: 100
    animatePaintWidth: 75
    animate: !minimized
}

import QtQuick 2.15
import QtQuick.Controls 2.15
import Norvane.Components.Definitions 1.0 as QZVDefinitions

// The dark bar at the foot of a dialog or wizard page, 50 high. It holds the
// page's DialogBarButtons: cancelling at its left end, accepting at its right
// end, a third action in its middle.
ToolBar {
    height: 50
    background: Rectangle {
        color: QZVDefinitions.Color.DarkGray
    }
}

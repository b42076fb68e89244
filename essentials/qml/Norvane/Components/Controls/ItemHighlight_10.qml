import QtQuick 2.12
import Norvane.Components.Definitions 1.0

// Translucent red marker the size of one tile cell.
Item {
    width: Size.CellWidth
    height: Size.CellHeight

    Rectangle {
        anchors.fill: parent
        color: Color.TrafficRed
        opacity: 0.5
        border.color: "#cccccc"
    }
}

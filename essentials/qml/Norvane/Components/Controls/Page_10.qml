import QtQuick 2.15
import QtQuick.Controls 2.15
import Norvane.Components.Definitions 1.0

// A page on the system's background colour.
Page {
    background: Rectangle {
        color: Color.Background
    }
}

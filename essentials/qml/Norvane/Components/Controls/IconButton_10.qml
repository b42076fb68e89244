import QtQuick 2.12
import QtQuick.Controls 1.4
import Norvane.Components.Styles 1.0 as Styles

// Classic icon button drawn by the shared icon-button style.
Button {
    id: button

    property color defaultColor: "transparent"
    property color checkedColor: "transparent"
    property bool invertedIconColor: false
    // Declared here so that only the icon scales, never the button itself.
    property real scale: 0.75
    property real iconRotation: 0

    style: Styles.IconButton {}

    Keys.onReturnPressed: button.clicked()
    Keys.onEnterPressed: button.clicked()
}

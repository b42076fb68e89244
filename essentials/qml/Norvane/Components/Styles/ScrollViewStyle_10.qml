import QtQuick 2.12
import QtQuick.Controls.Styles 1.4 as Classic
import Norvane.Components.Definitions 1.0

// Thin flat permanent scroll bars without arrows, corner or frame.
Classic.ScrollViewStyle {
    transientScrollBars: false
    incrementControl: Item {}
    decrementControl: Item {}
    corner: Item {}
    frame: Item {}

    scrollBarBackground: Rectangle {
        implicitWidth: Size.Spacing
        implicitHeight: Size.Spacing
        color: Color.Button
    }

    handle: Rectangle {
        implicitWidth: Size.Spacing
        implicitHeight: Size.Spacing
        color: Common.hoverEnabled === true && styleData.hovered ? Color.IconDark : Color.MenuBar
    }
}

import QtQuick 2.9
import Norvane.Components.Definitions 1.0
import Norvane.Components.Controls 1.3

// A tool button of the editor toolbar: half-size icon in the toolbar's colours,
// taking the focus by Tab only, and shown and usable in the design state only.
// The toolbar that holds it sets the icon scale, the state and the colours.
IconButton {
    // The name of the icon under the shared icon resources.
    property string iconName
    // The icon scale shared by the toolbar's buttons.
    required property real scaling
    // Whether the editor is in the design state.
    required property bool design
    // The toolbar's button colours.
    required property var buttonHighlightColor
    required property var buttonOverlayColor
    required property var buttonCheckedColor

    height: 60
    focusPolicy: Qt.TabFocus
    scale: scaling
    iconSource: Path.icon(iconName)
    applyOverlay: true
    highlightColor: buttonHighlightColor
    overlayColor: buttonOverlayColor
    checkedColor: buttonCheckedColor
    opacity: enabled ? 1.0 : 0.5
    visible: design
    enabled: design
}

import QtQuick 2.9
import Norvane.Components.Definitions 1.0
import Norvane.Components.Controls 1.3

// A tool button of the editor toolbar: half-size icon in the toolbar's colours,
// taking the focus by Tab only, and shown and usable in the design state only.
// It reads `flow` and `formularHeader` of the toolbar that holds it.
IconButton {
    // The name of the icon under the shared icon resources.
    property string iconName

    height: 60
    focusPolicy: Qt.TabFocus
    scale: flow.scaling
    iconSource: Path.icon(iconName)
    applyOverlay: true
    highlightColor: formularHeader.buttonHighlightColor
    overlayColor: formularHeader.buttonOverlayColor
    checkedColor: formularHeader.buttonCheckedColor
    opacity: enabled ? 1.0 : 0.5
    visible: flow.design
    enabled: flow.design
}

import QtQuick 2.9
import Norvane.Report.Decorator.QMLEnums 1.0
import Norvane.Report.Formular.QMLEnums 1.0

// A checkable drawing tool of the editor toolbar for a control kind: a click
// chooses its mode (`mode`, a ModeState) and, while it is checked, the kind of
// control a newly drawn frame receives (`itemType`, an ItemType). It shows
// checked and highlighted exactly while the engine is in its mode, whoever
// changed the mode.
ToolBarButton {
    id: toolButton

    property int mode
    property int itemType
    // Whether the engine's switch to this mode also chooses the item type.
    property bool typeFollowsMode: false

    checkable: true

    onClicked: {
        // The engine signals only a real change of mode.
        if (FEManager.mode !== mode)
            FEManager.mode = mode
        SelectorManager.defaultReset()
        if (checked) {
            highlight = true
            ControlManager.currentType = itemType
        } else {
            ControlManager.currentType = ItemType.UNKOWN
            highlight = false
        }
    }

    Connections {
        target: FEManager
        function onModeChanged() {
            if (FEManager.mode === toolButton.mode) {
                toolButton.checked = true
                toolButton.highlight = true
                LineManager.defaultReset()
                if (toolButton.typeFollowsMode)
                    ControlManager.currentType = toolButton.itemType
            } else {
                toolButton.checked = false
                toolButton.highlight = false
            }
        }
    }
}

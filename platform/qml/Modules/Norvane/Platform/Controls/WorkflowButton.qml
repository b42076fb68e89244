import QtQuick 2.7
import QtQuick.Controls 2.2
import QtQuick.Controls.Universal 2.2
import Norvane.Components.Definitions 1.0 as QZDefinitions

// The button of a step's footer bar (next step, finish): light caption on the
// dark bar, framed so that it reads as a button, faded while disabled.
AbstractButton {
    id: control

    implicitWidth: Math.max(180, caption.implicitWidth + 40)
    implicitHeight: QZDefinitions.Size.ToolBar - 8
    hoverEnabled: true
    opacity: enabled ? 1.0 : 0.35

    Keys.onReturnPressed: control.clicked()
    Keys.onEnterPressed: control.clicked()

    background: Rectangle {
        objectName: "workflowButtonBackground"
        radius: 3
        color: control.pressed ? QZDefinitions.Color.MenuSeparator
                               : (control.hovered && control.enabled ? QZDefinitions.Color.AlternateMenuBar
                                                                     : "transparent")
        border.width: control.visualFocus ? 2 : 1
        border.color: control.visualFocus ? control.Universal.accent : QZDefinitions.Color.IconLight
    }

    contentItem: Item {
        Label {
            id: caption
            objectName: "workflowButtonText"
            anchors.centerIn: parent
            width: Math.min(implicitWidth, parent.width)
            elide: Text.ElideRight
            color: QZDefinitions.Color.IconLight
            font.pixelSize: QZDefinitions.Size.ItemHeaderSize
            text: control.text + "  \u203A"
        }
    }
}

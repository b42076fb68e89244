import QtQuick 2.12
import QtQuick.Controls.Styles 1.4 as Classic
import QtGraphicalEffects 1.0
import Norvane.Components.Definitions 1.0

// Icon button with optional text, lit while hovered (where hovering is
// enabled), checked or focused.
Classic.ButtonStyle {
    id: btnStyle_

    readonly property bool checked_: (Common.hoverEnabled === true && control.hovered)
                                     || control.checked || control.focus
    readonly property bool hasText_: control.text.length > 0

    TextMetrics {
        id: textMetrics_
        text: control.text
    }

    QtObject {
        id: priv

        // Light overlays show while lit, or while not lit for inverted buttons.
        readonly property bool overlayVisible: control.invertedIconColor ? !btnStyle_.checked_ : btnStyle_.checked_
    }

    label: Item {
        objectName: "iconButtonLabel"
        rotation: control.iconRotation
        opacity: control.enabled ? 1.0 : 0.25

        Behavior on rotation { PropertyAnimation {} }

        Image {
            id: buttonIcon
            objectName: "buttonIcon"
            source: control.iconSource ? control.iconSource : ""
            scale: control.scale
            anchors.verticalCenter: parent.verticalCenter
            anchors.horizontalCenter: btnStyle_.hasText_ ? undefined : parent.horizontalCenter
            anchors.left: btnStyle_.hasText_ ? parent.left : undefined
        }

        Text {
            id: labelText
            objectName: "labelText"
            visible: btnStyle_.hasText_
            text: control.text
            font: textMetrics_.font
            anchors.left: buttonIcon.right
            anchors.verticalCenter: buttonIcon.verticalCenter
        }

        ColorOverlay {
            objectName: "iconOverlay"
            anchors.fill: buttonIcon
            source: buttonIcon
            scale: buttonIcon.scale
            color: Color.IconLight
            visible: priv.overlayVisible
        }

        ColorOverlay {
            objectName: "textOverlay"
            anchors.fill: labelText
            source: labelText
            color: Color.IconLight
            visible: priv.overlayVisible && labelText.visible
        }
    }

    background: Rectangle {
        objectName: "iconButtonBackground"
        color: control.defaultColor
        implicitHeight: visible ? Size.ToolBar : 0
        implicitWidth: visible ? Size.ToolBar + (btnStyle_.hasText_ ? textMetrics_.width + Size.Spacing : 0) : 0

        Rectangle {
            id: backRect
            objectName: "backRect"
            anchors.fill: parent
            color: btnStyle_.checked_ ? control.checkedColor : control.defaultColor
            border.color: Color.IconLight
            border.width: btnStyle_.hasText_ ? 2 : 0

            Behavior on color { PropertyAnimation {} }
        }
    }
}

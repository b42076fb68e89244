import QtQuick 2.9
import QtQuick.Controls 2.2
import QtQuick.Controls.Universal 2.1
import QtGraphicalEffects 1.0
import Norvane.Components.Definitions 1.0

// A labelled check box of the editor toolbar, its square at the right end.
CheckDelegate {
    id: checkBox

    property var overlayColor: checkBox.Universal.accent
    property bool applyOverlay: false
    property bool highlight: false

    objectName: "checkBox"
    text: qsTranslate("Quillmark", "FormularField")
    font.pixelSize: Size.ItemContentSize
    padding: 0
    topPadding: 0
    bottomPadding: 0
    leftPadding: 0
    rightPadding: 0

    contentItem: Text {
        id: label
        objectName: "label"

        rightPadding: checkBox.indicator.width + checkBox.spacing
        text: checkBox.text
        font.pixelSize: Size.ItemContentSize
        color: checkBox.down ? Color.IconDark : Color.MenuBar
        opacity: checkBox.enabled ? 1.0 : 0.3
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
    }

    // The label's tint, drawn over it; shown when exactly one of the two
    // switches is on.
    ColorOverlay {
        id: tint
        objectName: "tint"

        x: label.x
        y: label.y
        width: label.width
        height: label.height
        source: label
        color: checkBox.overlayColor
        visible: (checkBox.applyOverlay && !checkBox.highlight) || (checkBox.highlight && !checkBox.applyOverlay)
    }

    indicator: Rectangle {
        objectName: "indicator"

        implicitWidth: 30
        implicitHeight: 30
        width: 30
        height: 30
        x: checkBox.width - 30 - checkBox.rightPadding
        y: checkBox.topPadding + checkBox.availableHeight / 2 - 15
        color: Color.Background
        border.color: Color.MenuBar

        Rectangle {
            objectName: "checkMark"

            x: 3
            y: 3
            width: 24
            height: 24
            color: checkBox.down ? Color.IconDark : Color.MenuBar
            visible: checkBox.checked
        }
    }

    background: Rectangle {
        objectName: "background"

        implicitWidth: checkBox.width
        implicitHeight: checkBox.height
        color: "transparent"
    }
}

import QtQuick 2.9
import QtQuick.Controls 2.2
import Norvane.Components.Definitions 1.0

// The toolbar's number chooser (point size, line width): a large number field,
// a painted arrow and a drop-down a quarter of the list high that scrolls.
// Not editable: the field always shows the chosen entry.
ComboBox {
    id: comboBox

    objectName: "comboBox"
    font.pixelSize: Size.ItemContentSize
    validator: IntValidator { bottom: 6; top: 44 }

    contentItem: TextField {
        id: contentField
        objectName: "contentField"

        leftPadding: 5
        text: comboBox.displayText
        font.pixelSize: 2 * Size.ItemContentSize
        color: comboBox.pressed ? Color.MenuBar : Color.IconDark
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
        selectByMouse: true
        // As in Qt's own styles: a box that is not editable opens on a press
        // anywhere, its field included, and takes no typed text.
        enabled: comboBox.editable
        background: Rectangle {
            color: Color.Background
        }
    }

    // Typed text is never taken over: a new choice shows again in the field.
    onDisplayTextChanged: contentField.text = comboBox.displayText

    background: Rectangle {
        implicitWidth: 100
        implicitHeight: 60
        color: Color.Background
    }

    indicator: Canvas {
        id: canvas
        objectName: "canvas"

        x: comboBox.width - width - comboBox.rightPadding / 4
        y: comboBox.topPadding + (comboBox.availableHeight - height) / 2
        width: 20
        height: 10
        contextType: "2d"

        onPaint: {
            var ctx = getContext("2d")
            ctx.reset()
            ctx.moveTo(0, 0)
            ctx.lineTo(width, 0)
            ctx.lineTo(width / 2, height)
            ctx.closePath()
            ctx.fillStyle = comboBox.pressed ? Color.MenuBar : Color.IconDark
            ctx.fill()
        }

        Connections {
            target: comboBox
            function onPressedChanged() { canvas.requestPaint() }
        }
    }

    delegate: ItemDelegate {
        width: comboBox.width
        highlighted: comboBox.highlightedIndex === index
        contentItem: Text {
            text: modelData
            color: Color.IconDark
            font: comboBox.font
            elide: Text.ElideRight
            verticalAlignment: Text.AlignVCenter
        }
    }

    popup: Popup {
        objectName: "popup"

        y: comboBox.height - 1
        width: comboBox.width
        implicitHeight: contentItem.implicitHeight
        padding: 1

        contentItem: ListView {
            objectName: "popupList"

            clip: true
            implicitHeight: contentHeight / 4
            model: comboBox.popup.visible ? comboBox.delegateModel : null
            currentIndex: comboBox.highlightedIndex

            ScrollIndicator.vertical: ScrollIndicator {
                objectName: "scrollIndicator"
            }
        }

        background: Rectangle {
            color: Color.Background
        }
    }
}

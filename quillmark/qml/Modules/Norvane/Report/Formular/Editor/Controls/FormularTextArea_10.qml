import QtQuick 2.9
import Norvane.Components.Controls 1.2 as QZControls
import Report.Decorator 1.0
import Norvane.Report.Decorator.QMLEnums 1.0

// In-place body of a text control: a multi-line editor over a live text control
// whose value, flags, font and position are bound to the editor's managers and
// to the selection frame; the form core copies it into the layout on each change.
Component {
    id: textarea

    Rectangle {
        id: textArea
        objectName: "textArea"

        property int type: textControl.itemType
        property string nodeTyp: formularTextArea.nodeType
        property string idn: textControl.idN
        property string uuid: textControl.uuid
        property real posx: selector.x
        property real posy: selector.y
        property alias state: textControl.state

        color: "white"
        opacity: 1.0
        border.width: 1
        border.color: "#68A7B1"

        // Millimetres of a canvas length. The form core copies the live control
        // when it registers, inside the hit test that holds back later copies:
        // the values must be right while the body is created, so they are plain
        // bindings. Without a focused window the density is 0: the last good
        // value stays and nothing is written.
        readonly property var lastGood: ({})
        function mm(key, pixels) {
            var density = FEManager.dotsPerMilimeter
            if (density > 0)
                lastGood[key] = pixels / density
            return lastGood[key] !== undefined ? lastGood[key] : 0
        }

        QZControls.TextArea {
            id: formularTextArea
            objectName: "formularTextArea"

            property int nodeType: NodeTyp.ITEM

            anchors.fill: parent
            text: SelectorManager.value
            bindingModel: SelectorManager
            bindingProperty: "value"
            leftPadding: 0
            rightPadding: 0
            topPadding: 0
            bottomPadding: 0
            selectByMouse: true
            wrapMode: TextEdit.Wrap
            placeholderText: qsTranslate("Quillmark", "YourTextAreaText")
            font.pixelSize: 0
            font.pointSize: FontManager.pointSize
            font.family: FontManager.family
            font.weight: FontManager.bold ? 75 : 50

            background: Rectangle {
                id: background
                color: FormularColor.selectorBackground
            }

            // Key, placeholder, border width and what the editor offers no control
            // for come from the control being edited: the form core carries them over
            // when this live control registers.
            TextControlHandler {
                id: textControl
                objectName: "textControl"

                uuid: SelectorManager.uuid
                idN: uuid
                value: formularTextArea.text
                isFormularField: ControlManager.formularControl
                isHeader: ControlManager.isHeader
                isFooter: ControlManager.isFooter

                fontAttribute: FontAttributeHandler {
                    id: fontAttributeHandler
                    fontName: formularTextArea.font.family
                    fontSize: formularTextArea.font.pointSize
                    fontWeight: FontManager.bold ? "bold" : "normal"
                }
                positionAttribute: PositionAttributeHandler {
                    id: positionAttributeHandler
                    posX: textArea.mm("posX", textArea.posx / formular.zoomFactor)
                    posY: textArea.mm("posY", textArea.posy / formular.zoomFactor)
                    // The frame's size: the loader sizes the body only after it exists.
                    width: textArea.mm("width", selector.width)
                    height: textArea.mm("height", selector.height)
                }
            }
        }
    }
}

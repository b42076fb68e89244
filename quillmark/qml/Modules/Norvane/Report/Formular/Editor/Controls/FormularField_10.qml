import QtQuick 2.9
import Norvane.Components.Controls 1.2 as QZControls
import Report.Decorator 1.0
import Norvane.Report.Decorator.QMLEnums 1.0

// In-place body of a field control: a one-line input over a live field control
// whose value, flags, font, alignment and position are bound to the editor's
// managers and to the selection frame; the form core copies it into the layout
// on each change.
Component {
    id: fieldInput

    Rectangle {
        id: field
        objectName: "field"

        property int type: fieldControl.itemType
        property string nodeTyp: formularField.nodeType
        property string idn: fieldControl.idN
        property string uuid: fieldControl.uuid
        property real posx: selector.x
        property real posy: selector.y
        property alias state: fieldControl.state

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

        QZControls.LineInput {
            id: formularField
            objectName: "formularField"

            property int nodeType: NodeTyp.ITEM

            width: field.width
            height: field.height
            enabled: true
            maximumLength: 1024
            text: SelectorManager.value
            bindingModel: SelectorManager
            bindingProperty: "value"
            leftPadding: 0
            rightPadding: 0
            topPadding: 0
            bottomPadding: 0
            selectByMouse: true
            placeholderText: qsTranslate("Quillmark", "YourFieldText")
            font.pixelSize: 0
            font.pointSize: FontManager.pointSize
            font.family: FontManager.family
            font.weight: FontManager.bold ? 75 : 50
            font.underline: FontManager.underline
            font.italic: FontManager.italic

            background: Rectangle {
                id: background
                color: FormularColor.selectorBackground
            }

            FieldControlHandler {
                id: fieldControl
                objectName: "fieldControl"

                uuid: SelectorManager.uuid
                itemType: ItemType.FIELD
                borderWidth: ControlManager.borderWidth
                idN: uuid
                value: formularField.text
                isFormularField: ControlManager.formularControl
                isHeader: ControlManager.isHeader
                isFooter: ControlManager.isFooter

                fontAttribute: FontAttributeHandler {
                    id: fontAttributeHandler
                    fontName: formularField.font.family
                    fontSize: formularField.font.pointSize
                    fontWeight: FontManager.bold ? "bold" : "normal"
                    fontUnderline: formularField.font.underline
                    fontItalic: formularField.font.italic
                }
                alignmentAttribute: AlignmentAttributeHandler {
                    id: alignmentAttribute
                    alignmentFlag: AlignManager.alignment
                }
                positionAttribute: PositionAttributeHandler {
                    id: positionAttributeHandler
                    posX: field.mm("posX", field.posx / formular.zoomFactor)
                    posY: field.mm("posY", field.posy / formular.zoomFactor)
                    // The frame's size: the loader sizes the body only after it exists.
                    width: field.mm("width", selector.width)
                    height: field.mm("height", selector.height)
                }
            }
        }
    }
}

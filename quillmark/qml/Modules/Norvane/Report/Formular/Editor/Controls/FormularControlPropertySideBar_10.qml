import QtQuick 2.9
import QtQuick.Controls 2.2
import QtQuick.Layouts 1.3
import QtQuick.Controls.Universal 2.1
import Report.Decorator 1.0
import Norvane.Components.Styles 1.0 as QZVStyle
import Norvane.Components.Controls 1.0 as QZVControls
import Norvane.Components.Controls 1.1 as QZVControls_1
import Norvane.Components.Controls 1.2 as QZVLabsControls
import Norvane.Components.Definitions 1.0 as QZVDefinitions

// Inspects one canvas item (`control`: its `Id` and its `item`) and lets the
// user type new values for it: position and size in millimetres, colours,
// border width, the parent's name and the fore colour. Only the item changes,
// never the layout document.
Page {
    id: formularControlSideBar

    property int index
    property bool minimized: false
    property var control: undefined

    objectName: "formularControlSideBar"

    // The inspected value, or undefined while there is no control or it lacks
    // the member. `path` names the member below control.item ("" for control.Id).
    function memberValue(path) {
        if (control === undefined || control === null)
            return undefined
        if (path === "")
            return control.Id
        var value = control.item
        var names = path.split(".")
        for (var i = 0; i < names.length; ++i) {
            if (value === undefined || value === null || !(names[i] in value))
                return undefined
            value = value[names[i]]
        }
        return value
    }

    // Pixels per millimetre, or 0 while no window has the focus.
    function unit() {
        var dpm = FEManager.dotsPerMilimeter
        return dpm > 0 && isFinite(dpm) ? dpm : 0
    }

    function shownText(path, kind) {
        var value = memberValue(path)
        if (value === undefined || value === null)
            return ""
        if (kind === "length") {
            var dpm = unit()
            return dpm > 0 ? String(value / dpm) : ""
        }
        return String(value)
    }

    // Writes typed text back into control.item; text that is no value of the
    // member's kind is ignored. Returns whether the item was written.
    function write(path, kind, text) {
        if (memberValue(path) === undefined)
            return false
        var value = text
        if (kind === "length" || kind === "number") {
            var trimmed = String(text).trim()
            value = trimmed === "" ? 0 : Number(trimmed)
            if (!isFinite(value))
                return false
            if (kind === "length") {
                var dpm = unit()
                if (dpm === 0)
                    return false
                value = value * dpm
            }
        } else if (kind === "color") {
            if (!validColor(text))
                return false
        }
        var names = path.split(".")
        var owner = control.item
        for (var i = 0; i < names.length - 1; ++i)
            owner = owner[names[i]]
        try {
            owner[names[names.length - 1]] = value
        } catch (error) {
            return false
        }
        return true
    }

    function validColor(text) {
        var candidate = String(text).trim()
        if (candidate === "")
            return false
        try {
            colorProbe.color = candidate
        } catch (error) {
            return false
        }
        return colorProbe.color.valid
    }

    // Parses colour texts the way the item's colour properties do.
    Rectangle { id: colorProbe; visible: false }

    header: Pane {
        height: 50
        anchors.leftMargin: 5
        anchors.rightMargin: 5
        background: Rectangle {
            anchors.fill: parent
            color: "transparent"
        }

        Label {
            objectName: "headerLabel"
            anchors.fill: parent
            anchors.leftMargin: 1
            text: "Control Propertys"
            font.pixelSize: 32
            horizontalAlignment: Qt.AlignHCenter
            verticalAlignment: Qt.AlignVCenter
            elide: Qt.ElideRight
            visible: parent.width !== 0
        }
    }

    background: Rectangle {
        anchors.fill: parent
        color: "transparent"
    }

    Rectangle {
        width: 2
        color: QZVDefinitions.Color.Border
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.topMargin: -50
        anchors.bottom: parent.bottom
    }

    Rectangle {
        id: rightBoxBody
        objectName: "rightBoxBody"

        anchors.fill: parent
        color: "transparent"

        Column {
            id: rightBoxBodyColumn
            objectName: "rightBoxBodyColumn"

            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.topMargin: 10
            spacing: QZVDefinitions.Size.Spacing

            QZVControls.IconLabel {
                id: uuidLine
                objectName: "uuidLine"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.leftMargin: QZVDefinitions.Size.Spacing
                anchors.rightMargin: QZVDefinitions.Size.Spacing
                iconSource: QZVDefinitions.Path.icon("Info")
                textSize: QZVDefinitions.Size.ItemContentSize
                animateLength: 100
                animatePaintWidth: 75
                animate: !formularControlSideBar.minimized
                text: "control.Id"
            }

            QZVLabsControls.LineInput {
                id: uuidInput
                objectName: "uuidInput"
                anchors.left: parent.left
                anchors.right: parent.right
                delayMS: 500
                enabled: true
                placeholderText: qsTranslate("FormularEditor", "ControlUuid")
                text: formularControlSideBar.shownText("", "id")
                readOnly: true
                clearButtonVisible: false
            }

            QZVControls.IconLabel {
                id: xLine
                objectName: "xLine"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.leftMargin: QZVDefinitions.Size.Spacing
                anchors.rightMargin: QZVDefinitions.Size.Spacing
                iconSource: QZVDefinitions.Path.icon("Info")
                textSize: QZVDefinitions.Size.ItemContentSize
                animateLength: 100
                animatePaintWidth: 75
                animate: !formularControlSideBar.minimized
                text: "control.x"
            }

            QZVLabsControls.LineInput {
                id: xInput
                objectName: "xInput"
                anchors.left: parent.left
                anchors.right: parent.right
                delayMS: 500
                enabled: true
                placeholderText: qsTranslate("FormularEditor", "ControlX")
                text: formularControlSideBar.shownText("x", "length")

                onEditingFinished: {
                    formularControlSideBar.write("x", "length", text)
                    // Show the item's value again, whatever was typed.
                    text = Qt.binding(function () { return formularControlSideBar.shownText("x", "length") })
                }
            }

            QZVControls.IconLabel {
                id: yLine
                objectName: "yLine"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.leftMargin: QZVDefinitions.Size.Spacing
                anchors.rightMargin: QZVDefinitions.Size.Spacing
                iconSource: QZVDefinitions.Path.icon("Info")
                textSize: QZVDefinitions.Size.ItemContentSize
                animateLength: 100
                animatePaintWidth: 75
                animate: !formularControlSideBar.minimized
                text: "control.y"
            }

            QZVLabsControls.LineInput {
                id: yInput
                objectName: "yInput"
                anchors.left: parent.left
                anchors.right: parent.right
                delayMS: 500
                enabled: true
                placeholderText: qsTranslate("FormularEditor", "ControlY")
                text: formularControlSideBar.shownText("y", "length")

                onEditingFinished: {
                    formularControlSideBar.write("y", "length", text)
                    // Show the item's value again, whatever was typed.
                    text = Qt.binding(function () { return formularControlSideBar.shownText("y", "length") })
                }
            }

            QZVControls.IconLabel {
                id: widthLine
                objectName: "widthLine"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.leftMargin: QZVDefinitions.Size.Spacing
                anchors.rightMargin: QZVDefinitions.Size.Spacing
                iconSource: QZVDefinitions.Path.icon("Info")
                textSize: QZVDefinitions.Size.ItemContentSize
                animateLength: 100
                animatePaintWidth: 75
                animate: !formularControlSideBar.minimized
                text: "control.width"
            }

            QZVLabsControls.LineInput {
                id: widthInput
                objectName: "widthInput"
                anchors.left: parent.left
                anchors.right: parent.right
                delayMS: 500
                enabled: true
                placeholderText: qsTranslate("FormularEditor", "ControlWidth")
                text: formularControlSideBar.shownText("width", "length")

                onEditingFinished: {
                    formularControlSideBar.write("width", "length", text)
                    // Show the item's value again, whatever was typed.
                    text = Qt.binding(function () { return formularControlSideBar.shownText("width", "length") })
                }
            }

            QZVControls.IconLabel {
                id: heightLine
                objectName: "heightLine"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.leftMargin: QZVDefinitions.Size.Spacing
                anchors.rightMargin: QZVDefinitions.Size.Spacing
                iconSource: QZVDefinitions.Path.icon("Info")
                textSize: QZVDefinitions.Size.ItemContentSize
                animateLength: 100
                animatePaintWidth: 75
                animate: !formularControlSideBar.minimized
                text: "control.height"
            }

            QZVLabsControls.LineInput {
                id: heightInput
                objectName: "heightInput"
                anchors.left: parent.left
                anchors.right: parent.right
                delayMS: 500
                enabled: true
                placeholderText: qsTranslate("FormularEditor", "ControlHeight")
                text: formularControlSideBar.shownText("height", "length")

                onEditingFinished: {
                    formularControlSideBar.write("height", "length", text)
                    // Show the item's value again, whatever was typed.
                    text = Qt.binding(function () { return formularControlSideBar.shownText("height", "length") })
                }
            }

            QZVControls.IconLabel {
                id: borderColorLine
                objectName: "borderColorLine"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.leftMargin: QZVDefinitions.Size.Spacing
                anchors.rightMargin: QZVDefinitions.Size.Spacing
                iconSource: QZVDefinitions.Path.icon("Info")
                textSize: QZVDefinitions.Size.ItemContentSize
                animateLength: 100
                animatePaintWidth: 75
                animate: !formularControlSideBar.minimized
                text: "control.border.color"
            }

            QZVLabsControls.LineInput {
                id: borderColorInput
                objectName: "borderColorInput"
                anchors.left: parent.left
                anchors.right: parent.right
                delayMS: 500
                enabled: true
                placeholderText: qsTranslate("FormularEditor", "ControlBorderColor")
                text: formularControlSideBar.shownText("border.color", "color")

                onEditingFinished: {
                    formularControlSideBar.write("border.color", "color", text)
                    // Show the item's value again, whatever was typed.
                    text = Qt.binding(function () { return formularControlSideBar.shownText("border.color", "color") })
                }
            }

            QZVControls.IconLabel {
                id: backgroundColorLine
                objectName: "backgroundColorLine"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.leftMargin: QZVDefinitions.Size.Spacing
                anchors.rightMargin: QZVDefinitions.Size.Spacing
                iconSource: QZVDefinitions.Path.icon("Info")
                textSize: QZVDefinitions.Size.ItemContentSize
                animateLength: 100
                animatePaintWidth: 75
                animate: !formularControlSideBar.minimized
                text: "control background.color"
            }

            QZVLabsControls.LineInput {
                id: backgroundColorInput
                objectName: "backgroundColorInput"
                anchors.left: parent.left
                anchors.right: parent.right
                delayMS: 500
                enabled: true
                placeholderText: qsTranslate("FormularEditor", "ControlBackgroundColor")
                text: formularControlSideBar.shownText("color", "color")

                onEditingFinished: {
                    formularControlSideBar.write("color", "color", text)
                    // Show the item's value again, whatever was typed.
                    text = Qt.binding(function () { return formularControlSideBar.shownText("color", "color") })
                }
            }

            QZVControls.IconLabel {
                id: borderWidthLine
                objectName: "borderWidthLine"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.leftMargin: QZVDefinitions.Size.Spacing
                anchors.rightMargin: QZVDefinitions.Size.Spacing
                iconSource: QZVDefinitions.Path.icon("Info")
                textSize: QZVDefinitions.Size.ItemContentSize
                animateLength: 100
                animatePaintWidth: 75
                animate: !formularControlSideBar.minimized
                text: "control.border.width"
            }

            QZVLabsControls.LineInput {
                id: borderWidthInput
                objectName: "borderWidthInput"
                anchors.left: parent.left
                anchors.right: parent.right
                delayMS: 500
                enabled: true
                placeholderText: qsTranslate("FormularEditor", "ControlBorderWidthColor")
                text: formularControlSideBar.shownText("border.width", "number")

                onEditingFinished: {
                    formularControlSideBar.write("border.width", "number", text)
                    // Show the item's value again, whatever was typed.
                    text = Qt.binding(function () { return formularControlSideBar.shownText("border.width", "number") })
                }
            }

            QZVControls.IconLabel {
                id: parentNameLine
                objectName: "parentNameLine"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.leftMargin: QZVDefinitions.Size.Spacing
                anchors.rightMargin: QZVDefinitions.Size.Spacing
                iconSource: QZVDefinitions.Path.icon("Info")
                textSize: QZVDefinitions.Size.ItemContentSize
                animateLength: 100
                animatePaintWidth: 75
                animate: !formularControlSideBar.minimized
                text: "control.parent.name"
            }

            QZVLabsControls.LineInput {
                id: parentNameInput
                objectName: "parentNameInput"
                anchors.left: parent.left
                anchors.right: parent.right
                delayMS: 500
                enabled: true
                placeholderText: qsTranslate("FormularEditor", "ControlParentName")
                text: formularControlSideBar.shownText("parent.objectName", "text")

                onEditingFinished: {
                    formularControlSideBar.write("parent.objectName", "text", text)
                    // Show the item's value again, whatever was typed.
                    text = Qt.binding(function () { return formularControlSideBar.shownText("parent.objectName", "text") })
                }
            }

            QZVControls.IconLabel {
                id: textAttributeLine
                objectName: "textAttributeLine"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.leftMargin: QZVDefinitions.Size.Spacing
                anchors.rightMargin: QZVDefinitions.Size.Spacing
                iconSource: QZVDefinitions.Path.icon("Info")
                textSize: QZVDefinitions.Size.ItemContentSize
                animateLength: 100
                animatePaintWidth: 75
                animate: !formularControlSideBar.minimized
                text: "control.item."
            }

            QZVLabsControls.LineInput {
                id: textAttributeInput
                objectName: "textAttributeInput"
                anchors.left: parent.left
                anchors.right: parent.right
                delayMS: 500
                enabled: true
                placeholderText: qsTranslate("FormularEditor", "TextAttribute")
                text: formularControlSideBar.shownText("foreColor", "color")

                onEditingFinished: {
                    formularControlSideBar.write("foreColor", "color", text)
                    // Show the item's value again, whatever was typed.
                    text = Qt.binding(function () { return formularControlSideBar.shownText("foreColor", "color") })
                }
            }
        }
    }
}

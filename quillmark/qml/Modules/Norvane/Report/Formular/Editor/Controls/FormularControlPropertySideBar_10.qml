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
import Norvane.Report.Formular.Editor.Controls 1.0 as FormularEditorControls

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

    QtObject {
        id: priv
        objectName: "priv"

        // The inspected value, or undefined while there is no control or it lacks
        // the member. `path` names the member below control.item ("" for control.Id).
        function memberValue(path) {
            if (formularControlSideBar.control === undefined || formularControlSideBar.control === null)
                return undefined
            if (path === "")
                return formularControlSideBar.control.Id
            var value = formularControlSideBar.control.item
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
            var owner = formularControlSideBar.control.item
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

            PropertyLabel {
                id: uuidLine
                objectName: "uuidLine"
                minimized: formularControlSideBar.minimized
                text: "control.Id"
            }

            PropertyInput {
                id: uuidInput
                objectName: "uuidInput"
                placeholderText: qsTranslate("FormularEditor", "ControlUuid")
                member: ""
                kind: "id"
                shown: priv.shownText(member, kind)
                readOnly: true
                clearButtonVisible: false
            }

            PropertyLabel {
                id: xLine
                objectName: "xLine"
                minimized: formularControlSideBar.minimized
                text: "control.x"
            }

            PropertyInput {
                id: xInput
                objectName: "xInput"
                placeholderText: qsTranslate("FormularEditor", "ControlX")
                member: "x"
                kind: "length"
                shown: priv.shownText(member, kind)
                onCommitted: priv.write(member, kind, text)
            }

            PropertyLabel {
                id: yLine
                objectName: "yLine"
                minimized: formularControlSideBar.minimized
                text: "control.y"
            }

            PropertyInput {
                id: yInput
                objectName: "yInput"
                placeholderText: qsTranslate("FormularEditor", "ControlY")
                member: "y"
                kind: "length"
                shown: priv.shownText(member, kind)
                onCommitted: priv.write(member, kind, text)
            }

            PropertyLabel {
                id: widthLine
                objectName: "widthLine"
                minimized: formularControlSideBar.minimized
                text: "control.width"
            }

            PropertyInput {
                id: widthInput
                objectName: "widthInput"
                placeholderText: qsTranslate("FormularEditor", "ControlWidth")
                member: "width"
                kind: "length"
                shown: priv.shownText(member, kind)
                onCommitted: priv.write(member, kind, text)
            }

            PropertyLabel {
                id: heightLine
                objectName: "heightLine"
                minimized: formularControlSideBar.minimized
                text: "control.height"
            }

            PropertyInput {
                id: heightInput
                objectName: "heightInput"
                placeholderText: qsTranslate("FormularEditor", "ControlHeight")
                member: "height"
                kind: "length"
                shown: priv.shownText(member, kind)
                onCommitted: priv.write(member, kind, text)
            }

            PropertyLabel {
                id: borderColorLine
                objectName: "borderColorLine"
                minimized: formularControlSideBar.minimized
                text: "control.border.color"
            }

            PropertyInput {
                id: borderColorInput
                objectName: "borderColorInput"
                placeholderText: qsTranslate("FormularEditor", "ControlBorderColor")
                member: "border.color"
                kind: "color"
                shown: priv.shownText(member, kind)
                onCommitted: priv.write(member, kind, text)
            }

            PropertyLabel {
                id: backgroundColorLine
                objectName: "backgroundColorLine"
                minimized: formularControlSideBar.minimized
                text: "control background.color"
            }

            PropertyInput {
                id: backgroundColorInput
                objectName: "backgroundColorInput"
                placeholderText: qsTranslate("FormularEditor", "ControlBackgroundColor")
                member: "color"
                kind: "color"
                shown: priv.shownText(member, kind)
                onCommitted: priv.write(member, kind, text)
            }

            PropertyLabel {
                id: borderWidthLine
                objectName: "borderWidthLine"
                minimized: formularControlSideBar.minimized
                text: "control.border.width"
            }

            PropertyInput {
                id: borderWidthInput
                objectName: "borderWidthInput"
                placeholderText: qsTranslate("FormularEditor", "ControlBorderWidthColor")
                member: "border.width"
                kind: "number"
                shown: priv.shownText(member, kind)
                onCommitted: priv.write(member, kind, text)
            }

            PropertyLabel {
                id: parentNameLine
                objectName: "parentNameLine"
                minimized: formularControlSideBar.minimized
                text: "control.parent.name"
            }

            PropertyInput {
                id: parentNameInput
                objectName: "parentNameInput"
                placeholderText: qsTranslate("FormularEditor", "ControlParentName")
                member: "parent.objectName"
                kind: "text"
                shown: priv.shownText(member, kind)
                onCommitted: priv.write(member, kind, text)
            }

            PropertyLabel {
                id: textAttributeLine
                objectName: "textAttributeLine"
                minimized: formularControlSideBar.minimized
                text: "control.item."
            }

            PropertyInput {
                id: textAttributeInput
                objectName: "textAttributeInput"
                placeholderText: qsTranslate("FormularEditor", "TextAttribute")
                member: "foreColor"
                kind: "color"
                shown: priv.shownText(member, kind)
                onCommitted: priv.write(member, kind, text)
            }
        }
    }
}

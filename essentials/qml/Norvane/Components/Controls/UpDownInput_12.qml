import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import QtQuick.Controls 2.15
import Norvane.Components.Definitions 1.0
import "../Functions/Host.js" as Host

// Whole-number spin box for touch use: minus and plus buttons at the ends, an
// editable number in the middle with optional prefix and suffix texts.
T.SpinBox {
    id: control

    property alias preffix: preffixLabel.text
    property alias suffix: suffixLabel.text
    property alias rightPad: lineInput.rightPadding
    property alias leftPad: lineInput.leftPadding

    implicitWidth: Math.max(background ? background.implicitWidth : 0,
                            contentItem.implicitWidth + 2 * padding
                            + (up.indicator ? up.indicator.implicitWidth : 0)
                            + (down.indicator ? down.indicator.implicitWidth : 0))
    implicitHeight: Math.max(contentItem.implicitHeight + topPadding + bottomPadding,
                             background ? background.implicitHeight : 0,
                             up.indicator ? up.indicator.implicitHeight : 0,
                             down.indicator ? down.indicator.implicitHeight : 0)
    baselineOffset: contentItem.y + contentItem.baselineOffset

    leftPadding: 6 + (control.mirrored ? (up.indicator ? up.indicator.width : 0)
                                       : (down.indicator ? down.indicator.width : 0))
    rightPadding: 6 + (control.mirrored ? (down.indicator ? down.indicator.width : 0)
                                        : (up.indicator ? up.indicator.width : 0))
    opacity: enabled ? 1 : 0.3

    validator: IntValidator {
        locale: control.locale.name
        bottom: Math.min(control.from, control.to)
        top: Math.max(control.from, control.to)
    }

    contentItem: TextField {
        id: lineInput
        objectName: "lineInput"
        height: control.height
        text: control.textFromValue(control.value, control.locale)
        horizontalAlignment: Qt.AlignHCenter
        verticalAlignment: Qt.AlignVCenter
        validator: control.validator
        inputMethodHints: Qt.ImhDigitsOnly
        font.pixelSize: control.font.pixelSize

        // The value follows every edit, not only the end of editing. A half-typed
        // text (empty, a lone sign) is no number yet and leaves the value alone.
        onTextChanged: {
            var v
            try {
                v = control.valueFromText(text, control.locale)
            } catch (e) {
                return
            }
            if (typeof v === "number" && !isNaN(v))
                control.value = v
        }

        onActiveFocusChanged: {
            if (activeFocus) {
                if (Host.isOrvex())
                    OrvexAccess.updateFocusObject()
                showTimer.start()
            }
        }

        Timer {
            id: showTimer
            interval: 100
            repeat: false
            onTriggered: Qt.inputMethod.show()
        }

        Label {
            id: preffixLabel
            objectName: "preffixLabel"
            leftPadding: 5
            text: ""
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font.pixelSize: lineInput.font.pixelSize
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            visible: text !== ""
        }

        Label {
            id: suffixLabel
            objectName: "suffixLabel"
            rightPadding: 5
            text: ""
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font.pixelSize: lineInput.font.pixelSize
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            visible: text !== ""
        }
    }

    up.indicator: Rectangle {
        objectName: "upIndicator"
        x: control.mirrored ? 0 : control.width - width
        height: control.height
        width: control.width * 0.22
        implicitWidth: 40
        implicitHeight: 40
        color: control.up.pressed ? Color.MenuBar : Color.Background
        border.color: control.enabled ? "#353637" : "#bdbebf"

        Rectangle {
            x: (parent.width - width) / 2
            y: (parent.height - height) / 2
            width: parent.width / 3
            height: 2
            color: control.enabled ? "#353637" : "#bdbebf"
        }
        Rectangle {
            x: (parent.width - width) / 2
            y: (parent.height - height) / 2
            width: 2
            height: parent.width / 3
            color: control.enabled ? "#353637" : "#bdbebf"
        }
    }

    down.indicator: Rectangle {
        objectName: "downIndicator"
        x: control.mirrored ? control.width - width : 0
        height: control.height
        width: control.width * 0.22
        implicitWidth: 40
        implicitHeight: 40
        color: control.down.pressed ? Color.MenuBar : Color.Background
        border.color: control.enabled ? "#353637" : "#bdbebf"

        Rectangle {
            x: (parent.width - width) / 2
            y: (parent.height - height) / 2
            width: parent.width / 3
            height: 2
            color: control.enabled ? "#353637" : "#bdbebf"
        }
    }
}

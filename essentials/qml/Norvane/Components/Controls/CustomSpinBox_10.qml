import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Universal 2.15

// Spin box for decimal amounts: the value is kept in hundredths and shown as a
// decimal number in the control's locale; the mouse wheel steps it.
SpinBox {
    id: control

    property string prefix: ""
    property string suffix: ""
    property int decimals: 2
    property real realValue: value / 100

    from: 0
    to: 100000
    stepSize: 1000
    editable: true

    validator: DoubleValidator {
        bottom: Math.min(control.from, control.to)
        top: Math.max(control.from, control.to)
    }

    textFromValue: function(value, locale) {
        return Number(value / 100).toLocaleString(locale, 'f', control.decimals)
    }

    // Rounded, so that a typed 1.15 is 115 hundredths and not 114.99999.
    valueFromText: function(text, locale) {
        return Math.round(Number.fromLocaleString(locale, text) * 100)
    }

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.NoButton
        onWheel: {
            if (wheel.angleDelta.y > 0)
                control.increase()
            else if (wheel.angleDelta.y < 0)
                control.decrease()
        }
    }

    Label {
        objectName: "prefixLabel"
        text: control.prefix
        width: height
        elide: Text.ElideRight
        font: control.font
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        anchors.left: control.down.indicator ? control.down.indicator.right : control.left
        anchors.top: control.top
        anchors.bottom: control.bottom
    }

    Label {
        objectName: "suffixLabel"
        text: control.suffix
        width: height
        elide: Text.ElideRight
        font: control.font
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        anchors.right: control.up.indicator ? control.up.indicator.left : control.right
        anchors.top: control.top
        anchors.bottom: control.bottom
    }

    contentItem: TextInput {
        objectName: "numberInput"
        z: 2
        text: control.textFromValue(control.value, control.locale)
        color: control.Universal.foreground
        font: control.font
        horizontalAlignment: Qt.AlignHCenter
        verticalAlignment: Qt.AlignVCenter
        readOnly: !control.editable
        validator: control.validator
        inputMethodHints: Qt.ImhFormattedNumbersOnly
    }
}

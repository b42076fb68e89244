import QtQuick 2.15
import QtQml 2.15
import QtQuick.Controls 2.15
import Norvane.Components.Definitions 1.0
import Norvane.Components.Controls 1.3 as QZControls
import "../Functions/Host.js" as Host

// Single-line input that can copy its text (or a number read from it) into a
// property of a caller's model, at once or after a pause in typing.
TextField {
    id: lineInput

    property string delayedText: ""
    property string bindingProperty: ""
    property int delayMS: 0
    property bool isValid: false
    property bool required: false
    property bool clearButtonVisible: true
    property var bindingModel: undefined
    property bool isSearchField: false
    property bool isNumber: false
    property bool isFeet: false
    property bool isVoltage: false

    signal reset()

    function calcNumber(number) {
        if (isFeet)
            return number / Size.feet
        if (isVoltage)
            return number * 1000
        return number
    }

    height: 35
    clip: true
    selectByMouse: true
    maximumLength: 1024
    rightPadding: 35
    font.pixelSize: Size.ItemContentSize
    inputMethodHints: Qt.ImhPreferLowercase
    placeholderText: required ? qsTr("Required") : ""

    onTextChanged: {
        if (delayMS > 0)
            delayTimer.restart()
        else
            delayedText = text
        if (required)
            isValid = text !== ""
        if (isNumber)
            priv.readNumber()
    }
    onIsNumberChanged: if (isNumber) priv.readNumber()
    Component.onCompleted: if (isNumber) priv.readNumber()

    onActiveFocusChanged: {
        if (activeFocus) {
            if (Host.isOrvex())
                OrvexAccess.updateFocusObject()
            showTimer.start()
        } else {
            showTimer.stop()
            Qt.inputMethod.hide()
            // A text longer than the field reads from its start once the field is left.
            cursorPosition = 0
        }
    }
    onFocusChanged: {
        if (!focus) {
            showTimer.stop()
            Qt.inputMethod.hide()
        }
    }

    QtObject {
        id: priv

        // Last number read from the text; an unreadable text keeps the previous one so
        // that it never reaches the model.
        property var number: undefined

        function readNumber() {
            if (lineInput.text.trim() === "")
                return
            try {
                var n = Number.fromLocaleString(Common.getLocale(), lineInput.text)
                if (!isNaN(n))
                    number = n
            } catch (e) {
                // not a number in the application locale: keep the last value
            }
        }
    }

    Binding {
        // Without a model the binding points at the empty stand-in below and stays off.
        target: lineInput.bindingModel !== undefined ? lineInput.bindingModel : dummyBinding
        property: lineInput.bindingProperty
        value: lineInput.isNumber ? lineInput.calcNumber(priv.number) : lineInput.text
        when: !!lineInput.bindingModel && lineInput.bindingProperty !== "" && delayTimer.trigger
              && (!lineInput.isNumber || priv.number !== undefined)
        restoreMode: Binding.RestoreNone
    }

    Rectangle {
        id: dummyBinding
        objectName: "dummyBinding"
    }

    Timer {
        id: delayTimer
        property bool trigger: lineInput.delayMS == 0
        interval: lineInput.delayMS
        repeat: false
        running: false
        onTriggered: {
            lineInput.delayedText = lineInput.text
            trigger = true
            trigger = false
        }
    }

    Timer {
        id: showTimer
        objectName: "showTimer"
        interval: 100
        repeat: false
        onTriggered: Qt.inputMethod.show()
    }

    QZControls.IconButton {
        id: clearButton
        objectName: "clearButton"
        showText: false
        scale: 0.5
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        iconSource: lineInput.isSearchField && lineInput.text === ""
                    ? "qrc:/Icons/Search.png" : "qrc:///Icons/Cancel_Cross.png"
        visible: lineInput.isSearchField || (lineInput.text !== "" && lineInput.clearButtonVisible)
        background: Rectangle {
            anchors.fill: parent
            opacity: 0.25
            color: clearButton.visualFocus ? "black" : "transparent"
        }
        onClicked: {
            if (lineInput.isSearchField && lineInput.text === "")
                return
            lineInput.text = ""
            showTimer.start()
            lineInput.reset()
        }
    }

    Image {
        id: image
        objectName: "requiredMarker"
        source: "qrc:///Icons/High_Priority.png"
        scale: 0.6
        width: height
        fillMode: Image.PreserveAspectFit
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        visible: !lineInput.isValid && lineInput.required && lineInput.clearButtonVisible
    }
}

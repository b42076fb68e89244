import QtQuick 2.15
import QtQml 2.15
import QtQuick.Controls 1.4 as Controls1
import Norvane.Components.Definitions 1.0

// Oldest single-line input (Qt Quick Controls 1 field). The wrapper's text is
// only the initial text; what is typed reaches callers through the write-back.
Rectangle {
    id: lineInput

    property string text: ""
    property int pixelSize: Size.ItemContentSize
    property int errorPixelSize: 14
    property var inputMethodhints: undefined
    property var inputMask: undefined
    property bool isValid: false
    property string errorText: ""
    property var bindingModel: Item {}
    property string bindingProperty: ""
    property string placeHolder: required ? qsTr("Required") : ""
    property bool delayed: false
    property int delayMS: 0
    property bool required: false
    property alias showtimer: showTimer.running
    property alias validator: textInput.validator

    color: "Transparent"
    height: 35

    Controls1.TextField {
        id: textInput
        objectName: "textInput"

        property bool trigger: !lineInput.delayed

        anchors.fill: parent
        anchors.margins: 2
        verticalAlignment: TextInput.AlignBottom
        clip: true
        text: lineInput.text
        font.pixelSize: lineInput.pixelSize
        placeholderText: lineInput.placeHolder
        inputMethodHints: lineInput.inputMethodhints !== undefined ? lineInput.inputMethodhints : 0
        inputMask: lineInput.inputMask !== undefined ? lineInput.inputMask : ""

        onTextChanged: {
            if (lineInput.delayed)
                delayTimer.restart()
            if (lineInput.required)
                lineInput.isValid = text !== ""
        }
        onActiveFocusChanged: {
            if (activeFocus) {
                // Without the host's keyboard service there is nothing to tell.
                if (typeof OrvexAccess !== "undefined" && OrvexAccess !== null)
                    OrvexAccess.updateFocusObject()
                showTimer.start()
            } else {
                Qt.inputMethod.hide()
            }
        }

        Binding {
            target: lineInput.bindingModel
            property: lineInput.bindingProperty
            value: textInput.text
            when: textInput.trigger && !!lineInput.bindingModel && lineInput.bindingProperty !== ""
            restoreMode: Binding.RestoreNone
        }
    }

    Timer {
        id: delayTimer
        interval: lineInput.delayMS
        repeat: false
        onTriggered: {
            textInput.trigger = true
            textInput.trigger = false
        }
    }

    Timer {
        id: showTimer
        interval: 100
        repeat: false
        onTriggered: Qt.inputMethod.show()
    }

    Image {
        objectName: "requiredMarker"
        source: "qrc:///Icons/High_Priority.png"
        scale: 0.6
        width: height
        fillMode: Image.PreserveAspectFit
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        visible: !lineInput.isValid && lineInput.required
    }
}

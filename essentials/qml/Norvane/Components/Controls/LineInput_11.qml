import QtQuick 2.15
import QtQml 2.15
import QtQuick.Controls 2.15
import Norvane.Components.Definitions 1.0
import Norvane.Components.Controls 1.3 as QZControls
import "../Functions/Host.js" as Host

// Older single-line input: a wrapper rectangle around a text field whose text
// follows the field at once, or after a pause when `delayed` is set.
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
    property bool focusActive: false
    property alias showtimer: showTimer.running
    property alias validator: textInput.validator
    property alias readonly: textInput.readOnly
    property alias enabled: textInput.enabled
    property alias echomode: textInput.echoMode

    signal editingFinished()
    signal accepted()

    color: "Transparent"
    height: 35

    // The field takes over the focus the wrapper gains, every time: the binding
    // of its `focus` alone does not move the active focus while the wrapper's
    // own focus change is being reported, nor once focusActive is already true.
    onActiveFocusChanged: {
        if (activeFocus) {
            focusActive = true
            textInput.forceActiveFocus()
        }
    }

    TextField {
        id: textInput
        objectName: "textInput"

        property bool trigger: !lineInput.delayed

        anchors.fill: parent
        anchors.margins: 2
        verticalAlignment: TextInput.AlignBottom
        clip: true
        focus: lineInput.focusActive
        text: lineInput.text
        font.pixelSize: lineInput.pixelSize
        placeholderText: lineInput.placeHolder
        inputMethodHints: lineInput.inputMethodhints !== undefined ? lineInput.inputMethodhints : 0
        inputMask: lineInput.inputMask !== undefined ? lineInput.inputMask : ""
        rightPadding: clearButton.visible ? clearButton.width : padding

        onTextChanged: {
            if (lineInput.delayed)
                delayTimer.restart()
            else
                lineInput.text = text
            if (lineInput.required)
                lineInput.isValid = text !== ""
        }
        onEditingFinished: lineInput.editingFinished()
        onAccepted: lineInput.accepted()
        onActiveFocusChanged: {
            if (activeFocus) {
                if (Host.isOrvex())
                    OrvexAccess.updateFocusObject()
                showTimer.start()
            }
        }

        Binding {
            target: lineInput.bindingModel
            property: lineInput.bindingProperty
            value: textInput.text
            when: textInput.trigger && !!lineInput.bindingModel && lineInput.bindingProperty !== ""
            restoreMode: Binding.RestoreNone
        }

        QZControls.IconButton {
            id: clearButton
            objectName: "clearButton"
            showText: false
            scale: 0.5
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            iconSource: "qrc:///Icons/Delete.png"
            visible: textInput.text !== ""
            onClicked: textInput.text = ""
        }
    }

    Timer {
        id: delayTimer
        interval: lineInput.delayMS
        repeat: false
        onTriggered: {
            lineInput.text = textInput.text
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

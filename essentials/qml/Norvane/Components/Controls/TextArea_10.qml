import QtQuick 2.15
import QtQml 2.15
import QtQuick.Controls 2.15
import Norvane.Components.Definitions 1.0
import Norvane.Components.Controls 1.3 as QZControls
import "../Functions/Host.js" as Host

// Multi-line counterpart of the line input: wraps by words, writes its text into
// a caller's model at once or after a pause, and has a clear button.
TextArea {
    id: lineArea

    property bool clearButtonVisible: true
    property bool isValid: false
    property bool required: false
    property string bindingProperty: ""
    property var bindingModel: undefined
    property int delayMS: 0
    property string delayedText: ""
    property int maxLineCount: 0
    property int maxLength: 0

    signal reset()

    rightPadding: 35
    wrapMode: TextArea.Wrap

    onTextChanged: {
        if (delayMS > 0)
            delayTimer.restart()
        else
            delayedText = text
        if (required)
            isValid = text !== ""
    }

    onActiveFocusChanged: {
        if (activeFocus) {
            if (Host.isOrvex())
                OrvexAccess.updateFocusObject()
            showTimer.start()
        }
    }

    Binding {
        target: lineArea.bindingModel ? lineArea.bindingModel : null
        property: lineArea.bindingProperty
        value: lineArea.text
        when: !!lineArea.bindingModel && lineArea.bindingProperty !== "" && delayTimer.trigger
        restoreMode: Binding.RestoreNone
    }

    Timer {
        id: delayTimer
        property bool trigger: lineArea.delayMS == 0
        interval: lineArea.delayMS
        repeat: false
        running: false
        onTriggered: {
            lineArea.delayedText = lineArea.text
            trigger = true
            trigger = false
        }
    }

    Timer {
        id: showTimer
        interval: 100
        repeat: false
        onTriggered: Qt.inputMethod.show()
    }

    QZControls.IconButton {
        id: clearButton
        objectName: "clearButton"
        height: 20
        showText: false
        iconSource: Path.icon("Cancel_Cross")
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.topMargin: 4
        anchors.rightMargin: 4
        visible: lineArea.text !== "" && lineArea.clearButtonVisible
        onClicked: {
            lineArea.text = ""
            showTimer.start()
            lineArea.reset()
        }
    }

    Image {
        id: image
        objectName: "requiredMarker"
        source: Path.icon("High_Priority")
        scale: 0.6
        anchors.right: parent.right
        anchors.top: clearButton.bottom
        visible: !lineArea.isValid && lineArea.required && lineArea.clearButtonVisible
    }
}

import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Universal 2.15
import QtGraphicalEffects 1.12
import Norvane.Components.Controls 1.2 as QZControls

// Editable combo box whose value is free text: what is typed filters the items
// (by prefix, ignoring case) in a list under the field; choosing a row copies its
// text into the field. The current index only hands a choice over and is -1 again
// after every text change.
ComboBox {
    id: control

    property bool itemExists: priv.itemRevision >= 0
                              && find(textField.text, Qt.MatchExactly | Qt.MatchCaseSensitive) > -1
    property string text: textField.text
    property string bindingProperty: ""
    property var bindingModel: undefined
    property string placeholderText: ""

    function setItem(index) {
        console.debug("Set: " + index + " " + textAt(index))
        currentIndex = index
        textField.text = displayText
    }

    QtObject {
        id: priv

        // Bumped to re-evaluate `itemExists`, since `find` has no change signal.
        property int itemRevision: 0
        property bool complete: false

        // Return or Enter in the field: an item spelled exactly like the text is chosen;
        // otherwise a text that leaves one single match completes to that item.
        function acceptTyped() {
            var exact = control.find(textField.text, Qt.MatchExactly | Qt.MatchCaseSensitive)
            if (exact > -1)
                control.setItem(exact)
            else if (textField.array.count === 1)
                control.setItem(textField.array.get(0).value)
        }

        function filter() {
            control.currentIndex = -1
            // Cleared after the index reset: that reset may have run a nested pass.
            textField.array.clear()
            var typed = textField.text.toLowerCase()
            for (var i = 0; i < control.count; ++i) {
                var item = control.textAt(i)
                if (item !== "" && item.toLowerCase().substring(0, typed.length) === typed)
                    textField.array.append({ "key": item, "value": i })
            }
            listview.model = textField.array
            ++itemRevision
            if (textField.closePopup)
                textField.closePopup = false
            else if (!textField.firstLoad)
                testpopup.open()
            if (textField.firstLoad) {
                textField.text = ""
                listview.positionViewAtBeginning()
                textField.firstLoad = false
            }
        }

        // New items: list them again, without opening the list.
        function relist() {
            if (!complete)
                return
            textField.closePopup = true
            filter()
        }
    }

    // The first pass runs once the control is complete: it lists every item and
    // leaves the field empty. (Binding the field to the current text instead only
    // to clear it in that pass would loop through the index reset.)
    Component.onCompleted: {
        priv.complete = true
        priv.filter()
    }

    onModelChanged: priv.relist()
    onCountChanged: priv.relist()

    onCurrentIndexChanged: {
        textField.closePopup = true
        testpopup.close()
    }

    contentItem: QZControls.LineInput {
        id: textField
        objectName: "textField"

        property bool firstLoad: true
        property bool closePopup: false
        property ListModel array: ListModel {}

        font: control.font
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
        // The field's height is the combo's (anchored top and bottom); reading it
        // from the combo keeps the field's implicit width out of its own resizing.
        rightPadding: control.height
        placeholderText: activeFocus ? "" : control.placeholderText
        bindingModel: control.bindingModel
        bindingProperty: control.bindingProperty
        anchors.left: control.left
        anchors.right: control.right
        anchors.bottom: control.bottom
        anchors.top: parent.top
        anchors.rightMargin: 18 + control.spacing

        onTextChanged: priv.filter()
        Keys.onDownPressed: listview.forceActiveFocus()
        Keys.onReturnPressed: priv.acceptTyped()
        Keys.onEnterPressed: priv.acceptTyped()

        ToolButton {
            id: toolButton
            objectName: "toolButton"
            width: height
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            visible: textField.text !== ""
            onClicked: {
                control.currentIndex = -1
                textField.text = ""
                listview.positionViewAtBeginning()
            }

            Image {
                id: clearImage
                source: "qrc:/Icons/Cancel_Cross.png"
                fillMode: Image.PreserveAspectFit
                anchors.fill: parent
                anchors.margins: 2
            }
            ColorOverlay {
                anchors.fill: clearImage
                source: clearImage
                color: control.Universal.theme === Universal.Dark ? "#f3f2f2" : "#252222"
            }
        }
    }

    popup: Popup {
        id: testpopup
        objectName: "matchPopup"
        x: 0
        y: control.height
        width: control.width
        height: 150

        contentItem: ListView {
            id: listview
            objectName: "matchList"
            anchors.fill: parent
            clip: true
            spacing: 2
            model: control.model
            highlightFollowsCurrentItem: true
            highlight: Rectangle {
                opacity: 0.5
                color: control.Universal.accent
            }
            ScrollIndicator.vertical: ScrollIndicator {}

            delegate: ItemDelegate {
                id: delegate
                width: control.width
                height: 35
                text: model.key !== undefined ? model.key : model.modelData
                onClicked: control.setItem(model.value !== undefined ? model.value : index)
                Keys.onReturnPressed: control.setItem(model.value !== undefined ? model.value : index)
                Keys.onEnterPressed: control.setItem(model.value !== undefined ? model.value : index)
            }
        }
    }
}

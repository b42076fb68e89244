import QtQuick 2.9
import QtQuick.Controls 2.2
import QtQuick.Layouts 1.3
import QtQuick.Controls.Universal 2.1
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4
import QtQuick.Controls.Private 1.0
import Report.Decorator 1.0
import Norvane.Report.Decorator.QMLEnums 1.0
import Norvane.Components.Styles 1.0 as QZVStyle
import Norvane.Components.Controls 1.0 as QZVControls
import Norvane.Components.Controls 1.1 as QZVControls_1
import Norvane.Components.Controls 1.2 as QZVLabsControls
import Norvane.Components.Definitions 1.0 as QZVDefinitions
import Norvane.Report.Formular.Editor.Controls 1.0 as FormularEditorControls

// The page size and the four margins of the engine's options, one row each,
// under a page-size chooser. It only shows them: nothing typed is stored.
Rectangle {
    id: optionBody

    property real optionBodyOpacity: 0.0

    objectName: "optionBody"
    color: "transparent"

    states: State {
        name: "Optionen"
        PropertyChanges { target: optionBody; height: 315; x: 0; optionBodyOpacity: 1 }
    }

    transitions: Transition {
        ParallelAnimation {
            ColorAnimation { property: "color"; duration: 500 }
            NumberAnimation { properties: "optionBodyOpacity,x,contentY,height,width"; duration: 300 }
        }
    }

    ListModel {
        id: pageModel
        ListElement { text: "A3" }
        ListElement { text: "A4" }
        ListElement { text: "A5" }
    }

    ListModel {
        id: optionenModel
        objectName: "optionenModel"

        property real pageWidth: OptionenHandler.pageWidth
        property real pageHeight: OptionenHandler.pageHeight
        property real topMargin: OptionenHandler.topMargin
        property real bottomMargin: OptionenHandler.bottomMargin
        property real leftMargin: OptionenHandler.leftMargin
        property real rightMargin: OptionenHandler.rightMargin
        property bool completed: false

        // One row per value, refreshed alone (its title too) when it changes.
        function refresh(row, key, value) {
            if (completed)
                setProperty(row, "title", qsTranslate("Quillmark", key))
            if (completed)
                setProperty(row, "value", value)
        }

        onPageWidthChanged: refresh(0, "PageWidth", OptionenHandler.pageWidth)
        onPageHeightChanged: refresh(1, "PageHeight", OptionenHandler.pageHeight)
        onTopMarginChanged: refresh(2, "TopMargin", OptionenHandler.topMargin)
        onBottomMarginChanged: refresh(3, "BottomMargin", OptionenHandler.bottomMargin)
        onLeftMarginChanged: refresh(4, "LeftMargin", OptionenHandler.leftMargin)
        onRightMarginChanged: refresh(5, "RightMargin", OptionenHandler.rightMargin)

        Component.onCompleted: {
            append({ title: qsTranslate("Quillmark", "PageWidth"), value: OptionenHandler.pageWidth })
            append({ title: qsTranslate("Quillmark", "PageHeight"), value: OptionenHandler.pageHeight })
            append({ title: qsTranslate("Quillmark", "TopMargin"), value: OptionenHandler.topMargin })
            append({ title: qsTranslate("Quillmark", "BottomMargin"), value: OptionenHandler.bottomMargin })
            append({ title: qsTranslate("Quillmark", "LeftMargin"), value: OptionenHandler.leftMargin })
            append({ title: qsTranslate("Quillmark", "RightMargin"), value: OptionenHandler.rightMargin })
            completed = true
        }
    }

    Component {
        id: optionenDelegate

        Item {
            id: option
            objectName: "option"

            property real detailsOpacity: 0.0

            height: 45
            width: optionenListView.width

            MouseArea {
                objectName: "optionMouse"
                anchors.fill: parent
                onClicked: option.state = "Details"
            }

            Row {
                id: topLayout
                x: 10
                y: 10
                height: 20
                spacing: 10
                width: parent.width

                Column {
                    id: optionColumn
                    spacing: 5
                    height: 45
                    width: background.width - 20

                    QZVLabsControls.Button {
                        id: collapseButton
                        objectName: "collapseButton"

                        height: 40
                        anchors.left: parent.left
                        anchors.right: parent.right
                        text: title
                        opacity: enabled ? 1.0 : 0.5
                        overlayColor: QZVDefinitions.Color.IconLight
                        applyOverlay: true
                        iconRotation: 180
                        horizontalAlignment: Qt.AlignCenter
                        background: Rectangle {
                            anchors.fill: parent
                            opacity: 0.7
                            color: QZVDefinitions.Color.DarkGray
                        }

                        states: State {
                            name: "down"
                            when: option.state !== ""
                            PropertyChanges { target: collapseButton; iconRotation: 0 }
                        }
                        transitions: Transition {
                            NumberAnimation { property: "iconRotation"; duration: 500; easing.type: Easing.InOutQuad }
                        }

                        QZVLabsControls.LineInput {
                            id: valueInput
                            objectName: "valueInput"

                            text: value
                            placeholderText: title
                            width: optionColumn.width / 2
                            anchors.top: parent.top
                            anchors.bottom: parent.bottom
                            anchors.right: parent.right
                            delayMS: 500
                            clearButtonVisible: false
                            enabled: true
                            opacity: 1.0
                        }
                    }
                }
            }

            states: State {
                name: "Details"
                PropertyChanges { target: background; color: QZVDefinitions.Color.DarkGray; opacity: 0.25 }
                PropertyChanges { target: option; x: 0; detailsOpacity: 1 }
                PropertyChanges { target: option; height: collapseButton.height + valueInput.height + 10 }
                PropertyChanges { target: option.ListView.view; explicit: true; contentY: option.y }
                PropertyChanges { target: option.ListView.view; interactive: false }
            }

            transitions: Transition {
                ParallelAnimation {
                    ColorAnimation { property: "color"; duration: 500 }
                    NumberAnimation { properties: "detailsOpacity,x,contentY,height,width"; duration: 300 }
                }
            }
        }
    }

    QZVLabsControls.Button {
        id: pageSize
        objectName: "pageSize"

        height: 40
        opacity: optionBody.optionBodyOpacity
        text: qsTranslate("Quillmark", "PageSize")
        overlayColor: QZVDefinitions.Color.IconLight
        applyOverlay: true
        iconRotation: 180
        horizontalAlignment: Qt.AlignCenter
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.leftMargin: 10
        anchors.right: parent.right
        anchors.rightMargin: -10
        background: Rectangle {
            anchors.fill: parent
            opacity: 0.7
            color: QZVDefinitions.Color.DarkGray
        }

        transitions: Transition {
            NumberAnimation { property: "iconRotation"; duration: 500; easing.type: Easing.InOutQuad }
        }

        // Only a choice of paper names: no dimensions belong to them.
        ComboBox {
            id: box
            objectName: "box"

            model: pageModel
            currentIndex: 1
            activeFocusOnPress: true
            width: pageSize.width / 2
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            onCurrentIndexChanged: {}
            onPressedChanged: {}

            style: ComboBoxStyle {
                id: comboBox
                background: Rectangle {
                    id: rectCategory
                    color: "#fff"
                    radius: 0
                    border.color: "darkGray"
                    border.width: 1
                }
                label: Text {
                    text: control.currentText
                    color: "black"
                    verticalAlignment: Text.AlignVCenter
                    horizontalAlignment: Text.AlignHCenter
                    font.capitalization: Font.SmallCaps
                    font.pointSize: 10
                }
                __dropDownStyle: MenuStyle {
                    __maxPopupHeight: 600
                    __menuItemType: "comboboxitem"
                    __scrollerStyle: ScrollViewStyle {}
                    frame: Rectangle {
                        radius: 0
                        color: "#fff"
                        border.width: 1
                    }
                    itemDelegate.label: Text {
                        text: styleData.text
                        color: styleData.selected ? "white" : "black"
                        verticalAlignment: Text.AlignVCenter
                        horizontalAlignment: Text.AlignHCenter
                        font.capitalization: Font.SmallCaps
                        font.pointSize: 10
                    }
                    itemDelegate.background: Rectangle {
                        color: styleData.selected ? "darkGray" : "transparent"
                        radius: 0
                    }
                }
                __popupStyle: Style {
                    property int __maxPopupHeight: 400
                    property int submenuOverlap: 0
                    property Component frame: Rectangle {
                        property real maxHeight: 500
                        property int margin: 1
                        width: parent ? parent.contentWidth : 0
                        height: parent ? parent.contentHeight + 2 : 0
                        border.color: "black"
                    }
                    property Component menuItemPanel: Text {
                        text: "NOT IMPLEMENTED"
                        color: "red"
                        font.bold: true
                        font.pixelSize: 10
                    }
                    property Component __scrollerStyle: null
                }
            }
        }
    }

    ListView {
        id: optionenListView
        objectName: "optionenListView"

        model: optionenModel
        delegate: optionenDelegate
        anchors.top: pageSize.bottom
        anchors.topMargin: -5
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
    }
}

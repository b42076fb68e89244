import QtQuick 2.12
import QtQuick.Controls 2.12
import Norvane.Components.Definitions 1.0

// Grid cell with a header (icon, title, selection check box) whose face turns
// blue while its item is on the clipboard. The owner keeps the clipboard and
// feeds the state back through `inClipboard`.
Rectangle {
    id: control

    property string headerText: ""
    property string iconSource: ""
    property bool showIcon: false
    property bool showSelected: true
    property bool inClipboard: false

    signal clicked()
    signal doubleClicked()
    signal selectedForClipboard(bool selected)

    color: "transparent"
    width: Size.CellWidth
    height: Size.CellHeight

    // The check box follows every change of inClipboard, also after the user
    // has clicked it (a click replaces its binding).
    onInClipboardChanged: checkbox.checked = inClipboard

    Rectangle {
        objectName: "face"
        anchors.fill: parent
        anchors.margins: 5
        opacity: 0.75
        color: control.inClipboard ? Color.TrafficBlue : Color.Background
    }

    Rectangle {
        objectName: "frame"
        anchors.fill: parent
        anchors.margins: 5
        color: "transparent"
        border.width: 1

        MouseArea {
            objectName: "mouseArea"
            anchors.fill: parent

            // The first click reports at once; a second one within the
            // double-click time counts as a double click instead.
            Timer {
                id: __mouseTimer
                interval: Common.doubleClickTime
                repeat: false
            }

            onClicked: {
                if (__mouseTimer.running) {
                    __mouseTimer.stop()
                    control.doubleClicked()
                } else {
                    control.clicked()
                    __mouseTimer.start()
                }
            }
            onDoubleClicked: {
                __mouseTimer.stop()
                control.doubleClicked()
            }
        }

        Rectangle {
            id: header
            objectName: "header"

            height: 25
            color: "transparent"
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: 1

            Image {
                id: icon
                objectName: "icon"

                source: control.iconSource
                visible: control.showIcon
                fillMode: Image.PreserveAspectFit
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                anchors.left: parent.left
                anchors.margins: 1
                anchors.leftMargin: 5
                width: height
            }

            Label {
                objectName: "title"
                text: control.headerText
                font.pixelSize: Size.ItemHeaderSize
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignBottom
                elide: Text.ElideRight
                anchors.left: icon.right
                anchors.right: checkbox.left
                anchors.top: parent.top
                anchors.bottom: parent.bottom
            }

            CheckBox {
                id: checkbox
                objectName: "checkbox"

                tristate: false
                visible: control.showSelected
                checked: control.inClipboard
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.bottom: parent.bottom

                onCheckedChanged: control.selectedForClipboard(checked)
            }

            Rectangle {
                height: 1
                color: "black"
                anchors.bottom: parent.bottom
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.leftMargin: 5
                anchors.rightMargin: 5
            }
        }
    }
}

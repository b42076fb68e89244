import QtQuick 2.15
import Norvane.Components.Definitions 1.0 as Global
import Norvane.Components.Controls 1.0 as Components
import Norvane.Components.Controls 1.1 as LabsControls

// Asks for one line of filter text; reports the decision by signals and hands
// the text out through `text`.
Rectangle {
    id: root

    property alias title: filterTitle.text
    property alias text: textEdit.text
    property alias placeholderText: textEdit.placeHolder
    property alias inputMask: textEdit.inputMask

    signal accepted()
    signal rejected()
    signal accept()
    signal reject()

    width: Math.max(1.5 * filterTitle.implicitWidth, Global.Size.SideBar)
    height: filterTitle.height + textEdit.height + Global.Size.ToolBar + 4 * Global.Size.Spacing
    color: Global.Color.AlternateMenuBar

    onAccepted: accept()
    onRejected: reject()
    // Focus on the dialog goes on to the input, which hands it to its field.
    onActiveFocusChanged: if (activeFocus) textEdit.forceActiveFocus()
    Keys.onEscapePressed: root.rejected()

    Text {
        id: filterTitle
        objectName: "filterTitle"
        color: Global.Color.MenuBar
        font.pointSize: 16
        horizontalAlignment: Text.AlignHCenter
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: Global.Size.Spacing
    }

    LabsControls.LineInput {
        id: textEdit
        objectName: "textEdit"
        anchors.top: filterTitle.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: Global.Size.Spacing
        onAccepted: root.accepted()
    }

    Components.IconButton {
        id: acceptButton
        objectName: "acceptButton"
        iconSource: Global.Path.icon("Ok")
        checkedColor: Global.Color.MenuBar
        anchors.bottom: parent.bottom
        anchors.right: parent.right
        anchors.margins: Global.Size.Spacing
        onClicked: root.accepted()
    }

    Components.IconButton {
        id: rejectButton
        objectName: "rejectButton"
        iconSource: Global.Path.icon("Cancel")
        checkedColor: Global.Color.MenuBar
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.margins: Global.Size.Spacing
        onClicked: root.rejected()
        KeyNavigation.tab: textEdit
    }
}

import QtQuick 2.7
import QtQuick.Controls 2.2
import QtQuick.Controls.Universal 2.2
import Norvane.Components.Definitions 1.0 as QZDefinitions

// The large call to action of an empty step ("select the measurement folder"):
// a framed tile with a folder picture above its caption.
AbstractButton {
    id: control

    width: 500
    height: 300
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus

    Keys.onReturnPressed: control.clicked()
    Keys.onEnterPressed: control.clicked()

    background: Rectangle {
        objectName: "bigButtonBackground"
        radius: 6
        color: control.pressed ? QZDefinitions.Color.Button : "white"
        border.width: control.visualFocus || control.hovered ? 3 : 1
        border.color: control.visualFocus || control.hovered ? control.Universal.accent : QZDefinitions.Color.Border
    }

    contentItem: Item {
        Image {
            id: picture
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.verticalCenter
            anchors.bottomMargin: 4
            width: Math.min(128, control.height / 2.5)
            height: width
            sourceSize.width: width
            sourceSize.height: height
            fillMode: Image.PreserveAspectFit
            source: "qrc:/Icons/Open_Folder.png"
        }
        Label {
            objectName: "bigButtonText"
            anchors.top: parent.verticalCenter
            anchors.topMargin: 16
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: 20
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            maximumLineCount: 3
            elide: Text.ElideRight
            color: QZDefinitions.Color.MenuBar
            font.pixelSize: QZDefinitions.Size.ModTextSize
            text: control.text
        }
    }
}

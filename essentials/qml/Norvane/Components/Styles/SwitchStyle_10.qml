import QtQuick 2.12
import QtQuick.Controls.Styles 1.4 as Classic
import Norvane.Components.Definitions 1.0

// Switch whose handle shows a green check mark when on and a red cross when off.
Classic.SwitchStyle {
    id: switchStyle

    property int implicitWidth: control.width
    property int implicitHeight: control.height

    QtObject {
        id: priv

        readonly property int radius: Math.floor(switchStyle.implicitHeight / 4)
    }

    groove: Rectangle {
        objectName: "groove"
        implicitWidth: switchStyle.implicitWidth
        implicitHeight: switchStyle.implicitHeight
        radius: priv.radius
        border.width: 1
        border.color: Color.MenuBar
    }

    handle: Rectangle {
        objectName: "handle"
        implicitWidth: switchStyle.implicitWidth / 2
        implicitHeight: switchStyle.implicitHeight
        radius: priv.radius
        border.width: 2
        border.color: control.checked ? Color.TrafficGreen : Color.TrafficRed

        Image {
            id: checkImage
            objectName: "checkImage"
            anchors.fill: parent
            anchors.margins: 1
            fillMode: Image.PreserveAspectFit
            source: control.checked ? Path.icon("Checkmark") : Path.icon("Cancel_Cross")
        }
    }
}

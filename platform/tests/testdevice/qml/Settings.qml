import QtQuick 2.7
import QtQuick.Controls 2.2

Page {
    objectName: "testDeviceSettings"
    Label { anchors.centerIn: parent; text: "Test Device settings" }
}

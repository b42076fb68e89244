import QtQuick 2.7
import QtQuick.Controls 2.2

// The settings page of a second device, beside the test device plug-in's own.
Page {
    objectName: "otherDeviceSettings"
    Label { anchors.centerIn: parent; text: "Other device settings" }
}

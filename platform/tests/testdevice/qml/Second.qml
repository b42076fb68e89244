import QtQuick 2.7
import QtQuick.Controls 2.2

Page {
    objectName: "testSecondStep"
    Label { anchors.centerIn: parent; text: "Second step" }
}

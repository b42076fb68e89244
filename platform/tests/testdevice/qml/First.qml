import QtQuick 2.7
import QtQuick.Controls 2.2

Page {
    objectName: "testFirstStep"
    Label { anchors.centerIn: parent; text: "First step" }
}

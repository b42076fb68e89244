import QtQuick 2.9
import QtQuick.Controls 2.2
import Norvane.Components.Definitions 1.0

// Inserts placeholder tokens into the selected control's text: categories first,
// then the placeholders of one category. The host page positions it and gives
// it its close policy.
Popup {
    id: placeholderRoot

    objectName: "placeholderRoot"
    width: 500
    height: 550
    // The page stack fills the popup.
    padding: 0

    background: Rectangle {
        anchors.fill: parent
        color: Color.Background
    }

    // Removes the top page and puts a fresh category page on top.
    function reset() {
        placeholderStack.pop()
        dimmer.visible = false
        placeholderStack.push("qrc:/Modules/Norvane/Report/Formular/Editor/Wizards/PlaceholderWizardCategoryPage_10.qml")
    }

    Connections {
        target: applicationWindow
        function onClosePopups() { placeholderRoot.close() }
    }

    StackView {
        id: placeholderStack
        objectName: "placeholderStack"

        anchors.fill: parent
        clip: true
        initialItem: PlaceholderWizardCategoryPage {}
    }
}

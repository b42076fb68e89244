import QtQuick 2.7
import QtQuick.Controls 2.3
import Norvane.Components.Definitions 1.0

// Prints the form the form engine holds: a popup with one page, the list of the
// installed printers with Print and Cancel.
Popup {
    id: printerRoot
    objectName: "printerRoot"

    // Hides the window's shade when a host showed it (see the printers page).
    function hideDimmer() {
        if (typeof dimmer !== "undefined" && dimmer && dimmer.visible)
            dimmer.visible = false
    }

    // Removes the top page (if there are several), hides the dimmer and shows a
    // fresh printers page.
    function reset() {
        printStack.pop()
        hideDimmer()
        printStack.push("qrc:/Modules/Norvane/Report/Formular/Editor/Wizards/PrintWizardPrintersPage_10.qml")
    }

    width: 500
    height: 550
    dim: true
    padding: 0
    // Centred in the main window (over its overlay), so that the whole wizard,
    // buttons included, lies inside the window whatever page holds it.
    parent: Overlay.overlay
    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: parent ? Math.max(0, Math.round((parent.height - height) / 2)) : 0

    background: Rectangle {
        anchors.fill: parent
        color: Color.Background
    }

    Connections {
        target: applicationWindow
        function onClosePopups() {
            printerRoot.close()
        }
    }

    StackView {
        id: printStack
        objectName: "printStack"
        anchors.fill: parent
        clip: true
        initialItem: PrintWizardPrintersPage {}
    }
}

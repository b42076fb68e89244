import QtQuick 2.7
import Norvane.Components.Definitions 1.0 as QZDefinitions

// The vertical bar of the main menu; the window places its buttons on it.
Rectangle {
    id: mainMenu
    objectName: "mainMenu"

    width: 100
    color: QZDefinitions.Color.MainMenu

    // The window's help page (page 2 of its stack), in the slot below the
    // about button.
    MenuButton {
        id: helpButton
        objectName: "helpButton"

        readonly property bool windowHasPages: typeof stackLayout !== "undefined" && stackLayout !== null

        scale: 0.75
        applyOverlay: true
        overlayColor: QZDefinitions.Color.IconLight
        height: QZDefinitions.Size.ToolBar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.bottomMargin: QZDefinitions.Size.ToolBar
        text: qsTranslate("Platform", "Help")
        iconSource: "qrc:/Icons/Help.png"
        highlight: windowHasPages && stackLayout.currentIndex === 2
        visible: windowHasPages
        onClicked: stackLayout.currentIndex = 2
    }
}

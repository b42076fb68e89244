import QtQuick 2.7
import Norvane.Components.Definitions 1.0 as QZDefinitions

// The vertical bar of the main menu; the window places its buttons on it.
Rectangle {
    id: mainMenu
    objectName: "mainMenu"

    width: 100
    color: QZDefinitions.Color.MainMenu
}

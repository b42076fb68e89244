import QtQuick 2.8
import QtQuick.Layouts 1.3
import QtTest 1.2
import Norvane.Platform.Controls 1.0 as PlatformControls

// The main menu's help button and the stored language the help starts from.
Item {
    id: scene
    width: 800
    height: 900

    PlatformControls.MainMenu {
        id: mainMenu
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.left: parent.left
    }

    StackLayout {
        id: stackLayout
        anchors.left: mainMenu.right
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        Item {}
        Item {}
        Item {}
        Item {}
    }

    TestCase {
        name: "HelpButton"
        when: windowShown

        function test_helpButtonShowsHelp() {
            var button = findChild(mainMenu, "helpButton")
            verify(button !== null)
            verify(button.visible)
            compare(button.text, "Help")
            compare(button.iconSource.toString(), "qrc:/Icons/Help.png")
            // Below the about button's slot, at the bottom of the menu.
            compare(button.y + button.height, mainMenu.height - 60)
            verify(!button.highlight)
            mouseClick(button)
            compare(stackLayout.currentIndex, 2)
            verify(button.highlight)
            stackLayout.currentIndex = 1
            verify(!button.highlight)
        }

        function test_languageFollowsTheStore_data() {
            return [
                { tag: "nothing stored", stored: "", language: "English" },
                { tag: "German", stored: "German", language: "German" },
                { tag: "English", stored: "English", language: "English" }
            ]
        }

        function test_languageFollowsTheStore(data) {
            testHost.storeLanguage(data.stored)
            compare(TavoraLib.language, data.language)
        }
    }
}

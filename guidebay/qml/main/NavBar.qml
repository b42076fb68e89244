import QtQuick 2.8
import QtGraphicalEffects 1.0
import Norvane.Components.Definitions 1.0 as QZVDefinitions
import "qrc:/js/ThemeGuidebay.js" as ThemeGuidebay
import "qrc:/js/MainFunction.js" as MainFunction

// The bar below the help: back and forward through the history of the shown
// topics and, in the help's own window, the language box.
Rectangle {
    id: jumpNavBar
    objectName: "jumpNavBar"

    property bool firstHistoryUse: false
    // The history entry shown; back and forward step from it.
    property int jumpStackBack_ptr: 0
    property int jumpStackForward_ptr: 0
    property bool backBorder: false
    property bool forwardBorder: false

    readonly property bool canGoBack: jumpStackBack_ptr > 0
    readonly property bool canGoForward: jumpStack.length - 1 > jumpStackForward_ptr

    function incrementJumpStackBack_ptr() {
        jumpStackBack_ptr = Math.max(0, jumpStack.length - 1)
    }

    function back() {
        if (!backBorder)
            mainGuidebay.goBack()
    }

    function forward() {
        if (!forwardBorder)
            mainGuidebay.goForward()
    }

    DropDownMenu {
        id: languageSelector
        objectName: "languageSelector"
        anchors.left: parent.left
        anchors.leftMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        visible: typeof applicationWindow !== "undefined" && applicationWindow !== null
                 && applicationWindow.helpStandAlone === true
    }

    Rectangle {
        id: navContainer
        objectName: "navContainer"
        width: 150
        height: parent.height
        color: QZVDefinitions.Color.SideBarBackground
        anchors.centerIn: parent

        Rectangle {
            id: forwardNav
            objectName: "forwardNav"
            width: 50
            height: jumpNavBar.height
            color: QZVDefinitions.Color.SideBarBackground
            anchors.right: parent.right

            Image {
                id: forwardNavImage
                objectName: "forwardNavImage"
                source: "qrc:///Icons/Right_Arrow.png"
                sourceSize.width: 40
                sourceSize.height: 40
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter

                ColorOverlay {
                    id: overLayImageForward
                    objectName: "overLayImageForward"
                    anchors.fill: parent
                    source: forwardNavImage
                    color: QZVDefinitions.Color.Background
                }

                states: [
                    State {
                        name: "on"
                        when: jumpNavBar.canGoForward
                        PropertyChanges { target: overLayImageForward; color: QZVDefinitions.Color.DarkGray }
                    },
                    State {
                        name: "off"
                        when: !jumpNavBar.canGoForward
                        PropertyChanges { target: overLayImageForward; color: QZVDefinitions.Color.Background }
                    }
                ]

                MouseArea {
                    id: mouseAreaForwardNav
                    objectName: "mouseAreaForwardNav"
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: containsMouse ? Qt.OpenHandCursor : Qt.ArrowCursor
                    onClicked: jumpNavBar.forward()
                }
            }
        }

        Rectangle {
            id: backNav
            objectName: "backNav"
            width: 50
            height: jumpNavBar.height
            color: QZVDefinitions.Color.SideBarBackground
            anchors.left: parent.left

            Image {
                id: backNavImage
                objectName: "backNavImage"
                source: "qrc:///Icons/Left_Arrow.png"
                sourceSize.width: 40
                sourceSize.height: 40
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
            }

            ColorOverlay {
                id: overLayImageBack
                objectName: "overLayImageBack"
                anchors.fill: backNavImage
                source: backNavImage
                color: QZVDefinitions.Color.Background
            }

            states: [
                State {
                    name: "on"
                    when: jumpNavBar.canGoBack
                    PropertyChanges { target: overLayImageBack; color: QZVDefinitions.Color.DarkGray }
                },
                State {
                    name: "off"
                    when: !jumpNavBar.canGoBack
                    PropertyChanges { target: overLayImageBack; color: QZVDefinitions.Color.Background }
                }
            ]

            MouseArea {
                id: mouseAreaBackNav
                objectName: "mouseAreaBackNav"
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: containsMouse ? Qt.OpenHandCursor : Qt.ArrowCursor
                onClicked: jumpNavBar.back()
            }
        }
    }

    Component.onCompleted: mainGuidebay.addedItemToJumpStack.connect(incrementJumpStackBack_ptr)
}

import QtQuick 2.8
import QtGraphicalEffects 1.0
import Norvane.Components.Definitions 1.0 as QZVDefinitions
import "qrc:/js/ThemeGuidebay.js" as ThemeGuidebay
import "qrc:/js/MainFunction.js" as MainFunction
import "qrc:/js/HeadFunction.js" as HeadFunction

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

    // Moves the back pointer to the newest entry after each recorded one.
    function incrementJumpStackBack_ptr() {
        jumpStack.forEach(function (entry, i) {
            jumpStackBack_ptr = i
        })
    }

    QtObject {
        id: priv
        objectName: "priv"

        // Shows the history entry at the back pointer without recording it.
        function showEntryAtBackPtr() {
            Object.keys(jumpStack).forEach(function (key) {
                if (jumpNavBar.jumpStackBack_ptr.toString() === key) {
                    isNavActiv = true
                    isJumpToOptional = true
                    var entry = jumpStack[key]
                    jumpTo.head = entry.head
                    jumpTo.opt = entry.opt
                    jumpTo.sub = entry.sub
                    entry.navCurrentPos = "true"
                    mainGuidebay.openContentHead(jumpTo)
                }
            })
        }

        function forward() {
            if (jumpNavBar.backBorder)
                return
            // Forward shows the entry above the one shown, and only when there is one.
            if (jumpNavBar.jumpStackBack_ptr >= jumpStack.length - 1)
                return
            destroyContentSub()
            jumpNavBar.forwardBorder = false
            jumpNavBar.jumpStackForward_ptr = jumpNavBar.jumpStackForward_ptr + 1
            jumpNavBar.firstHistoryUse = true
            jumpNavBar.jumpStackBack_ptr = jumpNavBar.jumpStackForward_ptr
            // A link records its target once, so no repeated entry is skipped.
            if (mainGuidebay.isSubItemLinkActivated === true)
                mainGuidebay.isSubItemLinkActivated = false
            priv.showEntryAtBackPtr()
            MainFunction.iterateJumpStack()
            isNavActiv = false
        }

        function back() {
            if (jumpNavBar.forwardBorder === false && jumpNavBar.jumpStackForward_ptr >= 0) {
                destroyContentSub()
                jumpNavBar.backBorder = false
                jumpNavBar.firstHistoryUse = true
                jumpNavBar.jumpStackForward_ptr = jumpNavBar.jumpStackBack_ptr
                if (jumpNavBar.jumpStackForward_ptr > jumpNavBar.forwardBorder)
                    jumpNavBar.jumpStackBack_ptr = jumpNavBar.jumpStackBack_ptr - 1
                jumpNavBar.jumpStackForward_ptr = jumpNavBar.jumpStackBack_ptr
                // A link records its target once: back shows the page the link was on.
                if (mainGuidebay.isSubItemLinkActivated === true)
                    mainGuidebay.isSubItemLinkActivated = false
                Object.keys(jumpStack).forEach(function (key) {
                    jumpStack[key].navCurrentPos = "false"
                })
                priv.showEntryAtBackPtr()
            }
            MainFunction.iterateJumpStack()
            isNavActiv = false
        }
    }

    DropDownMenu {
        id: languageSelector
        objectName: "languageSelector"
        anchors.left: parent.left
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
                        when: jumpStack.length - 1 > jumpStackBack_ptr
                        PropertyChanges { target: overLayImageForward; color: QZVDefinitions.Color.DarkGray }
                    },
                    State {
                        name: "off"
                        when: jumpStackBack_ptr >= jumpStack.length - 1
                        PropertyChanges { target: overLayImageForward; color: QZVDefinitions.Color.Background }
                    }
                ]

                MouseArea {
                    id: mouseAreaForwardNav
                    objectName: "mouseAreaForwardNav"
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: containsMouse ? Qt.OpenHandCursor : Qt.ArrowCursor
                    onClicked: priv.forward()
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
                    when: jumpStackBack_ptr > 0
                    PropertyChanges { target: overLayImageBack; color: QZVDefinitions.Color.DarkGray }
                },
                State {
                    name: "off"
                    when: jumpStackBack_ptr === 0
                    PropertyChanges { target: overLayImageBack; color: QZVDefinitions.Color.Background }
                }
            ]

            MouseArea {
                id: mouseAreaBackNav
                objectName: "mouseAreaBackNav"
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: containsMouse ? Qt.OpenHandCursor : Qt.ArrowCursor
                onClicked: priv.back()
            }
        }
    }

    Component.onCompleted: mainGuidebay.addedItemToJumpStack.connect(jumpNavBar, incrementJumpStackBack_ptr)
}

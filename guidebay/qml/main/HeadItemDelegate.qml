import QtQuick 2.8
import QtGraphicalEffects 1.0
import QtQuick.Layouts 1.3
import Norvane.Components.Definitions 1.0 as QZVDefinitions
import "qrc:/js/ThemeGuidebay.js" as ThemeGuidebay
import "qrc:/js/MainFunction.js" as MainFunction
import "qrc:/js/HeadFunction.js" as HeadFunction
import "qrc:/js/OptFunction.js" as OptFunction

// One head of the help tree: its icon and title. The open head grows and lists
// its optional entries below its row.
Rectangle {
    id: itemDelegate
    objectName: "headDelegate_" + model.ID

    property bool itemFirstOpen: false
    property bool itemElapsed: false
    property bool itemCollapsed: true
    property bool itemOptActiv: false
    property bool itemCurrentOpen: false
    property bool isCurrentItem: false

    color: "transparent"
    width: parent ? parent.width : 0
    height: ThemeGuidebay.headMenuItemHeight

    states: [
        State {
            name: "elapsed"
            when: itemElapsed && !itemCollapsed && optionalItemLoader.progress === 1
            PropertyChanges {
                target: itemDelegate
                height: optional === true
                        ? ThemeGuidebay.subMenuItemHeight
                          + (ThemeGuidebay.subMenuItemHeight + ThemeGuidebay.subMenuMarginBetweenLisViewItems)
                            * (optionalItems !== undefined ? optionalItems.count : 0)
                        : 0
                color: QZVDefinitions.Color.Background
            }
        },
        State {
            name: "collapse"
            when: !itemElapsed && itemCollapsed && !heightAnimation.running
            PropertyChanges { target: optionalItemLoader; opacity: 0 }
        }
    ]
    transitions: Transition {
        NumberAnimation {
            id: heightAnimation
            property: "height"
            duration: ThemeGuidebay.animaHeightDuration
            easing.type: Easing.InOutQuad
        }
        ColorAnimation { from: "white"; to: QZVDefinitions.Color.Background; duration: 20 }
    }

    Rectangle {
        id: dIH
        color: "transparent"
        width: parent.width
        height: ThemeGuidebay.headMenuItemHeight

        Rectangle {
            id: delegateItemHead
            objectName: "delegateItemHead"

            property string text: qsTranslate(category, title) + (rootItemHelp ? rootItemHelp.emptyString : "")

            anchors.fill: parent
            color: isCurrentItem ? QZVDefinitions.Color.DarkGray : QZVDefinitions.Color.Button

            states: [
                State {
                    name: "on"
                    when: headListView.currentIndex == index
                    PropertyChanges { target: overLayImage; color: QZVDefinitions.Color.Background }
                },
                State {
                    name: "off"
                    when: headListView.currentIndex != index
                    PropertyChanges { target: overLayImage; color: QZVDefinitions.Color.DarkGray }
                }
            ]

            MouseArea {
                id: mouseAreaDelegateItem
                objectName: "mouseAreaDelegateItem"
                anchors.fill: parent
                hoverEnabled: true
                onEntered: cursorShape = Qt.OpenHandCursor
                onExited: cursorShape = Qt.ArrowCursor
                onClicked: {
                    itemCurrentOpen = !itemCurrentOpen
                    curPos.head = index
                    headItems.currentHeadListItemOpen(index)
                    isJumpToOptional = false
                }
            }

            Image {
                id: imageItem
                objectName: "imageItem"
                source: "qrc:///Icons/" + icon
                scale: ThemeGuidebay.iconScale
                anchors.left: parent.left
                anchors.leftMargin: ThemeGuidebay.headMenuItemImageMargin
                anchors.verticalCenter: parent.verticalCenter
            }

            ColorOverlay {
                id: overLayImage
                objectName: "overLayImage"
                anchors.fill: imageItem
                source: imageItem
                scale: ThemeGuidebay.iconScale
                color: QZVDefinitions.Color.Background
            }

            Text {
                id: textItem
                objectName: "textItem"
                text: delegateItemHead.text
                horizontalAlignment: Text.AlignLeft
                wrapMode: Text.WordWrap
                color: isCurrentItem ? QZVDefinitions.Color.Background : QZVDefinitions.Color.DarkGray
                anchors.left: imageItem.right
                anchors.leftMargin: ThemeGuidebay.headMenuItemTextMargin
                anchors.verticalCenter: parent.verticalCenter
                font.pixelSize: ThemeGuidebay.headMenuItemTextPixelSize

                states: [
                    State {
                        name: "wide text"
                        when: delegateItemHead.text.length > 25
                              && dummy_text.paintedWidth + imageItem.paintedWidth > 220
                        PropertyChanges { target: textItem; width: dummy_text.paintedWidth - imageItem.paintedWidth }
                    },
                    State {
                        name: "not wide text"
                        when: delegateItemHead.text.length <= 25
                        PropertyChanges { target: textItem; width: dummy_text.paintedWidth + 25 }
                    }
                ]
            }

            Text {
                id: dummy_text
                text: delegateItemHead.text
                visible: false
                font.pixelSize: ThemeGuidebay.headMenuItemTextPixelSize
            }

            Component.onCompleted: {
                headItems.currentHeadListItemOpen.connect(itemDelegate, HeadFunction.switchCurrentOpenHead)
                mainGuidebay.optItemActiv.connect(itemDelegate, HeadFunction.switchColorHead)
            }
        }

        Connections {
            target: mainGuidebay
            function onOpenContentHead() { HeadFunction.onOpenContentHeadSignal() }
            function onDestroyContentOpt() { HeadFunction.onDestroyContentOptSignal() }
            function onOptItemActiv() { HeadFunction.onOptItemActivSignal() }
        }

        Trinagle {
            id: markerTrinagle
            objectName: "markerTrinagle"
            width: 20
            height: 20
            anchors.right: parent.right
            anchors.rightMargin: ThemeGuidebay.triangleMarkerRightMargin
            anchors.verticalCenter: parent.verticalCenter
            strokeStyle: isCurrentItem ? "white" : QZVDefinitions.Color.Button
            fillStyle: isCurrentItem ? "white" : QZVDefinitions.Color.Button
            visible: optional === true ? isCurrentItem && !itemOptActiv : isCurrentItem
        }

        Loader {
            id: optionalItemLoader
            objectName: "optionalItemLoader"

            property variant optionalItemModel: optionalItems

            opacity: itemCollapsed === false ? 1 : 0
            anchors.top: parent.top
            anchors.left: parent.left

            function handOver() {
                if (status === Loader.Ready && item) {
                    item.model = optionalItemModel
                    item.optIndex = mainGuidebay.initWith.opt
                }
            }

            onStatusChanged: handOver()
            onSourceComponentChanged: handOver()
        }
    }
}

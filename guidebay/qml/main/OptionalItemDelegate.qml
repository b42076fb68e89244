import QtQuick 2.8
import QtGraphicalEffects 1.0
import QtQuick.Controls 2.1
import Norvane.Components.Definitions 1.0 as QZVDefinitions
import "qrc:/js/ThemeGuidebay.js" as ThemeGuidebay
import "qrc:/js/OptFunction.js" as OptFunction
import "qrc:/js/MainFunction.js" as MainFunction

// The optional entries of an open head, listed below the head's row. An entry
// meant for another operating system is hidden.
Component {
    id: optionalDelegate

    Rectangle {
        id: optDel
        objectName: "optDel"

        property alias model: optionalItemListView.model
        property alias optIndex: optionalItemListView.currentIndex
        property int currentOptIndex: -1

        color: QZVDefinitions.Color.Background
        width: headItems.width
        height: optionalItemListView.childrenRect.height + optionalItemListView.anchors.topMargin
                + optionalItemListView.anchors.bottomMargin
        anchors.top: parent ? parent.top : undefined
        anchors.left: parent ? parent.left : undefined
        anchors.topMargin: ThemeGuidebay.headMenuItemHeight

        ListView {
            id: optionalItemListView
            objectName: "optionalItemListView"

            interactive: false
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.left: parent.left
            anchors.topMargin: ThemeGuidebay.subMenuTopMargin2Parent / 2
            anchors.bottomMargin: ThemeGuidebay.subMenuBottomMargin2Parent
            anchors.leftMargin: ThemeGuidebay.subMenuLeftMargin2HeadMenu + ThemeGuidebay.subMenuLeftMargin2HeadMenu / 2 + 50
            width: optDel.width - 65

            onCurrentIndexChanged: optDel.currentOptIndex = currentIndex

            delegate: Rectangle {
                id: optionalItem
                objectName: "optionalItem_" + model.ID

                readonly property bool shown: os === undefined || os === Qt.platform.os

                visible: shown
                width: optionalItemListView.width
                anchors.right: parent ? parent.right : undefined
                height: shown ? ThemeGuidebay.subMenuItemHeight + ThemeGuidebay.subMenuMarginBetweenLisViewItems : 0
                color: ListView.isCurrentItem ? QZVDefinitions.Color.DarkGray : QZVDefinitions.Color.Button
                border.color: optDel.color
                border.width: shown ? ThemeGuidebay.subMenuMarginBetweenLisViewItems / 2 : 0

                MouseArea {
                    id: mouseAreaDelegateItem
                    objectName: "mouseAreaDelegateItem"
                    anchors.fill: parent
                    hoverEnabled: true
                    onEntered: cursorShape = Qt.OpenHandCursor
                    onExited: cursorShape = Qt.ArrowCursor
                    onClicked: {
                        optionalItemListView.currentIndex = index
                        curPos.opt = index
                        mainGuidebay.startPos.opt = index
                        subItemLoader.subItemModel = subItems
                        subItemLoader.sourceComponent = subItemComponent
                        MainFunction.addingItemToJumpStack(headListView.currentIndex, index, -1)
                        MainFunction.deleteHistory()
                        mainGuidebay.optItemActiv()
                    }
                }

                Text {
                    id: textItem
                    objectName: "textItem"
                    text: qsTranslate(category, title) + (rootItemHelp ? rootItemHelp.emptyString : "")
                    color: optionalItemListView.currentIndex == index ? QZVDefinitions.Color.Background
                                                                      : QZVDefinitions.Color.DarkGray
                    wrapMode: Text.WordWrap
                    anchors.left: parent.left
                    anchors.leftMargin: ThemeGuidebay.optMenuItemTextMargin
                    anchors.verticalCenter: parent.verticalCenter
                    font.pixelSize: ThemeGuidebay.headMenuItemTextPixelSize

                    states: [
                        State {
                            name: "wide text"
                            when: textItem.text.length > 30 && dummy_text.paintedWidth > 150
                            PropertyChanges { target: textItem; width: 150 }
                        },
                        State {
                            name: "not wide text"
                            when: textItem.text.length <= 30
                            PropertyChanges { target: textItem; width: dummy_text.paintedWidth + 30 }
                        }
                    ]
                }

                Text {
                    id: dummy_text
                    text: textItem.text
                    visible: false
                    font.pixelSize: ThemeGuidebay.headMenuItemTextPixelSize
                }

                Trinagle {
                    id: markerTrinagle
                    objectName: "markerTrinagle"
                    width: 20
                    height: 20
                    anchors.right: parent.right
                    anchors.rightMargin: -7
                    anchors.verticalCenter: parent.verticalCenter
                    strokeStyle: optionalItem.ListView.isCurrentItem ? "white" : QZVDefinitions.Color.Button
                    fillStyle: optionalItem.ListView.isCurrentItem ? "white" : QZVDefinitions.Color.Button
                    visible: optionalItem.ListView.isCurrentItem
                }
            }

            Connections {
                target: mainGuidebay
                function onOpenContentOpt() { OptFunction.onOpenContentOptSignal() }
            }
        }

        Component.onCompleted: OptFunction.onCompletedOpt()
    }
}

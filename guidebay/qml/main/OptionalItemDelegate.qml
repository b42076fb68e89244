import QtQuick 2.8
import QtGraphicalEffects 1.0
import QtQuick.Controls 2.1
import Norvane.Components.Definitions 1.0 as QZVDefinitions
import "qrc:/js/ThemeGuidebay.js" as ThemeGuidebay
import "qrc:/js/OptFunction.js" as OptFunction
import "qrc:/js/MainFunction.js" as MainFunction

// The optional items of an open head, listed below the head's row. An item
// meant for another operating system is hidden.
Component {
    id: optionalDelegate

    Rectangle {
        id: optDel
        objectName: "optDel"

        property alias model: optionalItemListView.model
        property int headIndex: -1
        // The marked item: the shown position's, when this head is open.
        readonly property int optIndex: mainGuidebay.openHead === headIndex ? mainGuidebay.openOpt : -1
        property int currentOptIndex: optIndex

        color: QZVDefinitions.Color.Background
        width: headItems.width - ThemeGuidebay.headMenuLeftMargin2Parent - ThemeGuidebay.headMenuRightMargin2SubMenu
        height: optionalItemListView.contentHeight + optionalItemListView.anchors.topMargin
                + optionalItemListView.anchors.bottomMargin
        y: ThemeGuidebay.headMenuItemHeight

        ListView {
            id: optionalItemListView
            objectName: "optionalItemListView"

            interactive: false
            currentIndex: optDel.optIndex
            highlightFollowsCurrentItem: false
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.left: parent.left
            anchors.topMargin: ThemeGuidebay.subMenuTopMargin2Parent / 2
            anchors.bottomMargin: ThemeGuidebay.subMenuBottomMargin2Parent
            anchors.leftMargin: ThemeGuidebay.subMenuLeftMargin2HeadMenu + ThemeGuidebay.subMenuLeftMargin2HeadMenu / 2 + 50
            width: optDel.width - 65

            delegate: Rectangle {
                id: optionalItem
                objectName: "optionalItem_" + model.ID

                readonly property var osName: model.os
                readonly property bool shownHere: osName === undefined || osName === null || osName === ""
                                                  || osName === Qt.platform.os
                readonly property bool isCurrent: optDel.optIndex === index

                visible: shownHere
                width: optionalItemListView.width
                height: shownHere ? ThemeGuidebay.subMenuItemHeight + ThemeGuidebay.subMenuMarginBetweenLisViewItems : 0
                color: isCurrent ? QZVDefinitions.Color.DarkGray : QZVDefinitions.Color.Button
                border.color: optDel.color
                border.width: shownHere ? ThemeGuidebay.subMenuMarginBetweenLisViewItems / 2 : 0

                Text {
                    id: textItem
                    objectName: "textItem"
                    text: qsTranslate(model.category, model.title) + rootItemHelp.emptyString
                    color: optionalItem.isCurrent ? QZVDefinitions.Color.Background : QZVDefinitions.Color.DarkGray
                    wrapMode: Text.WordWrap
                    font.pixelSize: ThemeGuidebay.headMenuItemTextPixelSize
                    anchors.left: parent.left
                    anchors.leftMargin: ThemeGuidebay.optMenuItemTextMargin
                    anchors.right: parent.right
                    anchors.rightMargin: 15
                    anchors.verticalCenter: parent.verticalCenter
                }

                MouseArea {
                    id: mouseAreaDelegateItem
                    objectName: "mouseAreaDelegateItem"
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: containsMouse ? Qt.OpenHandCursor : Qt.ArrowCursor
                    onClicked: OptFunction.load(index, optDel.headIndex)
                }

                Trinagle {
                    id: markerTrinagle
                    width: 20
                    height: 20
                    anchors.right: parent.right
                    anchors.rightMargin: -7
                    anchors.verticalCenter: parent.verticalCenter
                    strokeStyle: "white"
                    fillStyle: "white"
                    visible: optionalItem.isCurrent
                }
            }
        }

        Component.onCompleted: OptFunction.onCompletedOpt()
    }
}

import QtQuick 2.8
import QtGraphicalEffects 1.0
import QtQuick.Layouts 1.3
import Norvane.Components.Definitions 1.0 as QZVDefinitions
import "qrc:/js/ThemeGuidebay.js" as ThemeGuidebay
import "qrc:/js/MainFunction.js" as MainFunction
import "qrc:/js/HeadFunction.js" as HeadFunction

// One head of the help tree: its icon and title; the open head grows and lists
// its optional items below its row.
Rectangle {
    id: itemDelegate
    objectName: "headDelegate_" + model.ID

    property bool isCurrentItem: false
    // Open: this head is the one shown.
    property bool itemFirstOpen: mainGuidebay.openHead === index
    property bool itemElapsed: itemFirstOpen
    property bool itemCollapsed: !itemFirstOpen
    // One of its optional items is the active content.
    property bool itemOptActiv: itemFirstOpen && mainGuidebay.openOpt !== -1 && optional === true
    property bool itemCurrentOpen: itemFirstOpen
    readonly property int optionalCount: optionalItems !== undefined ? optionalItems.count : 0
    readonly property int expandedHeight: optional === true
            ? ThemeGuidebay.headMenuItemHeight
              + (ThemeGuidebay.subMenuItemHeight + ThemeGuidebay.subMenuMarginBetweenLisViewItems) * optionalCount
            : ThemeGuidebay.headMenuItemHeight

    readonly property color rowColor: !isCurrentItem ? QZVDefinitions.Color.Button
                                      : (itemOptActiv ? QZVDefinitions.Color.IconLight : QZVDefinitions.Color.DarkGray)
    readonly property color foreColor: isCurrentItem && !itemOptActiv ? "white" : QZVDefinitions.Color.DarkGray

    color: "transparent"
    width: parent ? parent.width : 0
    height: ThemeGuidebay.headMenuItemHeight

    states: [
        State {
            name: "elapsed"
            when: itemElapsed && !itemCollapsed
            PropertyChanges { target: itemDelegate; height: expandedHeight; color: QZVDefinitions.Color.Background }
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

    // The optional items, clipped while the row grows or shrinks.
    Item {
        id: optionalClip
        clip: true
        width: parent.width
        height: itemDelegate.height

        Loader {
            id: optionalItemLoader
            objectName: "optionalItemLoader"

            property variant optionalItemModel: optionalItems

            anchors.top: parent.top
            anchors.left: parent.left
            opacity: itemCollapsed ? 0 : 1
            active: itemFirstOpen || heightAnimation.running
            sourceComponent: delegateOptional
            onLoaded: {
                item.headIndex = index
                item.model = optionalItemModel
            }
        }
    }

    Rectangle {
        id: dIH
        color: "transparent"
        width: parent.width
        height: ThemeGuidebay.headMenuItemHeight

        Rectangle {
            id: delegateItemHead
            objectName: "delegateItemHead"

            property string text: qsTranslate(category, title) + rootItemHelp.emptyString

            anchors.fill: parent
            color: itemDelegate.rowColor

            Image {
                id: imageItem
                source: "qrc:///Icons/" + icon
                scale: ThemeGuidebay.iconScale
                anchors.left: parent.left
                anchors.leftMargin: ThemeGuidebay.headMenuItemImageMargin
                anchors.verticalCenter: parent.verticalCenter
                visible: false
            }

            ColorOverlay {
                id: overLayImage
                objectName: "overLayImage"
                anchors.fill: imageItem
                source: imageItem
                scale: ThemeGuidebay.iconScale
                color: itemDelegate.foreColor
            }

            Text {
                id: textItem
                objectName: "textItem"
                text: delegateItemHead.text
                color: itemDelegate.foreColor
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignLeft
                font.pixelSize: ThemeGuidebay.headMenuItemTextPixelSize
                anchors.left: imageItem.right
                anchors.leftMargin: ThemeGuidebay.headMenuItemTextMargin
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
                onClicked: headItems.currentHeadListItemOpen(index)
            }

            Component.onCompleted: headItems.currentHeadListItemOpen.connect(HeadFunction.switchCurrentOpenHead)
        }

        Trinagle {
            id: markerTrinagle
            objectName: "markerTrinagle"
            width: 20
            height: 20
            anchors.right: parent.right
            anchors.rightMargin: ThemeGuidebay.triangleMarkerRightMargin
            anchors.verticalCenter: parent.verticalCenter
            strokeStyle: "white"
            fillStyle: "white"
            visible: isCurrentItem && !itemOptActiv
        }
    }
}

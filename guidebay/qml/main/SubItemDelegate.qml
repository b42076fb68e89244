import QtQuick 2.8
import QtQuick.Layouts 1.2
import QtQuick.Controls 1.4
import QtGraphicalEffects 1.0
import Norvane.Components.Definitions 1.0 as QZVDefinitions
import "qrc:/js/ThemeGuidebay.js" as ThemeGuidebay
import "qrc:/js/SubFunction.js" as SubFunction

// One sub item: a title row and, below it, the sub item's page while the row is
// open. A sub item without title is the introduction of its list: it has no
// title row and opens its page by itself.
Rectangle {
    id: subItemDelegate
    objectName: "subItemDelegate_" + model.ID

    property string type: "SubItemDelegate"
    property bool elapsed: false
    property bool collapsed: true
    property bool firstOpen: false
    property bool currentOpen: false
    property bool isCurrentItem: false
    property bool isQmlSourceItem: false

    // A row for another operating system is hidden.
    function checkOS() {
        return Qt.platform.os !== typeof os
    }

    color: "white"
    width: parent ? parent.width : 0
    height: title !== undefined && visible ? ThemeGuidebay.subMenuItemHeight : 0
    visible: checkOS()

    states: [
        State {
            name: "elapsed"
            when: elapsed && !collapsed && subItemQmlLoader.status === Loader.Ready
            PropertyChanges {
                target: subItemDelegate
                height: title !== undefined ? ThemeGuidebay.subMenuItemHeight + subItemQmlLoader.item.height
                                            : subItemQmlLoader.item.height
            }
        },
        State {
            name: "collapsed"
            when: elapsed && !collapsed && !heightAnimation.running && !firstOpen
            PropertyChanges { target: subItemQmlLoader; opacity: 1 }
        },
        State {
            name: "collapse"
            when: !elapsed && collapsed && !heightAnimation.running
            PropertyChanges { target: subItemQmlLoader; opacity: 0 }
        }
    ]
    transitions: [
        Transition {
            NumberAnimation {
                id: heightAnimation
                property: "height"
                duration: ThemeGuidebay.animaHeightDuration
                easing.type: Easing.InOutQuad
            }
        },
        Transition {
            NumberAnimation {
                id: opacityAnima
                property: "opacity"
                duration: ThemeGuidebay.animaOpacityDuration
                easing.type: Easing.InOutQuad
            }
        }
    ]

    Rectangle {
        id: delegateItemSub
        objectName: "delegateItemSub"

        width: parent.width
        height: title === undefined ? 0
                                    : (visible ? ThemeGuidebay.subMenuItemHeight
                                                 + 2 * ThemeGuidebay.subMenuMarginBetweenLisViewItems : 0)
        color: title !== undefined ? QZVDefinitions.Color.Button : "white"
        visible: checkOS()
        border.color: subList.color
        border.width: visible ? ThemeGuidebay.subMenuMarginBetweenLisViewItems : 0

        MouseArea {
            id: mouseAreaDelegateSubItem
            objectName: "mouseAreaDelegateSubItem"
            anchors.fill: parent
            hoverEnabled: true
            onEntered: cursorShape = Qt.OpenHandCursor
            onExited: cursorShape = Qt.ArrowCursor
            onClicked: {
                currentOpen = !currentOpen
                curPos.sub = index
                subList.currentListItemOpen(true, headListView.currentIndex, delegateOptional.currentOptIndex, index)
            }
        }

        Connections {
            target: subList
            function onCurrentListItemOpen() {
                subList.isListItemOpen = !subList.isListItemOpen
                mainGuidebay.isSubItemLinkActivated = false
            }
        }

        Text {
            id: textItem
            objectName: "textItem"
            text: title !== undefined ? qsTranslate(category, title) + (rootItemHelp ? rootItemHelp.emptyString : "") : ""
            color: QZVDefinitions.Color.DarkGray
            font.pixelSize: ThemeGuidebay.subMenuItemTextPixelSize
            anchors.left: parent.left
            anchors.leftMargin: ThemeGuidebay.subMenuItemTextMargin
            anchors.verticalCenter: parent.verticalCenter
        }

        Component.onCompleted: {
            // Connected with the row as receiver: the connections end with the
            // row when its list is replaced.
            mainGuidebay.openContentSub.connect(subItemDelegate, SubFunction.openItemSub)
            mainGuidebay.destroyContentSubQml.connect(subItemDelegate, SubFunction.onDestroyContentSubQmlSignal)
            subList.currentListItemOpen.connect(subItemDelegate, SubFunction.switchCurrentOpenSub)
            if (title === undefined && isQmlSourceItem === false) {
                subList.isIntroduction = true
                // The introduction opens itself without touching the target
                // of a jump that may be opening another row of this list.
                SubFunction.openItemSub({ head: jumpTo.head, opt: jumpTo.opt, sub: 0 })
                isQmlSourceItem = true
            }
        }
    }

    Loader {
        id: subItemQmlLoader
        objectName: "subItemQmlLoader"
        width: parent.width
        anchors.top: delegateItemSub.bottom
        anchors.topMargin: title !== undefined ? 10 : 0
        opacity: subItemDelegate.collapsed === false ? 1 : 0
    }

    Connections {
        target: rootItemHelp
        function onLanguageChanged() {
            subItemQmlLoader.source = ""
            componentCache.trim()
            subItemQmlLoader.source = source
        }
    }
}

import QtQuick 2.8
import QtQuick.Layouts 1.2
import QtGraphicalEffects 1.0
import Norvane.Components.Definitions 1.0 as QZVDefinitions
import "qrc:/js/ThemeGuidebay.js" as ThemeGuidebay
import "qrc:/js/SubFunction.js" as SubFunction

// One sub item: a title row and below it the sub item's page while the row is
// open. A sub item without title is the introduction of its list: it has no
// title row and shows its page while no other row of the list is open.
Rectangle {
    id: subItemDelegate
    objectName: "subItemDelegate_" + model.ID

    property string type: "SubItemDelegate"
    readonly property bool hasTitle: model.title !== undefined && model.title !== null && model.title !== ""
    readonly property bool rowOpen: hasTitle ? mainGuidebay.openSub === index : mainGuidebay.openSub === -1
    property bool elapsed: rowOpen
    property bool collapsed: !rowOpen
    property bool firstOpen: rowOpen
    property bool currentOpen: rowOpen
    property bool isCurrentItem: false
    property bool isQmlSourceItem: !hasTitle
    // False for a moment while the page is built again in a new language.
    property bool pageActive: true

    function checkOS() {
        return model.os === undefined || model.os === null || model.os === Qt.platform.os
    }

    readonly property real titleHeight: hasTitle && visible
            ? ThemeGuidebay.subMenuItemHeight + 2 * ThemeGuidebay.subMenuMarginBetweenLisViewItems : 0
    readonly property real pageTop: hasTitle ? titleHeight + 10 : 0

    color: "white"
    clip: true
    width: parent ? parent.width : 0
    height: hasTitle && visible ? titleHeight : 0
    visible: checkOS()

    states: [
        State {
            name: "elapsed"
            when: elapsed && !collapsed && subItemQmlLoader.status === Loader.Ready
            PropertyChanges {
                target: subItemDelegate
                height: pageTop + (subItemQmlLoader.item ? subItemQmlLoader.item.height : 0)
            }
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
        height: titleHeight
        visible: hasTitle
        color: hasTitle ? QZVDefinitions.Color.Button : "white"
        border.color: subList.color
        border.width: hasTitle ? ThemeGuidebay.subMenuMarginBetweenLisViewItems : 0

        Text {
            id: textItem
            objectName: "textItem"
            text: hasTitle ? qsTranslate(model.category, model.title) + rootItemHelp.emptyString : ""
            color: QZVDefinitions.Color.DarkGray
            font.pixelSize: ThemeGuidebay.subMenuItemTextPixelSize
            font.bold: subItemDelegate.rowOpen
            anchors.left: parent.left
            anchors.leftMargin: ThemeGuidebay.subMenuItemTextMargin
            anchors.verticalCenter: parent.verticalCenter
        }

        MouseArea {
            id: mouseAreaDelegateSubItem
            objectName: "mouseAreaDelegateSubItem"
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: containsMouse ? Qt.OpenHandCursor : Qt.ArrowCursor
            onClicked: SubFunction.switchCurrentOpenSub(true, headListView.currentIndex, mainGuidebay.openOpt, index)
        }
    }

    Loader {
        id: subItemQmlLoader
        objectName: "subItemQmlLoader"

        y: pageTop
        width: parent.width
        clip: true
        opacity: subItemDelegate.collapsed ? 0 : 1
        active: subItemDelegate.rowOpen && subItemDelegate.pageActive
        source: model.source
    }

    // The page is built again so that its texts are looked up anew.
    Connections {
        target: rootItemHelp
        function onLanguageChanged() {
            if (!subItemQmlLoader.active)
                return
            subItemDelegate.pageActive = false
            componentCache.trim()
            subItemDelegate.pageActive = true
        }
    }
}

import QtQuick 2.8
import QtQuick.Layouts 1.2
import "qrc:/js/ThemeGuidebay.js" as ThemeGuidebay

// The sub items of the chosen entry, each a title row above its page.
Rectangle {
    id: subList
    objectName: "subList"

    property int headIndex
    property bool isListItemOpen: false
    property bool isIntroduction: false
    signal currentListItemOpen(var isOpen, var headIndex, var optIndex, var subIndex)

    color: "white"
    border.width: 5
    border.color: "white"
    Layout.fillWidth: true
    implicitHeight: subListView.contentHeight + subListView.anchors.topMargin + subListView.anchors.bottomMargin

    ListView {
        id: subListView
        objectName: "subListView"

        interactive: false
        highlightFollowsCurrentItem: false
        model: subItemLoader.subItemModel
        anchors.fill: parent
        anchors.topMargin: ThemeGuidebay.subMenuLeftMargin2HeadMenu / 2
        anchors.leftMargin: ThemeGuidebay.subMenuLeftMargin2HeadMenu / 2
        anchors.rightMargin: ThemeGuidebay.subMenuRightMargin2Parent / 2
        anchors.bottomMargin: ThemeGuidebay.subMenuBottomMargin2Parent

        delegate: SubItemDelegate {
            id: subItemDelegateListView
            isCurrentItem: ListView.isCurrentItem
        }
    }
}

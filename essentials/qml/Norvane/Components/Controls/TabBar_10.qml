import QtQuick 2.12
import Norvane.Components.Definitions 1.0
import Norvane.Components.Controls 1.0 as Controls

// Dark title bar of a classic tab view: a bold title, then one checkable text
// button per tab, the current tab's button checked. The holder declares the
// exclusive group `displayTypeGroup` the buttons join.
Rectangle {
    id: tabBarRectangle

    property var tabView: null
    property alias title: titleText.text

    color: Color.MenuBar

    Text {
        id: titleText
        objectName: "titleText"

        anchors.left: parent.left
        anchors.leftMargin: Size.Spacing
        anchors.verticalCenter: parent.verticalCenter
        width: 2 * Size.ToolBar
        color: Color.Background
        horizontalAlignment: Text.AlignLeft
        font.pixelSize: 25
        font.bold: true
    }

    ListView {
        id: tabList
        objectName: "tabList"

        anchors.fill: parent
        anchors.leftMargin: titleText.width
        orientation: ListView.Horizontal
        interactive: false
        model: tabBarRectangle.tabView && tabBarRectangle.tabView.count > 2 ? tabBarRectangle.tabView.count : 0

        delegate: Controls.TextButton {
            property var tab: tabBarRectangle.tabView.getTab(index)

            objectName: "tabButton" + index
            text: tab ? tab.title : ""
            width: 100
            anchors.top: parent ? parent.top : undefined
            anchors.bottom: parent ? parent.bottom : undefined
            checkable: true
            checked: index === tabBarRectangle.tabView.currentIndex
            defaultColor: Color.MenuBar
            checkedColor: Color.AlternateMenuBar
            exclusiveGroup: typeof displayTypeGroup !== "undefined" ? displayTypeGroup : null

            // The current tab's button may be checked before it joins the group;
            // make it the group's current one so that a click elsewhere unchecks it.
            Component.onCompleted: if (checked && exclusiveGroup) exclusiveGroup.current = this
        }
    }
}

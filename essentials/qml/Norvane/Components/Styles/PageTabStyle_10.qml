import QtQuick 2.12
import QtQuick.Controls.Styles 1.4 as Classic
import QtGraphicalEffects 1.0
import Norvane.Components.Definitions 1.0

// Tab bar of wide dark tabs with optional icons.
Classic.TabViewStyle {
    id: tabViewStyle

    property string title: ""
    property var dataSourceGroup: undefined
    readonly property int tabSpace: 2 * Size.Spacing
    readonly property int tabWidth: 2.5 * Size.ToolBar
    property bool showIcon: false

    frameOverlap: 0

    QtObject {
        id: priv

        // Icons of the first four tabs; later tabs have none.
        readonly property var tabIcons: ["qrc:/Icons/Cable.png", "qrc:/Icons/Area_Chart.png",
                                         "qrc:/Icons/Combo_Chart.png", "qrc:/Icons/Document.png"]
    }

    tab: Item {
        objectName: "tab" + styleData.index
        visible: styleData.enabled
        implicitHeight: Size.ToolBar
        implicitWidth: styleData.enabled
                       ? Math.max(text.implicitWidth + tabViewStyle.tabSpace, 1.5 * tabViewStyle.tabWidth) : 0

        Rectangle {
            id: tabRect
            property bool isHilighted: (styleData.hovered && Common.hoverEnabled === true) || styleData.selected
            readonly property color foreground: isHilighted ? Color.IconDark : Color.MainMenuButtonText

            objectName: "tabRect"
            anchors.fill: parent
            color: isHilighted ? Color.AlternateMenuBar : Color.MenuBar

            Rectangle {
                objectName: "tabSeparator"
                width: 2
                color: "#216672"
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                anchors.topMargin: 4
                anchors.bottomMargin: 4
                visible: !tabRect.isHilighted
            }

            Image {
                id: icon
                objectName: "icon"
                visible: tabViewStyle.showIcon
                height: parent.height
                width: height
                scale: 0.75
                fillMode: Image.PreserveAspectFit
                anchors.left: parent.left
                anchors.leftMargin: 4
                anchors.verticalCenter: parent.verticalCenter
                source: styleData.index >= 0 && styleData.index < priv.tabIcons.length
                        ? priv.tabIcons[styleData.index] : ""
            }
            ColorOverlay {
                anchors.fill: icon
                source: icon
                scale: icon.scale
                visible: tabViewStyle.showIcon
                color: tabRect.foreground
            }

            Text {
                id: text
                objectName: "text"
                text: styleData.title
                font.pixelSize: 20
                elide: Text.ElideRight
                verticalAlignment: Text.AlignVCenter
                color: tabRect.foreground
                anchors.left: icon.right
                anchors.leftMargin: 4
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.bottom: parent.bottom
            }
        }
    }

    tabBar: Rectangle {
        color: Color.MenuBar
    }

    frame: Rectangle {
        color: Color.AlternateMenuBar
    }
}

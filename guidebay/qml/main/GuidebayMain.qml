import QtQuick 2.8
import QtQuick.Window 2.2
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.2
import QtGraphicalEffects 1.0
import QtQuick.Controls 2.1
import Norvane.Components.Definitions 1.0 as QZVDefinitions
import "qrc:/js/Init.js" as InitFunction
import "qrc:/js/ThemeGuidebay.js" as ThemeGuidebay
import "qrc:/js/MainFunction.js" as MainFunction
import "qrc:/helpstructure/" as HelpStructure

// The help viewer: the help tree's heads on the left (the open head lists its
// optional items), the sub items and pages of the open entry on the right, and
// the history bar along the bottom.
Rectangle {
    id: mainGuidebay
    objectName: "mainGuidebay"

    // Navigation state shared by the navigation scripts and the delegates.
    property var startPos: ({ head: 0, opt: -1, sub: 0 })
    property var jumpTo: ({ head: 0, opt: -1, sub: 0 })
    property var initWith: ({ head: 0, opt: -1, sub: 0 })
    property var curPos: ({ head: -1, opt: -1, sub: -1 })
    property var jumpStack: []
    property bool isHistroryProtokoll: false
    property bool isSubItemLinkActivated: false
    property bool isLinkActiv: false
    property bool isJumpToOptional: false
    property bool isNavActiv: false
    property string helpLanguage: ""
    property string cableLanguage: ""
    // The help catalogue in use, as chosen at start or in the language box.
    property string activeHelpLanguage: ""

    // The help tree component; menuModel makes the ListModel of the heads.
    property alias structure: menuModel.sourceComponent
    property alias languageHelpInit: mainGuidebay.helpLanguage
    property alias languageCableInit: mainGuidebay.cableLanguage

    signal openContentHead(var JumpToHeadIndex)
    signal openContentSub(var JumpToSubIndex)
    signal openContentOpt(var JumpToOptIndex)
    signal destroyContentOpt()
    signal destroyContentSub()
    signal destroyContentSubQml()
    signal optItemActiv()
    signal addedItemToJumpStack()
    signal osSystem()
    signal resetState()

    // Opens the help tree entry with this ID as a link on a page does. A page
    // hands its links to this view's own navigation: the jump may replace the
    // very page the link was on.
    function showTopic(uniqueID) {
        mainGuidebay.isLinkActiv = true
        MainFunction.jumpToContent(uniqueID)
    }

    color: "white"
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0

    Loader {
        id: menuModel
        objectName: "menuModel"
    }

    Rectangle {
        id: splitRect
        objectName: "splitRect"
        color: "transparent"
        anchors.fill: parent

        SplitView {
            id: splitView
            objectName: "splitView"
            orientation: Qt.Horizontal
            antialiasing: true
            handleDelegate: Rectangle {
                width: 0
                height: 0
            }
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: jumpNavigator.top

            Rectangle {
                id: headItems
                objectName: "headItems"

                property bool isHeadListItemOpen: false
                signal currentHeadListItemOpen(var headIndex)

                width: ThemeGuidebay.headMenuWidth
                color: QZVDefinitions.Color.Background

                ListView {
                    id: headListView
                    objectName: "headListView"

                    currentIndex: -1
                    model: menuModel.item
                    spacing: ThemeGuidebay.headMenuSpacingBetweenLisViewItems
                    boundsBehavior: Flickable.StopAtBounds
                    highlightFollowsCurrentItem: false
                    anchors.fill: parent
                    anchors.topMargin: ThemeGuidebay.headMenuTopMargin2Parent
                    anchors.rightMargin: ThemeGuidebay.headMenuRightMargin2SubMenu
                    anchors.leftMargin: ThemeGuidebay.headMenuLeftMargin2Parent
                    anchors.bottomMargin: ThemeGuidebay.headMenuBottomMargin2Parent

                    delegate: HeadItemDelegate {
                        id: delegateItem
                        isCurrentItem: ListView.isCurrentItem
                    }

                    ScrollIndicator.vertical: ScrollIndicator {}
                    ScrollIndicator.horizontal: ScrollIndicator {}
                }

                OptionalItemDelegate {
                    id: delegateOptional
                }

                Component.onCompleted: MainFunction.onCompletedMain()
            }

            Flickable {
                id: flick
                objectName: "flick"

                property real scrollbackY

                contentHeight: subItemLoader.height
                boundsBehavior: Flickable.StopAtBounds
                clip: true
                anchors.fill: parent
                anchors.leftMargin: ThemeGuidebay.headMenuWidth

                ScrollIndicator.vertical: ScrollIndicator {}

                // New content starts at the top of the pane.
                states: State {
                    name: "autoscroll"
                    PropertyChanges {
                        target: flick
                        contentY: flick.scrollbackY - (flick.scrollbackY + 5)
                    }
                }

                Loader {
                    id: subItemLoader
                    objectName: "subItemLoader"

                    property variant subItemModel
                    property int curListIndex: -1

                    height: Math.max(item ? item.implicitHeight : 0,
                                     typeof applicationWindow !== "undefined" && applicationWindow
                                     ? applicationWindow.height : 0)
                    anchors.left: parent.left
                    anchors.right: parent.right

                    // New content starts at the top of the pane.
                    function scrollToTop() {
                        flick.scrollbackY = flick.contentY
                        flick.state = "autoscroll"
                    }

                    onSourceComponentChanged: scrollToTop()
                    onSourceChanged: scrollToTop()
                    onSubItemModelChanged: scrollToTop()

                    Component.onCompleted: mainGuidebay.destroyContentSub.connect(subItemLoader, MainFunction.onDestroyContentSubSignal)
                }
            }

            Component {
                id: subItemComponent

                SubItemListView {
                    id: testItemListView
                    headIndex: headListView.currentIndex
                }
            }
        }

        NavBar {
            id: jumpNavigator
            objectName: "jumpNavigator"

            height: QZVDefinitions.Size.ToolBar
            color: QZVDefinitions.Color.SideBarBackground
            anchors.bottom: parent.bottom
            anchors.left: parent.left
            anchors.right: parent.right
        }
    }

    Component.onCompleted: {
        InitFunction.init()
        InitFunction.osSystem()
    }
}

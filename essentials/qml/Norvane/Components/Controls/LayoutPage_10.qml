import QtQuick 2.12
import Norvane.Components.Definitions 1.0
import Norvane.Components.Controls 1.3 as Controls

// Page frame with a main view, a side bar along the right edge that folds away
// with a narrow toggle strip, and a clipboard panel sliding up from the bottom.
Controls.Page {
    id: page

    property bool sideVisible: true
    property bool clipboardVisible: false
    property alias view: viewItem.data
    property alias side: sideItem.data
    property alias clipboard: cipboardItem.data

    Item {
        id: viewItem
        objectName: "viewItem"

        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: sideButton.left
    }

    Item {
        id: sideButton
        objectName: "sideButton"

        width: 27
        anchors.right: sideItem.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.topMargin: 4
        anchors.bottomMargin: 4

        Controls.IconButton {
            id: _sideIconButton
            objectName: "sideIconButton"

            width: 25
            height: 64
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            iconSource: "qrc:/Icons/Collapse_Arrow.png"
            iconRotation: -90
            applyOverlay: true
            overlayColor: Color.IconDark
            background: Rectangle {
                color: Color.DarkGray
                opacity: 0.25
            }
            onClicked: page.sideVisible = !page.sideVisible
        }

        Rectangle {
            width: 2
            color: Color.Border
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: parent.bottom
        }
    }

    Item {
        id: sideItem
        objectName: "sideItem"

        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
    }

    Item {
        id: cipboardItem
        objectName: "clipboardItem"

        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        height: 0
    }

    StateGroup {
        states: [
            State {
                name: "sideShown"
                when: page.sideVisible
                PropertyChanges { target: sideItem; width: 1.5 * Size.SideBar }
                PropertyChanges { target: _sideIconButton; iconRotation: 90 }
            },
            State {
                name: "sideFolded"
                when: !page.sideVisible
                PropertyChanges { target: sideItem; width: 0 }
            }
        ]
        // Only changes animate: the page starts in its shown state at once.
        transitions: Transition {
            from: "sideShown,sideFolded"
            to: "sideShown,sideFolded"
            NumberAnimation { properties: "width,iconRotation"; duration: 500; easing.type: Easing.InOutQuad }
        }
    }

    StateGroup {
        states: [
            State {
                name: "clipboardShown"
                when: page.clipboardVisible
                PropertyChanges { target: cipboardItem; height: Size.ClipBoard }
            },
            State {
                name: "clipboardHidden"
                when: !page.clipboardVisible
                PropertyChanges { target: cipboardItem; height: 0 }
            }
        ]
        transitions: Transition {
            from: "clipboardShown,clipboardHidden"
            to: "clipboardShown,clipboardHidden"
            NumberAnimation { property: "height"; duration: 500; easing.type: Easing.InOutQuad }
        }
    }
}

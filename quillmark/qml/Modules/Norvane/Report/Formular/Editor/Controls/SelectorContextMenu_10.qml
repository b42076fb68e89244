import QtQuick 2.9
import QtQuick.Controls 2.2
import QtQuick.Layouts 1.3
import QtQuick.Controls.Universal 2.1
import QtQuick.Controls.Material 2.1
import QtGraphicalEffects 1.0
import Norvane.Components.Definitions 1.0 as QZVDefinitions
import Norvane.Components.Styles 1.0 as QZVStyle
import Norvane.Components.Controls 1.2 as QZVControls
import Norvane.Components.Controls 1.0 as QZVLabsControls
import Norvane.Report.Formular.Editor.Controls 1.0 as ReportEditorControls
import Norvane.Report.Decorator.QMLEnums 1.0

// Right-click menu of the older selection frame: the element to create in the
// frame's place. A choice is reported at once; 250 ms later the frame is asked
// to remove itself.
Menu {
    id: selectorContext

    signal destroySelector()
    signal createElement(var element)

    objectName: "selectorContext"
    width: 200
    height: 350
    contentWidth: width
    contentHeight: height
    closePolicy: Popup.NoAutoClose

    background: Rectangle {
        anchors.fill: parent
        color: QZVDefinitions.Color.DarkGray
    }

    QtObject {
        id: priv
        objectName: "priv"

        // A chosen entry: the menu closes, then the frame hears of the choice.
        function choose(element) {
            selectorContext.close()
            dimmer.visible = false
            selectorContext.createElement(element)
            destroyTimer.start()
        }
    }

    Connections {
        target: typeof formular !== "undefined" ? formular : null
        function onCloseContextMenu() {
            selectorContext.close()
            dimmer.visible = false
        }
    }

    Timer {
        id: destroyTimer
        objectName: "destroyTimer"
        interval: 250
        repeat: false
        running: false
        onTriggered: selectorContext.destroySelector()
    }

    contentItem: Item {
        Label {
            id: title
            objectName: "title"
            anchors.left: parent.left
            anchors.right: parent.right
            height: 35
            text: qsTranslate("FormularEditor", "SelectorContext")
            font.pixelSize: QZVDefinitions.Size.ItemHeaderSize
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: QZVDefinitions.Color.IconLight
        }

        Rectangle {
            anchors.top: title.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: 4
            anchors.rightMargin: 4
            height: 1
            color: QZVDefinitions.Color.IconLight
        }

        // A Column, not a ColumnLayout: the shared menu entries anchor themselves
        // to their parent's sides, which a layout does not allow.
        Column {
            objectName: "entries"
            anchors.fill: parent
            anchors.topMargin: 50
            spacing: 0

            QZVLabsControls.MenuItem {
                id: textArea
                objectName: "textArea"
                text: qsTranslate("FormularEditor", "TextArea")
                onTriggered: priv.choose(ItemType.TEXT)
            }

            QZVLabsControls.MenuItem {
                id: field
                objectName: "field"
                text: qsTranslate("FormularEditor", "Field")
                onTriggered: priv.choose(ItemType.FIELD)
            }

            QZVLabsControls.MenuItem {
                id: image
                objectName: "image"
                text: qsTranslate("FormularEditor", "Image")
                onTriggered: priv.choose(ItemType.IMAGE)
            }

            Rectangle {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.leftMargin: 4
                anchors.rightMargin: 4
                height: 1
                color: QZVDefinitions.Color.IconLight
            }
        }
    }
}

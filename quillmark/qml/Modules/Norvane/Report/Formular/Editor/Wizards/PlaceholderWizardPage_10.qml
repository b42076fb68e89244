import QtQuick 2.9
import QtQuick.Controls 2.2
import QtQuick.Layouts 1.3
import Norvane.Components.Definitions 1.0
import Norvane.Components.Controls 1.2 as QZControls
import "qrc:/Modules/Norvane/Components/DialogBar" as QZDialogBar
import Norvane.Report.Decorator.QMLEnums 1.0
import Norvane.Report.Formular.Editor.Controls 1.0

// The placeholders of the chosen category; a click appends the token to the
// selected control's text.
Page {
    id: initPage

    objectName: "initPage"

    // Only the text of a text or field body takes a token: an image control's
    // value is its encoded picture, which a token would corrupt.
    function appendToken(token) {
        var loader = formularSelector.loader
        if (!loader || !loader.item)
            return false
        var type = ControlManager.currentType
        if (type !== ItemType.TEXT && type !== ItemType.FIELD)
            return false
        SelectorManager.value = SelectorManager.value + token
        return true
    }

    background: Rectangle {
        color: Color.Background
    }

    header: QZControls.NavigationBar {
        id: newHeader
        objectName: "newHeader"

        height: 50
        color: Color.DarkGray
        applyOverlay: true
        overlayColor: Color.IconLight
        text: qsTranslate("DataSource", "Placeholder")

        onBack: placeholderStack.pop()
    }

    ColumnLayout {
        id: initContent
        objectName: "initContent"

        anchors.fill: parent

        Label {
            objectName: "chooseLabel"
            text: qsTranslate("ReportEditor", "ChoosePlaceholder")
            horizontalAlignment: Qt.AlignHCenter
            verticalAlignment: Qt.AlignVCenter
            Layout.fillWidth: true
            Layout.preferredHeight: 50
            font.pixelSize: Size.ItemHeaderSize
        }

        ListView {
            id: placeholderCategoryListView
            objectName: "placeholderListView"

            model: FEManager.placeholderModel
            currentIndex: -1
            spacing: 10
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.alignment: Qt.AlignCenter

            ScrollBar.vertical: ScrollBar {
                id: verticalScrollBar
                objectName: "verticalScrollBar"
                parent: placeholderCategoryListView
                y: 5
                x: placeholderCategoryListView.width - width
                height: placeholderCategoryListView.height - 10
            }

            delegate: FormularEditorButton {
                id: categoryButton
                objectName: "categoryButton"

                width: 200
                height: 50
                anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
                iconVisible: false
                isListItem: true
                applyOverlay: true
                isCurrentItem: ListView.isCurrentItem
                highlightColor: Color.IconLight
                overlayColor: Color.MenuBar
                text: qsTranslate("ReportEditor", key)

                onClick: initPage.appendToken(value)
            }
        }
    }

    footer: QZDialogBar.DialogBar {
        id: initFooter
        objectName: "initFooter"

        width: parent ? parent.width : 0

        QZDialogBar.DialogBarButton {
            id: cancel
            objectName: "cancel"

            iconSource: "qrc:/Icons/Cancel.png"
            text: qsTranslate("ReportEditor", "Cancel")

            // The next opening starts on a fresh category page.
            onClicked: {
                placeholderRoot.reset()
                placeholderRoot.close()
            }
        }
    }
}

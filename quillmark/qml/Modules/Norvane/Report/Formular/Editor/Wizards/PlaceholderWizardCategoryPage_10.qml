import QtQuick 2.9
import QtQuick.Controls 2.2
import QtQuick.Layouts 1.3
import Norvane.Components.Definitions 1.0
import Norvane.Components.Controls 1.2 as QZControls
import "qrc:/Modules/Norvane/Components/DialogBar" as QZDialogBar
import Norvane.Report.Formular.Editor.Controls 1.0

// The placeholder categories of the form engine's catalogue.
Page {
    id: categoryPage

    objectName: "categoryPage"

    background: Rectangle {
        color: Color.Background
    }

    header: Rectangle {
        id: initHeader
        objectName: "initHeader"

        height: 50
        width: parent ? parent.width : 0
        color: Color.DarkGray

        Label {
            objectName: "headerLabel"
            anchors.centerIn: parent
            text: qsTranslate("ReportEditor", "Placeholder")
            color: Color.IconLight
            font.pixelSize: Size.ItemHeaderSize
        }
    }

    ColumnLayout {
        id: initContent
        objectName: "initContent"

        anchors.fill: parent

        Label {
            objectName: "chooseLabel"
            text: qsTranslate("ReportEditor", "ChoosePlaceholderCategory")
            horizontalAlignment: Qt.AlignHCenter
            verticalAlignment: Qt.AlignVCenter
            Layout.fillWidth: true
            Layout.preferredHeight: 50
            font.pixelSize: Size.ItemHeaderSize
        }

        ListView {
            id: placeholderCategoryListView
            objectName: "placeholderCategoryListView"

            model: FEManager.placeholderCategory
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
                scale: 0.7
                isListItem: true
                applyOverlay: true
                isCurrentItem: ListView.isCurrentItem
                highlightColor: Color.IconLight
                overlayColor: Color.MenuBar
                text: qsTranslate("ReportEditor", modelData)
                iconSource: Path.icon(modelData)

                onClick: {
                    placeholderCategoryListView.currentIndex = index
                    FEManager.loadPlaceholder(modelData)
                    placeholderStack.push("qrc:/Modules/Norvane/Report/Formular/Editor/Wizards/PlaceholderWizardPage_10.qml")
                }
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

            // The stack stays: the next opening shows this page again.
            onClicked: {
                placeholderRoot.close()
                dimmer.visible = false
            }
        }
    }
}

import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import Norvane.Components.Definitions 1.0 as QZVDefinitions
import Norvane.Components.Controls 1.2 as QZVControls
import "../DialogBar"

// Start page of the export wizard: an existing or a new target.
QZVControls.Page {
    id: initPage
    objectName: "initPage"

    background: Rectangle {
        color: QZVDefinitions.Color.Background
    }

    header: Rectangle {
        id: initHeader
        objectName: "initHeader"
        height: 50
        width: initPage.width
        color: QZVDefinitions.Color.DarkGray
        Label {
            anchors.centerIn: parent
            text: qsTranslate("DataSource", "Export")
            color: QZVDefinitions.Color.IconLight
            font.pixelSize: QZVDefinitions.Size.ItemHeaderSize
        }
    }

    ColumnLayout {
        id: initContent
        objectName: "initContent"
        anchors.fill: parent

        Label {
            Layout.preferredHeight: 50
            Layout.fillWidth: true
            text: qsTranslate("DataSource", "ChooseExportOption")
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font.pixelSize: QZVDefinitions.Size.ItemHeaderSize
        }

        QZVControls.Button {
            id: existingDataSource
            objectName: "existingDataSource"
            text: qsTranslate("DataSource", "ExportToExistingDatasource")
            iconSource: QZVDefinitions.Path.icon("File")
            scale: 0.7
            Layout.preferredWidth: 350
            Layout.preferredHeight: 50
            Layout.alignment: Qt.AlignHCenter
            enabled: dataSourceManager.groupList.count > 1
            onClicked: exportStack.push(Qt.resolvedUrl("ExportWizardExistingFolderPage_10.qml"))
        }

        QZVControls.Button {
            id: newDataSource
            objectName: "newDataSource"
            text: qsTranslate("DataSource", "ExportToNewDatasource")
            iconSource: QZVDefinitions.Path.icon("Add_File")
            scale: 0.7
            Layout.preferredWidth: 350
            Layout.preferredHeight: 50
            Layout.alignment: Qt.AlignHCenter
            onClicked: exportStack.push(Qt.resolvedUrl("ExportWizardNewPage_10.qml"))
        }

        Item {
            Layout.fillHeight: true
            Layout.fillWidth: true
        }
    }

    footer: DialogBar {
        id: initFooter
        objectName: "initFooter"
        width: initPage.width

        DialogBarButton {
            id: cancelExport
            objectName: "cancelExport"
            iconSource: "qrc:/Icons/Cancel.png"
            text: qsTranslate("Tavora", "Cancel")
            onClicked: {
                exportRoot.reset()
                exportRoot.rejected()
            }
        }
    }
}

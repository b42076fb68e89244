import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import QtQuick.Dialogs 1.0
import Norvane.Components.Definitions 1.0 as QZVDefinitions
import Norvane.Components.Controls 1.2 as QZVControls
import "../DialogBar"
import "DataSourceTarget.js" as DataSourceTarget
import "ExportWizardSteps.js" as ExportWizardSteps
import "../Functions/Host.js" as Host

// Export wizard page for a new database file: folder (or drive on the test-van
// system), name and database type.
QZVControls.Page {
    id: newPage
    objectName: "newPage"

    QtObject {
        id: priv
        objectName: "priv"

        readonly property bool driveMode: Host.isOrvex()
        // The folder accepted in the chooser, kept here: the chooser's own fileUrl
        // cannot be set from outside.
        property url chosenFolderUrl: ""

        // The folder chooser's accepted URL.
        function folderChosen(url) {
            console.log("You chose: " + url)
            chosenFolderUrl = url
            if (String(url) !== "")
                fileButton.text = fileHelper.urlToLocalPath(url)
        }

        function destinationFolder() {
            if (driveMode)
                return DataSourceTarget.driveFolder(rootFolderSelection.currentText)
            return String(chosenFolderUrl) === "" ? "" : fileHelper.urlToLocalPath(chosenFolderUrl)
        }

        // OK: the wait page, the new target, the report. A second confirmation
        // (the wait page is up already) makes no second target.
        function accept() {
            if (!ExportWizardSteps.showWaitPage())
                return
            try {
                var folder = destinationFolder()
                exportRoot.targetFolderPath = folder
                console.log(String(driveMode ? rootFolderSelection.currentText : chosenFolderUrl))
                console.log(folder)
                console.log(exportRoot.targetFolderPath)
                if (exportRoot.targetFolderPath !== "") {
                    var name = nameInput.text === "" ? "Export" : nameInput.text.trim()
                    console.log(name)
                    exportRoot.targetDS = exportRoot.createDataSourceOnPath(exportRoot.targetFolderPath.trim(), name,
                                                                            rootFolderSelection.currentText)
                }
            } catch (e) {
                console.warn("Export wizard: new target not created: " + e)
                exportRoot.targetDS = null
            }
            console.log(exportRoot.targetDS)
            exportTimer.start()
        }
    }

    background: Rectangle {
        color: QZVDefinitions.Color.Background
    }

    header: QZVControls.NavigationBar {
        id: newHeader
        objectName: "newHeader"
        height: 50
        color: QZVDefinitions.Color.DarkGray
        applyOverlay: true
        overlayColor: QZVDefinitions.Color.IconLight
        text: qsTranslate("DataSource", "ExportToNewDatasource")
        onBack: exportStack.pop()
    }

    FileDialog {
        id: fileDialog
        objectName: "fileDialog"
        title: qsTranslate("Tavora", "SelectFolder")
        selectFolder: true
        selectMultiple: false
        folder: shortcuts.home
        onAccepted: priv.folderChosen(fileDialog.fileUrl)
        onRejected: console.log("Canceled")
    }

    ColumnLayout {
        id: newContent
        objectName: "newContent"
        anchors.fill: parent

        Label {
            Layout.preferredHeight: 35
            Layout.fillWidth: true
            text: qsTranslate("DataSource", "Destination")
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignBottom
            font.pixelSize: QZVDefinitions.Size.ItemHeaderSize
        }

        QZVControls.Button {
            id: fileButton
            objectName: "fileButton"
            text: qsTranslate("Tavora", "SelectFolder")
            iconSource: QZVDefinitions.Path.icon("Open_Folder")
            scale: 0.7
            Layout.preferredWidth: 300
            Layout.preferredHeight: 50
            Layout.alignment: Qt.AlignHCenter
            visible: !priv.driveMode
            onClicked: fileDialog.open()
        }

        Rectangle {
            id: refreshRect
            objectName: "refreshRect"
            color: "transparent"
            Layout.preferredWidth: 300
            Layout.preferredHeight: 50
            Layout.alignment: Qt.AlignHCenter
            visible: priv.driveMode

            QZVControls.IconButton {
                id: refreshButton
                objectName: "refreshButton"
                anchors.left: parent.left
                height: parent.height
                width: height
                iconSource: "qrc:/Icons/Synchronize.png"
                scale: 0.75
                text: qsTranslate("Tavorl", "Refresh")
                onClicked: {
                    rootFolderSelection.model = fileHelper.drivesList
                    rootFolderSelection.currentIndex = 0
                }
            }

            ComboBox {
                id: rootFolderSelection
                objectName: "rootFolderSelection"
                anchors.left: refreshButton.right
                anchors.right: parent.right
                height: parent.height
                model: fileHelper.drivesList
                currentIndex: 0
            }
        }

        Label {
            Layout.preferredWidth: 300
            Layout.preferredHeight: 35
            Layout.alignment: Qt.AlignHCenter
            text: qsTranslate("DataSource", "FileName")
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignBottom
            font.pixelSize: QZVDefinitions.Size.ItemHeaderSize
        }

        QZVControls.LineInput {
            id: nameInput
            objectName: "nameInput"
            placeholderText: "Export"
            Layout.preferredWidth: 300
            Layout.preferredHeight: 35
            Layout.alignment: Qt.AlignHCenter
        }

        Label {
            Layout.preferredWidth: 300
            Layout.preferredHeight: 50
            Layout.alignment: Qt.AlignHCenter
            text: qsTranslate("DataSource", "Type")
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignBottom
            font.pixelSize: QZVDefinitions.Size.ItemHeaderSize
        }

        ComboBox {
            id: dataSourceTypeCombo
            objectName: "dataSourceTypeCombo"
            model: ["Tavora", "Brosca"]
            Layout.preferredWidth: 300
            Layout.preferredHeight: 50
            Layout.alignment: Qt.AlignHCenter
            onCurrentIndexChanged: exportRoot.sourceTypeComboCurrentIndex = currentIndex
            Component.onCompleted: exportRoot.sourceTypeComboCurrentIndex = currentIndex
        }

        Label {
            id: typeWarning
            objectName: "typeWarning"
            Layout.preferredWidth: 300
            Layout.preferredHeight: 50
            Layout.alignment: Qt.AlignHCenter
            visible: dataSourceTypeCombo.currentIndex === 1
            text: qsTranslate("Export", "BroscaAttention")
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignBottom
            font.pixelSize: QZVDefinitions.Size.ItemHeaderSize
        }

        Item {
            Layout.fillHeight: true
            Layout.fillWidth: true
        }
    }

    footer: DialogBar {
        id: newFooter
        objectName: "newFooter"
        width: newPage.width

        DialogBarButton {
            id: cancelExport
            objectName: "cancelExport"
            iconSource: "qrc:/Icons/Cancel.png"
            text: qsTranslate("Tavora", "Cancel")
            onClicked: exportRoot.rejected()
        }

        DialogBarButton {
            id: acceptNewButton
            objectName: "acceptNewButton"
            place: Qt.AlignRight
            iconSource: "qrc:/Icons/Ok.png"
            text: qsTranslate("Tavora", "Ok")
            visible: priv.driveMode ? rootFolderSelection.currentText !== ""
                                    : String(priv.chosenFolderUrl) !== ""
            onClicked: priv.accept()
        }
    }
}

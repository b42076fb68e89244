import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import QtQuick.Dialogs 1.0
import Norvane.Components.Definitions 1.0 as Global
import Norvane.Components.Controls 1.2 as Controls
import "../DialogBar"
import "DataSourceTarget.js" as DataSourceTarget
import "../Functions/Host.js" as Host

// Chooses where the current data source is exported to: an existing data
// source of a group, or a new database file. The caller shows the dialog, does
// the export on `accepted` and calls reset() before showing it again.
Rectangle {
    id: rootRect
    objectName: "rootRect"

    property var sourceDS: (typeof dataSourceManager !== "undefined" && dataSourceManager
                            && dataSourceManager.groupList.currentItem)
                           ? dataSourceManager.groupList.currentItem.currentItem : undefined
    property var targetDS: undefined
    property string targetFolderPath: ""
    property bool fromEditor: false
    property string targetUsb: ""

    signal rejected()
    signal accepted(var sourceUUID, var targetUUID, var targetDS)
    signal failed()

    function createDataSourceOnPath(path, filename, group) {
        return DataSourceTarget.create(dataSourceManager, {
            folder: DataSourceTarget.folderOfJoinedPath(path, filename),
            name: filename,
            typeIndex: dataSourceTypeCombo.currentIndex,
            isOrvex: priv.driveMode,
            drive: group,
            defaultGroup: qsTranslate("ExportDialog_12", "ExportedData")
        })
    }

    function reset() {
        targetFolderPath = ""
        targetDS = undefined
        groupList.currentIndex = -1
        layout.group = undefined
        sourceList.currentIndex = -1
        rootFolderSelection.currentIndex = 0
        nameInput.text = ""
        dataSourceTypeCombo.currentIndex = 0
        fileButton.text = qsTranslate("Tavora", "SelectFolder")
        priv.waiting = false
        while (exportStack.depth > 1)
            exportStack.pop()
    }

    QtObject {
        id: priv
        objectName: "priv"

        readonly property bool driveMode: Host.isOrvex()
        // The folder accepted in the chooser; it stays until another is chosen.
        property url chosenFolderUrl: ""
        // True from the wait page on, until reset().
        property bool waiting: false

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

        function acceptExisting() {
            if (startCompletion())
                exportTimer.start()
        }

        function acceptNew() {
            if (!startCompletion())
                return
            try {
                var folder = destinationFolder()
                rootRect.targetFolderPath = folder
                console.log(String(driveMode ? rootFolderSelection.currentText : chosenFolderUrl))
                console.log(folder)
                console.log(rootRect.targetFolderPath)
                if (rootRect.targetFolderPath !== "") {
                    var name = nameInput.text === "" ? "Export" : nameInput.text.trim()
                    console.log(name)
                    rootRect.targetDS = rootRect.createDataSourceOnPath(rootRect.targetFolderPath.trim() + "/" + name,
                                                                        name, rootFolderSelection.currentText)
                }
            } catch (e) {
                console.warn("Export dialog: new target not created: " + e)
                rootRect.targetDS = null
            }
            console.log(rootRect.targetDS)
            exportTimer.start()
        }

        // Wait page, then the report 500 ms later.
        function startCompletion() {
            if (waiting)
                return false
            waiting = true
            exportStack.push(thirdPage)
            return true
        }

        // Reports the target as it is now; a missing source or target fails.
        function complete() {
            var source = rootRect.sourceDS
            var target = rootRect.targetDS
            if (!DataSourceTarget.hasIdentity(source) || !DataSourceTarget.hasIdentity(target)) {
                console.log("Export dialog: no source or no target to report")
                rootRect.failed()
                return
            }
            rootRect.accepted(source.config.sourceUUID, target.config.sourceUUID, target)
        }
    }

    width: 500
    height: 550
    color: Global.Color.Background

    // Start page.
    Item {
        id: iniPage
        objectName: "iniPage"
        // Shown by the page stack while on it; until then it takes no clicks.
        visible: false

        Rectangle {
            width: rootRect.width
            height: rootRect.height
            color: Global.Color.Background

            ColumnLayout {
                anchors.fill: parent
                spacing: 0

                Rectangle {
                    Layout.preferredHeight: 50
                    Layout.fillWidth: true
                    color: Global.Color.DarkGray

                    Label {
                        anchors.centerIn: parent
                        text: qsTranslate("DataSource", "Export")
                        color: Global.Color.IconLight
                        font.pixelSize: Global.Size.ItemHeaderSize
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }
                }

                Item {
                    id: contentIniPage
                    objectName: "contentIniPage"
                    Layout.fillWidth: true
                    Layout.fillHeight: true

                    ColumnLayout {
                        anchors.fill: parent
                        spacing: 10

                        Label {
                            Layout.preferredHeight: 50
                            Layout.fillWidth: true
                            text: qsTranslate("DataSource", "ChooseExportOption")
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                        }

                        Item {
                            Layout.preferredHeight: 50
                            Layout.fillWidth: true
                            Button {
                                id: existingDataSource
                                objectName: "existingDataSource"
                                width: 300
                                height: parent.height
                                anchors.horizontalCenter: parent.horizontalCenter
                                text: qsTranslate("DataSource", "ExportToExistingDatasource")
                                enabled: dataSourceManager.groupList.count > 1
                                onClicked: {
                                    exportStack.push(firstPage)
                                    console.log("group count " + dataSourceManager.groupList.count)
                                }
                            }
                        }

                        Item {
                            Layout.preferredHeight: 50
                            Layout.fillWidth: true
                            Button {
                                id: newDataSource
                                objectName: "newDataSource"
                                width: 300
                                height: parent.height
                                anchors.horizontalCenter: parent.horizontalCenter
                                text: qsTranslate("DataSource", "ExportToNewDatasource")
                                onClicked: exportStack.push(secondPage)
                            }
                        }

                        Item {
                            Layout.fillHeight: true
                            Layout.fillWidth: true
                        }
                    }
                }

                DialogBar {
                    Layout.preferredHeight: 50
                    Layout.fillWidth: true

                    DialogBarButton {
                        id: cancelExport
                        objectName: "cancelExport"
                        iconSource: "qrc:/Icons/Cancel.png"
                        text: qsTranslate("Tavora", "Cancel")
                        onClicked: {
                            rootRect.reset()
                            rootRect.rejected()
                        }
                    }
                }
            }
        }
    }

    // Existing target: a group, then one of its data sources.
    Item {
        id: firstPage
        objectName: "firstPage"
        visible: false

        Rectangle {
            width: rootRect.width
            height: rootRect.height
            color: Global.Color.Background

            ColumnLayout {
                id: layout
                objectName: "layout"
                property var group: undefined
                anchors.fill: parent
                spacing: 0

                Rectangle {
                    Layout.preferredHeight: 50
                    Layout.fillWidth: true
                    color: Global.Color.DarkGray

                    Controls.IconButton {
                        objectName: "backButton"
                        anchors.left: parent.left
                        anchors.leftMargin: 10
                        height: parent.height
                        scale: 0.75
                        iconRotation: -90
                        iconSource: Global.Path.icon("Collapse_Arrow")
                        applyOverlay: true
                        overlayColor: Global.Color.IconLight
                        text: qsTranslate("Tavora", "Back")
                        onClicked: exportStack.pop()
                    }

                    Label {
                        anchors.centerIn: parent
                        text: qsTranslate("DataSource", "ExportToExistingDatasource")
                        color: Global.Color.IconLight
                        font.pixelSize: Global.Size.ItemHeaderSize
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }
                }

                Item {
                    Layout.preferredHeight: 50
                    Layout.fillWidth: true
                    Label {
                        width: 300
                        height: parent.height
                        text: qsTranslate("DataSource", "Destination")
                        font.pixelSize: Global.Size.ItemHeaderSize
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignBottom
                    }
                }

                ListView {
                    id: groupList
                    objectName: "groupList"
                    Layout.fillWidth: true
                    Layout.minimumHeight: 150
                    Layout.maximumHeight: 150
                    Layout.preferredHeight: 150
                    spacing: 4
                    clip: true
                    currentIndex: -1
                    model: dataSourceManager.groupList

                    delegate: Rectangle {
                        objectName: "groupRow_" + groupName
                        width: groupList.width
                        height: 40
                        border.width: 1
                        border.color: Global.Color.DarkGray
                        color: index === groupList.currentIndex ? Global.Color.TrafficRed : "transparent"
                        // The workspace is a target only while the source lies elsewhere.
                        visible: !(dataSourceManager.groupList.currentItem
                                   && dataSourceManager.groupList.currentItem.name === "Workspace"
                                   && groupName === "Workspace")

                        Label {
                            anchors.centerIn: parent
                            text: qsTranslate("Model::DataSourceManager", groupName)
                            font.pixelSize: Global.Size.ItemContentSize
                        }

                        MouseArea {
                            anchors.fill: parent
                            onClicked: {
                                groupList.currentIndex = index
                                layout.group = dataSourceManager.groupList.getGroupObjectByName(groupName)
                                // The list's rows change with the group: take the target anew.
                                sourceList.currentIndex = 0
                                rootRect.targetDS = layout.group ? layout.group.getOffspringObjectByIndex(0) : null
                            }
                        }
                    }
                }

                Label {
                    Layout.preferredHeight: 35
                    Layout.fillWidth: true
                    text: qsTranslate("DataSource", "FileName")
                    font.pixelSize: Global.Size.ItemHeaderSize
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignBottom
                }

                ListView {
                    id: sourceList
                    objectName: "sourceList"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    spacing: 4
                    clip: true
                    currentIndex: -1
                    model: layout.group ? layout.group.sourceList : []

                    onCurrentIndexChanged: {
                        if (layout.group)
                            rootRect.targetDS = layout.group.getOffspringObjectByIndex(currentIndex)
                    }

                    delegate: Rectangle {
                        objectName: "sourceRow_" + modelData
                        width: sourceList.width
                        height: 40
                        border.width: 1
                        border.color: Global.Color.DarkGray
                        color: index === sourceList.currentIndex ? Global.Color.TrafficRed : "transparent"

                        Label {
                            anchors.centerIn: parent
                            text: modelData
                            font.pixelSize: Global.Size.ItemContentSize
                        }

                        MouseArea {
                            anchors.fill: parent
                            onClicked: sourceList.currentIndex = index
                        }
                    }
                }

                DialogBar {
                    Layout.preferredHeight: 50
                    Layout.fillWidth: true

                    DialogBarButton {
                        id: rejectButton
                        objectName: "rejectButton"
                        iconSource: "qrc:/Icons/Cancel.png"
                        text: qsTranslate("Tavora", "Cancel")
                        onClicked: {
                            rootRect.reset()
                            rootRect.rejected()
                        }
                    }
                    DialogBarButton {
                        id: acceptButton
                        objectName: "acceptButton"
                        place: Qt.AlignRight
                        iconSource: "qrc:/Icons/Ok.png"
                        text: qsTranslate("Tavora", "Ok")
                        // Null (a group without data sources) is no target either.
                        visible: rootRect.targetDS !== undefined && rootRect.targetDS !== null
                                 && rootRect.targetDS !== rootRect.sourceDS
                        onClicked: priv.acceptExisting()
                    }
                }
            }
        }
    }

    // New target: folder or drive, name and database type.
    Item {
        id: secondPage
        objectName: "secondPage"
        visible: false

        Rectangle {
            width: rootRect.width
            height: rootRect.height
            color: Global.Color.Background

            ColumnLayout {
                anchors.fill: parent
                spacing: 10

                Rectangle {
                    Layout.preferredHeight: 50
                    Layout.fillWidth: true
                    color: Global.Color.DarkGray

                    Controls.IconButton {
                        objectName: "backButton"
                        anchors.left: parent.left
                        anchors.leftMargin: 10
                        height: parent.height
                        scale: 0.75
                        iconRotation: -90
                        iconSource: Global.Path.icon("Collapse_Arrow")
                        applyOverlay: true
                        overlayColor: Global.Color.IconLight
                        text: qsTranslate("Tavora", "Back")
                        onClicked: exportStack.pop()
                    }

                    Label {
                        anchors.centerIn: parent
                        text: qsTranslate("DataSource", "ExportToNewDatasource")
                        color: Global.Color.IconLight
                        font.pixelSize: Global.Size.ItemHeaderSize
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }
                }

                Label {
                    Layout.preferredHeight: 35
                    Layout.fillWidth: true
                    text: qsTranslate("DataSource", "Destination")
                    font.pixelSize: Global.Size.ItemHeaderSize
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignBottom
                }

                Button {
                    id: fileButton
                    objectName: "fileButton"
                    Layout.preferredHeight: 50
                    Layout.fillWidth: true
                    text: qsTranslate("Tavora", "SelectFolder")
                    visible: !priv.driveMode
                    onClicked: fileDialog.open()
                }

                Item {
                    id: driveRow
                    objectName: "driveRow"
                    Layout.preferredHeight: 50
                    Layout.fillWidth: true
                    visible: priv.driveMode

                    Controls.IconButton {
                        id: refreshButton
                        objectName: "refreshButton"
                        anchors.left: parent.left
                        height: parent.height
                        width: height
                        scale: 0.75
                        iconSource: "qrc:/Icons/Synchronize.png"
                        text: qsTranslate("Tavora", "Refresh")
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
                    Layout.preferredHeight: 35
                    Layout.fillWidth: true
                    text: qsTranslate("DataSource", "FileName")
                    font.pixelSize: Global.Size.ItemHeaderSize
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignBottom
                }

                Controls.LineInput {
                    id: nameInput
                    objectName: "nameInput"
                    Layout.preferredHeight: 35
                    Layout.fillWidth: true
                    text: "Export"
                    placeholderText: "Export"
                }

                Label {
                    Layout.preferredHeight: 35
                    Layout.fillWidth: true
                    text: qsTranslate("DataSource", "Type")
                    font.pixelSize: Global.Size.ItemHeaderSize
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignBottom
                }

                ComboBox {
                    id: dataSourceTypeCombo
                    objectName: "dataSourceTypeCombo"
                    Layout.preferredHeight: 50
                    Layout.fillWidth: true
                    model: ["Tavora", "Brosca"]
                    currentIndex: 0
                }

                Label {
                    id: typeWarning
                    objectName: "typeWarning"
                    Layout.preferredHeight: 75
                    Layout.fillWidth: true
                    visible: dataSourceTypeCombo.currentIndex === 1
                    text: qsTranslate("Export", "BroscaAttention")
                    wrapMode: Text.WordWrap
                    font.pixelSize: Global.Size.ItemHeaderSize
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignBottom
                }

                Item {
                    Layout.fillHeight: true
                    Layout.fillWidth: true
                }

                DialogBar {
                    Layout.preferredHeight: 50
                    Layout.fillWidth: true

                    DialogBarButton {
                        id: reject2Button
                        objectName: "reject2Button"
                        iconSource: "qrc:/Icons/Cancel.png"
                        text: qsTranslate("Tavora", "Cancel")
                        onClicked: rootRect.rejected()
                    }
                    DialogBarButton {
                        id: acceptNewButton
                        objectName: "acceptNewButton"
                        place: Qt.AlignRight
                        iconSource: "qrc:/Icons/Ok.png"
                        text: qsTranslate("Tavora", "Ok")
                        visible: priv.driveMode ? rootFolderSelection.currentText !== ""
                                                : String(priv.chosenFolderUrl) !== ""
                        onClicked: priv.acceptNew()
                    }
                }
            }
        }
    }

    // Wait page: stays until reset().
    Item {
        id: thirdPage
        objectName: "thirdPage"
        visible: false

        Rectangle {
            width: rootRect.width
            height: rootRect.height
            color: Global.Color.Background

            Label {
                anchors.fill: parent
                text: qsTranslate("Tavora", "PleaseWait")
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
            }
        }
    }

    Timer {
        id: exportTimer
        objectName: "exportTimer"
        interval: 500
        repeat: false
        running: false
        onTriggered: priv.complete()
    }

    StackView {
        id: exportStack
        objectName: "exportStack"
        width: rootRect.width
        height: rootRect.height
        clip: true
        initialItem: iniPage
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
}

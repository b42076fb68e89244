import QtQuick 2.8
import QtQuick.Layouts 1.1
import QtQuick.Controls 2.1
import Norvane.Components.Definitions 1.0 as Global
import Norvane.Components.Controls 1.2 as LabsControls
import "DataSourceTarget.js" as DataSourceTarget
import "../Functions/Host.js" as Host

// One-frame export dialog: an existing database data source of a group, or a
// new database file in a chosen folder. The caller shows it, does the export
// on `accepted` and calls reset() to lift the busy notice.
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

    signal accepted(var sourceUUID, var targetUUID, var targetDS)
    signal failed()
    signal rejected()

    function setDatabases() {
        dbModel.clear()
        dbModel.append({ text: qsTr("Tavora") })
        if (!fromEditor)
            dbModel.append({ text: qsTr("Brosca") })
        dataSourceTypeCombo.currentIndex = 0
    }

    function getChildrenOfCurrentGroup() {
        var name = groupCombo.textAt(groupCombo.currentIndex)
        if (name === undefined || name === "")
            return null
        var group = dataSourceManager.groupList.getGroupObjectByName(name)
        if (!group || group.sourceList.length === 0)
            return null
        return group.sourceList
    }

    function getExistingTargetDsByIndex() {
        var group = dataSourceManager.groupList.getGroupObjectByName(groupCombo.textAt(groupCombo.currentIndex))
        var children = getChildrenOfCurrentGroup()
        if (group && children !== null && dataSourceCombo.currentIndex < children.length && children.length > 0) {
            targetDS = group.getOffspringObjectByIndex(dataSourceCombo.currentIndex)
            return
        }
        targetDS = null
    }

    QtObject {
        id: priv
        objectName: "priv"

        // Whether OK may report: a valid existing target, or a folder and a name.
        readonly property bool okVisible: targetDsCombo.currentIndex === 0
                                          ? existingTargetValid()
                                          : rootRect.targetFolderPath !== "" && fileNameTextField.text.trim() !== ""

        // The validity rule without side effects, for the OK button's binding.
        function existingTargetValid() {
            var children = rootRect.getChildrenOfCurrentGroup()
            if (children === null || children === undefined)
                return false
            var target = rootRect.targetDS
            if (target === null || target === undefined || target == rootRect.sourceDS)
                return false
            return !!target.config && target.config.sourceType === "Database"
        }

        // The folder picker's accepted folder (and, on the test-van system, its drive).
        function folderChosen(url, usb) {
            rootRect.targetFolderPath = String(url) === "" ? "" : fileHelper.urlToLocalPath(url)
            if (Host.isOrvex())
                rootRect.targetUsb = usb
            fileDialog.close()
        }

        // OK: reports the chosen or created target, or failed(); the busy notice
        // stays until reset(). While it is up, OK, Return and Enter do nothing:
        // one confirmation is one export.
        function accept() {
            if (!okVisible || exportBusyItem.visible)
                return
            exportBusyItem.visible = true
            var target
            var sourceUUID
            try {
                if (targetDsCombo.currentIndex === 0) {
                    target = rootRect.targetDS
                } else {
                    var path = targetPathText.text.trim() + "/" + fileNameTextField.text.trim()
                    target = rootRect.createDataSourceOnPath(path)
                    rootRect.targetDS = target
                }
                if (!DataSourceTarget.hasIdentity(target) || !DataSourceTarget.hasIdentity(rootRect.sourceDS)) {
                    rootRect.failed()
                    return
                }
                sourceUUID = rootRect.sourceDS.config.sourceUUID
            } catch (e) {
                console.warn("Export dialog: " + e)
                rootRect.failed()
                return
            }
            rootRect.accepted(sourceUUID, target.config.sourceUUID, target)
        }
    }

    function existingTargetDsIsValid() {
        var children = getChildrenOfCurrentGroup()
        if (children === null || children === undefined) {
            targetDS = null
            return false
        }
        return priv.existingTargetValid()
    }

    function createDataSourceOnPath(path) {
        var name = fileNameTextField.text.trim()
        return DataSourceTarget.create(dataSourceManager, {
            folder: DataSourceTarget.folderOfJoinedPath(path, name),
            name: name,
            typeIndex: dataSourceTypeCombo.currentIndex == 0 ? 0 : 1,
            isOrvex: Host.isOrvex(),
            drive: targetUsb,
            defaultGroup: qsTr("ExportedData")
        })
    }

    function reset() {
        exportBusyItem.visible = false
    }

    function load() {
        sourceDS = dataSourceManager.groupList.currentItem ? dataSourceManager.groupList.currentItem.currentItem
                                                           : undefined
    }

    width: 500
    height: 400
    color: Global.Color.AlternateMenuBar

    Keys.onEnterPressed: priv.accept()

    onFromEditorChanged: setDatabases()
    onVisibleChanged: {
        fileHelper.orvexForceMount = visible
        if (visible)
            load()
    }
    Component.onCompleted: {
        targetModel.append({ text: qsTr("ExportToExistingDatasource") })
        targetModel.append({ text: qsTr("ExportToNewDatasource") })
        targetDsCombo.currentIndex = 0
        groupCombo.currentIndex = 0
        targetDsCombo.forceActiveFocus()
        setDatabases()
    }
    Component.onDestruction: fileHelper.orvexForceMount = false

    ListModel {
        id: dbModel
    }

    ListModel {
        id: targetModel
    }

    Frame {
        id: innerRect
        objectName: "innerRect"
        anchors.fill: parent
        anchors.margins: 20
        anchors.bottomMargin: 50

        ComboBox {
            id: targetDsCombo
            objectName: "targetDsCombo"
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            model: targetModel
            textRole: "text"
            KeyNavigation.tab: currentIndex === 0 ? groupCombo : selectTargetFolderButton
        }

        GridLayout {
            id: existingGrid
            objectName: "existingGrid"
            columns: 2
            columnSpacing: 20
            anchors.top: targetDsCombo.bottom
            anchors.topMargin: 20
            width: parent.width
            visible: targetDsCombo.currentIndex == 0

            Text {
                id: selectGroupText
                objectName: "selectGroupText"
                text: qsTr("SelectGroup") + ":"
                Layout.alignment: Qt.AlignRight
            }
            Text {
                id: selectDataSourceText
                objectName: "selectDataSourceText"
                text: qsTr("SelectDS") + ":"
                Layout.alignment: Qt.AlignLeft
            }
            ComboBox {
                id: groupCombo
                objectName: "groupCombo"
                model: dataSourceManager.groupList
                textRole: "groupName"
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignRight
                KeyNavigation.tab: dataSourceCombo.enabled ? dataSourceCombo : targetDsCombo
                onCurrentIndexChanged: {
                    var children = rootRect.getChildrenOfCurrentGroup()
                    dataSourceCombo.model = children
                    if (children !== null && dataSourceCombo.currentIndex < children.length)
                        rootRect.getExistingTargetDsByIndex()
                    else
                        rootRect.targetDS = null
                }
            }
            ComboBox {
                id: dataSourceCombo
                objectName: "dataSourceCombo"
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignLeft
                KeyNavigation.tab: buttonRejected
                onCurrentIndexChanged: {
                    var children = rootRect.getChildrenOfCurrentGroup()
                    if (children !== null && currentIndex < children.length)
                        rootRect.getExistingTargetDsByIndex()
                }
            }
        }

        GridLayout {
            id: fodlerSelectGrid
            objectName: "fodlerSelectGrid"
            columns: 2
            columnSpacing: 20
            anchors.top: targetDsCombo.bottom
            anchors.topMargin: 20
            width: parent.width
            visible: targetDsCombo.currentIndex == 1

            Text {
                id: targetPathText
                objectName: "targetPathText"
                text: rootRect.targetFolderPath === "" ? qsTr("ChooseFolder") : rootRect.targetFolderPath + " "
                wrapMode: Text.Wrap
                elide: Text.ElideMiddle
                Layout.maximumWidth: innerRect.width / 2 - 20
                Layout.alignment: Qt.AlignRight
                horizontalAlignment: Text.AlignRight
            }
            LabsControls.IconButton {
                id: selectTargetFolderButton
                objectName: "selectTargetFolderButton"
                iconSource: Global.Path.icon("Folder")
                scale: 0.8
                implicitWidth: innerRect.width / 2 - 20
                Layout.alignment: Qt.AlignLeft
                onClicked: fileDialog.open()
            }
            Text {
                id: targetFileNameText
                objectName: "targetFileNameText"
                text: qsTr("DsName")
                Layout.maximumWidth: innerRect.width / 2 - 20
                Layout.maximumHeight: 50
                Layout.alignment: Qt.AlignRight
            }
            LabsControls.LineInput {
                id: fileNameTextField
                objectName: "fileNameTextField"
                enabled: true
                implicitWidth: innerRect.width / 2 - 20
                Layout.alignment: Qt.AlignLeft
            }
            Text {
                id: targetDBTypeText
                objectName: "targetDBTypeText"
                text: qsTr("DataSourceType")
                Layout.maximumWidth: innerRect.width / 2 - 20
                Layout.maximumHeight: 50
                Layout.alignment: Qt.AlignRight
            }
            ComboBox {
                id: dataSourceTypeCombo
                objectName: "dataSourceTypeCombo"
                model: dbModel
                textRole: "text"
                implicitWidth: innerRect.width / 2 - 20
                Layout.alignment: Qt.AlignLeft
            }
        }

        Pane {
            id: buttonRow
            objectName: "buttonRow"
            // The frame itself, not its content area: the bar lies below the frame.
            parent: innerRect
            anchors.top: parent.bottom
            anchors.topMargin: 10
            anchors.left: parent.left
            width: innerRect.width
            height: 40
            padding: 0
            background: Rectangle {
                color: Global.Color.AlternateMenuBar
            }

            LabsControls.IconButton {
                id: buttonRejected
                objectName: "buttonRejected"
                width: 40
                height: 40
                scale: 0.8
                iconSource: Global.Path.icon("Cancel")
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                KeyNavigation.tab: buttonAccepted.visible ? buttonAccepted : selectTargetFolderButton
                onClicked: rootRect.rejected()
            }

            LabsControls.IconButton {
                id: buttonAccepted
                objectName: "buttonAccepted"
                width: 40
                height: 40
                scale: 0.8
                iconSource: Global.Path.icon("Ok")
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                visible: priv.okVisible
                KeyNavigation.tab: buttonRejected
                onClicked: priv.accept()
            }
        }
    }

    Rectangle {
        id: folderPickerHost
        objectName: "folderPickerHost"
        color: "transparent"
        anchors.centerIn: parent
        width: fileDialog.width
        height: 550
        visible: fileDialog.visible

        LabsControls.TouchFileDialog {
            id: fileDialog
            objectName: "fileDialog"
            requireFileName: false
            showFiles: false
            onAccepted: priv.folderChosen(fileDialog.fileUrl, fileDialog.targetUsb)
        }
    }

    Item {
        id: exportBusyItem
        objectName: "exportBusyItem"
        anchors.fill: parent
        visible: false

        MouseArea {
            anchors.fill: parent
        }

        Rectangle {
            anchors.fill: parent
            color: Global.Color.Background

            Label {
                anchors.fill: parent
                text: qsTr("PleaseWait")
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
            }
        }
    }
}

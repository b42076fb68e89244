import QtQuick 2.15
import QtQuick.Controls 2.15
import Norvane.Components.Definitions 1.0 as QZVDefinitions
import Norvane.Components.Controls 1.2 as QZVControls
import Norvane.Components.Display 1.2 as QZVDisplay
import "DataSourceTarget.js" as DataSourceTarget
import "../Functions/Host.js" as Host

// Leads the user to an export target for the current data source: an existing
// data source of another group or a new database file. The caller opens it,
// does the export on `accepted` and calls reset() before opening it again.
Popup {
    id: exportRoot
    objectName: "exportRoot"

    property var sourceDS: (typeof dataSourceManager !== "undefined" && dataSourceManager
                            && dataSourceManager.groupList.currentItem)
                           ? dataSourceManager.groupList.currentItem.currentItem : undefined
    property var targetDS: undefined
    property var group: undefined
    property string targetUsb: ""
    property string targetFolderPath: ""
    property bool fromEditor: false
    property int sourceTypeComboCurrentIndex: 0

    signal rejected()
    signal accepted(var sourceUUID, var targetUUID, var targetDS)
    signal failed()

    function createDataSourceOnPath(path, filename, group) {
        return DataSourceTarget.create(dataSourceManager, {
            folder: path,
            name: filename,
            typeIndex: exportRoot.sourceTypeComboCurrentIndex,
            isOrvex: Host.isOrvex(),
            drive: group,
            defaultGroup: path
        })
    }

    function reset() {
        targetFolderPath = ""
        targetDS = undefined
        while (exportStack.depth > 1)
            exportStack.pop()
    }

    QtObject {
        id: priv
        objectName: "priv"

        // Reports the target as it is now; a missing source or target fails.
        function complete() {
            var source = exportRoot.sourceDS
            var target = exportRoot.targetDS
            if (!DataSourceTarget.hasIdentity(source) || !DataSourceTarget.hasIdentity(target)) {
                console.log("Export wizard: no source or no target to report")
                exportRoot.failed()
                return
            }
            exportRoot.accepted(source.config.sourceUUID, target.config.sourceUUID, target)
        }
    }

    width: 500
    height: 550
    // The pages fill the popup.
    padding: 0
    background: Rectangle {
        color: QZVDefinitions.Color.Background
    }

    Connections {
        target: typeof applicationWindow !== "undefined" ? applicationWindow : null
        ignoreUnknownSignals: true
        function onClosePopups() { exportRoot.close() }
    }

    Timer {
        id: exportTimer
        objectName: "exportTimer"
        interval: 500
        running: false
        repeat: false
        onTriggered: priv.complete()
    }

    StackView {
        id: exportStack
        objectName: "exportStack"
        anchors.fill: parent
        clip: true
        initialItem: QZVDisplay.ExportWizardInitPage {}
    }
}

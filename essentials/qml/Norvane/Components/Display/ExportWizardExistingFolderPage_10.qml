import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import Norvane.Components.Definitions 1.0 as QZVDefinitions
import Norvane.Components.Controls 1.2 as QZVControls
import "../DialogBar"

// Export wizard page listing the data-source groups as targets.
QZVControls.Page {
    id: existingPage
    objectName: "existingPage"

    QtObject {
        id: priv
        objectName: "priv"

        // The group of the export source.
        readonly property string currentGroupName: dataSourceManager.groupList.currentItem
                                                   ? dataSourceManager.groupList.currentItem.name : ""
    }

    background: Rectangle {
        color: QZVDefinitions.Color.Background
    }

    header: QZVControls.NavigationBar {
        id: existingHeader
        objectName: "existingHeader"
        height: 50
        color: QZVDefinitions.Color.DarkGray
        applyOverlay: true
        overlayColor: QZVDefinitions.Color.IconLight
        text: qsTranslate("DataSource", "ChosseAFolder")
        onBack: exportStack.pop()
    }

    ColumnLayout {
        id: existingContent
        objectName: "existingContent"
        anchors.fill: parent

        Label {
            Layout.preferredHeight: 50
            Layout.fillWidth: true
            text: qsTranslate("DataSource", "Destination")
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font.pixelSize: QZVDefinitions.Size.ItemHeaderSize
        }

        ListView {
            id: groupList
            objectName: "groupList"
            Layout.preferredWidth: 350
            Layout.fillHeight: true
            Layout.alignment: Qt.AlignHCenter
            spacing: 4
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollIndicator.vertical: ScrollIndicator {}
            currentIndex: -1
            model: dataSourceManager.groupList

            delegate: QZVControls.Button {
                id: groupDelegate
                objectName: "groupDelegate_" + groupName
                readonly property var groupObject: dataSourceManager.groupList.getGroupObjectByName(groupName)
                readonly property bool hiddenRow: priv.currentGroupName === "Workspace"
                                                  && groupName === "Workspace"
                text: qsTranslate("Model::DataSourceManager", groupName)
                iconSource: QZVDefinitions.Path.icon("Folder")
                scale: 0.7
                animateText: true
                animateLength: 15
                animatePaintWidth: 75
                hoverEnabled: false
                width: groupList.width
                enabled: dataSourceManager.groupList.count > 1
                visible: !hiddenRow
                height: hiddenRow || !groupObject || groupObject.count <= 0 ? 0 : 50
                onClicked: {
                    groupList.currentIndex = index
                    // The target chosen before stays chosen (OK confirms it) until a
                    // row of the newly opened group is clicked.
                    exportRoot.group = dataSourceManager.groupList.getGroupObjectByName(groupName)
                    exportStack.push(Qt.resolvedUrl("ExportWizardExistingSourcePage_10.qml"))
                }
            }
        }

        Item {
            Layout.preferredHeight: 10
            Layout.fillWidth: true
        }
    }

    footer: DialogBar {
        id: existingFooter
        objectName: "existingFooter"
        width: existingPage.width

        DialogBarButton {
            id: cancelExport
            objectName: "cancelExport"
            iconSource: "qrc:/Icons/Cancel.png"
            text: qsTranslate("Tavora", "Cancel")
            onClicked: exportRoot.rejected()
        }
    }
}

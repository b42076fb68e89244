import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import Norvane.Components.Definitions 1.0 as QZVDefinitions
import Norvane.Components.Controls 1.2 as QZVControls
import "../DialogBar"
import "ExportWizardSteps.js" as ExportWizardSteps

// Export wizard page listing the data sources of the chosen group.
QZVControls.Page {
    id: existingSourcePage
    objectName: "existingSourcePage"

    QtObject {
        id: priv
        objectName: "priv"

        // The name of the export source: it is no target.
        readonly property string exportSourceName: {
            var current = dataSourceManager.groupList.currentItem
            return current && current.currentItem ? current.currentItem.name : ""
        }
    }

    background: Rectangle {
        color: QZVDefinitions.Color.Background
    }

    header: QZVControls.NavigationBar {
        id: existingSourceHeader
        objectName: "existingSourceHeader"
        height: 50
        color: QZVDefinitions.Color.DarkGray
        applyOverlay: true
        overlayColor: QZVDefinitions.Color.IconLight
        text: qsTranslate("DataSource", "ChooseAFile")
        onBack: exportStack.pop()
    }

    ColumnLayout {
        id: existingSourceContent
        objectName: "existingSourceContent"
        anchors.fill: parent

        Label {
            Layout.preferredHeight: 50
            Layout.fillWidth: true
            text: qsTranslate("DataSource", "FileName")
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font.pixelSize: QZVDefinitions.Size.ItemHeaderSize
        }

        ListView {
            id: sourceList
            objectName: "sourceList"
            Layout.preferredWidth: 350
            Layout.fillHeight: true
            Layout.alignment: Qt.AlignHCenter
            spacing: 4
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollIndicator.vertical: ScrollIndicator {}
            currentIndex: -1
            model: exportRoot.group !== undefined && exportRoot.group !== null ? exportRoot.group.sourceList : {}

            // The index counts hidden rows too, so it matches the group's order.
            onCurrentIndexChanged: {
                if (exportRoot.group)
                    exportRoot.targetDS = exportRoot.group.getOffspringObjectByIndex(currentIndex)
            }

            delegate: QZVControls.Button {
                id: sourceDelegate
                objectName: "sourceDelegate_" + modelData
                readonly property bool shown: modelData !== "Kestrin"
                                              && modelData !== priv.exportSourceName

                function handleClicked() {
                    sourceList.currentIndex = index
                    sourceDelegate.animateRepeat = true
                }

                function handleDoubleClicked() {
                    ExportWizardSteps.confirmTarget()
                }

                text: modelData
                iconSource: QZVDefinitions.Path.icon("File")
                overlayColor: "black"
                scale: 0.7
                animateText: true
                animateLength: 15
                animatePaintWidth: 75
                width: sourceList.width
                down: ListView.isCurrentItem
                highlight: ListView.isCurrentItem
                enabled: dataSourceManager.groupList.count > 1
                visible: shown
                height: shown ? 50 : 0

                onClicked: {
                    if (__mouseTimer.running) {
                        __mouseTimer.stop()
                        handleDoubleClicked()
                    } else {
                        handleClicked()
                        __mouseTimer.start()
                    }
                }
                onDoubleClicked: {
                    __mouseTimer.stop()
                    handleDoubleClicked()
                }

                Timer {
                    id: __mouseTimer
                    objectName: "__mouseTimer"
                    interval: QZVDefinitions.Common.doubleClickTime
                }
            }
        }

        Item {
            Layout.preferredHeight: 10
            Layout.fillWidth: true
        }
    }

    footer: DialogBar {
        id: existingSourceFooter
        objectName: "existingSourceFooter"
        width: existingSourcePage.width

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
            // Null (a row out of range) is no target either.
            visible: exportRoot.targetDS !== undefined && exportRoot.targetDS !== null
                     && exportRoot.targetDS !== exportRoot.sourceDS
            onClicked: ExportWizardSteps.confirmTarget()
        }
    }
}

import QtQuick 2.7
import QtQuick.Controls 2.2
import QtQuick.Controls.Universal 2.2
import QtQuick.Layouts 1.3
import Norvane.Components.Definitions 1.0 as QZDefinitions

// The frame of a device's workflow: back and the step titles above, the current
// step's page below. The pages of all steps are created when the frame opens and
// live as long as it does. Leaving the first step backwards emits back(); every
// change of the current step emits selected(currentIndex), 0-based.
// A step page built on StepPage brings its own footer; for any other page the
// frame shows back and next itself.
Page {
    id: workflowPage
    objectName: "workflowPage"

    property string icon: ""
    property var model: null
    property string pluginName: ""
    property int currentIndex: 0
    readonly property int count: model ? model.count : 0
    property int loadedPages: 0
    readonly property Item currentPage: {
        var loaded = loadedPages
        var loader = stepRepeater.count > currentIndex ? stepRepeater.itemAt(currentIndex) : null
        return loader ? loader.item : null
    }
    readonly property bool currentPageHasFooter: currentPage !== null && currentPage.hasOwnProperty("stepTitle")

    signal back()
    signal selected(int currentIndex)

    // The page of step `index` (0-based), or null before it is created.
    function pageAt(index) {
        var loader = index >= 0 && index < stepRepeater.count ? stepRepeater.itemAt(index) : null
        return loader ? loader.item : null
    }

    function select(index) {
        if (index < 0 || index >= count || index === currentIndex)
            return
        currentIndex = index
        selected(currentIndex)
    }

    function next() {
        if (currentIndex + 1 < count)
            select(currentIndex + 1)
    }

    function previous() {
        if (currentIndex > 0)
            select(currentIndex - 1)
        else
            back()
    }

    Component.onCompleted: Qt.callLater(function() { workflowPage.selected(workflowPage.currentIndex) })

    background: Rectangle {
        color: QZDefinitions.Color.Background
    }

    header: Rectangle {
        height: QZDefinitions.Size.ToolBar
        color: QZDefinitions.Color.DarkGray

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 4
            anchors.rightMargin: QZDefinitions.Size.Spacing
            spacing: QZDefinitions.Size.Spacing

            ToolButton {
                id: backButton
                objectName: "workflowBackButton"
                Layout.preferredWidth: QZDefinitions.Size.ToolBar - 8
                Layout.preferredHeight: QZDefinitions.Size.ToolBar - 8
                Universal.theme: Universal.Dark
                font.pixelSize: 28
                text: "\u2039"
                ToolTip.visible: hovered
                ToolTip.delay: 1000
                ToolTip.text: qsTranslate("Platform", "Back")
                onClicked: workflowPage.previous()
            }
            Image {
                Layout.preferredWidth: QZDefinitions.Size.ToolBar - 16
                Layout.preferredHeight: QZDefinitions.Size.ToolBar - 16
                sourceSize.width: width
                sourceSize.height: height
                fillMode: Image.PreserveAspectFit
                source: workflowPage.icon
            }
            Label {
                color: QZDefinitions.Color.IconLight
                font.pixelSize: QZDefinitions.Size.ModTextSize
                text: workflowPage.pluginName
            }
            Item {
                Layout.preferredWidth: QZDefinitions.Size.Spacing
            }
            Repeater {
                model: workflowPage.model ? workflowPage.model.steps : []
                delegate: AbstractButton {
                    id: stepTab
                    objectName: "workflowStep_" + index
                    readonly property bool current: index === workflowPage.currentIndex
                    Layout.fillHeight: true
                    implicitWidth: stepLabel.implicitWidth + 24
                    enabled: modelData.accessable
                    hoverEnabled: true
                    onClicked: workflowPage.select(index)
                    contentItem: Label {
                        id: stepLabel
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        color: QZDefinitions.Color.IconLight
                        font.pixelSize: QZDefinitions.Size.ItemContentSize
                        font.bold: stepTab.current
                        opacity: stepTab.current || stepTab.hovered ? 1.0 : 0.6
                        text: (index + 1) + "  " + modelData.name
                    }
                    background: Rectangle {
                        anchors.bottom: parent.bottom
                        width: parent.width
                        height: 4
                        color: stepTab.current ? QZDefinitions.Color.IconLight : "transparent"
                    }
                }
            }
            Item {
                Layout.fillWidth: true
            }
            Label {
                objectName: "workflowStepTitle"
                color: QZDefinitions.Color.IconLight
                font.pixelSize: QZDefinitions.Size.ItemHeaderSize
                text: workflowPage.currentPageHasFooter ? workflowPage.currentPage.stepTitle : ""
            }
        }
    }

    StackLayout {
        id: stepPages
        objectName: "stepPages"
        anchors.fill: parent
        currentIndex: workflowPage.currentIndex

        Repeater {
            id: stepRepeater
            model: workflowPage.model ? workflowPage.model.steps : []
            delegate: Loader {
                Layout.fillWidth: true
                Layout.fillHeight: true
                source: modelData.page
                onLoaded: {
                    workflowPage.loadedPages++
                    if (item.hasOwnProperty("workflow"))
                        item.workflow = workflowPage
                }
            }
        }
    }

    footer: Rectangle {
        height: workflowPage.currentPageHasFooter ? 0 : QZDefinitions.Size.ToolBar
        visible: !workflowPage.currentPageHasFooter
        color: QZDefinitions.Color.DarkGray
        // Light captions on the dark band, as the menu has them.
        Universal.theme: Universal.Dark

        Button {
            objectName: "workflowNextButton"
            anchors.right: parent.right
            anchors.rightMargin: QZDefinitions.Size.Spacing
            anchors.verticalCenter: parent.verticalCenter
            text: qsTranslate("Platform", "NextStep")
            enabled: workflowPage.currentIndex + 1 < workflowPage.count
            onClicked: workflowPage.next()
        }
    }
}

import QtQuick 2.7
import QtQuick.Controls 2.2
import QtQuick.Controls.Universal 2.2
import QtQuick.Layouts 1.3
import Norvane.Components.Definitions 1.0 as QZDefinitions

// The frame of a device's workflow: the step titles above, the current step's
// page, back and next below. The pages of all steps are created when the frame
// opens and live as long as it does. Leaving the first step backwards emits back().
Page {
    id: workflowPage
    objectName: "workflowPage"

    property string icon: ""
    property var model: null
    property string pluginName: ""
    property int currentIndex: 0
    readonly property int count: model ? model.count : 0

    signal back()
    signal selected()

    function next() {
        if (currentIndex + 1 < count) {
            currentIndex = currentIndex + 1
            selected()
        }
    }

    function previous() {
        if (currentIndex > 0) {
            currentIndex = currentIndex - 1
            selected()
        } else {
            back()
        }
    }

    background: Rectangle {
        color: QZDefinitions.Color.Background
    }

    header: Rectangle {
        height: QZDefinitions.Size.ToolBar
        color: QZDefinitions.Color.DarkGray

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: QZDefinitions.Size.Spacing
            anchors.rightMargin: QZDefinitions.Size.Spacing
            spacing: QZDefinitions.Size.Spacing * 2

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
            Repeater {
                model: workflowPage.model ? workflowPage.model.steps : []
                delegate: Label {
                    color: QZDefinitions.Color.IconLight
                    font.pixelSize: QZDefinitions.Size.ItemContentSize
                    font.bold: index === workflowPage.currentIndex
                    opacity: index === workflowPage.currentIndex ? 1.0 : 0.6
                    text: (index + 1) + " " + modelData.name
                }
            }
            Item {
                Layout.fillWidth: true
            }
        }
    }

    StackLayout {
        id: stepPages
        objectName: "stepPages"
        anchors.fill: parent
        currentIndex: workflowPage.currentIndex

        Repeater {
            model: workflowPage.model ? workflowPage.model.steps : []
            delegate: Loader {
                Layout.fillWidth: true
                Layout.fillHeight: true
                source: modelData.page
            }
        }
    }

    footer: Rectangle {
        height: QZDefinitions.Size.ToolBar
        color: QZDefinitions.Color.DarkGray
        // Light captions on the dark band, as the menu has them.
        Universal.theme: Universal.Dark

        Button {
            objectName: "workflowBackButton"
            anchors.left: parent.left
            anchors.leftMargin: QZDefinitions.Size.Spacing
            anchors.verticalCenter: parent.verticalCenter
            text: qsTranslate("Platform", "Back")
            onClicked: workflowPage.previous()
        }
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

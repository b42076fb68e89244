import QtQuick 2.7
import QtQuick.Controls 2.2
import Norvane.Components.Definitions 1.0 as QZDefinitions
import Norvane.Platform.Controls 1.0

// The root of a workflow step's page. The workflow frame hands it the frame
// (`workflow`); next() and back() move to the following or previous step. A page
// that sets no footer of its own gets this one: the next-step button, enabled by
// `nextStepEnabled`.
Page {
    id: stepPage

    property string stepTitle: ""
    property bool nextStepEnabled: true
    property var workflow: null

    function frame() {
        if (workflow)
            return workflow
        for (var p = parent; p; p = p.parent) {
            if (p.objectName === "workflowPage")
                return p
        }
        return null
    }

    function next() {
        var f = frame()
        if (f)
            f.next()
    }

    function back() {
        var f = frame()
        if (f)
            f.previous()
    }

    background: Rectangle {
        color: QZDefinitions.Color.Background
    }

    footer: Rectangle {
        objectName: "stepFooter"
        height: QZDefinitions.Size.ToolBar
        color: QZDefinitions.Color.DarkGray

        WorkflowButton {
            objectName: "stepNextButton"
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.margins: 4
            text: qsTranslate("Platform", "NextStep")
            enabled: stepPage.nextStepEnabled
            onClicked: stepPage.next()
        }
    }
}

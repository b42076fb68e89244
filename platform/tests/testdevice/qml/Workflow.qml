import QtQuick 2.0
import com.norvane.workflow 1.0 as Workflow

Workflow.Workflow {
    name: "TestWorkflow"
    Workflow.Step { name: "First"; stepNumber: 1; page: "First.qml" }
    Workflow.Step { name: "Second"; stepNumber: 2; page: "Second.qml" }
}

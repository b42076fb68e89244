import QtQuick 2.7
import QtQuick.Controls 2.2
import QtTest 1.2
import Norvane.Components.Definitions 1.0 as QZDefinitions
import Norvane.Platform.Pages 1.0
import Norvane.Platform.Controls 1.0

// The plug-in's workflow in the platform's workflow frame, and the frame's
// controls the pages are built from.
Item {
    id: applicationWindow

    property var lastFolder: "file:///nowhere/desktop"

    signal closePopups()
    signal workflowSelected()

    width: 1600
    height: 1000

    QZDefinitions.TavoraSettings { id: qzvSettings }
    BusyIndicator { id: indicator; running: false }
    StackView { id: stack; property string settingsPage: "" }

    Loader {
        id: workflowLoader
        source: "qrc:/2e4f2a76-6951-4d64-b0ee-42e59c9b9075/Workflow/SparkelWorkflow.qml"
    }

    Loader {
        id: frameLoader
        anchors.fill: parent
        active: false
        sourceComponent: WorkflowPage {
            model: workflowLoader.item
            pluginName: "Sparkel"
        }
    }

    Component {
        id: valueBox
        ValueBox {}
    }

    Component {
        id: listComponent
        ListView {
            id: listView
            width: 300
            height: 400
            property var moves: []
            model: 5
            delegate: DragDelegate {
                view: listView
                width: 300
                height: 64
                onMoveRequested: listView.moves.push([from, to, n])
                Rectangle { anchors.fill: parent; color: "white"; border.color: "black" }
            }
        }
    }

    SignalSpy { id: selectedSpy; signalName: "selected" }

    TestCase {
        name: "WorkflowFrame"
        when: windowShown

        function test_workflowDefinition() {
            var workflow = workflowLoader.item
            compare(workflow.name, "SparkelWorkflow")
            compare(workflow.count, 4)
            var names = []
            for (var i = 0; i < 4; ++i) {
                var step = workflow.step(i)
                names.push(step.name)
                compare(step.stepNumber, i + 1)
                verify(step.accessable)
                compare(String(step.page), "qrc:/2e4f2a76-6951-4d64-b0ee-42e59c9b9075/Pages/Page" + (i + 1) + ".qml")
            }
            compare(names, ["General", "BackgroundNoiseLevel", "MeasurementData", "Results"])
        }

        function test_frameCreatesEveryPageAndReportsTheStep() {
            frameLoader.active = true
            var frame = frameLoader.item
            selectedSpy.target = frame
            selectedSpy.clear()
            var pages = findChild(frame, "stepPages")
            tryVerify(function() { return frame.loadedPages === 4 }, 5000)
            compare(frame.currentPage.stepTitle, "GeneralInformation")
            frame.select(3)
            compare(selectedSpy.count >= 1, true)
            compare(selectedSpy.signalArguments[selectedSpy.count - 1][0], 3)
            compare(frame.currentPage.stepTitle, "Results")
            // The results page reacted to index 3.
            verify(frame.currentPage.isSelected)
            frame.select(2)
            verify(!frameLoader.item.currentPage.isSelected || frame.currentIndex === 2)
            frameLoader.active = false
        }

        function test_valueBoxText_data() {
            return [
                { tag: "number with unit", value: -40.256, suffix: "dB", expected: "-40.26 dB" },
                { tag: "whole number", value: 50, suffix: "", expected: "50" },
                { tag: "not set", value: -Number.MAX_VALUE, suffix: "dB", expected: "-" },
                { tag: "below lower limit", value: -2000000, suffix: "", expected: "-" },
                { tag: "above upper limit", value: 10000, suffix: "%", expected: "> 9990 %" },
                { tag: "not a number", value: NaN, suffix: "", expected: "-" },
                { tag: "text", value: "<=10", suffix: "", expected: "<=10" },
                { tag: "empty text", value: "", suffix: "x", expected: "" }
            ]
        }

        function test_valueBoxText(data) {
            var box = createTemporaryObject(valueBox, applicationWindow, { value: data.value, suffix: data.suffix })
            compare(box.text, data.expected)
        }

        function test_dragDelegateReportsAMove() {
            var view = createTemporaryObject(listComponent, applicationWindow)
            waitForRendering(view)
            var row = view.itemAtIndex(0)
            // Dragged down by 158 pixels less the start distance: the row's centre
            // lands in the third row (128 to 192).
            mousePress(row, 150, 32)
            for (var y = 42; y <= 190; y += 10)
                mouseMove(row, 150, y, -1, Qt.LeftButton)
            mouseRelease(row, 150, 190)
            compare(view.moves.length, 1)
            compare(view.moves[0][0], 0)
            compare(view.moves[0][1], 2)
            compare(view.moves[0][2], 1)
            // The row went back to its place; the list's model moves it.
            compare(findChild(row, "dragHolder").y, 0)
        }

        function test_dragDelegateClick() {
            var view = createTemporaryObject(listComponent, applicationWindow)
            var row = view.itemAtIndex(1)
            var spy = createTemporaryQmlObject("import QtTest 1.2; SignalSpy { signalName: 'clicked' }", view)
            spy.target = row
            mouseClick(row)
            compare(spy.count, 1)
            compare(view.moves.length, 0)
        }
    }
}

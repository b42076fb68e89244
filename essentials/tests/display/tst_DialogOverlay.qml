import QtQuick 2.15
import QtTest 1.2
import Norvane.Components.Display 1.0

Item {
    id: root
    width: 800
    height: 700

    Component {
        id: overlayComponent
        DialogOverlay { anchors.fill: parent }
    }

    // A dialog as the export dialogs are: three-argument accepted, rejected.
    Component {
        id: exportLike
        Rectangle {
            width: 300
            height: 400
            property var model: "own"
            signal accepted(var key, var value, var third)
            signal rejected()
        }
    }

    Component {
        id: cancelable
        Rectangle {
            width: 200
            height: 100
            property var model: undefined
            signal canceled()
        }
    }

    Component {
        id: plain
        Rectangle { width: 100; height: 100 }
    }

    Component {
        id: modelObject
        QtObject { property var value; property bool isActive: false }
    }

    Item { id: caller; focus: false; width: 10; height: 10 }

    SignalSpy { id: acceptedSpy; signalName: "accepted" }
    SignalSpy { id: canceledSpy; signalName: "canceled" }

    TestCase {
        name: "DialogOverlay"
        when: windowShown

        property var overlay: null

        function init() {
            overlay = createTemporaryObject(overlayComponent, root)
            acceptedSpy.clear()
            acceptedSpy.target = overlay
            canceledSpy.clear()
            canceledSpy.target = overlay
        }

        function cleanup() {
            applicationWindow.width = 1400
            applicationWindow.height = 900
        }

        function test_placement_data() {
            return [
                { tag: "1024 x 1280", width: 1024, height: 1280, top: 265 },
                { tag: "1280 x 800", width: 1280, height: 800, top: 0 }
            ]
        }

        function test_placement(data) {
            applicationWindow.width = data.width
            applicationWindow.height = data.height
            overlay.sourceComponent = exportLike
            overlay.show = true
            var loader = findChild(overlay, "loader")
            compare(loader.y, data.top)
            compare(loader.x, (overlay.width - 300) / 2)
        }

        function test_fadeInAndHideAtOnce() {
            overlay.sourceComponent = plain
            overlay.show = true
            verify(overlay.visible)
            verify(overlay.opacity < 1)
            tryCompare(overlay, "opacity", 1, 600)
            overlay.show = false
            verify(!overlay.visible)
        }

        function test_threeArgumentAccepted() {
            var model = createTemporaryObject(modelObject, root)
            overlay.model = model
            overlay.sourceComponent = exportLike
            // The dialog's own model was truthy: it gets the overlay's model.
            compare(overlay.item.model, model)
            overlay.caller = caller
            overlay.backgroundOpacity = 0
            overlay.show = true
            overlay.item.accepted("{source}", "{target}", "dropped")
            compare(acceptedSpy.count, 1)
            compare(acceptedSpy.signalArguments[0].length, 2)
            compare(acceptedSpy.signalArguments[0][0], "{source}")
            compare(acceptedSpy.signalArguments[0][1], "{target}")
            compare(model.value, "{target}")
            compare(model.isActive, true)
            compare(overlay.show, false)
            compare(overlay.backgroundOpacity, 0.5)
            verify(caller.activeFocus)
        }

        function test_falsyModelIsNotHandedOnLoad() {
            overlay.model = createTemporaryObject(modelObject, root)
            overlay.sourceComponent = cancelable
            compare(overlay.item.model, undefined)
        }

        function test_closingSignals_data() {
            return [ { tag: "rejected", dialog: exportLike, signal: "rejected" },
                     { tag: "canceled", dialog: cancelable, signal: "canceled" } ]
        }

        function test_closingSignals(data) {
            overlay.sourceComponent = data.dialog
            overlay.backgroundOpacity = 0
            overlay.show = true
            overlay.item[data.signal]()
            compare(canceledSpy.count, 1)
            compare(acceptedSpy.count, 0)
            compare(overlay.show, false)
            compare(overlay.backgroundOpacity, 0.5)
        }

        function test_clickOnDimmedAreaCancels() {
            overlay.sourceComponent = plain
            overlay.show = true
            tryCompare(overlay, "opacity", 1, 600)
            mouseClick(overlay, 5, overlay.height - 5)
            compare(canceledSpy.count, 1)
            compare(overlay.show, false)
        }

        function test_dialogWithoutSignalsIsShown() {
            overlay.sourceComponent = plain
            overlay.model = createTemporaryObject(modelObject, root)
            overlay.show = true
            verify(overlay.item)
        }

        // The hand-over of the model is the overlay's own business.
        function test_handOverIsPrivate() {
            compare(typeof overlay._handOver, "undefined")
            compare(typeof findChild(overlay, "priv").handOver, "function")
        }

        function test_handleCanceledWhileHiddenShows() {
            overlay.handleCanceled()
            compare(overlay.show, true)
        }
    }
}

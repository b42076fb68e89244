import QtQuick 2.15
import QtTest 1.15
import Norvane.Components.Controls 1.2 as Controls

Item {
    id: root
    width: 800
    height: 700

    Component {
        id: popupComponent
        Controls.ConfirmPopup {
            headerText: "Delete"
            centerText: "Delete the form?"
        }
    }

    SignalSpy { id: acceptedSpy; signalName: "accepted" }
    SignalSpy { id: cancelSpy; signalName: "cancel" }
    SignalSpy { id: saveSpy; signalName: "save" }

    TestCase {
        name: "ConfirmPopup"
        when: windowShown

        function createPopup(properties) {
            var popup = createTemporaryObject(popupComponent, root, properties || {})
            verify(popup)
            acceptedSpy.target = popup
            cancelSpy.target = popup
            saveSpy.target = popup
            acceptedSpy.clear()
            cancelSpy.clear()
            saveSpy.clear()
            return popup
        }

        function openPopup(popup) {
            popup.open()
            tryCompare(popup, "opened", true)
        }

        function part(popup, name) {
            var item = findChild(popup.contentItem, name)
            verify(item, name)
            return item
        }

        function test_geometry() {
            var popup = createPopup()
            openPopup(popup)
            compare(popup.width, 400)
            compare(popup.height, 400)
            compare(popup.x, (root.width - 400) / 2)
            compare(popup.y, 100)
            compare(part(popup, "headerTextLabel").text, "Delete")
            compare(part(popup, "centerTextLabel").text, "Delete the form?")
        }

        function test_buttonEmitsOnlyItsSignal_data() {
            return [
                { tag: "cancel", button: "popCancelButton", accepted: 0, cancel: 2, save: 0 },
                { tag: "save", button: "popSaveButton", accepted: 0, cancel: 0, save: 2 },
                { tag: "ok", button: "popOkButton", accepted: 2, cancel: 0, save: 0 }
            ]
        }

        function test_buttonEmitsOnlyItsSignal(data) {
            var popup = createPopup({ saveVisible: true })
            openPopup(popup)
            var button = part(popup, data.button)
            verify(button.visible)
            // Two clicks give two signals: the popup never closes itself.
            mouseClick(button)
            verify(popup.opened)
            mouseClick(button)
            verify(popup.opened)
            compare(acceptedSpy.count, data.accepted)
            compare(cancelSpy.count, data.cancel)
            compare(saveSpy.count, data.save)
        }

        function test_buttonVisibility_data() {
            return [
                { tag: "defaults", properties: {}, cancel: true, save: false, ok: true },
                { tag: "all", properties: { saveVisible: true }, cancel: true, save: true, ok: true },
                { tag: "none", properties: { cancelVisible: false, acceptVisible: false }, cancel: false, save: false, ok: false }
            ]
        }

        function test_buttonVisibility(data) {
            var popup = createPopup(data.properties)
            openPopup(popup)
            compare(part(popup, "popCancelButton").visible, data.cancel)
            compare(part(popup, "popSaveButton").visible, data.save)
            compare(part(popup, "popOkButton").visible, data.ok)
            // Buttons are square within the 50 pixel band.
            compare(part(popup, "popOkButton").height, 42)
            compare(part(popup, "popCancelButton").width, part(popup, "popCancelButton").height)
        }

        function test_importantShowsBothWarnings() {
            var popup = createPopup({ overlayColor: "#00ff00" })
            openPopup(popup)
            verify(!part(popup, "errorLeft").visible)
            verify(!part(popup, "errorRight").visible)
            popup.isImportant = true
            verify(part(popup, "errorLeft").visible)
            verify(part(popup, "errorRight").visible)
            verify(part(popup, "overlayLeft").visible)
            verify(Qt.colorEqual(part(popup, "overlayRight").color, "#00ff00"))
        }

        function test_closePopupsClosesOpenPopup() {
            var popup = createPopup()
            openPopup(popup)
            applicationWindow.closePopups()
            tryCompare(popup, "visible", false)
            compare(acceptedSpy.count + cancelSpy.count + saveSpy.count, 0)
        }

        function test_closePopupsLeavesClosedPopupClosed() {
            var popup = createPopup()
            verify(!popup.visible)
            applicationWindow.closePopups()
            verify(!popup.visible)
            openPopup(popup)
            verify(popup.visible)
        }

        function test_longQuestionWraps() {
            var popup = createPopup({ centerText: "word ".repeat(60) })
            openPopup(popup)
            var label = part(popup, "centerTextLabel")
            verify(label.lineCount > 1)
            verify(label.width <= popup.width)
            compare(label.elide, Text.ElideNone)
            verify(!label.clip)
        }
    }
}

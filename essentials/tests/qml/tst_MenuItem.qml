import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import Norvane.Components.Definitions 1.0
import Norvane.Components.Controls 1.2 as Controls

Item {
    id: root
    width: 400
    height: 400

    Menu {
        id: menu
        width: 250
        Controls.MenuItem { id: plainEntry; text: "Text area" }
        Controls.MenuItem {
            id: iconEntry
            text: "A caption far too long to fit into the entry of this menu"
            iconSource: "qrc:/Icons/Add_File.png"
            scale: 0.5
            overlayColor: "#ff0000"
        }
    }

    SignalSpy { id: triggeredSpy; target: plainEntry; signalName: "triggered" }

    TestCase {
        name: "MenuItem"
        when: windowShown

        function init() {
            plainEntry.highlight = false
            iconEntry.highlight = false
            iconEntry.enabled = true
            menu.open()
            tryCompare(menu, "opened", true)
            mouseMove(root, root.width - 1, root.height - 1)
        }

        function cleanup() {
            menu.close()
            tryCompare(menu, "visible", false)
        }

        function test_background_data() {
            return [
                { tag: "normal", highlight: false, hover: false, colour: Color.DarkGray, opacity: 1, separator: true },
                { tag: "normal hovered", highlight: false, hover: true, colour: "black", opacity: 0.25, separator: true },
                { tag: "highlighted", highlight: true, hover: false, colour: Color.AlternateMenuBar, opacity: 1, separator: false },
                { tag: "highlighted hovered", highlight: true, hover: true, colour: Color.AlternateMenuBar, opacity: 0.25, separator: false }
            ]
        }

        function test_background(data) {
            plainEntry.highlight = data.highlight
            if (data.hover)
                mouseMove(plainEntry, plainEntry.width / 2, plainEntry.height / 2)
            tryCompare(plainEntry, "hovered", data.hover)
            var background = findChild(plainEntry, "background")
            verify(Qt.colorEqual(background.color, data.colour), String(background.color))
            compare(background.opacity, data.opacity)
            compare(findChild(plainEntry, "separator").visible, data.separator)
            verify(Qt.colorEqual(plainEntry.contentItem.color, data.highlight ? "black" : Color.IconLight))
        }

        function test_entrySpansMenu() {
            compare(plainEntry.width, iconEntry.width)
            verify(plainEntry.width > 200)
        }

        function test_withoutIconCaptionStartsAt4() {
            compare(findChild(plainEntry, "img").width, 0)
            compare(plainEntry.contentItem.x, 4)
        }

        function test_iconEntry() {
            var img = findChild(iconEntry, "img")
            verify(img.width > 0)
            compare(img.scale, 0.5)
            compare(iconEntry.contentItem.x, img.width + 4)
            // Long captions are elided 14 pixels short of the right edge.
            compare(iconEntry.contentItem.x + iconEntry.contentItem.width, iconEntry.width - 14)
            verify(iconEntry.contentItem.truncated)
            var overlay = findChild(iconEntry, "overlay")
            verify(overlay.visible)
            verify(Qt.colorEqual(overlay.color, "#ff0000"))
            iconEntry.highlight = true
            verify(!overlay.visible)
        }

        function test_disabledEntryDimsIconOnly() {
            iconEntry.enabled = false
            compare(findChild(iconEntry, "img").opacity, 0.25)
            compare(findChild(iconEntry, "overlay").opacity, 0.25)
            compare(findChild(iconEntry, "background").opacity, 1)
            verify(Qt.colorEqual(iconEntry.contentItem.color, Color.IconLight))
        }

        function test_triggered() {
            triggeredSpy.clear()
            mouseClick(plainEntry)
            compare(triggeredSpy.count, 1)
        }
    }
}

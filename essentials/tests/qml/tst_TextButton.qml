import QtQuick 2.15
import QtTest 1.15
import Norvane.Components.Definitions 1.0
import Norvane.Components.Controls 1.0 as C10
import Norvane.Components.Controls 1.1 as C11

Item {
    id: root
    width: 400
    height: 300

    Component {
        id: classicButton
        C10.TextButton { width: 100; height: 60; text: "Map"; defaultColor: "#000080"; checkedColor: "#ffff00" }
    }
    Component {
        id: flatButton
        C11.TextButton { width: 120; height: 40; text: "Export"; showIcon: true; source: "qrc:/Icons/Export.png" }
    }

    TestCase {
        name: "TextButton"
        when: windowShown

        function cleanup() {
            testHost.removeGlobalConfig("hoverEnabled")
        }

        function colours(button) {
            return { background: findChild(button, "backgroundRect").color, text: findChild(button, "labelText").color }
        }

        function test_classicSwap_data() {
            return [
                { tag: "hover off, hovered", hover: false, check: false, swapped: false },
                { tag: "hover off, checked", hover: false, check: true, swapped: true },
                { tag: "hover on, hovered", hover: true, check: false, swapped: true }
            ]
        }

        function test_classicSwap(data) {
            if (data.hover)
                testHost.setGlobalConfig("hoverEnabled", true)
            var button = createTemporaryObject(classicButton, root, { checkable: true })
            tryVerify(function() { return Qt.colorEqual(colours(button).background, "#000080") })
            verify(Qt.colorEqual(colours(button).text, "#ffff00"))
            if (data.check)
                mouseClick(button)
            else
                mouseMove(button, 50, 30)
            var background = data.swapped ? "#ffff00" : "#000080"
            var text = data.swapped ? "#000080" : "#ffff00"
            if (data.swapped)
                tryVerify(function() { return Qt.colorEqual(colours(button).background, background) }, 1000)
            else
                wait(300) // a swap that must not happen: longer than its colour animation
            verify(Qt.colorEqual(colours(button).background, background), String(colours(button).background))
            verify(Qt.colorEqual(colours(button).text, text), String(colours(button).text))
        }

        function test_flatColours_data() {
            return [
                { tag: "normal", invert: false, pressed: false, light: false },
                { tag: "normal pressed", invert: false, pressed: true, light: true },
                { tag: "inverted", invert: true, pressed: false, light: true },
                { tag: "inverted pressed", invert: true, pressed: true, light: false }
            ]
        }

        function test_flatColours(data) {
            var button = createTemporaryObject(flatButton, root, { invertColor: data.invert })
            if (data.pressed)
                mousePress(button)
            var background = data.light ? Color.IconLight : Color.DarkGray
            var foreground = data.light ? Color.DarkGray : Color.IconLight
            verify(Qt.colorEqual(findChild(button, "background").color, background))
            verify(Qt.colorEqual(findChild(button, "caption").color, foreground))
            verify(Qt.colorEqual(findChild(button, "overlay").color, foreground))
            if (data.pressed)
                mouseRelease(button)
        }

        function test_flatIcon_data() {
            return [ { tag: "icon", showIcon: true }, { tag: "no icon", showIcon: false } ]
        }

        function test_flatIcon(data) {
            var button = createTemporaryObject(flatButton, root, { showIcon: data.showIcon })
            var img = findChild(button, "img")
            compare(img.visible, data.showIcon)
            compare(findChild(button, "overlay").visible, data.showIcon)
            compare(img.width, button.height - 8)
            compare(findChild(button, "caption").x, data.showIcon ? img.x + img.width + 4 : 4)
        }
    }
}

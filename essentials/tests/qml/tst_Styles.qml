import QtQuick 2.15
import QtQuick.Controls 1.4 as Classic
import QtTest 1.15
import Norvane.Components.Definitions 1.0
import Norvane.Components.Controls 1.0 as Controls
import Norvane.Components.Styles 1.0 as Styles

Item {
    id: root
    width: 800
    height: 600

    Component {
        id: iconButton
        Controls.IconButton { iconSource: "qrc:/Icons/Filter.png"; defaultColor: "#000080"; checkedColor: "#ffff00" }
    }
    Component {
        id: switchComponent
        Classic.Switch { width: 80; style: Styles.Switch {} }
    }
    Component {
        id: filterButton
        Classic.Button {
            width: 200
            height: 40
            text: "Station"
            iconSource: "qrc:/Icons/Station.png"
            style: Styles.FilterButton {}
        }
    }
    Component {
        id: tabView
        Classic.TabView {
            width: 800
            height: 200
            style: Styles.PageTab { showIcon: true }
            Classic.Tab { title: "Cable" }
            Classic.Tab { title: "Chart" }
            Classic.Tab { title: "Combo" }
            Classic.Tab { title: "Document" }
            Classic.Tab { title: "Fifth" }
        }
    }
    Component {
        id: scrollView
        Classic.ScrollView {
            width: 100
            height: 100
            style: Styles.ScrollViewStyle {}
            Rectangle { width: 400; height: 400 }
        }
    }

    TestCase {
        name: "Styles"
        when: windowShown

        function cleanup() {
            testHost.removeGlobalConfig("hoverEnabled")
        }

        function part(control, name) {
            var item = findChild(control, name)
            verify(item, name)
            return item
        }

        function test_iconButtonText_data() {
            return [
                { tag: "icon only", text: "", border: 0 },
                { tag: "icon and text", text: "Filter", border: 2 }
            ]
        }

        function test_iconButtonText(data) {
            var button = createTemporaryObject(iconButton, root, { text: data.text })
            var background = part(button, "iconButtonBackground")
            var icon = part(button, "buttonIcon")
            var label = part(button, "iconButtonLabel")
            var text = part(button, "labelText")
            compare(part(button, "backRect").border.width, data.border)
            compare(text.visible, data.text.length > 0)
            if (data.text.length === 0) {
                compare(background.implicitWidth, Size.ToolBar)
                compare(icon.x + icon.width / 2, label.width / 2)
            } else {
                fuzzyCompare(background.implicitWidth, Size.ToolBar + text.contentWidth + Size.Spacing, 1.5)
                compare(icon.x, 0)
                compare(text.x, icon.x + icon.width)
            }
            compare(background.implicitHeight, Size.ToolBar)
        }

        function test_iconButtonLitState_data() {
            return [
                { tag: "plain", inverted: false, lit: "none", overlay: false, back: "#000080" },
                { tag: "checked", inverted: false, lit: "checked", overlay: true, back: "#ffff00" },
                { tag: "focused", inverted: false, lit: "focus", overlay: true, back: "#ffff00" },
                { tag: "hovered, hover off", inverted: false, lit: "hover", overlay: false, back: "#000080" },
                { tag: "hovered, hover on", inverted: false, lit: "hover", hoverOn: true, overlay: true, back: "#ffff00" },
                { tag: "inverted plain", inverted: true, lit: "none", overlay: true, back: "#000080" },
                { tag: "inverted checked", inverted: true, lit: "checked", overlay: false, back: "#ffff00" }
            ]
        }

        function test_iconButtonLitState(data) {
            if (data.hoverOn)
                testHost.setGlobalConfig("hoverEnabled", true)
            var button = createTemporaryObject(iconButton, root, { invertedIconColor: data.inverted, checkable: true })
            mouseMove(root, root.width - 1, root.height - 1)
            if (data.lit === "checked")
                button.checked = true
            else if (data.lit === "focus")
                button.forceActiveFocus()
            else if (data.lit === "hover")
                mouseMove(button, button.width / 2, button.height / 2)
            compare(part(button, "iconOverlay").visible, data.overlay)
            tryVerify(function() { return Qt.colorEqual(part(button, "backRect").color, data.back) }, 1000,
                      String(part(button, "backRect").color))
        }

        function test_iconButtonDisabled() {
            var button = createTemporaryObject(iconButton, root, { enabled: false })
            compare(part(button, "iconButtonLabel").opacity, 0.25)
        }

        function test_switchRadius_data() {
            return [ { tag: "40 high", height: 40, radius: 10 }, { tag: "30 high", height: 30, radius: 7 } ]
        }

        function test_switchRadius(data) {
            var control = createTemporaryObject(switchComponent, root, { height: data.height })
            compare(part(control, "groove").radius, data.radius)
            compare(part(control, "handle").radius, data.radius)
            compare(part(control, "handle").width, 40)
            verify(Qt.colorEqual(part(control, "handle").border.color, Color.TrafficRed))
            compare(String(part(control, "checkImage").source), Path.icon("Cancel_Cross"))
            control.checked = true
            verify(Qt.colorEqual(part(control, "handle").border.color, Color.TrafficGreen))
            compare(String(part(control, "checkImage").source), Path.icon("Checkmark"))
        }

        function test_filterButtonClearMark_data() {
            return [ { tag: "inactive", active: false }, { tag: "active", active: true } ]
        }

        function test_filterButtonClearMark(data) {
            var control = createTemporaryObject(filterButton, root)
            control.__style.isFilterActive = data.active
            var label = part(control, "filterButtonLabel")
            var mark = part(control, "iconOk")
            var text = part(control, "filterText")
            compare(mark.visible, data.active)
            compare(text.x + text.width, data.active ? mark.x : label.width)
            compare(text.x, part(control, "iconItem").width + Size.Spacing)
        }

        function test_pageTabIcons() {
            var view = createTemporaryObject(tabView, root)
            var expected = ["qrc:/Icons/Cable.png", "qrc:/Icons/Area_Chart.png", "qrc:/Icons/Combo_Chart.png",
                            "qrc:/Icons/Document.png", ""]
            for (var i = 0; i < expected.length; ++i) {
                var tab = part(view, "tab" + i)
                compare(String(findChild(tab, "icon").source), expected[i])
                verify(tab.width >= 225)
            }
            var last = part(view, "tab4")
            compare(findChild(last, "text").x, findChild(last, "icon").x + findChild(last, "icon").width + 4)
            // The selected tab is lit and loses its separator.
            verify(Qt.colorEqual(findChild(part(view, "tab0"), "tabRect").color, Color.AlternateMenuBar))
            verify(!findChild(part(view, "tab0"), "tabSeparator").visible)
            verify(Qt.colorEqual(findChild(last, "tabRect").color, Color.MenuBar))
        }

        function test_scrollViewLoads() {
            var view = createTemporaryObject(scrollView, root)
            verify(view)
            verify(view.__style, "the style object is in use")
        }
    }
}

import QtQuick 2.15
import QtQuick.Controls 1.4 as Classic
import QtTest 1.15
import Norvane.Components.Definitions 1.0
import Norvane.Components.Controls 1.0 as Controls

Item {
    id: root
    width: 800
    height: 400

    // The tab bar's buttons join the group that the holding document declares.
    Classic.ExclusiveGroup { id: displayTypeGroup }

    Component {
        id: tabViewComponent
        Classic.TabView {
            width: 600
            height: 300
            Classic.Tab { title: "Table" }
            Classic.Tab { title: "Chart" }
            Classic.Tab { title: "Map" }
        }
    }

    Component {
        id: tabBarComponent
        Controls.TabBar { width: 800; height: 60; title: "Stations" }
    }

    TestCase {
        name: "TabBar"
        when: windowShown

        function init() {
            displayTypeGroup.current = null
        }

        function buttons(bar) {
            var list = findChild(bar, "tabList")
            var result = []
            for (var i = 0; i < list.count; ++i) {
                var button = findChild(list, "tabButton" + i)
                if (button)
                    result.push(button)
            }
            return result
        }

        function test_buttonsPerTab_data() {
            return [ { tag: "two tabs", tabs: 2, buttons: 0 }, { tag: "three tabs", tabs: 3, buttons: 3 } ]
        }

        function test_buttonsPerTab(data) {
            var view = createTemporaryObject(tabViewComponent, root)
            if (data.tabs === 2)
                view.removeTab(2)
            var bar = createTemporaryObject(tabBarComponent, root, { tabView: view })
            compare(findChild(bar, "titleText").text, "Stations")
            compare(findChild(bar, "tabList").count, data.buttons)
            var shown = buttons(bar)
            compare(shown.length, data.buttons)
            for (var i = 0; i < shown.length; ++i) {
                compare(shown[i].width, 100)
                compare(shown[i].height, bar.height)
                compare(shown[i].text, view.getTab(i).title)
            }
        }

        function test_currentTabIsChecked() {
            var view = createTemporaryObject(tabViewComponent, root)
            var bar = createTemporaryObject(tabBarComponent, root, { tabView: view })
            var shown = buttons(bar)
            verify(shown[0].checked && !shown[1].checked && !shown[2].checked)
            view.currentIndex = 2
            verify(!shown[0].checked && !shown[1].checked && shown[2].checked)
            compare(shown[2].exclusiveGroup, displayTypeGroup)
        }

        function test_clickChecksButtonOnly() {
            var view = createTemporaryObject(tabViewComponent, root)
            var bar = createTemporaryObject(tabBarComponent, root, { tabView: view })
            var shown = buttons(bar)
            mouseClick(shown[1])
            verify(shown[1].checked)
            verify(!shown[0].checked, "the exclusive group unchecks the others")
            compare(view.currentIndex, 0, "the bar does not switch tabs")
        }

        function test_withoutTabView() {
            var bar = createTemporaryObject(tabBarComponent, root)
            compare(findChild(bar, "tabList").count, 0)
        }
    }
}

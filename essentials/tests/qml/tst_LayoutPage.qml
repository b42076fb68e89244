import QtQuick 2.15
import QtTest 1.15
import Norvane.Components.Definitions 1.0
import Norvane.Components.Controls 1.0 as Controls

Item {
    id: root
    width: 1000
    height: 600

    Component {
        id: pageComponent
        Controls.LayoutPage {
            anchors.fill: parent
            view: Rectangle { objectName: "viewContent"; anchors.fill: parent; color: "white" }
            clipboard: Rectangle { objectName: "clipboardContent"; anchors.fill: parent; color: "blue" }
        }
    }

    TestCase {
        name: "LayoutPage"
        when: windowShown

        function createPage(properties) {
            var page = createTemporaryObject(pageComponent, root, properties || {})
            verify(page)
            return page
        }

        function test_initialLayout() {
            var page = createPage()
            var side = findChild(page, "sideItem")
            var view = findChild(page, "viewItem")
            var strip = findChild(page, "sideButton")
            compare(side.width, 1.5 * Size.SideBar)
            compare(strip.width, 27)
            compare(view.width, page.width - side.width - 27)
            compare(findChild(page, "clipboardItem").height, 0)
            compare(findChild(page, "sideIconButton").iconRotation, 90)
            compare(findChild(page, "viewContent").parent, view)
        }

        function test_toggleFoldsAndUnfolds() {
            var page = createPage()
            var side = findChild(page, "sideItem")
            var toggle = findChild(page, "sideIconButton")
            mouseClick(toggle)
            verify(!page.sideVisible)
            tryCompare(side, "width", 0, 1500)
            compare(toggle.iconRotation, -90)
            compare(findChild(page, "viewItem").width, page.width - 27)
            mouseClick(toggle)
            verify(page.sideVisible)
            tryCompare(side, "width", 1.5 * Size.SideBar, 1500)
            tryCompare(toggle, "iconRotation", 90, 1500)
        }

        function test_quickDoubleToggleTurnsBack() {
            var page = createPage()
            var side = findChild(page, "sideItem")
            var toggle = findChild(page, "sideIconButton")
            mouseClick(toggle)
            // Turned back while folding: the side bar has started to shrink.
            tryVerify(function() { return side.width < 1.5 * Size.SideBar }, 1500, "the side bar folds")
            var intermediate = side.width
            verify(intermediate > 0, String(intermediate))
            mouseClick(toggle)
            tryCompare(side, "width", 1.5 * Size.SideBar, 1500)
        }

        function test_screenFoldsSideBar() {
            var page = createPage()
            page.sideVisible = false
            tryCompare(findChild(page, "sideItem"), "width", 0, 1500)
        }

        function test_clipboardCoversBottomWithoutShrinkingView() {
            var page = createPage()
            var view = findChild(page, "viewItem")
            var viewHeight = view.height
            page.clipboardVisible = true
            var clipboard = findChild(page, "clipboardItem")
            tryCompare(clipboard, "height", Size.ClipBoard, 1500)
            compare(clipboard.y, page.height - Size.ClipBoard)
            compare(clipboard.width, page.width)
            compare(view.height, viewHeight)
            compare(findChild(page, "clipboardContent").height, Size.ClipBoard)
            page.clipboardVisible = false
            tryCompare(clipboard, "height", 0, 1500)
        }
    }
}

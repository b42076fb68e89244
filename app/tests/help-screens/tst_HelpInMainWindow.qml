import QtQuick 2.7
import QtTest 1.2
import Paperline.Testing 1.0
import Paperline.HelpTesting 1.0

// The help in the program's main window, opened with the main menu's Help
// button, photographed on Xvfb after steps through the tree and a link, and
// checked as a finished screen.
TestCase {
    id: test
    name: "HelpInMainWindow"
    when: windowShown

    property var window: null

    function find(name) {
        var item = findChild(window.contentItem, name)
        verify(item !== null, name + " is shown")
        return item
    }

    function initTestCase() {
        var component = Qt.createComponent("qrc:/main.qml")
        compare(component.status, Component.Ready, component.errorString())
        window = component.createObject(null)
        verify(window !== null)
        window.requestActivate()
        waitForRendering(window.contentItem)
        mouseClick(find("helpButton"))
        compare(find("stackLayout").currentIndex, 2)
        HelpViewRest.settle(test, find("help"))
    }

    function cleanupTestCase() {
        HelpViewRest.destroyWindow(test, window)
    }

    function click(name) {
        var target = find(name)
        mouseClick(findChild(target, "mouseAreaDelegateItem") || findChild(target, "delegateItemSub") || target)
        HelpViewRest.settle(test, find("help"))
    }

    function test_screens_data() {
        return [
            { tag: "start", steps: [], names: ["help", "headListView", "headDelegate_first_steps", "flick",
                                               "jumpNavigator", "helpButton"] },
            { tag: "reports head", steps: ["headDelegate_reports"],
              names: ["headDelegate_reports", "optionalItem_create_open_report", "flick", "backNav"] },
            { tag: "sub item open", steps: ["optionalItem_editing_reports", "subItemDelegate_report_wizard"],
              names: ["optionalItem_editing_reports", "flick", "backNav"] },
            { tag: "after a link and back", steps: ["link:cable", "backNav"],
              names: ["headDelegate_reports", "flick", "forwardNav"] }
        ]
    }

    function test_screens(data) {
        for (var i = 0; i < data.steps.length; i++) {
            if (data.steps[i].indexOf("link:") === 0) {
                find("help").showTopic(data.steps[i].substring(5))
                HelpViewRest.settle(test, find("help"))
            } else {
                click(data.steps[i])
            }
        }
        waitForRendering(window.contentItem)
        verify(!find("languageSelector").visible, "no language box in the main window")
        ScreenCheck.verifyScreen(test, window, data.names)
        grabImage(window.contentItem).save("help-main-window-" + data.tag.replace(/ /g, "-") + ".png")
    }
}

import QtQuick 2.8
import QtTest 1.2
import Paperline.Testing 1.0
import Paperline.HelpTesting 1.0

// The help in its own window (as paperline-help shows it), photographed on
// Xvfb after a few steps through the tree and checked as a finished screen.
TestCase {
    id: test
    name: "HelpWindowScreen"
    when: windowShown

    property var window: null

    function find(name) {
        var item = findChild(window.contentItem, name)
        verify(item !== null, name + " is shown")
        return item
    }

    // The picture lands in the test's working folder, to be looked at.
    function shoot(name) {
        grabImage(window.contentItem).save(name + ".png")
    }

    function initTestCase() {
        applicationWindow.helpStandAlone = true
        var component = Qt.createComponent("qrc:/main/main.qml")
        compare(component.status, Component.Ready, component.errorString())
        window = component.createObject(null)
        verify(window !== null)
        window.requestActivate()
        waitForRendering(window.contentItem)
        HelpViewRest.settle(test, find("mainGuidebayCable"))
    }

    function cleanupTestCase() {
        HelpViewRest.destroyWindow(test, window)
    }

    function test_screens_data() {
        return [
            { tag: "start", steps: [], names: ["headListView", "headDelegate_first_steps", "flick",
                                               "jumpNavigator", "languageSelector"] },
            { tag: "head with its page", steps: ["headDelegate_cable"],
              names: ["headDelegate_cable", "optionalItem_add_cable", "flick", "backNav"] },
            { tag: "optional entry with a sub item open", steps: ["optionalItem_search_filter_cables",
                                                                 "subItemDelegate_filter_cables_detail"],
              names: ["optionalItem_search_filter_cables", "flick", "forwardNav", "languageSelector"] }
        ]
    }

    function test_screens(data) {
        for (var i = 0; i < data.steps.length; i++) {
            var target = find(data.steps[i])
            var area = findChild(target, "mouseAreaDelegateItem") || findChild(target, "delegateItemSub") || target
            mouseClick(area)
            HelpViewRest.settle(test, find("mainGuidebayCable"))
        }
        waitForRendering(window.contentItem)
        ScreenCheck.verifyScreen(test, window, data.names)
        shoot("help-window-" + data.tag.replace(/ /g, "-"))
    }
}

import QtQuick 2.7
import QtTest 1.2

// The main window with the test device plug-in from the plug-in folder beside
// the runner.
TestCase {
    id: testCase
    name: "MainWindow"
    when: windowShown

    property var window: null

    readonly property string galleryIcon: "qrc:/Icons/Galery.png"
    readonly property string deviceIcon: "qrc:/testdevice/Device.svg"

    SignalSpy {
        id: workflowSelectedSpy
        signalName: "workflowSelected"
    }

    function named(name) {
        var object = findChild(window.contentItem, name)
        verify(object !== null, "no object named " + name)
        return object
    }

    function init() {
        var component = Qt.createComponent("qrc:/main.qml")
        compare(component.status, Component.Ready, component.errorString())
        window = component.createObject(null)
        verify(window !== null)
        workflowSelectedSpy.target = window
        workflowSelectedSpy.clear()
        waitForRendering(window.contentItem)
    }

    function cleanup() {
        window.destroy()
        // The next test starts once this window is gone.
        tryCompare(testCase, "window", null)
    }

    function test_startState() {
        compare(window.width, 1400)
        compare(window.height, 900)
        var stack = named("stack")
        compare(String(stack.icon), galleryIcon)
        compare(String(named("workspaceButton").iconSource), galleryIcon)
        verify(named("workspaceButton").highlight)
        verify(!named("aboutButton").highlight)
        verify(!named("settingsButton").highlight)
        compare(named("stackLayout").currentIndex, 0)
        compare(stack.depth, 1)
        compare(stack.currentItem.objectName, "selectPage")
        compare(stack.currentItem.deviceCount, 1)
        compare(named("settings").settingsPage, "")
        compare(named("aboutStack").currentItem.objectName, "defaultAbout")
        verify(!named("dimmer").visible)
        verify(!named("indicator").running)
        // The menu captions follow the preferences object's showButtonText.
        verify(findChild(named("workspaceButton"), "menuButtonLabel").visible)
        verify(window.lastFolder !== undefined)
    }

    function test_chooseDeviceOpensItsWorkflow() {
        var stack = named("stack")
        var aboutStack = named("aboutStack")
        var dimmer = named("dimmer")

        var started = Date.now()
        mouseClick(named("device_Test Device"))
        // Dimmed at once, the workflow follows from the timer.
        verify(dimmer.visible)
        verify(named("indicator").running)
        compare(stack.depth, 1)

        tryCompare(stack, "depth", 2, 2000)
        verify(Date.now() - started >= 90, "opened after " + (Date.now() - started) + " ms")
        verify(!dimmer.visible)

        var workflowPage = stack.currentItem
        compare(workflowPage.objectName, "workflowPage")
        compare(workflowPage.pluginName, "Test Device")
        compare(String(workflowPage.icon), deviceIcon)
        compare(workflowPage.model, named("loader").item)
        compare(workflowPage.model.name, "TestWorkflow")
        compare(workflowPage.model.count, 2)
        // The pages of all steps exist from the start, the first one shown.
        tryVerify(function() { return findChild(workflowPage, "testSecondStep") !== null })
        verify(findChild(workflowPage, "testFirstStep").visible)
        verify(!findChild(workflowPage, "testSecondStep").visible)

        compare(String(stack.icon), deviceIcon)
        compare(String(named("workspaceButton").iconSource), deviceIcon)
        compare(aboutStack.depth, 2)
        compare(aboutStack.currentItem.objectName, "testDeviceAbout")
        compare(named("settings").settingsPage, "qrc:/testdevice/Settings.qml")
        tryVerify(function() {
            var loaded = findChild(named("settings"), "deviceSettings").item
            return loaded !== null && loaded.objectName === "testDeviceSettings"
        })
    }

    function test_leavingTheWorkflowRestoresTheMenu() {
        var stack = named("stack")
        var aboutStack = named("aboutStack")
        mouseClick(named("device_Test Device"))
        tryCompare(stack, "depth", 2, 2000)
        tryCompare(stack, "busy", false)
        var workflowPage = stack.currentItem
        var loadedWorkflow = named("loader").item

        // Next, back to the first step, and back once more leaves the workflow.
        mouseClick(findChild(workflowPage, "workflowNextButton"))
        compare(workflowPage.currentIndex, 1)
        mouseClick(findChild(workflowPage, "workflowBackButton"))
        compare(workflowPage.currentIndex, 0)
        compare(stack.depth, 2)
        mouseClick(findChild(workflowPage, "workflowBackButton"))

        tryCompare(stack, "depth", 1)
        compare(stack.currentItem.objectName, "selectPage")
        compare(String(stack.icon), galleryIcon)
        compare(String(named("workspaceButton").iconSource), galleryIcon)
        compare(aboutStack.depth, 1)
        compare(aboutStack.currentItem.objectName, "defaultAbout")
        // The settings page and the loaded workflow stay until another device is chosen.
        compare(named("settings").settingsPage, "qrc:/testdevice/Settings.qml")
        compare(named("loader").item, loadedWorkflow)
    }

    function test_brokenDeviceAnswerDoesNotLeaveTheWindowDimmed() {
        var stack = named("stack")
        ignoreWarning(new RegExp("Cannot assign"))
        // A workflow that is no URL makes the first step of opening it fail.
        stack.currentItem.deviceSelected({}, "", "")
        verify(named("dimmer").visible)
        tryCompare(named("dimmer"), "visible", false, 2000)
        verify(!named("indicator").running)
        compare(stack.depth, 1)
    }

    function test_menuButtons_data() {
        return [
            { tag: "workflow while current", clicks: ["workspaceButton"], index: 0, selected: 1 },
            { tag: "workflow twice", clicks: ["workspaceButton", "workspaceButton"], index: 0, selected: 2 },
            { tag: "about", clicks: ["aboutButton"], index: 1, selected: 0 },
            { tag: "settings", clicks: ["settingsButton"], index: 3, selected: 0 },
            { tag: "about then workflow", clicks: ["aboutButton", "workspaceButton"], index: 0, selected: 1 }
        ]
    }

    function test_menuButtons(data) {
        for (var i = 0; i < data.clicks.length; ++i)
            mouseClick(named(data.clicks[i]))
        compare(named("stackLayout").currentIndex, data.index)
        compare(workflowSelectedSpy.count, data.selected)
        compare(named("workspaceButton").highlight, data.index === 0)
        compare(named("aboutButton").highlight, data.index === 1)
        compare(named("settingsButton").highlight, data.index === 3)
    }

    // Settings on a fresh start, before any device was chosen: the first section
    // is the loaded plug-in's own settings page, and each section button carries
    // its caption.
    function test_settingsOnFreshStart() {
        mouseClick(named("settingsButton"))
        var settings = named("settings")
        compare(settings.settingsPage, "")
        var deviceButton = named("deviceSectionButton_0")
        verify(deviceButton.visible)
        verify(deviceButton.checked)
        compare(deviceButton.text, "Test Device")
        verify(findChild(deviceButton, "textLabel").visible)
        verify(findChild(named("templatesButton"), "textLabel").visible)
        compare(findChild(named("templatesButton"), "textLabel").text, named("templatesButton").text)
        var loader = findChild(settings, "deviceSettings")
        verify(loader.visible)
        tryVerify(function() { return loader.item !== null && loader.item.objectName === "testDeviceSettings" })

        mouseClick(named("templatesButton"))
        verify(named("templatesButton").checked)
        verify(!deviceButton.checked)
        verify(!loader.visible)
        verify(named("layoutStackView").visible)

        // Choosing the device later shows its section again.
        mouseClick(named("deviceSectionButton_0"))
        tryVerify(function() { return loader.item !== null && loader.item.objectName === "testDeviceSettings" })
        verify(!named("layoutStackView").visible)
    }
}

import QtQuick 2.7
import QtTest 1.2

// Photographs the four steps of the partial-discharge workflow, filled with the
// sample data, from main.qml on a real (virtual) display, into SCREENSHOT_DIR.
TestCase {
    id: testCase
    name: "StepScreens"
    when: windowShown

    property var window: null

    function named(name) {
        var object = findChild(window.contentItem, name)
        verify(object !== null, "no object named " + name)
        return object
    }

    function shoot(fileName) {
        var folder = sparkelTest.environment("SCREENSHOT_DIR")
        verify(folder.length > 0, "SCREENSHOT_DIR is not set")
        sparkelTest.makePath(folder)
        // No tool tip of the last click in the picture.
        mouseMove(window.contentItem, window.width - 2, 2)
        wait(700) // animations and the asynchronous plots settle
        verify(sparkelTest.saveWindow(window, folder + "/" + fileName), "could not save " + fileName)
    }

    function typeText(item, text) {
        item.forceActiveFocus()
        for (var i = 0; i < text.length; ++i)
            keyClick(text[i])
    }

    function initTestCase() {
        var component = Qt.createComponent("qrc:/main.qml")
        compare(component.status, Component.Ready, component.errorString())
        window = component.createObject(null)
        verify(window !== null)
        window.requestActivate()
        waitForRendering(window.contentItem)
    }

    function cleanupTestCase() {
        window.destroy()
        wait(0)
    }

    function test_steps() {
        var stack = named("stack")
        mouseClick(named("device_Sparkel"))
        tryCompare(stack, "depth", 2, 3000)
        var workflowPage = stack.currentItem
        tryVerify(function() { return workflowPage.loadedPages === 4 }, 5000)

        var general = workflowPage.pageAt(0)
        typeText(findChild(general, "nameInput"), "Riverside Substation")
        typeText(findChild(general, "numberInput"), "UW-0815")
        typeText(findChild(general, "locationInput"), "Harbour Road 12")
        typeText(findChild(general, "voltageInput"), "20")
        typeText(findChild(general, "manufacturerInput"), "Norvane Switchgear")
        typeText(findChild(general, "inspectorInput"), "A. Field")
        typeText(findChild(general, "customerInput"), "City Utilities")
        shoot("step1-general.png")

        workflowPage.select(1)
        shoot("step2-empty.png")
        workflowPage.pageAt(1).folderChosen(sparkelTest.folder("screens/background", ["tev", "hfct", "flex"], -62, 2))
        shoot("step2-background-noise.png")

        workflowPage.select(2)
        var data = workflowPage.pageAt(2)
        data.folderChosen(sparkelTest.folder("screens/object-1", ["tev", "hfct", "flex", "int"], -28, 14))
        data.pictureChosen(sparkelTest.toUrl(sparkelTest.scratchPath("screens")),
                           sparkelTest.picture("screens/termination.png"))
        shoot("step3-measurement-data.png")

        workflowPage.select(3)
        tryCompare(named("indicator"), "running", false, 10000)
        shoot("step4-results.png")

        var wizard = findChild(workflowPage.pageAt(3), "printWizz")
        wizard.open()
        tryCompare(wizard, "opened", true)
        shoot("step4-print-wizard.png")
        wizard.close()

        named("aboutButton").clicked()
        var about = named("aboutStack").currentItem
        about.loadData(sparkelTest.configuration("screens/Configuration.xml", "PD-0815", "C", "2027-06-30"))
        shoot("about-configuration.png")
        named("settingsButton").clicked()
        shoot("settings.png")
    }
}

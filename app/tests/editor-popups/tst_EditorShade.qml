import QtQuick 2.7
import QtTest 1.2

// The window's shade that the designer shows for its questions goes with the
// question however it closes, and afterwards still follows the busy indicator.
// Runs on Xvfb: the last case photographs the window after Escape.
TestCase {
    id: testCase
    name: "EditorShade"
    when: windowShown

    property var window: null

    function named(name, root) {
        var object = findChild(root === undefined ? window.contentItem : root, name)
        verify(object !== null, "no object named " + name)
        return object
    }

    // A new form in the designer, through the templates page's New button.
    function openDesigner() {
        mouseClick(named("settingsButton"))
        mouseClick(named("templatesButton"))
        var stack = named("layoutStackView")
        tryCompare(stack, "busy", false)
        mouseClick(named("newTemplateButton"))
        tryCompare(stack, "depth", 2)
        tryCompare(stack, "busy", false)
        waitForRendering(stack.currentItem)
        return stack.currentItem
    }

    function leaveDesigner(page) {
        named("formularMenu", page).back()
        tryCompare(named("layoutStackView"), "depth", 1)
    }

    // Opens a question from the status bar, as the user does; returns it open.
    function openQuestion(page, popupName, opener, before) {
        var bar = named("designStatusBar", page)
        if (before !== "")
            mouseClick(named(before, bar))
        // Right after a click, the next press would count as a double click.
        wait(Qt.styleHints.mouseDoubleClickInterval + 50)
        mouseClick(named(opener, bar))
        var popup = named(popupName, page)
        tryCompare(popup, "opened", true)
        verify(named("dimmer").visible, "the opener shows the shade")
        return popup
    }

    function initTestCase() {
        var component = Qt.createComponent("qrc:/main.qml")
        compare(component.status, Component.Ready, component.errorString())
        window = component.createObject(null)
        verify(window !== null)
        // Escape goes to the active window only.
        window.requestActivate()
        tryCompare(window, "active", true)
        waitForRendering(window.contentItem)
        tryVerify(function() { return FEManager.dotsPerMilimeter > 0 }, 5000)
    }

    function cleanupTestCase() {
        window.destroy()
        window = null
    }

    function init() {
        named("indicator").running = false
    }

    // before: a status bar button clicked first (a second page, so that a page
    // can be removed); close: how the question goes away.
    function test_shadeGoesWithTheQuestion_data() {
        var questions = [
            { name: "save question", popup: "savePopup", opener: "save", before: "" },
            { name: "remove-page question", popup: "deleteConfirm", opener: "removePage", before: "addPage" }
        ]
        var rows = []
        for (var i = 0; i < questions.length; ++i) {
            var closes = ["escape", "click outside", "cancel"]
            for (var j = 0; j < closes.length; ++j) {
                var row = { tag: questions[i].name + " by " + closes[j], close: closes[j] }
                for (var key in questions[i])
                    row[key] = questions[i][key]
                rows.push(row)
            }
        }
        return rows
    }

    function test_shadeGoesWithTheQuestion(data) {
        var page = openDesigner()
        var popup = openQuestion(page, data.popup, data.opener, data.before)
        if (data.close === "escape")
            keyClick(Qt.Key_Escape)
        else if (data.close === "click outside")
            mouseClick(named("headerborder", page))
        else
            mouseClick(named("popCancelButton", popup.contentItem))
        tryCompare(popup, "visible", false)
        compare(named("layoutStackView").depth, 2, "the designer stays")
        verify(!named("dimmer").visible, "the window stays shaded in the designer")
        leaveDesigner(page)
        verify(!named("dimmer").visible, "the window stays shaded after the designer")
    }

    // After the editor has shown and hidden the shade, the busy indicator shows
    // it again; a question closed while the indicator runs leaves it standing.
    function test_shadeFollowsTheIndicatorAfterTheEditor() {
        var page = openDesigner()
        var indicator = named("indicator")
        var dimmer = named("dimmer")
        var popup = openQuestion(page, "savePopup", "save", "")
        mouseClick(named("popCancelButton", popup.contentItem))
        tryCompare(popup, "visible", false)
        verify(!dimmer.visible)

        indicator.running = true
        verify(dimmer.visible, "the busy indicator runs on an unshaded window")
        popup = openQuestion(page, "savePopup", "save", "")
        keyClick(Qt.Key_Escape)
        tryCompare(popup, "visible", false)
        verify(dimmer.visible, "the question took the shade of the running indicator")
        indicator.running = false
        verify(!dimmer.visible, "the shade outlives the busy indicator")
        leaveDesigner(page)
    }

    // The window after Escape on the save question looks as before it opened.
    function test_windowAfterEscapeIsNotGrey() {
        var page = openDesigner()
        var points = [
            { x: window.width - 40, y: window.height / 2 },
            { x: window.width / 2, y: 60 },
            { x: 30, y: window.height - 40 }
        ]
        mouseMove(window.contentItem, window.width - 2, 2)
        waitForRendering(window.contentItem)
        var before = grabImage(window.contentItem)
        var popup = openQuestion(page, "savePopup", "save", "")
        keyClick(Qt.Key_Escape)
        tryCompare(popup, "visible", false)
        mouseMove(window.contentItem, window.width - 2, 2)
        waitForRendering(window.contentItem)
        wait(200)

        var folder = sparkelTest.environment("SCREENSHOT_DIR")
        verify(folder.length > 0, "SCREENSHOT_DIR is not set")
        sparkelTest.makePath(folder)
        verify(sparkelTest.saveWindow(window, folder + "/editor-save-escaped.png"), "could not save the picture")
        var after = grabImage(window.contentItem)
        for (var i = 0; i < points.length; ++i) {
            var p = points[i]
            compare(String(after.pixel(p.x, p.y)), String(before.pixel(p.x, p.y)),
                    "colour at " + p.x + "," + p.y + " changed after Escape")
        }
        leaveDesigner(page)
    }
}

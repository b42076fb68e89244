import QtQuick 2.7
import QtTest 1.2

// Names and paths the user typed or chose are shown as they stand: markup in a
// form's name, a remembered entry or a folder's name is text, not formatting.
TestCase {
    id: testCase
    name: "NamesShownAsTyped"
    when: windowShown

    property var window: null
    // Opening tags only: a folder named so holds no slash.
    readonly property string typed: "Joint <b>B <i>north"

    function named(name, root) {
        var object = findChild(root === undefined ? window.contentItem : root, name)
        verify(object !== null, "no object named " + name)
        return object
    }

    function labelShowing(item, text) {
        if (item.text === text && item.contentWidth !== undefined)
            return item
        for (var i = 0; i < item.children.length; ++i) {
            var found = labelShowing(item.children[i], text)
            if (found)
                return found
        }
        return null
    }

    Text {
        id: plain
        textFormat: Text.PlainText
    }

    function typeText(item, text) {
        item.forceActiveFocus()
        for (var i = 0; i < text.length; ++i)
            keyClick(text[i])
    }

    function workflowPage() {
        var stack = named("stack")
        if (stack.depth < 2) {
            named("workspaceButton").clicked()
            mouseClick(named("device_Sparkel"))
            tryCompare(stack, "depth", 2, 3000)
        }
        named("workspaceButton").clicked()
        var page = stack.currentItem
        tryVerify(function() { return page.loadedPages === 4 }, 5000)
        return page
    }

    // A form saved under the typed name, then its row in the templates list.
    function templateRow() {
        named("settingsButton").clicked()
        mouseClick(named("templatesButton"))
        mouseClick(named("newTemplateButton"))
        var stack = named("layoutStackView")
        tryCompare(stack, "depth", 2)
        tryCompare(stack, "busy", false)
        var page = stack.currentItem
        mouseClick(named("save", page))
        var popup = named("savePopup", page)
        tryCompare(popup, "opened", true)
        named("layoutNameInput", popup.contentItem).text = typed
        mouseClick(named("popSaveButton", popup.contentItem))
        tryCompare(stack, "depth", 1)
        tryCompare(stack, "busy", false)
        var list = named("templateList")
        tryVerify(function() { return findChild(list, "template_" + typed) !== null }, 2000)
        return findChild(list, "template_" + typed)
    }

    // The typed switchgear type confirmed on step 1, then the plug-in's settings.
    function rememberedEntries() {
        var general = workflowPage().pageAt(0)
        typeText(named("comboEditor", named("combobox", general)), typed)
        keyClick(Qt.Key_Return)
        named("settingsButton").clicked()
        var loader = named("deviceSettings")
        tryVerify(function() { return loader.item !== null }, 3000)
        var list = named("switchList", loader.item)
        tryVerify(function() { return labelShowing(list, typed) !== null }, 2000)
        return list
    }

    // A measurement folder named as typed, loaded on step `step` (index); its footer.
    function measurementFooter(step) {
        var page = workflowPage()
        page.select(step)
        var data = page.pageAt(step)
        named("priv", data).folderChosen(sparkelTest.folder("names/" + typed, ["tev"], -28, 14))
        tryCompare(named("measurementPathLabel", data), "visible", true)
        return named("foooter", data)
    }

    // A picture file named as typed, added to the test object of step 3; its row
    // in the graphs and pictures list.
    function pictureRow() {
        var data = workflowPage().pageAt(2)
        verify(data.dataLoaded, "step 3 holds no test object")
        var list = named("list", data)
        var before = list.count
        named("priv", data).pictureChosen(sparkelTest.toUrl(sparkelTest.scratchPath("names")),
                                          sparkelTest.picture("names/" + typed + ".png"))
        tryCompare(list, "count", before + 1)
        list.positionViewAtEnd()
        tryVerify(function() { return list.itemAtIndex(before) !== null }, 2000)
        return list.itemAtIndex(before)
    }

    // The same folder in the results list of step 4.
    function resultsRow() {
        var page = workflowPage()
        page.select(3)
        tryCompare(named("indicator"), "running", false, 10000)
        var list = named("list", page.pageAt(3))
        tryVerify(function() { return findChild(list, "measureRow_0") !== null }, 2000)
        return named("measureRow_0", list)
    }

    function initTestCase() {
        var component = Qt.createComponent("qrc:/main.qml")
        compare(component.status, Component.Ready, component.errorString())
        window = component.createObject(null)
        verify(window !== null)
        window.requestActivate()
        waitForRendering(window.contentItem)
        tryVerify(function() { return FEManager.dotsPerMilimeter > 0 }, 5000)
    }

    function cleanupTestCase() {
        for (var i = 0; i < LayoutSettingsModel.layouts.length; ++i) {
            if (LayoutSettingsModel.layouts[i].name === typed)
                LayoutSettingsModel.deleteLayout(LayoutSettingsModel.layouts[i].uuid)
        }
        window.destroy()
        tryCompare(testCase, "window", null)
    }

    // In the order a user meets them: the results list needs the folder of step 3.
    function test_shownAsTyped_data() {
        return [
            { tag: "form in the templates list", place: "template", shown: typed },
            { tag: "remembered entry in the plug-in's settings", place: "remembered", shown: typed },
            { tag: "background folder in step 2's footer", place: "footer", step: 1, shown: "path" },
            { tag: "measurement folder in step 3's footer", place: "footer", step: 2, shown: "path" },
            { tag: "picture in the graphs and pictures list", place: "picture", shown: typed + ".png" },
            { tag: "folder path in the results list", place: "results", shown: "path" }
        ]
    }

    function test_shownAsTyped(data) {
        var root = data.place === "template" ? templateRow()
                 : data.place === "remembered" ? rememberedEntries()
                 : data.place === "footer" ? measurementFooter(data.step)
                 : data.place === "picture" ? pictureRow() : resultsRow()
        var shown = data.shown === "path" ? sparkelTest.scratchPath("names/" + typed) : data.shown
        var label = labelShowing(root, shown)
        verify(label !== null, "no label shows " + shown)
        plain.font = label.font
        plain.text = shown
        // Shown as text, the tags take their room; read as markup they vanish.
        verify(Math.abs(label.contentWidth - plain.contentWidth) <= 2,
               "shown " + label.contentWidth + " px wide, typed " + plain.contentWidth + " px")
    }
}

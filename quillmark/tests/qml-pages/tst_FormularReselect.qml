import QtQuick 2.12
import QtQuick.Controls 2.12
import QtTest 1.2
import Norvane.Report.Formular.QMLEnums 1.0
import Norvane.Report.Decorator.QMLEnums 1.0
import Norvane.Report.Formular.Editor.Pages 1.0

// A stored form whose controls carry values the editor has no control for (key,
// placeholder, border width, underline and italic, the picture's scaling, the
// line's colour and style) besides text, font, picture and position. Selecting
// a control, selecting an empty spot and selecting it again must leave every
// control of the written layout as the file holds it.
TestCase {
    id: testCase
    name: "FormularReselect"
    width: 1280
    height: 1000
    visible: true
    when: windowShown

    Item {
        id: applicationWindow
        signal closePopups()
        width: testCase.width
        height: testCase.height
    }
    QtObject { id: qzvSettings; property bool showButtonText: true }
    StackView { id: layoutStackView; anchors.fill: parent; initialItem: Item {} }
    Rectangle { id: dimmer; visible: false }

    Component { id: designComponent; FormularDesign {} }

    readonly property string formUuid: "5a1e0c11-0000-4000-8000-0000000000f0"
    // Page band: 20 mm top margin and a 30 mm header above it, 20 mm left margin.
    readonly property real bandLeft: 20
    readonly property real bandTop: 50

    property var page: null
    property var canvas: null
    property real dpm: 0
    property string fixtureText: ""
    // The bodies a deselecting click unloads; each null once it is deleted.
    property var unloadedBody: null
    property var unloadedLine: null

    function find(name, root) {
        var item = findChild(root === undefined ? page : root, name)
        verify(item !== null, name)
        return item
    }

    // The controls of a layout text by id: tag, value and every attribute.
    function controlsOf(xml) {
        var result = {}
        var re = /<(text|field|image|line)\s([^>]*?)(\/>|>([^<]*)<\/\1>)/g
        var m
        while ((m = re.exec(xml)) !== null) {
            var attributes = { tag: m[1], value: m[4] === undefined ? "" : m[4] }
            var ar = /(\w+)="([^"]*)"/g
            var a
            while ((a = ar.exec(m[2])) !== null)
                attributes[a[1]] = a[2]
            result[attributes.id] = attributes
        }
        return result
    }

    function written() {
        FEManager.xml()
        return controlsOf(testFiles.read("outputFile.xml"))
    }

    function compareControl(actual, expected, what) {
        verify(actual !== undefined, what + ": the control is in the layout")
        for (var name in expected)
            compare(actual[name], expected[name], what + ": " + name)
        for (var other in actual)
            verify(expected.hasOwnProperty(other), what + ": unexpected " + other + "=\"" + actual[other] + "\"")
    }

    function compareAll(what) {
        var expected = controlsOf(fixtureText)
        var actual = written()
        compare(Object.keys(actual).length, Object.keys(expected).length, what + ": number of controls")
        for (var id in expected)
            compareControl(actual[id], expected[id], what + " " + expected[id].tag)
    }

    function select(x, y) {
        FEManager.mode = ModeState.SELECTOR
        mouseClick(canvas, x * dpm, y * dpm)
    }

    function selectEmpty() {
        var bodyLoader = find("controlLoader", find("formularSelector"))
        var lineLoader = find("lineLoader", find("formularLine"))
        unloadedBody = bodyLoader.item
        unloadedLine = lineLoader.item
        select(150, 250)
        tryVerify(function() { return !SelectorManager.visible && !LineManager.visible }, 2000, "nothing selected")
        // The unloaded body goes later, as between two clicks of a user; its
        // live control leaves the registry only then.
        if (bodyLoader.item === unloadedBody)
            unloadedBody = null
        if (lineLoader.item === unloadedLine)
            unloadedLine = null
        tryVerify(function() { return unloadedBody === null && unloadedLine === null }, 2000, "unloaded bodies deleted")
    }

    function initTestCase() {
        tryVerify(function() { return FEManager.dotsPerMilimeter > 0 }, 5000)
        dpm = FEManager.dotsPerMilimeter
        fixtureText = testFiles.read(decodeURIComponent(String(Qt.resolvedUrl("data/stored-controls.xml"))
                                                        .replace(/^file:\/\//, "")))
        verify(fixtureText.indexOf("<Quenlo") >= 0, "fixture read")
        verify(testFiles.write(LayoutSettingsModel.folder + "/" + formUuid + ".xml", fixtureText))
        LayoutSettingsModel.refresh()
    }

    function init() {
        FEManager.formularState = FormularState.DESIGN
        LayoutManager.area = AreaState.PAGE
        verify(LayoutSettingsModel.openLayout(formUuid), LayoutSettingsModel.message)
        page = layoutStackView.push(designComponent, {}, StackView.Immediate)
        waitForRendering(page)
        canvas = find("formularHandler")
    }

    function cleanup() {
        SelectorManager.defaultReset()
        LineManager.defaultReset()
        FEManager.mode = ModeState.SELECTOR
        layoutStackView.pop(null, StackView.Immediate)
        // The page and its live controls are deleted before the next test opens the form.
        tryCompare(testCase, "page", null)
    }

    function test_openedFormIsWrittenAsStored() {
        compareAll("opened")
    }

    // Points inside each control, in page millimetres.
    function test_reselectingChangesNothing_data() {
        return [
            { tag: "text", x: bandLeft + 50, y: bandTop + 20, body: "textArea", line: false },
            { tag: "field", x: bandLeft + 130, y: bandTop + 15, body: "field", line: false },
            { tag: "image", x: bandLeft + 40, y: bandTop + 75, body: "image", line: false },
            { tag: "line", x: bandLeft + 80, y: bandTop + 120, body: "", line: true }
        ]
    }

    function test_reselectingChangesNothing(data) {
        for (var round = 1; round <= 2; ++round) {
            select(data.x, data.y)
            if (data.line) {
                tryCompare(LineManager, "visible", true)
                tryVerify(function() { return findChild(page, "lineControl") !== null }, 2000, "live line")
            } else {
                tryCompare(SelectorManager, "visible", true)
                find(data.body, find("formularSelector"))
            }
            compareAll(data.tag + " selected, round " + round)
            selectEmpty()
            compareAll(data.tag + " deselected, round " + round)
        }
    }

    // What the user does change still reaches the layout: the one change, and
    // the values without an editor control stay.
    function test_editedTextKeepsTheRest() {
        select(bandLeft + 50, bandTop + 20)
        tryCompare(SelectorManager, "visible", true)
        find("formularTextArea", find("formularSelector")).text = "Station 8"
        selectEmpty()
        var text = written()["{5a1e0c11-0000-4000-8000-000000000011}"]
        compare(text.value, "Station 8")
        compare(text.borderWidth, "2")
        compare(text.key, "{SLN}")
        compare(text.placeholder, "{SLN}")
        compare(text.fontItalic, "true")
        compare(text.fontUnderline, "true")
    }
}

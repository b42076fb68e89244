import QtQuick 2.12
import QtTest 1.2
import Report.Formular 1.0
import Norvane.Report.Formular.QMLEnums 1.0
import Norvane.Report.Decorator.QMLEnums 1.0
import "qrc:/js/FormularEditorFunction.js" as FormularFunction

// The editor's script library called from a document that holds the names it
// looks up: the page's zoom and scroll bar, the selection frame and its bodies,
// the line editor's handles, the toolbar's tools and the delete-form button.
TestCase {
    id: testCase
    name: "EditorFunctions"
    width: 400
    height: 400
    visible: true
    when: windowShown

    QtObject { id: verticalScrollBar; property real position: 0 }
    QtObject { id: formular; property real zoomFactor: 1.0 }
    FormularHandler { id: formularHandler; width: 10; height: 10 }

    Item { id: selector }
    Item { id: p1Ruler }
    Item { id: p2Ruler }

    Loader { id: controlLoader }
    Component { id: textArea; Item {} }
    Component { id: image; Item {} }
    Component { id: field; Item {} }
    Component { id: other; Item {} }

    QtObject { id: paintButton; property bool checked; property bool highlight }
    QtObject { id: textAreaButton; property bool checked; property bool highlight }
    QtObject { id: textFieldButton; property bool checked; property bool highlight }
    QtObject { id: imageButton; property bool checked; property bool highlight }
    QtObject { id: boldButton; property bool checked; property bool highlight }
    QtObject { id: deleteLayout; property bool enabled }

    SignalSpy { id: selectorResets; target: SelectorManager; signalName: "removeComponent" }
    SignalSpy { id: lineResets; target: LineManager; signalName: "removeComponent" }
    SignalSpy { id: loadSpy; target: SelectorManager; signalName: "loadComponent" }

    property real dpm: 0

    // The grid rule written out: nearest multiple of one millimetre, halves up, truncated.
    function snapped(c) {
        return Math.trunc(Math.floor(c / dpm + 0.5) * dpm)
    }

    function initTestCase() {
        tryVerify(function() { return FEManager.dotsPerMilimeter > 0 }, 5000, "a focused screen gives the units")
        dpm = FEManager.dotsPerMilimeter
    }

    function init() {
        SelectorManager.defaultReset()
        LineManager.defaultReset()
        selectorResets.clear()
        lineResets.clear()
        loadSpy.clear()
    }

    // The library's functions are the ten of its interface, no helper beside them.
    function test_libraryHoldsItsTenFunctions() {
        var names = []
        for (var key in FormularFunction)
            if (typeof FormularFunction[key] === "function")
                names.push(key)
        names.sort()
        compare(names, ["adjustScroll", "adjustZoom", "checkForDelete", "checkForSave", "checkModeActive",
                        "lineToGrid", "loadComponent", "removeControl", "resetManagers", "toGrid"])
    }

    function test_adjustScroll_data() {
        return [
            { tag: "up", position: 0.1, factor: 0.05, expected: 0.05 },
            { tag: "up to exactly 0", position: 0.05, factor: 0.05, expected: 0.05 },
            { tag: "up past 0", position: 0.02, factor: 0.05, expected: 0.02 },
            { tag: "down", position: 0.55, factor: -0.05, expected: 0.6 },
            { tag: "down to exactly 0.65", position: 0.6, factor: -0.05, expected: 0.6 },
            { tag: "down past 0.65", position: 0.62, factor: -0.05, expected: 0.62 },
            { tag: "down from the top", position: 0, factor: -0.05, expected: 0.05 },
            { tag: "zero factor", position: 0.3, factor: 0, expected: 0.3 }
        ]
    }

    function test_adjustScroll(data) {
        verticalScrollBar.position = data.position
        FormularFunction.adjustScroll(data.factor)
        fuzzyCompare(verticalScrollBar.position, data.expected, 1e-9)
    }

    function test_adjustZoom_data() {
        return [
            { tag: "in", zoom: 1.0, factor: 0.1, expected: 1.1 },
            { tag: "in to 2.0", zoom: 1.9, factor: 0.1, expected: 2.0 },
            { tag: "in to 2.1", zoom: 2.0, factor: 0.1, expected: 2.0 },
            { tag: "small step in above 2", zoom: 2.0, factor: 0.05, expected: 2.05 },
            { tag: "out", zoom: 2.0, factor: -0.1, expected: 1.9 },
            { tag: "out to 0.9", zoom: 1.0, factor: -0.1, expected: 1.0 },
            { tag: "small step out below 1", zoom: 1.0, factor: -0.03, expected: 0.97 },
            { tag: "out to exactly 0.95", zoom: 1.0, factor: -0.05, expected: 1.0 },
            { tag: "out to above 2", zoom: 2.2, factor: -0.1, expected: 2.2 },
            { tag: "out to 1.95", zoom: 2.05, factor: -0.1, expected: 1.95 },
            { tag: "zero factor", zoom: 1.5, factor: 0, expected: 1.5 }
        ]
    }

    function test_adjustZoom(data) {
        formular.zoomFactor = data.zoom
        FormularFunction.adjustZoom(data.factor)
        fuzzyCompare(formular.zoomFactor, data.expected, 1e-9)
    }

    function test_toGrid_data() {
        return [
            { tag: "zoom 1", zoom: 1, x: 25.4, y: 10.6, width: 40.2, height: 8.7 },
            { tag: "zoom 2", zoom: 2, x: 50.2, y: 20.9, width: 30.4, height: 12.5 },
            { tag: "zoom 1.5 near a half", zoom: 1.5, x: 37.49, y: 3.51, width: 0.4, height: 1.6 }
        ]
    }

    function test_toGrid(data) {
        formular.zoomFactor = data.zoom
        // Position in zoomed canvas pixels, size in pixels at zoom 1.
        selector.x = data.x * dpm
        selector.y = data.y * dpm
        selector.width = data.width * dpm
        selector.height = data.height * dpm
        FormularFunction.toGrid()
        fuzzyCompare(SelectorManager.x, snapped(selector.x) / data.zoom, 1e-9)
        fuzzyCompare(SelectorManager.y, snapped(selector.y) / data.zoom, 1e-9)
        fuzzyCompare(SelectorManager.width, snapped(selector.width), 1e-9)
        fuzzyCompare(SelectorManager.height, snapped(selector.height), 1e-9)
        formular.zoomFactor = 1
    }

    function test_lineToGrid_data() {
        return [
            { tag: "p1", ruler: "p1Ruler", p1: true, p2: false },
            { tag: "p2", ruler: "p2Ruler", p1: false, p2: true },
            { tag: "other name", ruler: "p3Ruler", p1: false, p2: false },
            { tag: "empty", ruler: "", p1: false, p2: false }
        ]
    }

    function test_lineToGrid(data) {
        LineManager.p1 = Qt.point(1, 2)
        LineManager.p2 = Qt.point(3, 4)
        // Handles of 10 x 10 centred on the dropped end points.
        p1Ruler.width = p1Ruler.height = p2Ruler.width = p2Ruler.height = 10
        p1Ruler.x = 20.3 * dpm - 5
        p1Ruler.y = 40.8 * dpm - 5
        p2Ruler.x = 70.6 * dpm - 5
        p2Ruler.y = 12.2 * dpm - 5
        FormularFunction.lineToGrid(data.ruler)
        var p1 = data.p1 ? Qt.point(snapped(20.3 * dpm), snapped(40.8 * dpm)) : Qt.point(1, 2)
        var p2 = data.p2 ? Qt.point(snapped(70.6 * dpm), snapped(12.2 * dpm)) : Qt.point(3, 4)
        compare(LineManager.p1, p1)
        compare(LineManager.p2, p2)
    }

    function test_removeControl_data() {
        return [
            { tag: "control", state: SelectorState.CONTROL, selector: 1, line: 0 },
            { tag: "line", state: SelectorState.LINE, selector: 0, line: 1 },
            { tag: "rectangle", state: SelectorState.RECTANGLE, selector: 0, line: 0 },
            { tag: "nothing", state: SelectorState.UNKOWN, selector: 0, line: 0 }
        ]
    }

    function test_removeControl(data) {
        SelectorManager.selectorState = data.state
        selectorResets.clear()
        lineResets.clear()
        FormularFunction.removeControl()
        compare(selectorResets.count, data.selector)
        compare(lineResets.count, data.line)
        if (data.selector === 1)
            compare(SelectorManager.selectorState, SelectorState.UNKOWN)
        else if (data.line === 0)
            compare(SelectorManager.selectorState, data.state, "nothing changed")
        SelectorManager.selectorState = SelectorState.UNKOWN
    }

    function test_loadComponent_data() {
        return [
            { tag: "text", type: ItemType.TEXT, body: "textArea" },
            { tag: "image", type: ItemType.IMAGE, body: "image" },
            { tag: "field", type: ItemType.FIELD, body: "field" },
            { tag: "line", type: ItemType.LINE, body: "other" },
            { tag: "label", type: ItemType.LABEL, body: "other" },
            { tag: "unknown", type: ItemType.UNKOWN, body: "other" }
        ]
    }

    function test_loadComponent(data) {
        var bodies = { textArea: textArea, image: image, field: field, other: other }
        controlLoader.sourceComponent = other
        FormularFunction.loadComponent(data.type)
        verify(controlLoader.sourceComponent === bodies[data.body], data.body)
    }

    function test_resetManagers() {
        FormularFunction.resetManagers()
        compare(selectorResets.count, 1)
        compare(lineResets.count, 1)
    }

    function test_checkModeActive_data() {
        var all = ["paintButton", "textAreaButton", "textFieldButton", "imageButton"]
        return [
            { tag: "PAINT", mode: ModeState.PAINT, cleared: ["textAreaButton", "textFieldButton", "imageButton", "boldButton"],
              selector: 1, line: 0, load: -1 },
            { tag: "TEXTAREA", mode: ModeState.TEXTAREA, cleared: ["paintButton", "textFieldButton", "imageButton"],
              selector: 1, line: 1, load: ItemType.TEXT },
            { tag: "TEXTFIELD", mode: ModeState.TEXTFIELD, cleared: ["paintButton", "textAreaButton", "imageButton"],
              selector: 1, line: 1, load: ItemType.FIELD },
            { tag: "IMAGEFIELD", mode: ModeState.IMAGEFIELD, cleared: ["paintButton", "textAreaButton", "textFieldButton"],
              selector: 1, line: 1, load: ItemType.IMAGE },
            { tag: "SELECTOR", mode: ModeState.SELECTOR, cleared: [], selector: 0, line: 0, load: -1 },
            { tag: "ERASELINE", mode: ModeState.ERASELINE, cleared: [], selector: 0, line: 0, load: -1 },
            { tag: "ERASECONTROL", mode: ModeState.ERASECONTROL, cleared: [], selector: 0, line: 0, load: -1 },
            { tag: "MOVE", mode: ModeState.MOVE, cleared: [], selector: 0, line: 0, load: -1 },
            { tag: "UNKOWN", mode: ModeState.UNKOWN, cleared: [], selector: 0, line: 0, load: -1 }
        ]
    }

    function test_checkModeActive(data) {
        var buttons = { paintButton: paintButton, textAreaButton: textAreaButton, textFieldButton: textFieldButton,
                        imageButton: imageButton, boldButton: boldButton }
        for (var name in buttons) {
            buttons[name].checked = true
            buttons[name].highlight = true
        }
        FEManager.mode = data.mode
        selectorResets.clear()
        lineResets.clear()
        loadSpy.clear()
        FormularFunction.checkModeActive()
        for (name in buttons) {
            var cleared = data.cleared.indexOf(name) >= 0
            compare(buttons[name].checked, !cleared, name + " checked")
            compare(buttons[name].highlight, !cleared, name + " highlight")
        }
        compare(selectorResets.count, data.selector)
        compare(lineResets.count, data.line)
        compare(loadSpy.count, data.load === -1 ? 0 : 1)
        if (data.load !== -1)
            compare(loadSpy.signalArguments[0][0], data.load)
        FEManager.mode = ModeState.UNKOWN
    }

    function test_checkForDelete_data() {
        return [
            { tag: "new form", isNew: true, enabled: false },
            { tag: "stored form", isNew: false, enabled: true }
        ]
    }

    function test_checkForDelete(data) {
        LayoutSettingsModel.isNew = data.isNew
        deleteLayout.enabled = !data.enabled
        FormularFunction.checkForDelete()
        compare(deleteLayout.enabled, data.enabled)
    }

    function test_checkForSave_data() {
        return [
            { tag: "empty", name: "", ok: false },
            { tag: "space", name: " ", ok: false },
            { tag: "tabs", name: "\t\t", ok: false },
            { tag: "line break", name: "\n", ok: false },
            { tag: "letter between spaces", name: " a ", ok: true },
            { tag: "name", name: "Acceptance test", ok: true }
        ]
    }

    function test_checkForSave(data) {
        compare(FormularFunction.checkForSave(data.name), data.ok)
    }
}

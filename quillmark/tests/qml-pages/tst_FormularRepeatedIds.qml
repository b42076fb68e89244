import QtQuick 2.12
import QtQuick.Controls 2.12
import QtTest 1.2
import Norvane.Report.Formular.QMLEnums 1.0
import Norvane.Report.Decorator.QMLEnums 1.0
import Norvane.Report.Formular.Editor.Pages 1.0

// Stored forms whose two texts do not carry uuids of their own: ids that are
// no uuids, or one uuid twice. Selecting one text, the other and the first
// again in the designer must leave both texts in the written layout.
TestCase {
    id: testCase
    name: "FormularRepeatedIds"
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

    readonly property string sameUuid: "{5a1e0c11-0000-4000-8000-0000000000d1}"
    // Page band: 20 mm top margin and a 30 mm header above it, 20 mm left margin.
    readonly property real bandLeft: 20
    readonly property real bandTop: 50

    property var page: null
    property real dpm: 0
    property string fixtureText: ""
    // The body a selection unloads; null once it is deleted.
    property var unloadedBody: null

    function find(name, root) {
        var item = findChild(root === undefined ? page : root, name)
        verify(item !== null, name)
        return item
    }

    // The texts of a layout in document order: id and value.
    function textsOf(xml) {
        var result = []
        var re = /<text\s[^>]*?id="([^"]*)"[^>]*?(?:\/>|>([^<]*)<\/text>)/g
        var m
        while ((m = re.exec(xml)) !== null)
            result.push({ id: m[1], value: m[2] === undefined ? "" : m[2] })
        return result
    }

    function written() {
        FEManager.xml()
        return textsOf(testFiles.read("outputFile.xml"))
    }

    function values(texts) {
        return texts.map(function(text) { return text.value }).sort().join(" | ")
    }

    function ids(texts) {
        return texts.map(function(text) { return text.id }).sort().join(" | ")
    }

    // Clicks a text and waits, as between two clicks of a user, until the body
    // of the text selected before is gone.
    function selectText(yInBand, expected) {
        var bodyLoader = find("controlLoader", find("formularSelector"))
        unloadedBody = bodyLoader.item
        FEManager.mode = ModeState.SELECTOR
        mouseClick(find("formularHandler"), (bandLeft + 50) * dpm, (bandTop + yInBand) * dpm)
        tryCompare(SelectorManager, "visible", true)
        find("textArea", find("formularSelector"))
        tryCompare(SelectorManager, "value", expected)
        if (bodyLoader.item === unloadedBody)
            unloadedBody = null
        tryCompare(testCase, "unloadedBody", null, 2000, "the body of the text selected before is deleted")
    }

    function initTestCase() {
        tryVerify(function() { return FEManager.dotsPerMilimeter > 0 }, 5000)
        dpm = FEManager.dotsPerMilimeter
        fixtureText = testFiles.read(decodeURIComponent(String(Qt.resolvedUrl("data/two-texts.xml"))
                                                        .replace(/^file:\/\//, "")))
        verify(fixtureText.indexOf("<Quenlo") >= 0, "fixture read")
    }

    function cleanup() {
        SelectorManager.defaultReset()
        LineManager.defaultReset()
        FEManager.mode = ModeState.SELECTOR
        layoutStackView.pop(null, StackView.Immediate)
        tryCompare(testCase, "page", null)
    }

    function test_bothTextsStay_data() {
        return [
            { tag: "ids that are no uuids", formUuid: "5a1e0c11-0000-4000-8000-0000000000e1", first: "x", second: "y" },
            { tag: "one uuid twice", formUuid: "5a1e0c11-0000-4000-8000-0000000000e2", first: sameUuid,
              second: sameUuid },
            { tag: "own uuids", formUuid: "5a1e0c11-0000-4000-8000-0000000000e3", first: sameUuid,
              second: "{5a1e0c11-0000-4000-8000-0000000000d2}" }
        ]
    }

    function test_bothTextsStay(data) {
        var stored = fixtureText.replace("ID_FIRST", data.first).replace("ID_SECOND", data.second)
        verify(testFiles.write(LayoutSettingsModel.folder + "/" + data.formUuid + ".xml", stored))
        LayoutSettingsModel.refresh()
        FEManager.formularState = FormularState.DESIGN
        LayoutManager.area = AreaState.PAGE
        verify(LayoutSettingsModel.openLayout(data.formUuid), LayoutSettingsModel.message)
        page = layoutStackView.push(designComponent, {}, StackView.Immediate)
        waitForRendering(page)
        compare(values(written()), "First text | Second text", "opened")

        selectText(20, "First text")
        selectText(50, "Second text")
        selectText(20, "First text")

        var texts = written()
        compare(values(texts), "First text | Second text", "after selecting first, second, first")
        // Each text is written with an id of its own.
        verify(texts[0].id !== texts[1].id, "two ids: " + ids(texts))
    }
}

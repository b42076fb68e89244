import QtQuick 2.15
import QtTest 1.15
import Norvane.Components.Definitions 1.0

TestCase {
    id: testCase
    name: "Definitions"

    function cleanup() {
        testHost.removeTranslators()
        testHost.removeGlobalConfig("hoverEnabled")
    }

    function test_values_data() {
        return [
            { tag: "Size.ToolBar", value: Size.ToolBar, expected: 60 },
            { tag: "Size.CellWidth", value: Size.CellWidth, expected: 300 },
            { tag: "Size.stackViewDuration", value: Size.stackViewDuration, expected: 400 },
            { tag: "Size.feet is exact", value: Size.feet, expected: 3.2808399 },
            { tag: "Color.DarkGray is teal", value: Color.DarkGray, expected: "#1D5B65" },
            { tag: "Color.OverlayBackground", value: Color.OverlayBackground, expected: "#80000000" },
            { tag: "Color.Notifications[4]", value: Color.Notifications[4], expected: "#A60000" },
            { tag: "Color.Notifications[0]", value: Color.Notifications[0], expected: "#68A7B1" },
            { tag: "Color.IsolationColors XLPE", value: Color.IsolationColors["XLPE"], expected: "#814C83" },
            { tag: "Common.doubleClickTime", value: Common.doubleClickTime, expected: 300 },
            { tag: "Common.applicationName", value: Common.applicationName, expected: "QZ Paperline" },
            { tag: "Path.Align.bottomRight", value: Path.Align.bottomRight, expected: Qt.AlignBottom | Qt.AlignRight },
            { tag: "Path.Align.centerCenter", value: Path.Align.centerCenter, expected: Qt.AlignVCenter | Qt.AlignHCenter }
        ]
    }

    function test_values(data) {
        compare(data.value, data.expected)
    }

    // Each colour is its own variable: changing one leaves its twins alone.
    function test_coloursAreIndependent() {
        var before = Color.MenuBar
        Color.DarkGray = "#000000"
        compare(Color.MenuBar, before)
        Color.DarkGray = "#1D5B65"
    }

    function test_paths_data() {
        return [
            { tag: "icon", url: Path.icon("Folder"), expected: "qrc:///Icons/Folder.png" },
            { tag: "icon with blank", url: Path.icon("Expand Arrow"), expected: "qrc:///Icons/Expand Arrow.png" },
            { tag: "mode as text", url: Path.modeIcon("01"), expected: "qrc:///Icons/Modes/tdr_pulse.svg" },
            { tag: "mode as number", url: Path.modeIcon(1), expected: "qrc:///Icons/Modes/tdr_pulse.svg" },
            { tag: "unknown mode", url: Path.modeIcon("99"), expected: "qrc:///Icons/Modes/Dummy.svg" },
            { tag: "category TDR", url: Path.categoryIcon("TDR"), expected: "qrc:///Icons/Modes/tdr.svg" },
            { tag: "category Iso", url: Path.categoryIcon("Iso"), expected: "qrc:///Icons/Modes/insulationmeasure.svg" },
            { tag: "category Prelocation", url: Path.categoryIcon("Prelocation"), expected: "qrc:///Icons/Modes/prelocation.svg" },
            { tag: "category Test", url: Path.categoryIcon("Test"), expected: "qrc:///Icons/Modes/test.svg" },
            { tag: "category FaultDef", url: Path.categoryIcon("FaultDef"), expected: "qrc:///Icons/Modes/faultdeformation.svg" },
            { tag: "category Pinpointing", url: Path.categoryIcon("Pinpointing"), expected: "qrc:///Icons/Modes/pinpointing.svg" },
            { tag: "category Diagnosis", url: Path.categoryIcon("Diagnosis"), expected: "qrc:///Icons/Modes/diagram.svg" },
            { tag: "category Cable is a PNG", url: Path.categoryIcon("Cable"), expected: "qrc:///Icons/Cable.png" },
            { tag: "case-sensitive", url: Path.categoryIcon("tdr"), expected: "qrc:///Icons/Modes/list.svg" },
            { tag: "other category", url: Path.categoryIcon("Weather"), expected: "qrc:///Icons/Modes/list.svg" }
        ]
    }

    function test_paths(data) {
        compare(data.url, data.expected)
    }

    Component {
        id: imageComponent
        Image {}
    }

    // The URLs that the scripts give lead to pictures in the library.
    function test_imagesLoad_data() {
        return [
            { tag: "Folder", url: Path.icon("Folder") },
            { tag: "Up_Arrow literal", url: "qrc:/Icons/Up_Arrow.png" },
            { tag: "PDF 2", url: Path.icon("PDF 2") },
            { tag: "category Cable", url: Path.categoryIcon("Cable") },
            { tag: "mode icon", url: Path.modeIcon("14") },
            { tag: "fallback mode icon", url: Path.modeIcon("nothing") },
            { tag: "category list", url: Path.categoryIcon("x") }
        ]
    }

    function test_imagesLoad(data) {
        var image = createTemporaryObject(imageComponent, testCase, { source: data.url })
        tryCompare(image, "status", Image.Ready)
        verify(image.implicitWidth > 0)
    }

    function test_missingIconLoadsNothing() {
        ignoreWarning(/Cannot open: qrc:\/\/\/Icons\/NoSuchIcon.png/)
        var image = createTemporaryObject(imageComponent, testCase, { source: Path.icon("NoSuchIcon") })
        tryCompare(image, "status", Image.Error)
    }

    function test_translatedFormats_data() {
        return [
            { tag: "no translator", qm: "", format: "yyyy-MM-dd", short: "yyyy-M-d", locale: "en_GB", credit: "IconsFrom" },
            { tag: "English catalogue", qm: "qrc:/Language/English.qm", format: "yyyy-MM-dd", short: "yyyy-M-d", locale: "en_GB", credit: "Icons from <a href=" },
            { tag: "other catalogue", qm: "qrc:/testdata/DateFormatTest.qm", format: "dd.MM.yyyy", short: "d.M.yyyy", locale: "de_DE", credit: "Symbole von <a href=" }
        ]
    }

    // A file of its own evaluates Common anew (an inline component would share ours).
    function createCommonUser(properties) {
        var user = Qt.createQmlObject("import QtQml 2.15; import Norvane.Components.Definitions 1.0; QtObject { "
                                      + properties + " }", testCase, "CommonUser")
        verify(user !== null)
        return user
    }

    function test_translatedFormats(data) {
        if (data.qm !== "")
            verify(testHost.installTranslator(data.qm))
        compare(Common.getDateFormat(), data.format)
        compare(Common.getDateFormatShort(), data.short)
        compare(Common.getLocale().name, data.locale)
        // credits are made when an object evaluates the script
        var user = createCommonUser("readonly property var credits: Common.credits; "
                                    + "function format() { return Common.getDateFormat() }")
        compare(user.credits.length, 2)
        verify(user.credits[0].indexOf("<html>" + data.credit) === 0, user.credits[0])
        verify(user.credits[0].endsWith("</html>"))
        compare(user.credits[1], "Qt5 / The Qt Company")
        compare(user.format(), data.format)
        user.destroy()
    }

    // Common offers the members of its table and no more; the test-van flag
    // comes from a script of the Functions folder.
    function test_commonHoldsItsTable_data() {
        return [
            { tag: "isOrvex", member: "isOrvex", present: false },
            { tag: "iconVendor", member: "iconVendor", present: false },
            { tag: "credits", member: "credits", present: true },
            { tag: "getLocale", member: "getLocale", present: true }
        ]
    }

    function test_commonHoldsItsTable(data) {
        compare(Common[data.member] !== undefined, data.present)
    }

    function test_hostScriptReadsTestVanFlag_data() {
        return [
            { tag: "absent", set: false, value: undefined, expected: false },
            { tag: "true", set: true, value: true, expected: true },
            { tag: "not a bool", set: true, value: "true", expected: false }
        ]
    }

    function test_hostScriptReadsTestVanFlag(data) {
        if (data.set)
            testHost.setGlobalConfig("isOrvex", data.value)
        var user = Qt.createQmlObject("import QtQml 2.15; import \"qrc:/Modules/Norvane/Components/Functions/Host.js\" as Host; "
                                      + "QtObject { function orvex() { return Host.isOrvex() } }", testCase, "HostUser")
        compare(user.orvex(), data.expected)
        user.destroy()
        testHost.removeGlobalConfig("isOrvex")
    }

    // Common is read per object when it is created.
    function test_hoverFollowsGlobalConfigAtCreation() {
        var before = createCommonUser("readonly property var hover: Common.hoverEnabled")
        compare(before.hover, undefined)
        testHost.setGlobalConfig("hoverEnabled", true)
        var after = createCommonUser("readonly property var hover: Common.hoverEnabled")
        compare(after.hover, true)
        compare(before.hover, undefined)
        before.destroy()
        after.destroy()
    }
}

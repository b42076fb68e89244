import QtQuick 2.15
import QtTest 1.15

// Every type that a module publishes imports at each of its versions and at
// every later version of its module, resolves to the right file there, and is
// not offered below its first version.
TestCase {
    id: testCase
    name: "ModuleVersions"

    readonly property string base: "qrc:/Modules/Norvane/Components/"

    // The published types: module, type, versions, file per version.
    // Extend here when a module publishes something new.
    readonly property var published: [
        { module: "Definitions", type: "TavoraSettings", files: { "1.0": "TavoraSettings.qml" } },
        { module: "Controls", type: "DateFilterDialog", files: { "1.0": "DateFilterDialog_10.qml" } },
        { module: "Controls", type: "IconButton", files: { "1.0": "IconButton_10.qml", "1.1": "IconButton_11.qml", "1.2": "IconButton_12.qml", "1.3": "IconButton_13.qml" } },
        { module: "Controls", type: "TabBar", files: { "1.0": "TabBar_10.qml" } },
        { module: "Controls", type: "TextButton", files: { "1.0": "TextButton_10.qml", "1.1": "TextButton_11.qml" } },
        { module: "Controls", type: "TextFilterDialog", files: { "1.0": "TextFilterDialog_10.qml" } },
        { module: "Controls", type: "ToolBarSearch", files: { "1.0": "ToolBarSearch_10.qml" } },
        { module: "Controls", type: "LineInput", files: { "1.0": "LineInput_10.qml", "1.1": "LineInput_11.qml", "1.2": "LineInput_12.qml" } },
        { module: "Controls", type: "MarqueeText", files: { "1.0": "MarqueeText_10.qml" } },
        { module: "Controls", type: "TouchFileDialog", files: { "1.1": "TouchFileDialog_11.qml" } },
        { module: "Controls", type: "DateTumbler", files: { "1.0": "DateTumbler.qml" } },
        { module: "Controls", type: "UpDownInput", files: { "1.2": "UpDownInput_12.qml" } },
        { module: "Controls", type: "DateSelect", files: { "1.0": "DateSelect.qml" } },
        { module: "Controls", type: "DatePicker", files: { "1.0": "DatePicker_10.qml" } },
        { module: "Controls", type: "SpinBox", files: { "1.0": "CustomSpinBox_10.qml" } },
        { module: "Controls", type: "ComboBox", files: { "1.0": "CustomComboBox_10.qml" } },
        { module: "Controls", type: "NavigationBar", files: { "1.0": "NavigationBar_10.qml", "1.1": "NavigationBar_11.qml" } },
        { module: "Controls", type: "StackView", files: { "1.0": "StackView_10.qml" } },
        { module: "Controls", type: "Page", files: { "1.0": "Page_10.qml" } },
        { module: "Controls", type: "LayoutPage", files: { "1.0": "LayoutPage_10.qml" } },
        { module: "Controls", type: "ItemHighlight", files: { "1.0": "ItemHighlight_10.qml" } },
        { module: "Controls", type: "TextArea", files: { "1.0": "TextArea_10.qml" } },
        { module: "Controls", type: "ConfirmPopup", files: { "1.0": "ConfirmPopup_10.qml" } },
        { module: "Controls", type: "IconLabel", files: { "1.0": "IconLabel_10.qml" } },
        { module: "Controls", type: "Button", files: { "1.0": "Button_10.qml" } },
        { module: "Controls", type: "AnimatedIconButton", files: { "1.0": "AnimatedIconButton_10.qml" } },
        { module: "Controls", type: "MenuItem", files: { "1.0": "MenuItem_10.qml" } },
        { module: "Delegates", type: "Tile", files: { "1.0": "Tile_10.qml" } },
        { module: "Display", type: "DialogOverlay", files: { "1.0": "DialogOverlay.qml" } },
        { module: "Display", type: "ExportDialog", files: { "1.1": "ExportDialog_11.qml", "1.2": "ExportDialog_12.qml" } },
        { module: "Display", type: "EssentialsSettingsView", files: { "1.0": "EssentialsSettingsView.qml" } },
        { module: "Display", type: "DeleteConfirmation", files: { "1.0": "DeleteConfirmation.qml" } },
        { module: "Display", type: "ExportWizard", files: { "1.0": "ExportWizard_10.qml" } },
        { module: "Display", type: "ExportWizardInitPage", files: { "1.0": "ExportWizardInitPage_10.qml" } },
        { module: "Display", type: "ExportWizardNewPage", files: { "1.0": "ExportWizardNewPage_10.qml" } },
        { module: "Display", type: "ExportWizardExistingFolderPage", files: { "1.0": "ExportWizardExistingFolderPage_10.qml" } },
        { module: "Display", type: "ExportWizardExistingSourcePage", files: { "1.0": "ExportWizardExistingSourcePage_10.qml" } },
        { module: "Display", type: "ExportWizardWaitPage", files: { "1.0": "ExportWizardWaitPage_10.qml" } },
        { module: "Styles", type: "FilterButton", files: { "1.0": "FilterButtonStyle_10.qml" } },
        { module: "Styles", type: "PageTab", files: { "1.0": "PageTabStyle_10.qml" } },
        { module: "Styles", type: "Switch", files: { "1.0": "SwitchStyle_10.qml" } },
        { module: "Styles", type: "IconButton", files: { "1.0": "IconButtonStyle_10.qml" } },
        { module: "Styles", type: "ScrollViewStyle", files: { "1.0": "ScrollViewStyle_10.qml" } }
    ]

    // Scripts of the Definitions module (no component to create).
    readonly property var scripts: ["Path", "Color", "Common", "Size"]

    function readQmldir(module) {
        return testHost.readText(base + module + "/qmldir")
    }

    // The uncommented "<Type> <version> <file>" lines of a module's qmldir.
    function publishedLines(module) {
        var lines = readQmldir(module).split("\n")
        var result = []
        for (var i = 0; i < lines.length; ++i) {
            var fields = lines[i].trim().split(/\s+/)
            if (fields.length === 3 && fields[0] !== "module" && fields[0].charAt(0) !== "#")
                result.push({ type: fields[0], version: fields[1], file: fields[2] })
        }
        return result
    }

    function moduleVersions(module) {
        var versions = {}
        published.forEach(function (entry) {
            if (entry.module === module)
                Object.keys(entry.files).forEach(function (v) { versions[v] = true })
        })
        return Object.keys(versions).sort()
    }

    // Compiles a document that names the type at an import version; the
    // Component wrapper resolves the type without creating it.
    function resolves(module, version, type) {
        try {
            var holder = Qt.createQmlObject("import QtQml 2.15\nimport Norvane.Components." + module + " " + version
                                            + "\nQtObject { property Component probe: Component { " + type + " {} } }",
                                            testCase, "probe_" + module + "_" + type)
            holder.destroy()
            return true
        } catch (error) {
            return false
        }
    }

    function isPublishedLine(lines, type, version, file) {
        for (var i = 0; i < lines.length; ++i) {
            if (lines[i].type === type && lines[i].version === version && lines[i].file === file)
                return true
        }
        return false
    }

    function test_qmldirPublishesOnlyTheTable_data() {
        return ["Definitions", "Controls", "Delegates", "Display", "Styles"].map(function (m) { return { tag: m, module: m } })
    }

    function test_qmldirPublishesOnlyTheTable(data) {
        var text = readQmldir(data.module)
        compare(text.split("\n")[0], "module Norvane.Components." + data.module)
        publishedLines(data.module).forEach(function (line) {
            var known = published.some(function (entry) {
                return entry.module === data.module && entry.type === line.type && entry.files[line.version] === line.file
            }) || (data.module === "Definitions" && scripts.indexOf(line.type) >= 0 && line.version === "1.0")
            verify(known, "not in the published table: " + line.type + " " + line.version + " " + line.file)
        })
    }

    function test_versions_data() {
        return published.map(function (entry) { return { tag: entry.module + "." + entry.type, entry: entry } })
    }

    function test_versions(data) {
        var entry = data.entry
        var lines = publishedLines(entry.module)
        var own = Object.keys(entry.files).sort()
        var missing = own.filter(function (v) { return !isPublishedLine(lines, entry.type, v, entry.files[v]) })
        compare(missing, [], "versions without their qmldir line")

        var all = moduleVersions(entry.module)
        all.forEach(function (version) {
            var expected = own.some(function (v) { return v <= version })
            compare(resolves(entry.module, version, entry.type), expected,
                    entry.type + " at import version " + version)
        })
        // No module publishes a version 2.
        verify(!resolves(entry.module, "2.0", entry.type))
    }

    function test_unpublishedVersionsFail_data() {
        return [
            { tag: "TouchFileDialog 1.0", module: "Controls", version: "1.0", type: "TouchFileDialog" },
            { tag: "UpDownInput 1.0", module: "Controls", version: "1.0", type: "UpDownInput" },
            { tag: "UpDownInput 1.1", module: "Controls", version: "1.1", type: "UpDownInput" },
            { tag: "Controls 1.4", module: "Controls", version: "1.4", type: "IconButton" },
            { tag: "Definitions 1.1", module: "Definitions", version: "1.1", type: "TavoraSettings" },
            { tag: "ExportDialog 1.0", module: "Display", version: "1.0", type: "ExportDialog" }
        ]
    }

    function test_unpublishedVersionsFail(data) {
        verify(!resolves(data.module, data.version, data.type))
    }

    // The highest version not above the import's is the one created: the
    // object's type name carries its file's name.
    function test_resolvedFile_data() {
        return [
            { tag: "IconButton at 1.0", version: "1.0", type: "IconButton", file: "IconButton_10" },
            { tag: "IconButton at 1.2", version: "1.2", type: "IconButton", file: "IconButton_12" },
            { tag: "IconButton at 1.3", version: "1.3", type: "IconButton", file: "IconButton_13" },
            { tag: "TextButton at 1.3", version: "1.3", type: "TextButton", file: "TextButton_11" },
            { tag: "LineInput at 1.1", version: "1.1", type: "LineInput", file: "LineInput_11" },
            { tag: "LineInput at 1.3", version: "1.3", type: "LineInput", file: "LineInput_12" },
            { tag: "NavigationBar at 1.2", version: "1.2", type: "NavigationBar", file: "NavigationBar_11" },
            { tag: "MarqueeText at 1.3", version: "1.3", type: "MarqueeText", file: "MarqueeText_10" }
        ]
    }

    function test_resolvedFile(data) {
        var lines = publishedLines("Controls")
        verify(lines.some(function (l) { return l.file === data.file + ".qml" }), data.file + " has no qmldir line")
        var item = Qt.createQmlObject("import QtQuick 2.15\nimport Norvane.Components.Controls " + data.version
                                      + "\n" + data.type + " {}", testCase, "resolve_" + data.file)
        verify(String(item).indexOf(data.file + "_QMLTYPE") === 0, String(item))
        item.destroy()
    }

    // Folders that are no module: their users import them by path.
    function test_folderImports_data() {
        return [
            { tag: "DialogBar", folder: "DialogBar", type: "DialogBar" },
            { tag: "DialogBarButton", folder: "DialogBar", type: "DialogBarButton" }
        ]
    }

    function test_folderImports(data) {
        verify(!testHost.readText(base + data.folder + "/qmldir"), data.folder + " has a qmldir")
        var holder = Qt.createQmlObject("import QtQml 2.15\nimport \"" + base + data.folder + "\" as Folder"
                                        + "\nQtObject { property Component probe: Component { Folder." + data.type + " {} } }",
                                        testCase, "folder_" + data.type)
        holder.destroy()
        verify(!resolves("Display", "1.0", data.type), data.type + " published by the Display module")
    }
}

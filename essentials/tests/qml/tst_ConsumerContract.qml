import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import Norvane.Components.Definitions 1.0

// What the screens of the other libraries read, set and handle of the shared
// components, at the module version each of them imports: a renamed property,
// a lost default or a signal that moved breaks a screen silently at run time,
// so every member they name is listed here with its default where they rely on it.
Item {
    id: root
    width: 800
    height: 600

    TestCase {
        id: testCase
        name: "ConsumerContract"
        when: windowShown

        // Marks a member whose existence matters but whose value is the caller's.
        readonly property string anyValue: "<any>"
        // The accent colour of the style configuration (the program's and the runner's).
        readonly property string accent: "#98301C"

        // Builds the type inside a host item, so that popups and anchored items
        // get a visual parent of a known size.
        function create(module, version, type, properties) {
            var assignments = ""
            Object.keys(properties || {}).forEach(function (name) {
                assignments += name + ": " + JSON.stringify(properties[name]) + "; "
            })
            var host = Qt.createQmlObject("import QtQuick 2.15\nimport Norvane.Components." + module + " " + version
                                          + "\nItem { width: 800; height: 600; property alias probe: probe; "
                                          + type + " { id: probe; " + assignments + "} }",
                                          root, "contract_" + type + "_" + version)
            verify(host, type + " " + version)
            return host
        }

        // "a.b" reads nested members; "#name" finds the child with that objectName.
        function valueAt(object, path) {
            var value = object
            path.split(".").forEach(function (segment) {
                value = segment.charAt(0) === "#" ? findChild(value, segment.substring(1)) : value[segment]
            })
            return value
        }

        function same(actual, expected) {
            if (typeof expected === "string" && expected.charAt(0) === "#" && actual !== null && actual !== undefined)
                return Qt.colorEqual(actual, expected)
            if (typeof expected === "string" && typeof actual === "object" && actual !== null)
                return Qt.colorEqual(actual, expected)
            if (typeof expected === "string" && typeof actual !== "string" && actual !== undefined && actual !== null)
                return String(actual) === expected
            return actual === expected
        }

        // Members per type and import version. props: name -> default (anyValue:
        // only present; a member of the root type the screens rely on, such as a
        // popup's `opened` or a rectangle's `border`, marks that root type);
        // absent: members that version must not have.
        function test_members_data() {
            var iconButton12 = {
                text: "", iconSource: undefined, scale: 1, iconRotation: 0, applyOverlay: false,
                overlayColor: accent, highlight: false, showText: true, labelHeight: 15,
                visible: true, width: anyValue, height: anyValue
            }
            var iconButton13 = JSON.parse(JSON.stringify(iconButton12))
            iconButton13.iconSource = undefined
            iconButton13.highlightColor = "black"
            iconButton13.checkedColor = Color.IconLight
            iconButton13.checkable = false
            iconButton13.checked = false
            return [
                { tag: "IconButton 1.3", module: "Controls", version: "1.3", type: "IconButton",
                  props: iconButton13, signals: ["clicked"] },
                { tag: "IconButton 1.2", module: "Controls", version: "1.2", type: "IconButton",
                  props: iconButton12, signals: ["clicked"], absent: ["highlightColor", "checkedColor"] },
                { tag: "LineInput 1.2", module: "Controls", version: "1.2", type: "LineInput",
                  props: { text: "", placeholderText: "", validator: anyValue, inputMethodHints: anyValue,
                           readOnly: false, enabled: true, implicitWidth: anyValue, height: 35, maximumLength: 1024,
                           "font.pixelSize": Size.ItemContentSize, selectByMouse: true, clearButtonVisible: true,
                           bindingModel: undefined, bindingProperty: "", delayMS: 0, delayedText: "", isNumber: false,
                           acceptableInput: anyValue, inputMask: anyValue },
                  signals: ["reset", "editingFinished", "textChanged"] },
                { tag: "TextArea 1.0", module: "Controls", version: "1.2", type: "TextArea",
                  props: { text: "", rightPadding: 35, wrapMode: TextEdit.Wrap, clearButtonVisible: true,
                           bindingModel: undefined, bindingProperty: "", delayMS: 0, placeholderText: anyValue,
                           lineCount: anyValue },
                  signals: ["reset"] },
                { tag: "TouchFileDialog 1.1", module: "Controls", version: "1.2", type: "TouchFileDialog",
                  props: { width: 550, height: 600, y: 100, x: (800 - 550) / 2, closePolicy: Popup.CloseOnPressOutside,
                           nameFilters: anyValue, showFiles: true, requireFileName: true, fileUrl: anyValue,
                           targetUsb: "", opened: true, modal: false }, open: true,
                  signals: ["accepted", "canceled"], functions: ["open", "close"] },
                { tag: "ConfirmPopup 1.0", module: "Controls", version: "1.2", type: "ConfirmPopup",
                  props: { width: 400, height: 400, y: 100, headerText: "", centerText: "", isImportant: false,
                           saveVisible: false, acceptVisible: true, cancelVisible: true, overlayColor: accent,
                           applyOverlay: false, highlight: false, opened: true, modal: false, closePolicy: anyValue }, open: true,
                  signals: ["accepted", "cancel", "save"], functions: ["open", "close"] },
                { tag: "NavigationBar 1.1", module: "Controls", version: "1.2", type: "NavigationBar",
                  props: { width: 800, height: 60, color: Color.Background, text: "", overlayColor: accent,
                           applyOverlay: false, pixelSize: Size.ItemHeaderSize, buttonScale: 0.75,
                           "#backButton.iconRotation": -90, "#backButton.scale": 0.75, "#backButton.x": 20,
                           "#backButton.iconSource": Path.icon("Collapse_Arrow"), "#backButton.text": "Back",
                           border: anyValue },
                  signals: ["back"] },
                { tag: "MarqueeText 1.0", module: "Controls", version: "1.2", type: "MarqueeText",
                  props: { text: "", textColor: anyValue, font: anyValue, animateRepeat: true,
                           animateInterval: 50, animate: false } },
                { tag: "DatePicker 1.0", module: "Controls", version: "1.2", type: "DatePicker",
                  props: { selectedDate: anyValue, locale: anyValue, header: anyValue, background: anyValue },
                  signals: ["dateSelected"] },
                { tag: "MenuItem 1.0", module: "Controls", version: "1.2", type: "MenuItem",
                  props: { text: "", iconSource: undefined, scale: 1, iconRotation: 0, overlayColor: accent,
                           applyOverlay: false, highlight: false, hoverEnabled: true, width: 800, enabled: true,
                           menu: null },
                  signals: ["triggered"] },
                { tag: "Page 1.0", module: "Controls", version: "1.2", type: "Page",
                  props: { header: null, footer: null, "background.color": Color.Background } },
                { tag: "Button 1.0", module: "Controls", version: "1.2", type: "Button",
                  props: { text: "", scale: 1, iconRotation: 0, iconSource: undefined, overlayColor: accent,
                           applyOverlay: false, highlight: false, animateText: false, animateLength: anyValue,
                           animatePaintWidth: anyValue, iconVisible: true, animateRepeat: true, animateInterval: 50,
                           horizontalAlignment: Qt.AlignLeft, enabled: true, background: anyValue, down: false },
                  signals: ["clicked", "doubleClicked"] },
                { tag: "IconLabel 1.0", module: "Controls", version: "1.2", type: "IconLabel",
                  props: { color: "transparent", clip: true, iconSource: "", text: "", textSize: anyValue,
                           iconVisible: true, hideIfEmpty: false, animate: false, animateLength: anyValue,
                           animatePaintWidth: anyValue, border: anyValue } },
                { tag: "TavoraSettings 1.0", module: "Definitions", version: "1.0", type: "TavoraSettings",
                  props: { showButtonText: true, fahrenheit: false, feet: false, childrenRect: anyValue } }
            ]
        }

        function test_members(data) {
            var host = create(data.module, data.version, data.type)
            var probe = host.probe
            try {
                // A popup places itself only while open.
                if (data.open) {
                    probe.open()
                    tryCompare(probe, "opened", true)
                }
                Object.keys(data.props).forEach(function (name) {
                    if (name.indexOf(".") < 0)
                        verify(name in probe, data.tag + " lacks the property " + name)
                    var expected = data.props[name]
                    if (expected === anyValue)
                        return
                    var actual = valueAt(probe, name)
                    verify(same(actual, expected), data.tag + "." + name + ": " + actual + " instead of " + expected)
                })
                var callables = (data.signals || []).concat(data.functions || [])
                callables.forEach(function (name) {
                    compare(typeof probe[name], "function", data.tag + "." + name)
                })
                var absent = data.absent || []
                absent.forEach(function (name) {
                    verify(!(name in probe), data.tag + " has " + name + " of a later version")
                })
            } finally {
                host.destroy()
            }
        }

        // Numbers and rules the screens rely on once they set something (the
        // square icon buttons and their opacity are in the buttons' own tests).
        function test_settings_data() {
            return [
                { tag: "IconButton width may be set", version: "1.2", type: "IconButton", set: { height: 40, width: 90 }, expect: { width: 90 } },
                { tag: "NavigationBar height may be set", version: "1.2", type: "NavigationBar", set: { height: 50 }, expect: { height: 50, width: 800 } },
                { tag: "LineInput takes at most 1024 characters", version: "1.2", type: "LineInput",
                  set: { text: new Array(1100).join("x") }, expect: { "text.length": 1024 } },
                { tag: "IconLabel textSize sets the text size", version: "1.2", type: "IconLabel", set: { textSize: 40 }, expect: { height: 40 } }
            ]
        }

        function test_settings(data) {
            var host = create("Controls", data.version, data.type, data.set)
            try {
                Object.keys(data.expect).forEach(function (name) {
                    var actual = valueAt(host.probe, name)
                    verify(same(actual, data.expect[name]), data.tag + " " + name + ": " + actual)
                })
            } finally {
                host.destroy()
            }
        }

        // The script members the other libraries read, with the values they rely on.
        function test_definitions_data() {
            return [
                { tag: "Color.Background", value: Color.Background, expected: "#F3F3F0" },
                { tag: "Color.Border", value: Color.Border, expected: "#bdbebf" },
                { tag: "Color.MenuBar", value: Color.MenuBar, expected: "#1D5B65" },
                { tag: "Color.DarkGray", value: Color.DarkGray, expected: "#1D5B65" },
                { tag: "Color.MainMenuButton", value: Color.MainMenuButton, expected: "#68A7B1" },
                { tag: "Color.MenuSeparator", value: Color.MenuSeparator, expected: "#216672" },
                { tag: "Color.IconDark", value: Color.IconDark, expected: "#333333" },
                { tag: "Color.IconLight", value: Color.IconLight, expected: "#e9eae1" },
                { tag: "Color.AlternateMenuBar", value: Color.AlternateMenuBar, expected: "#68A7B1" },
                { tag: "Color.SideBarBackground", value: Color.SideBarBackground, expected: "#DBD7DB" },
                { tag: "Color.Button", value: Color.Button, expected: "#DBD7DB" },
                { tag: "Color.TrafficRed", value: Color.TrafficRed, expected: "#A60000" },
                { tag: "Size.ToolBar", value: Size.ToolBar, expected: 60 },
                { tag: "Size.ItemHeaderSize", value: Size.ItemHeaderSize, expected: 18 },
                { tag: "Size.ItemContentSize", value: Size.ItemContentSize, expected: 16 },
                { tag: "Size.ItemContentSmall", value: Size.ItemContentSmall, expected: 14 },
                { tag: "Size.Spacing", value: Size.Spacing, expected: 10 },
                { tag: "Common.doubleClickTime", value: Common.doubleClickTime, expected: 300 },
                { tag: "Common.getLocale untranslated", value: Common.getLocale().name, expected: "en_GB" },
                { tag: "Path.icon", value: Path.icon("Collapse_Arrow"), expected: "qrc:///Icons/Collapse_Arrow.png" },
                { tag: "Path.icon with a blank", value: Path.icon("PDF 2"), expected: "qrc:///Icons/PDF 2.png" }
            ]
        }

        function test_definitions(data) {
            compare(data.value, data.expected)
        }

        SignalSpy {
            id: forceMountSpy
            signalName: "orvexForceMountChanged"
        }

        // fileHelper as the export dialog reads and writes it: a write that
        // changes nothing stays silent.
        function test_fileHelper() {
            verify(typeof fileHelper.drivesList.length === "number")
            compare(typeof fileHelper.drivesListChanged, "function")
            compare(fileHelper.orvexForceMount, false)
            forceMountSpy.target = fileHelper
            try {
                fileHelper.orvexForceMount = false
                compare(forceMountSpy.count, 0)
                fileHelper.orvexForceMount = true
                fileHelper.orvexForceMount = true
                compare(forceMountSpy.count, 1)
                compare(forceMountSpy.signalArguments[0][0], true)
            } finally {
                fileHelper.orvexForceMount = false
                forceMountSpy.target = null
            }
        }

        Component {
            id: imageComponent
            Image {}
        }

        // Every icon that another library names, by literal URL or through Path.icon.
        function test_namedIconsLoad_data() {
            var names = ["Add_File", "Bold", "Cable", "Cancel", "Collapse_Arrow", "Delete", "DeleteFile", "Design",
                         "Eraser", "FooterArea", "Formular", "FullImage", "HeaderArea", "Left_Arrow", "Move", "Ok",
                         "Orvex", "PDF", "PDF 2", "PageArea", "Pencil", "Placeholder", "Print", "Right_Arrow", "Save",
                         "Sparkel", "Synchronize", "System", "Target", "TextArea", "TextField", "Plus", "Minus", "Error",
                         "AlignCenter", "Cancel_Cross", "City", "Comments", "Construction", "Contacts", "CSV", "Document",
                         "Folder", "Home", "Open_Folder", "Planner", "QRCode", "Switch", "Termination", "Type", "Uo",
                         "Area_Chart", "WorldMap", "Settings", "File", "Info", "Down_Arrow", "Zoom_In", "Whole_Hand",
                         "Expand", "Show", "Globe", "Fit", "Galery"]
            return names.map(function (name) { return { tag: name, url: "qrc:/Icons/" + name + ".png" } })
        }

        function test_namedIconsLoad(data) {
            var image = createTemporaryObject(imageComponent, testCase, { source: data.url })
            compare(image.status, Image.Ready)
            compare(image.sourceSize.width, 64)
        }
    }
}

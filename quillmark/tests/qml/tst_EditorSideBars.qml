import QtQuick 2.12
import QtQuick.Controls 2.12
import QtTest 1.2
import Norvane.Report.Formular.QMLEnums 1.0
import Norvane.Report.Formular.Editor.Controls 1.0

// The control property side bar with the engine's real units, and the options
// panel in its side bar on the engine's real options object.
TestCase {
    id: testCase
    name: "EditorSideBars"
    width: 900
    height: 900
    visible: true
    when: windowShown

    FormularControlPropertySideBar {
        id: propertyBar
        width: 400
        height: 900
    }

    FormularOptionControlSideBar {
        id: optionBar
        x: 420
        width: 400
        height: 900
    }

    // An inspected canvas item with everything the side bar reads.
    Item {
        id: holder
        objectName: "holder"
        Rectangle {
            id: inspected
            property color foreColor: "black"
            x: 50
            y: 20
            width: 100
            height: 40
            color: "white"
            border.color: "blue"
            border.width: 2
        }
    }
    // An object without most of those members.
    Item { id: bare; x: 8 }

    property real dpm: 0
    readonly property var inputs: ["uuidInput", "xInput", "yInput", "widthInput", "heightInput", "borderColorInput",
                                   "backgroundColorInput", "borderWidthInput", "parentNameInput", "textAttributeInput"]

    function input(name) {
        var item = findChild(propertyBar, name)
        verify(item !== null, name)
        return item
    }

    // Types a text into a field and finishes the edit with Return.
    function enter(name, text) {
        var field = input(name)
        field.forceActiveFocus()
        field.text = text
        keyClick(Qt.Key_Return)
    }

    function initTestCase() {
        tryVerify(function() { return FEManager.dotsPerMilimeter > 0 }, 5000, "a focused screen gives the units")
        dpm = FEManager.dotsPerMilimeter
    }

    function init() {
        FEManager.formularState = FormularState.DESIGN
        inspected.x = 50
        inspected.y = 20
        inspected.width = 100
        inspected.height = 40
        inspected.color = "white"
        inspected.border.color = "blue"
        inspected.border.width = 2
        inspected.foreColor = "black"
        propertyBar.control = { Id: "{0b4c2f1e-1111-4222-8333-944455556666}", item: inspected }
    }

    function test_noControl_data() {
        return [
            { tag: "undefined", control: undefined },
            { tag: "null", control: null }
        ]
    }

    function test_noControl(data) {
        propertyBar.control = data.control
        var keys = ["ControlUuid", "ControlX", "ControlY", "ControlWidth", "ControlHeight", "ControlBorderColor",
                    "ControlBackgroundColor", "ControlBorderWidthColor", "ControlParentName", "TextAttribute"]
        for (var i = 0; i < inputs.length; ++i) {
            compare(input(inputs[i]).text, "", inputs[i])
            compare(input(inputs[i]).placeholderText, keys[i])
        }
        enter("widthInput", "30")
        compare(inspected.width, 100, "nothing written")
    }

    function test_shows_data() {
        return [
            { tag: "id", input: "uuidInput", text: function() { return "{0b4c2f1e-1111-4222-8333-944455556666}" } },
            { tag: "x", input: "xInput", text: function() { return String(50 / dpm) } },
            { tag: "y", input: "yInput", text: function() { return String(20 / dpm) } },
            { tag: "width", input: "widthInput", text: function() { return String(100 / dpm) } },
            { tag: "height", input: "heightInput", text: function() { return String(40 / dpm) } },
            { tag: "border colour", input: "borderColorInput", text: function() { return "#0000ff" } },
            { tag: "background", input: "backgroundColorInput", text: function() { return "#ffffff" } },
            { tag: "border width", input: "borderWidthInput", text: function() { return "2" } },
            { tag: "parent name", input: "parentNameInput", text: function() { return "holder" } },
            { tag: "fore colour", input: "textAttributeInput", text: function() { return "#000000" } }
        ]
    }

    function test_shows(data) {
        compare(input(data.input).text, data.text())
    }

    function test_writes_data() {
        return [
            { tag: "x in millimetres", input: "xInput", text: "30", member: "x", value: function() { return 30 * dpm } },
            { tag: "y with blanks", input: "yInput", text: " 12.5 ", member: "y", value: function() { return 12.5 * dpm } },
            { tag: "width", input: "widthInput", text: "30", member: "width", value: function() { return 30 * dpm } },
            { tag: "height, empty reads 0", input: "heightInput", text: "", member: "height", value: function() { return 0 } },
            { tag: "border width", input: "borderWidthInput", text: "4", member: "border.width", value: function() { return 4 } },
            { tag: "parent name", input: "parentNameInput", text: "band", member: "parent.objectName", value: function() { return "band" } }
        ]
    }

    function member(path) {
        var value = inspected
        var names = path.split(".")
        for (var i = 0; i < names.length; ++i)
            value = value[names[i]]
        return value
    }

    function test_writes(data) {
        FEManager.zoomFactor = 2.0
        enter(data.input, data.text)
        if (typeof data.value() === "number")
            fuzzyCompare(member(data.member), data.value(), 1e-6)
        else
            compare(member(data.member), data.value())
        FEManager.zoomFactor = 1.0
        holder.objectName = "holder"
    }

    function test_colourWrites() {
        enter("backgroundColorInput", "#ff8800")
        compare(String(inspected.color), "#ff8800")
        compare(String(inspected.border.color), "#0000ff", "the border colour is unaffected")
        enter("borderColorInput", "red")
        compare(String(inspected.border.color), "#ff0000")
        enter("textAttributeInput", "#123456")
        compare(String(inspected.foreColor), "#123456")
    }

    function test_unreadableTextIsIgnored_data() {
        return [
            { tag: "x", input: "xInput", text: "abc", member: "x" },
            { tag: "width", input: "widthInput", text: "12mm", member: "width" },
            { tag: "border width", input: "borderWidthInput", text: "thick", member: "border.width" },
            { tag: "background", input: "backgroundColorInput", text: "no colour", member: "color" },
            { tag: "border colour", input: "borderColorInput", text: "#12", member: "border.color" }
        ]
    }

    function test_unreadableTextIsIgnored(data) {
        var before = String(member(data.member))
        var shown = input(data.input).text
        enter(data.input, data.text)
        compare(String(member(data.member)), before, "the item keeps its value")
        compare(input(data.input).text, shown, "the field shows the item's value again")
    }

    function test_afterAWriteTheFieldFollowsTheItem() {
        enter("widthInput", "30")
        compare(input("widthInput").text, String(inspected.width / dpm))
        inspected.width = 2 * dpm
        compare(input("widthInput").text, "2")
    }

    function test_noUnitsWithoutAFocusedScreen() {
        // Outside the screen states the engine has no pixel density.
        FEManager.formularState = FormularState.UNKOWN
        if (FEManager.dotsPerMilimeter !== 0)
            skip("the engine keeps its units in this state")
        // The engine does not signal this change: a new control shows it.
        propertyBar.control = { Id: "again", item: inspected }
        compare(input("xInput").text, "")
        compare(input("widthInput").text, "")
        enter("widthInput", "30")
        compare(inspected.width, 100, "nothing written")
        compare(input("borderWidthInput").text, "2", "plain values still show")
        FEManager.formularState = FormularState.DESIGN
        propertyBar.control = { Id: "again", item: inspected }
        compare(input("widthInput").text, String(100 / dpm))
    }

    function test_objectWithoutMembers() {
        propertyBar.control = { Id: "bare", item: bare }
        compare(input("uuidInput").text, "bare")
        compare(input("xInput").text, String(8 / dpm))
        compare(input("borderColorInput").text, "")
        compare(input("borderWidthInput").text, "")
        compare(input("textAttributeInput").text, "")
        enter("borderWidthInput", "3")
        enter("textAttributeInput", "red")
        verify(!("foreColor" in bare))
        propertyBar.control = { Id: "no item" }
        compare(input("xInput").text, "")
        enter("xInput", "4")
    }

    function test_idFieldIsReadOnly() {
        verify(input("uuidInput").readOnly)
        verify(!input("uuidInput").clearButtonVisible)
    }

    function test_labelsStopScrollingWhenMinimized() {
        var label = findChild(propertyBar, "widthLine")
        compare(label.text, "control.width")
        verify(label.animate)
        propertyBar.minimized = true
        verify(!label.animate)
        propertyBar.minimized = false
    }

    // Options panel

    function optionModel() {
        var model = findChild(optionBar, "optionenModel")
        verify(model !== null)
        return model
    }

    function test_optionRows() {
        var model = optionModel()
        compare(model.count, 6)
        var titles = ["PageWidth", "PageHeight", "TopMargin", "BottomMargin", "LeftMargin", "RightMargin"]
        var values = [210, 297, 20, 20, 20, 20]
        for (var i = 0; i < 6; ++i) {
            compare(model.get(i).title, titles[i])
            fuzzyCompare(model.get(i).value, values[i], 1e-4)
        }
        compare(findChild(optionBar, "pageSize").text, "PageSize")
        compare(findChild(optionBar, "collapseOptionen").text, "Optionen")
        compare(findChild(optionBar, "collapseControls").text, "Controls")
    }

    SignalSpy { id: rowChanges; signalName: "dataChanged" }

    function test_optionRowRefresh_data() {
        return [
            { tag: "page width", property: "pageWidth", row: 0 },
            { tag: "page height", property: "pageHeight", row: 1 },
            { tag: "top margin", property: "topMargin", row: 2 },
            { tag: "bottom margin", property: "bottomMargin", row: 3 },
            { tag: "left margin", property: "leftMargin", row: 4 },
            { tag: "right margin", property: "rightMargin", row: 5 }
        ]
    }

    function test_optionRowRefresh(data) {
        var model = optionModel()
        var before = OptionenHandler[data.property]
        rowChanges.target = model
        rowChanges.clear()
        OptionenHandler[data.property] = before + 5
        verify(rowChanges.count > 0)
        for (var i = 0; i < rowChanges.count; ++i) {
            compare(rowChanges.signalArguments[i][0].row, data.row, "only its own row")
            compare(rowChanges.signalArguments[i][1].row, data.row)
        }
        fuzzyCompare(model.get(data.row).value, before + 5, 1e-4)
        OptionenHandler[data.property] = before
        fuzzyCompare(model.get(data.row).value, before, 1e-4)
    }

    function test_typedOptionIsNotStored() {
        var list = findChild(optionBar, "optionenListView")
        var field = null
        tryVerify(function() { var row = list.itemAtIndex(2); field = row ? findChild(row, "valueInput") : null; return field !== null })
        field.forceActiveFocus()
        field.selectAll()
        keyClick(Qt.Key_3)
        keyClick(Qt.Key_5)
        compare(field.text, "35")
        fuzzyCompare(OptionenHandler.topMargin, 20, 1e-4)
        OptionenHandler.topMargin = 21
        compare(field.text, "21", "the stored value shows again at its next change")
        OptionenHandler.topMargin = 20
    }

    function test_paperChooserChangesNothing() {
        var box = findChild(optionBar, "box")
        compare(box.currentText, "A4")
        box.currentIndex = 0
        compare(box.currentText, "A3")
        fuzzyCompare(OptionenHandler.pageWidth, 210, 1e-4)
        fuzzyCompare(optionModel().get(0).value, 210, 1e-4)
        box.currentIndex = 1
    }

    function test_rowDetails() {
        var panel = findChild(optionBar, "optionBody")
        mouseClick(findChild(optionBar, "collapseOptionen"))
        tryCompare(panel, "height", 315, 2000)
        var list = findChild(optionBar, "optionenListView")
        var row = null
        tryVerify(function() { row = list.itemAtIndex(1); return row !== null })
        compare(row.height, 45)
        // The row's own area lies above its button.
        mouseClick(row, 5, 5)
        compare(row.state, "Details")
        tryCompare(row, "height", 90, 2000)
        verify(!list.interactive, "the list stays on the opened row")
        var page = optionBar.background
        tryVerify(function() { return String(page.color) === "#1d5b65" }, 2000, "the page darkens")
        compare(page.opacity, 0.25)
        tryCompare(findChild(row, "collapseButton"), "iconRotation", 0, 2000)
        compare(list.itemAtIndex(0).state, "", "other rows stay closed")
    }

    function test_openAndClose() {
        var button = findChild(optionBar, "collapseOptionen")
        var panel = findChild(optionBar, "optionBody")
        var controls = findChild(optionBar, "collapseControls")
        compare(panel.state, "")
        compare(findChild(optionBar, "pageSize").opacity, 0)
        compare(button.iconRotation, 180)
        mouseClick(button)
        compare(panel.state, "Optionen")
        tryCompare(panel, "height", 315, 2000)
        tryCompare(findChild(optionBar, "pageSize"), "opacity", 1, 2000)
        tryCompare(button, "iconRotation", 0, 2000)
        fuzzyCompare(controls.y, panel.y + panel.height, 1e-6)
        mouseClick(controls)
        compare(panel.state, "Optionen", "Controls does nothing")
        mouseClick(button)
        compare(panel.state, "")
        tryCompare(panel, "height", -1, 2000)
        tryCompare(button, "iconRotation", 180, 2000)
        compare(controls.iconRotation, 180)
    }
}

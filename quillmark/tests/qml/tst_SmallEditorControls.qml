import QtQuick 2.12
import QtQuick.Controls 2.12
import QtTest 1.2
import Norvane.Report.Formular.QMLEnums 1.0
import Norvane.Report.Formular.Editor.Controls 1.0

// The toolbar's alignment block, check box, number chooser and separator, and
// the wizards' list row.
TestCase {
    id: testCase
    name: "SmallEditorControls"
    width: 800
    height: 600
    visible: true
    when: windowShown

    QtObject { id: qzvSettings; property bool showButtonText: true }

    FormularAlignment {
        id: alignment
        checkboxOverlayColor: "#1D5B65"
    }

    FormularCheckBox {
        id: checkBox
        y: 100
        width: 140
        height: 60
    }

    FormularComboBox {
        id: comboBox
        x: 300
        y: 100
        width: 100
        height: 60
        model: {
            var sizes = []
            for (var size = 6; size <= 44; ++size)
                sizes.push(size)
            return sizes
        }
        currentIndex: 5
    }

    ToolBarSeparator { id: separator; x: 500; y: 100 }
    ToolBarSeparator { id: horizontalSeparator; x: 500; y: 300; orientation: Qt.Horizontal }

    FormularEditorButton {
        id: row
        x: 0
        y: 400
        width: 200
        height: 50
        overlayColor: "#1D5B65"
        highlightColor: "#e9eae1"
    }

    Component { id: squareRow; FormularEditorButton { height: 50 } }

    SignalSpy { id: leftSpy; target: AlignManager; signalName: "leftChanged" }
    SignalSpy { id: clickSpy; target: row; signalName: "click" }
    SignalSpy { id: releaseSpy; target: row; signalName: "release" }

    function box(name) {
        var item = findChild(alignment, name)
        verify(item !== null, name)
        return item
    }

    function init() {
        FEManager.formularState = FormularState.DESIGN
        AlignManager.left = false
        AlignManager.right = false
        AlignManager.top = false
        AlignManager.bottom = false
        AlignManager.hCenter = false
        AlignManager.vCenter = false
        leftSpy.clear()
        checkBox.applyOverlay = false
        checkBox.highlight = false
        checkBox.enabled = true
        checkBox.checked = false
    }

    function test_alignmentBoxes_data() {
        return [
            { tag: "left", box: "leftCheckBox", flag: "left", text: "Left" },
            { tag: "right", box: "rightCheckBox", flag: "right", text: "Right" },
            { tag: "top", box: "topCheckBox", flag: "top", text: "Top" },
            { tag: "bottom", box: "bottomCheckBox", flag: "bottom", text: "Bottom" },
            { tag: "hCenter", box: "hCenterCheckBox", flag: "hCenter", text: "hCenter" },
            { tag: "vCenter", box: "vCenterCheckBox", flag: "vCenter", text: "vCenter" }
        ]
    }

    function test_alignmentBoxes(data) {
        var item = box(data.box)
        compare(item.text, data.text)
        compare(item.width, 90)
        compare(item.height, 30)
        verify(!item.checked)
        // A click toggles the engine's flag; the others stay.
        mouseClick(item)
        compare(AlignManager[data.flag], true)
        verify(item.checked)
        var flags = ["left", "right", "top", "bottom", "hCenter", "vCenter"]
        for (var i = 0; i < flags.length; ++i)
            if (flags[i] !== data.flag)
                compare(AlignManager[flags[i]], false, flags[i] + " untouched")
        mouseClick(item)
        compare(AlignManager[data.flag], false)
        verify(!item.checked)
        // The engine moves the box, also after the user clicked it.
        AlignManager[data.flag] = true
        verify(item.checked)
        AlignManager[data.flag] = false
        verify(!item.checked)
    }

    function test_alignmentLeftTwice() {
        mouseClick(box("leftCheckBox"))
        mouseClick(box("leftCheckBox"))
        compare(leftSpy.count, 2)
        verify(!AlignManager.left)
        verify(!box("leftCheckBox").checked)
    }

    function test_alignmentIndependentFlags() {
        mouseClick(box("leftCheckBox"))
        mouseClick(box("rightCheckBox"))
        mouseClick(box("hCenterCheckBox"))
        verify(AlignManager.left && AlignManager.right && AlignManager.hCenter)
        verify(box("leftCheckBox").checked && box("rightCheckBox").checked && box("hCenterCheckBox").checked)
    }

    function test_alignmentDesignOnly() {
        var names = ["leftCheckBox", "rightCheckBox", "topCheckBox", "bottomCheckBox", "hCenterCheckBox", "vCenterCheckBox"]
        AlignManager.bottom = true
        FEManager.formularState = FormularState.FORMULAR
        for (var i = 0; i < names.length; ++i) {
            verify(!box(names[i]).visible, names[i])
            verify(!box(names[i]).enabled, names[i])
        }
        FEManager.formularState = FormularState.DESIGN
        for (i = 0; i < names.length; ++i) {
            verify(box(names[i]).visible, names[i])
            verify(box(names[i]).enabled, names[i])
            compare(box(names[i]).opacity, 1.0)
        }
        verify(box("bottomCheckBox").checked, "shows the engine's flags")
        // Disabled by an enclosing item: drawn at half opacity.
        alignment.enabled = false
        compare(box("topCheckBox").opacity, 0.5)
        alignment.enabled = true
    }

    function test_checkBoxTint_data() {
        return [
            { tag: "overlay", applyOverlay: true, highlight: false, tinted: true },
            { tag: "highlight", applyOverlay: false, highlight: true, tinted: true },
            { tag: "both", applyOverlay: true, highlight: true, tinted: false },
            { tag: "neither", applyOverlay: false, highlight: false, tinted: false }
        ]
    }

    function test_checkBoxTint(data) {
        checkBox.applyOverlay = data.applyOverlay
        checkBox.highlight = data.highlight
        compare(findChild(checkBox, "tint").visible, data.tinted)
    }

    function test_checkBoxLook() {
        compare(checkBox.text, "FormularField")
        var label = findChild(checkBox, "label")
        var mark = findChild(checkBox, "checkMark")
        var indicator = findChild(checkBox, "indicator")
        compare(String(label.color), "#1d5b65")
        verify(!mark.visible)
        compare(indicator.x, checkBox.width - 30)
        compare(indicator.y, 15)
        verify(label.rightPadding >= 30, "the text stops before the square")
        mousePress(checkBox)
        compare(String(label.color), "#333333")
        compare(String(mark.color), "#333333")
        mouseRelease(checkBox)
        verify(checkBox.checked)
        verify(mark.visible)
        compare(String(mark.color), "#1d5b65")
        checkBox.enabled = false
        compare(label.opacity, 0.3)
    }

    function test_comboBox() {
        verify(!comboBox.editable)
        var field = findChild(comboBox, "contentField")
        compare(field.text, "11")
        compare(field.font.pixelSize, 32)
        var canvas = findChild(comboBox, "canvas")
        compare(canvas.width, 20)
        compare(canvas.height, 10)
        compare(String(field.color), "#333333")
        mousePress(comboBox)
        compare(String(field.color), "#1d5b65")
        mouseRelease(comboBox)
        tryVerify(function() { return comboBox.popup.opened })
        var list = findChild(comboBox.popup.contentItem, "popupList") || comboBox.popup.contentItem
        compare(list.count, 39)
        fuzzyCompare(list.implicitHeight, list.contentHeight / 4, 0.5)
        fuzzyCompare(comboBox.popup.implicitHeight, list.contentHeight / 4, 0.5)
        verify(list.contentHeight > list.height, "the rest is reached by scrolling")
        compare(comboBox.popup.y, comboBox.height - 1)
        comboBox.popup.close()
        tryVerify(function() { return !comboBox.popup.visible })
    }

    function test_comboBoxTakesNoTypedText() {
        var field = findChild(comboBox, "contentField")
        comboBox.currentIndex = 5
        verify(!field.enabled, "the field takes no typed text")
        comboBox.forceActiveFocus()
        keyClick(Qt.Key_2)
        keyClick(Qt.Key_Return)
        tryVerify(function() { return !comboBox.popup.visible || comboBox.popup.opened })
        comboBox.popup.close()
        compare(field.text, comboBox.displayText)
        comboBox.currentIndex = 7
        compare(field.text, "13", "a new choice shows in the field")
    }

    function test_separatorPaddings_data() {
        return [
            { tag: "texts shown", showText: true, padding: -6 },
            { tag: "texts hidden", showText: false, padding: 2 }
        ]
    }

    function test_separatorPaddings(data) {
        qzvSettings.showButtonText = data.showText
        compare(separator.leftPadding, 10)
        compare(separator.rightPadding, 10)
        compare(separator.topPadding, data.padding)
        compare(separator.bottomPadding, data.padding)
        compare(separator.contentItem.implicitWidth, 1)
        compare(separator.contentItem.implicitHeight, 60)
        compare(horizontalSeparator.leftPadding, data.padding)
        compare(horizontalSeparator.topPadding, 10)
        compare(horizontalSeparator.contentItem.implicitWidth, 60)
        compare(horizontalSeparator.contentItem.implicitHeight, 1)
        qzvSettings.showButtonText = true
    }

    function test_listRowColours() {
        row.isCurrentItem = false
        compare(String(row.color), "#e9eae1")
        compare(String(findChild(row, "label").textColor), "#1d5b65")
        row.isCurrentItem = true
        compare(String(row.color), "#1d5b65")
        compare(String(findChild(row, "label").textColor), "#e9eae1")
        compare(String(findChild(row, "overlay").color), "#e9eae1")
        row.highlightColor = "#ffffff"
        compare(String(findChild(row, "label").textColor), "#ffffff")
        row.isCurrentItem = false
        compare(String(row.color), "#ffffff")
        row.highlightColor = "#e9eae1"
    }

    function test_listRowLabel() {
        row.text = ""
        compare(findChild(row, "label").text, "Unkown")
        row.text = "System"
        compare(findChild(row, "label").text, "System")
        // Without an icon the label starts at the left edge.
        row.iconVisible = false
        compare(findChild(row, "label").x, 0)
        row.iconVisible = true
        compare(findChild(row, "image").source, "")
    }

    function test_listRowScrolling() {
        row.text = "A long placeholder name that cannot fit"
        var label = findChild(row, "label")
        verify(!label.animate)
        row.animateText = true
        verify(label.animate)
        row.animateText = false
        verify(!label.animate)
        row.text = "System"
    }

    function test_listRowDefaultWidth() {
        var square = squareRow.createObject(testCase)
        compare(square.width, 50, "a square while visible")
        square.visible = false
        compare(square.width, 0, "nothing while hidden")
        square.destroy()
    }

    function test_listRowClicks() {
        clickSpy.clear()
        releaseSpy.clear()
        mouseClick(row)
        compare(clickSpy.count, 1)
        compare(releaseSpy.count, 1)
        row.forceActiveFocus()
        keyClick(Qt.Key_Return)
        keyClick(Qt.Key_Enter)
        compare(clickSpy.count, 3)
        compare(releaseSpy.count, 1, "keys give no release")
        row.visible = false
        compare(row.width, 200, "an owner-set width stays")
        row.visible = true
    }
}

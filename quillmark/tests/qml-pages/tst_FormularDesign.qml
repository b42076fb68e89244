import QtQuick 2.12
import QtQuick.Controls 2.12
import QtTest 1.2
import Report.Formular 1.0
import Norvane.Report.Formular.QMLEnums 1.0
import Norvane.Report.Decorator.QMLEnums 1.0
import Norvane.Report.Formular.Editor.Pages 1.0

// The designer page on the real form engine and the platform's store of forms,
// pushed onto the host's page stack as the report-layout pages push it.
TestCase {
    id: testCase
    name: "FormularDesign"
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

    StackView {
        id: layoutStackView
        anchors.fill: parent
        initialItem: Item { objectName: "listPage" }
    }

    Rectangle { id: dimmer; anchors.fill: parent; color: "#333333"; opacity: 0.25; visible: false }

    Component { id: designComponent; FormularDesign {} }

    property var page: null

    function find(name, root) {
        var item = findChild(root === undefined ? page : root, name)
        verify(item !== null, name + " exists")
        return item
    }

    function pushDesigner() {
        page = layoutStackView.push(designComponent)
        verify(page !== null)
        tryCompare(layoutStackView, "busy", false)
        waitForRendering(page)
        return page
    }

    function initTestCase() {
        tryVerify(function() { return FEManager.dotsPerMilimeter > 0 }, 5000, "a focused screen gives the units")
    }

    function init() {
        FEManager.formularState = FormularState.DESIGN
        LayoutSettingsModel.newLayout()
        dimmer.visible = false
        pushDesigner()
    }

    function cleanup() {
        applicationWindow.closePopups()
        while (layoutStackView.depth > 1)
            layoutStackView.pop(null, StackView.Immediate)
        page = null
    }

    function test_createdPageSetsTheEngineZoom() {
        layoutStackView.pop(null, StackView.Immediate)
        FEManager.zoomFactor = 1.7
        pushDesigner()
        compare(page.zoomFactor, 1.0)
        compare(FEManager.zoomFactor, 1.0)
    }

    function test_sheetIsA4AtTheZoomAndCentred_data() {
        return [{ tag: "zoom 1", zoom: 1.0 }, { tag: "zoom 1.5", zoom: 1.5 }, { tag: "zoom 2", zoom: 2.0 }]
    }

    function test_sheetIsA4AtTheZoomAndCentred(data) {
        page.zoomFactor = data.zoom
        var sheet = find("formularBorder")
        var scroll = find("formularScroll")
        fuzzyCompare(sheet.width, FEManager.scalingWidth * data.zoom, 1e-6)
        fuzzyCompare(sheet.height, FEManager.scalingHeight * data.zoom, 1e-6)
        fuzzyCompare(sheet.width, 210 * FEManager.dotsPerMilimeter * data.zoom, 1)
        fuzzyCompare(sheet.x + sheet.width / 2, scroll.width / 2, 1)
        compare(FEManager.zoomFactor, data.zoom)
        compare(find("formularZoomer").zoomValue, data.zoom)
    }

    function test_wheelWithControlZooms_data() {
        return [
            { tag: "one notch in", start: 1.0, delta: 120, notches: 1, expected: 1.1 },
            { tag: "out at the lower end", start: 1.0, delta: -120, notches: 1, expected: 1.0 },
            { tag: "in at the upper end", start: 2.0, delta: 120, notches: 1, expected: 2.0 },
            { tag: "ten notches reach 2", start: 1.0, delta: 120, notches: 10, expected: 2.0 },
            { tag: "one notch out", start: 1.5, delta: -120, notches: 1, expected: 1.4 }
        ]
    }

    function test_wheelWithControlZooms(data) {
        page.zoomFactor = data.start
        var area = find("formularMouseArea")
        for (var i = 0; i < data.notches; ++i)
            mouseWheel(area, 30, 30, 0, data.delta, Qt.NoButton, Qt.ControlModifier)
        fuzzyCompare(page.zoomFactor, data.expected, 1e-9)
        fuzzyCompare(FEManager.zoomFactor, data.expected, 1e-9)
        fuzzyCompare(find("formularZoomer").zoomValue, data.expected, 1e-9)
    }

    function test_wheelScrollsWithinBounds_data() {
        return [
            { tag: "down one notch", start: 0.0, delta: -120, expected: 0.05, overSheet: true },
            { tag: "down beside the sheet", start: 0.0, delta: -120, expected: 0.05, overSheet: false },
            { tag: "up at the top", start: 0.0, delta: 120, expected: 0.0, overSheet: true },
            { tag: "up one notch", start: 0.3, delta: 120, expected: 0.25, overSheet: true },
            { tag: "down at the bound", start: 0.6, delta: -120, expected: 0.6, overSheet: false }
        ]
    }

    function test_wheelScrollsWithinBounds(data) {
        var bar = find("verticalScrollBar")
        bar.position = data.start
        // Over the sheet as over the empty part of the scroll area.
        var sheet = find("formularBorder")
        var area = find("formularMouseArea")
        mouseWheel(area, data.overSheet ? area.width / 2 : 10, 200, 0, data.delta)
        fuzzyCompare(bar.position, data.expected, 1e-9)
        fuzzyCompare(sheet.y, -sheet.height * data.expected, 1e-6)
    }

    function test_removePageAfterTheQuestion() {
        LayoutManager.addPage()
        compare(LayoutManager.pageCount, 2)
        var remove = find("removePage")
        verify(remove.enabled)
        mouseClick(remove)
        verify(dimmer.visible)
        var confirm = find("deleteConfirm")
        tryCompare(confirm, "opened", true)
        confirm.cancel()
        compare(LayoutManager.pageCount, 2)
        verify(!dimmer.visible)
        mouseClick(remove)
        tryCompare(confirm, "opened", true)
        confirm.accepted()
        compare(LayoutManager.pageCount, 1)
        verify(!dimmer.visible)
        tryCompare(confirm, "visible", false)
        compare(layoutStackView.currentItem, page)
    }

    function test_saveOfferedOnlyForANonBlankName() {
        mouseClick(find("save"))
        verify(dimmer.visible)
        var popup = find("savePopup")
        tryCompare(popup, "opened", true)
        var name = find("layoutNameInput", popup.contentItem)
        // The confirmation popups have buttons of the same names.
        var saveButton = find("popSaveButton", popup.contentItem)

        verify(!saveButton.visible)
        name.forceActiveFocus()
        keyClick(Qt.Key_C)

        compare(LayoutSettingsModel.name, "c")
        compare(popup.saveVisible, true)
        verify(saveButton.visible)
        name.text = "   "
        compare(LayoutSettingsModel.name, "   ")
        verify(!saveButton.visible)
        name.text = ""
        verify(!saveButton.visible)
        popup.cancel()
        verify(!dimmer.visible)
        compare(layoutStackView.currentItem, page)
    }

    function test_saveStoresTheFormAndLeaves() {
        var uuid = LayoutSettingsModel.uuid
        LayoutManager.addPage()
        mouseClick(find("save"))
        var popup = find("savePopup")
        tryCompare(popup, "opened", true)
        find("layoutNameInput", popup.contentItem).text = "Cable report"
        var saveButton = find("popSaveButton", popup.contentItem)
        verify(saveButton.visible)
        mouseClick(saveButton)
        verify(!dimmer.visible)
        tryCompare(layoutStackView, "depth", 1)
        var names = LayoutSettingsModel.layouts.map(function(entry) { return entry.name })
        verify(names.indexOf("Cable report") >= 0, names)
        compare(LayoutSettingsModel.message, "")
        // Opened again, the stored form has its two pages and its name.
        LayoutSettingsModel.newLayout()
        verify(LayoutSettingsModel.openLayout(uuid))
        compare(LayoutManager.pageCount, 2)
        compare(LayoutSettingsModel.name, "Cable report")
    }

    function test_deleteRemovesTheFormAndLeaves() {
        var uuid = LayoutSettingsModel.uuid
        LayoutSettingsModel.name = "To be deleted"
        verify(LayoutSettingsModel.saveLayout(uuid))
        var popup = find("deletePopup")
        dimmer.visible = true
        popup.open()
        tryCompare(popup, "opened", true)
        popup.accepted()
        verify(!dimmer.visible)
        tryCompare(layoutStackView, "depth", 1)
        var uuids = LayoutSettingsModel.layouts.map(function(entry) { return entry.uuid })
        verify(uuids.indexOf(uuid) < 0)
    }

    function test_backLeavesWithoutSaving() {
        var stored = LayoutSettingsModel.layouts.length
        find("formularMenu").back()
        tryCompare(layoutStackView, "depth", 1)
        compare(LayoutSettingsModel.layouts.length, stored)
    }

    // A question closed without one of its buttons takes the shade with it.
    function test_closePopupsTakesTheShade_data() {
        return [
            { tag: "save question", popup: "savePopup" },
            { tag: "remove-page question", popup: "deleteConfirm" },
            { tag: "delete-form question", popup: "deletePopup" }
        ]
    }

    function test_closePopupsTakesTheShade(data) {
        var popup = find(data.popup)
        dimmer.visible = true
        popup.open()
        tryCompare(popup, "opened", true)
        applicationWindow.closePopups()
        tryCompare(popup, "visible", false)
        verify(!dimmer.visible)
        compare(layoutStackView.currentItem, page)
    }
    // Opens the save popup from the status bar; returns it with its name field.
    function openSavePopup() {
        mouseClick(find("save"))
        var popup = find("savePopup")
        tryCompare(popup, "opened", true)
        return popup
    }

    function test_savePopupTakesTheKeyboard() {
        // A text control drawn and typed into holds the keyboard before.
        var dpm = FEManager.dotsPerMilimeter
        var canvas = find("formularHandler")
        FEManager.mode = ModeState.TEXTAREA
        ControlManager.currentType = ItemType.TEXT
        mousePress(canvas, 30 * dpm, 60 * dpm)
        for (var step = 1; step <= 5; ++step)
            mouseMove(canvas, (30 + 10 * step) * dpm, (60 + 3 * step) * dpm)
        mouseRelease(canvas, 80 * dpm, 75 * dpm)
        var body = find("formularTextArea")
        body.forceActiveFocus()
        keyClick(Qt.Key_A)
        compare(body.text, "a")

        var popup = openSavePopup()
        var name = find("layoutNameInput", popup.contentItem)
        verify(name.activeFocus, "the name field has the keyboard")
        keyClick(Qt.Key_N)
        keyClick(Qt.Key_E)
        keyClick(Qt.Key_W)
        compare(name.text, "new")
        compare(LayoutSettingsModel.name, "new")
        compare(body.text, "a")
        FEManager.xml()
        var xml = testFiles.read("outputFile.xml")
        verify(/<text [^>]*>a<\/text>/.test(xml), xml)
        popup.cancel()
    }

    function test_namedFormIsOfferedSaveAndEnterSaves() {
        var uuid = LayoutSettingsModel.uuid
        LayoutSettingsModel.name = "Stored once"
        // A page opened for a form that already has its name.
        layoutStackView.pop(null, StackView.Immediate)
        pushDesigner()
        var popup = openSavePopup()
        verify(popup.saveVisible)
        verify(find("popSaveButton", popup.contentItem).visible)
        keyClick(Qt.Key_Return)
        verify(!dimmer.visible)
        tryCompare(layoutStackView, "depth", 1)
        var names = LayoutSettingsModel.layouts.map(function(entry) { return entry.uuid + " " + entry.name })
        verify(names.indexOf(uuid + " Stored once") >= 0, names)
    }

    function test_blankNameOffersNoSaveAndEnterKeepsThePopup_data() {
        return [{ tag: "empty", name: "" }, { tag: "spaces", name: "   " }, { tag: "tab", name: "\t " }]
    }

    function test_blankNameOffersNoSaveAndEnterKeepsThePopup(data) {
        var stored = LayoutSettingsModel.layouts.length
        LayoutSettingsModel.name = "Something"
        LayoutSettingsModel.name = data.name
        var popup = openSavePopup()
        verify(!popup.saveVisible)
        verify(!find("popSaveButton", popup.contentItem).visible)
        keyClick(Qt.Key_Enter)
        verify(popup.opened)
        compare(layoutStackView.currentItem, page)
        compare(LayoutSettingsModel.layouts.length, stored)
        popup.cancel()
    }
}

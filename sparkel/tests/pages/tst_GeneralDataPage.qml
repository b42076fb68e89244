import QtQuick 2.7
import QtQuick.Controls 2.2
import QtTest 1.2
import Norvane.Components.Definitions 1.0 as QZDefinitions

// Step 1: every entry reaches the basic-data view model at once; the switchgear
// type box holds the step back until its text is confirmed.
Item {
    id: applicationWindow

    property var lastFolder: "file:///nowhere/desktop"

    signal closePopups()
    signal workflowSelected()

    width: 1400
    height: 900

    QZDefinitions.TavoraSettings { id: qzvSettings }
    BusyIndicator { id: indicator; running: false }
    Item {
        id: workflowPage
        objectName: "workflowPage"
        property int nextCalls: 0
        property int previousCalls: 0
        signal selected(int currentIndex)
        function next() { nextCalls++ }
        function previous() { previousCalls++ }
    }

    Loader {
        id: pageLoader
        anchors.fill: parent
        source: "qrc:/2e4f2a76-6951-4d64-b0ee-42e59c9b9075/Pages/Page1.qml"
        onLoaded: item.workflow = workflowPage
    }

    TestCase {
        name: "GeneralDataPage"
        when: windowShown

        property var page: pageLoader.item

        function named(name) {
            return findChild(page, name)
        }

        function basicData() {
            return named("combobox").target
        }

        function typeInto(name, text) {
            var input = named(name)
            input.forceActiveFocus()
            input.selectAll()
            keyClick(Qt.Key_Delete)
            for (var i = 0; i < text.length; ++i)
                keyClick(text[i])
        }

        function init() {
            applicationWindow.width = 1400
            applicationWindow.height = 900
            sparkelTest.useLocale("")
            workflowPage.nextCalls = 0
            pageLoader.active = false
            pageLoader.active = true
            tryVerify(function() { return pageLoader.status === Loader.Ready })
        }

        function cleanupTestCase() {
            sparkelTest.useLocale("")
        }

        function test_titleAndOpenStep() {
            compare(page.stepTitle, "GeneralInformation")
            verify(page.nextStepEnabled)
            var next = findChild(page, "stepNextButton")
            verify(next.enabled)
            mouseClick(next)
            compare(workflowPage.nextCalls, 1)
        }

        function test_inputsWriteAtOnce_data() {
            return [
                { tag: "name", input: "nameInput", property: "Name" },
                { tag: "number", input: "numberInput", property: "Number" },
                { tag: "location", input: "locationInput", property: "Location" },
                { tag: "manufacturer", input: "manufacturerInput", property: "Manufacturer" },
                { tag: "inspector", input: "inspectorInput", property: "Inspector" },
                { tag: "customer", input: "customerInput", property: "Customer" }
            ]
        }

        function test_inputsWriteAtOnce(data) {
            typeInto(data.input, "Ab1")
            compare(basicData()[data.property], "Ab1")
        }

        function test_voltageInput_data() {
            return [
                { tag: "whole number", keys: "20", text: "20", voltage: 20 },
                { tag: "one decimal", keys: "20.5", text: "20.5", voltage: 20.5 },
                { tag: "no number", keys: "kV?", text: "", voltage: -Number.MAX_VALUE },
                { tag: "decimal", keys: "1234.56", text: "1234.56", voltage: 1234.56 },
                { tag: "minus refused", keys: "-1", text: "1", voltage: 1 },
                { tag: "third decimal refused", keys: "1.234", text: "1.23", voltage: 1.23 },
                { tag: "comma groups thousands", keys: "1,234", text: "1,234", voltage: 1234 },
                { tag: "letters refused", keys: "a5b", text: "5", voltage: 5 }
            ]
        }

        function test_voltageInput(data) {
            typeInto("voltageInput", data.keys)
            compare(named("voltageInput").text, data.text)
            compare(basicData().Voltage, data.voltage)
        }

        // In a German catalogue's locale the comma is the decimal sign and the
        // point groups thousands, in the input and in the value it gives.
        function test_voltageInputGerman_data() {
            return [
                { tag: "comma decimal", keys: "20,5", text: "20,5", voltage: 20.5 },
                { tag: "two decimals", keys: "1234,56", text: "1234,56", voltage: 1234.56 },
                { tag: "third decimal refused", keys: "1,234", text: "1,23", voltage: 1.23 },
                { tag: "point groups thousands", keys: "1.234", text: "1.234", voltage: 1234 },
                { tag: "grouped with decimals", keys: "1.234,5", text: "1.234,5", voltage: 1234.5 }
            ]
        }

        function test_voltageInputGerman(data) {
            sparkelTest.useLocale("de_DE")
            pageLoader.active = false
            pageLoader.active = true
            tryVerify(function() { return pageLoader.status === Loader.Ready })
            compare(named("voltageInput").validator.locale, "de_DE")
            typeInto("voltageInput", data.keys)
            compare(named("voltageInput").text, data.text)
            compare(basicData().Voltage, data.voltage)
        }

        // The shared locale's number rules and a numeric keyboard on touch screens.
        function test_voltageValidatorAndHints() {
            var input = named("voltageInput")
            compare(input.validator.bottom, 0)
            compare(input.validator.decimals, 2)
            compare(input.validator.notation, DoubleValidator.StandardNotation)
            compare(input.validator.locale, QZDefinitions.Common.getLocale().name)
            verify(input.inputMethodHints & Qt.ImhDigitsOnly)
        }

        function test_emptyVoltageIsNotSet() {
            typeInto("voltageInput", "12")
            typeInto("voltageInput", "")
            compare(basicData().Voltage, -Number.MAX_VALUE)
        }

        function test_switchgearTypeMustBeConfirmed() {
            var box = named("combobox")
            box.forceActiveFocus()
            keyClick(Qt.Key_G)
            verify(!box.acceptEdit)
            verify(findChild(box, "pleaseConfirm").visible)
            verify(!page.nextStepEnabled)
            verify(!findChild(page, "stepNextButton").enabled)
            // Not written before it is confirmed.
            compare(basicData().SwitchgearType, "")
            keyClick(Qt.Key_I)
            keyClick(Qt.Key_S)
            keyClick(Qt.Key_Enter)
            verify(box.acceptEdit)
            verify(page.nextStepEnabled)
            compare(basicData().SwitchgearType, "gis")
            verify(basicData().SwitchgearTypes.indexOf("gis") >= 0)
        }

        function test_pickingAnEntryConfirmsIt() {
            var box = named("combobox")
            box.forceActiveFocus()
            keyClick(Qt.Key_P)
            keyClick(Qt.Key_Return)
            box.editText = ""
            keyClick(Qt.Key_Q)
            keyClick(Qt.Key_Return)
            compare(basicData().SwitchgearType, "q")
            var index = box.findExact("p")
            verify(index >= 0)
            box.currentIndex = index
            verify(box.acceptEdit)
            compare(basicData().SwitchgearType, "p")
            verify(page.nextStepEnabled)
        }

        function test_emptyTextConfirmedIsNotRemembered() {
            var box = named("combobox")
            var before = basicData().SwitchgearTypes.length
            box.forceActiveFocus()
            keyClick(Qt.Key_Y)
            keyClick(Qt.Key_Backspace)
            verify(!box.acceptEdit)
            keyClick(Qt.Key_Return)
            verify(box.acceptEdit)
            compare(basicData().SwitchgearType, "")
            compare(basicData().SwitchgearTypes.length, before)
        }

        function test_installationDateFromThePicker() {
            compare(named("installLabel").text, "InstallationDate")
            mouseClick(named("dateButton"))
            var popup = named("changedPopuop")
            tryCompare(popup, "opened", true)
            named("priv").pickDate(new Date(2019, 4, 17))
            tryCompare(popup, "visible", false)
            var day = basicData().YearOfInstallation
            compare(day.getFullYear(), 2019)
            compare(day.getMonth(), 4)
            compare(day.getDate(), 17)
            verify(named("installLabel").text.indexOf("2019") >= 0, named("installLabel").text)
            verify(named("installLabel").text !== "InstallationDate")
        }

        // A day clicked in the calendar reaches the basic data through the
        // picker's own dateSelected.
        function test_installationDateByClickingADay() {
            mouseClick(named("dateButton"))
            var popup = named("changedPopuop")
            tryCompare(popup, "opened", true)
            var grid = named("monthGrid")
            waitForRendering(grid)
            var cell = null
            var cells = grid.contentItem.children
            for (var i = 0; i < cells.length; ++i) {
                if (cells[i].opacity === 1 && cells[i].contentItem && cells[i].contentItem.text === "15")
                    cell = cells[i]
            }
            verify(cell !== null, "no day 15 in the month shown")
            mouseClick(cell)
            tryCompare(popup, "visible", false)
            var day = basicData().YearOfInstallation
            compare(day.getFullYear(), grid.year)
            compare(day.getMonth(), grid.month)
            compare(day.getDate(), 15)
            compare(named("installLabel").text,
                    new Date(grid.year, grid.month, 15).toLocaleDateString(QZDefinitions.Common.getLocale(),
                                                                           Locale.LongFormat))
        }

        function test_commentKeepsAtMost750Characters() {
            var area = named("recommendation")
            var text = ""
            for (var i = 0; i < 750; ++i)
                text += "c"
            area.text = text
            compare(basicData().Comment.length, 750)
            area.forceActiveFocus()
            area.cursorPosition = 750
            keyClick(Qt.Key_D)
            compare(area.text.length, 750)
            compare(basicData().Comment.length, 750)
        }

        // The pane at half the difference of the scroll area's and the grid's
        // sizes, so that the form is in the middle of the visible area; the date
        // popup at the middle of the whole page. At two window sizes.
        function test_formAndDatePopupAreCentred_data() {
            return [
                { tag: "1400 x 900", width: 1400, height: 900 },
                { tag: "1917 x 1181", width: 1917, height: 1181 }
            ]
        }

        function test_formAndDatePopupAreCentred(data) {
            applicationWindow.width = data.width
            applicationWindow.height = data.height
            var rect = named("rect")
            var pane = named("pane")
            var grid = named("grid")
            waitForRendering(rect)
            compare(page.width, data.width)
            compare(page.height, data.height)
            compare(pane.x, Math.round((rect.width - grid.width) / 2))
            compare(pane.y, Math.round((rect.height - grid.height) / 2))
            // What the user sees: the form's left and right margins differ by at most
            // the one pixel that rounding gives, and so do its top and bottom ones.
            var form = grid.mapToItem(rect, 0, 0)
            verify(Math.abs(form.x - (rect.width - form.x - grid.width)) <= 1, "form at x " + form.x)
            verify(Math.abs(form.y - (rect.height - form.y - grid.height)) <= 1, "form at y " + form.y)

            mouseClick(named("dateButton"))
            var popup = named("changedPopuop")
            tryCompare(popup, "opened", true)
            compare(popup.x, Math.round(page.width / 2 - 200))
            compare(popup.y, Math.round(page.height / 2 - 200))
            popup.close()
            tryCompare(popup, "visible", false)
        }
    }
}

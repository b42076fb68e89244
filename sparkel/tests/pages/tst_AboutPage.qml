import QtQuick 2.7
import QtQuick.Controls 2.2
import QtQuick.Layouts 1.3
import QtTest 1.2

// The about page reads an instrument configuration and shows its values; a
// refused file brings the open button back.
Item {
    id: root
    width: 1400
    height: 900

    Loader {
        id: pageLoader
        anchors.fill: parent
        source: "qrc:/2e4f2a76-6951-4d64-b0ee-42e59c9b9075/Pages/AboutPage.qml"
    }

    TestCase {
        name: "AboutPage"
        when: windowShown

        property var page: pageLoader.item

        function named(name) {
            return findChild(page, name)
        }

        function init() {
            pageLoader.active = false
            pageLoader.active = true
            tryVerify(function() { return pageLoader.status === Loader.Ready })
        }

        function test_newPageShowsTheOpenButton() {
            verify(named("openButton").visible)
            compare(named("openButton").text, "OpenConfig1234")
            compare(named("titleLabel").text, "SparkelPlugin1.0")
            verify(!named("addPictureButton").enabled)
            verify(!named("rect").visible)
        }

        // Each of the ten rows: its caption, the value shown and the value box's
        // preferred width; only the path's box fills its row. The file holds
        // scheme 71, brightness 72, language 73, shutdown 74 and frequency 50.
        function test_validFileShowsItsValues_data() {
            return [
                { tag: "Path", value: sparkelTest.scratchPath("good.xml"), width: 350, fill: true },
                { tag: "Hash", value: "5f2c9a", width: 150, fill: false },
                { tag: "Scheme", value: "71", width: 150, fill: false },
                { tag: "Brightness", value: "72", width: 150, fill: false },
                { tag: "Language", value: "73", width: 150, fill: false },
                { tag: "Shutdown", value: "74", width: 150, fill: false },
                { tag: "Frequency", value: "50", width: 150, fill: false },
                { tag: "TemperatureUnit", value: "°C", width: 50, fill: false },
                { tag: "SerialNumber", value: "PD-0815", width: 250, fill: false },
                { tag: "RecalibrationDate", value: new Date(2024, 5, 30).toLocaleDateString(), width: 250, fill: false }
            ]
        }

        function test_validFileShowsItsValues(data) {
            var url = sparkelTest.configuration("good.xml", "PD-0815", "C", "2024-06-30")
            page.loadData(url)
            tryVerify(function() { return named("rect").visible })
            verify(!named("openButton").visible)
            verify(named("addPictureButton").enabled)
            waitForRendering(named("rect"))
            var caption = named("caption" + data.tag)
            var box = named("value" + data.tag)
            compare(caption.text, data.tag)
            compare(box.text, data.value)
            compare(box.Layout.preferredWidth, data.width)
            compare(box.Layout.fillWidth, data.fill)
            compare(box.Layout.columnSpan, 2)
            // Caption and value side by side, below the row before them.
            var order = ["Path", "Hash", "Scheme", "Brightness", "Language", "Shutdown", "Frequency",
                         "TemperatureUnit", "SerialNumber", "RecalibrationDate"]
            var place = order.indexOf(data.tag)
            compare(caption.y, box.y)
            verify(caption.x + caption.width <= box.x)
            if (place > 0)
                verify(named("value" + order[place - 1]).y < box.y, "not below " + order[place - 1])
            compare(caption.Layout.preferredWidth, 150)
            verify(caption.Layout.fillWidth)
            compare(caption.Layout.columnSpan, 2)
            compare(box.elide, Text.ElideMiddle)
        }

        function test_missingUnitAndDate() {
            page.loadData(sparkelTest.configuration("plain.xml", "PD-1", "", ""))
            tryVerify(function() { return named("rect").visible })
            compare(named("valueTemperatureUnit").text, "°")
            compare(named("valueRecalibrationDate").text, "")
        }

        function test_refusedFileAfterAGoodOneBringsTheButtonBack() {
            page.loadData(sparkelTest.configuration("first.xml", "PD-2", "F", "2024-01-01"))
            tryVerify(function() { return named("rect").visible })
            page.loadData(sparkelTest.configuration("noserial.xml", "", "C", "2024-01-01"))
            tryVerify(function() { return named("openButton").visible })
            verify(!named("rect").visible)
            verify(!named("addPictureButton").enabled)
        }

        // The values stand in the middle of the value area: left and right, and
        // above and below, the margins differ by at most the pixel of rounding.
        function test_valuesAreCentred() {
            page.loadData(sparkelTest.configuration("centred.xml", "PD-5", "C", "2024-01-01"))
            tryVerify(function() { return named("rect").visible })
            tryCompare(named("fitTimer"), "running", false)
            compare(sparkelTest.offCentre(named("grid"), named("rect")), "")
        }

        function test_secondFileReplacesTheValuesAndKeepsThePane() {
            page.loadData(sparkelTest.configuration("one.xml", "PD-3", "C", "2024-01-01"))
            var pane = named("pane")
            tryVerify(function() { return pane.x !== 0 || pane.y !== 0 }, 2000)
            tryVerify(function() { return !named("fitTimer").running })
            var x = pane.x
            var y = pane.y
            page.loadData(sparkelTest.configuration("two.xml", "PD-4", "F", "2024-01-01"))
            compare(named("valueSerialNumber").text, "PD-4")
            compare(named("valueTemperatureUnit").text, "°F")
            // Only a change of Loaded starts the centring: none is pending.
            verify(!named("fitTimer").running)
            compare(pane.x, x)
            compare(pane.y, y)
        }
    }
}

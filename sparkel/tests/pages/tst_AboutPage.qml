import QtQuick 2.7
import QtQuick.Controls 2.2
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

        function test_validFileShowsItsValues() {
            var url = sparkelTest.configuration("good.xml", "PD-0815", "C", "2024-06-30")
            page.loadData(url)
            tryVerify(function() { return named("rect").visible })
            verify(!named("openButton").visible)
            verify(named("addPictureButton").enabled)
            compare(named("valuePath").text, sparkelTest.scratchPath("good.xml"))
            compare(named("valueHash").text, "5f2c9a")
            compare(named("valueScheme").text, "71")
            compare(named("valueFrequency").text, "50")
            compare(named("valueTemperatureUnit").text, "°C")
            compare(named("valueSerialNumber").text, "PD-0815")
            verify(named("valueRecalibrationDate").text.indexOf("2024") >= 0, named("valueRecalibrationDate").text)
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

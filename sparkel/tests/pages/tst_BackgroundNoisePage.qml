import QtQuick 2.7
import QtQuick.Controls 2.2
import QtTest 1.2
import Norvane.Components.Definitions 1.0 as QZDefinitions

// Step 2: the background-noise folder is chosen, loaded and shown; failures keep
// the page as it was.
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
        signal selected(int currentIndex)
        function next() { nextCalls++ }
        // The workflow's own back button steps back; this page never calls it.
        function previous() {}
    }

    Loader {
        id: pageLoader
        anchors.fill: parent
        source: "qrc:/2e4f2a76-6951-4d64-b0ee-42e59c9b9075/Pages/Page2.qml"
        onLoaded: item.workflow = workflowPage
    }

    TestCase {
        name: "BackgroundNoisePage"
        when: windowShown

        property var page: pageLoader.item

        function named(name) {
            return findChild(page, name)
        }

        function init() {
            applicationWindow.lastFolder = "file:///nowhere/desktop"
            workflowPage.nextCalls = 0
            pageLoader.active = false
            pageLoader.active = true
            tryVerify(function() { return pageLoader.status === Loader.Ready })
        }

        function test_freshPageShowsOnlyTheSelectButton() {
            verify(named("selectButton").visible)
            compare(named("selectButton").text, "SelectBLN")
            verify(!named("rect").visible)
            verify(!named("measurementPathLabel").visible)
            verify(!named("selectFolderButton").enabled)
            verify(!named("nextStepButton").enabled)
            compare(page.stepTitle, "BackgroundNoiseLevel")
            compare(named("nextStepButton").text, "NextStep")
        }

        function test_loadingAFolderShowsItsSensors_data() {
            return [
                { tag: "tev only", sensors: ["tev"], shown: ["Tev"], primary: "Tev" },
                { tag: "internal and lrhr", sensors: ["int", "lrhr"], shown: ["Int", "LRHR"], primary: "LRHR" },
                { tag: "all seven", sensors: ["flex", "int", "para", "cp", "tev", "hfct", "lrhr"],
                  shown: ["Flex", "Int", "Parabol", "CP", "Tev", "Hfct", "LRHR"], primary: "LRHR" }
            ]
        }

        function test_loadingAFolderShowsItsSensors(data) {
            var url = sparkelTest.folder("bnl-" + data.tag.replace(/ /g, "-"), data.sensors, -50, 3)
            named("priv").folderChosen(url)
            compare(String(applicationWindow.lastFolder), String(url))
            verify(named("rect").visible)
            verify(!named("selectButton").visible)
            verify(named("nextStepButton").enabled)
            verify(named("selectFolderButton").enabled)
            verify(named("measurementPathLabel").visible)
            compare(named("measurementPathLabel").text, url.toString().replace("file://", ""))
            var all = ["Flex", "Int", "Parabol", "CP", "Tev", "Hfct", "LRHR"]
            for (var i = 0; i < all.length; ++i) {
                var expected = data.shown.indexOf(all[i]) >= 0
                compare(named("level" + all[i]).visible, expected, all[i])
                compare(named("pulse" + all[i]).visible, expected, all[i])
                compare(named("icon" + all[i]).visible, expected, all[i])
            }
            // The generated files hold maxLevel -50 for every sensor.
            compare(named("level" + data.shown[0]).text.indexOf("-50"), 0)
            compare(named("temperatureBox").text, "21.5 °C")
            compare(named("humidityBox").text, "48 %")
        }

        // The seven rows top to bottom in their fixed order, each row's icon,
        // level and pulse cells on one line.
        function test_sensorRowsInTheirOrder() {
            named("priv").folderChosen(sparkelTest.folder("bnl-order", ["lrhr", "hfct", "tev", "cp", "para", "int", "flex"], -50, 3))
            waitForRendering(named("rect"))
            var order = ["Flex", "Int", "Parabol", "CP", "Tev", "Hfct", "LRHR"]
            for (var i = 0; i < order.length; ++i) {
                var level = named("level" + order[i])
                compare(named("pulse" + order[i]).y, level.y, order[i])
                verify(named("icon" + order[i]).x < level.x, order[i])
                if (i > 0)
                    verify(named("level" + order[i - 1]).y < level.y, order[i] + " is not below " + order[i - 1])
            }
        }

        // A hidden sensor leaves no gap: HFCT alone stands where the first of two
        // sensors stands, and the pane is one row shorter.
        function test_hiddenSensorLeavesNoGap() {
            named("priv").folderChosen(sparkelTest.folder("bnl-two", ["flex", "hfct"], -50, 3))
            waitForRendering(named("rect"))
            var pane = named("measurementPane")
            var firstRow = named("levelFlex").y
            var secondRow = named("levelHfct").y
            var twoRows = pane.height
            verify(secondRow > firstRow)
            named("priv").folderChosen(sparkelTest.folder("bnl-one", ["hfct"], -50, 3))
            waitForRendering(named("rect"))
            verify(!named("levelFlex").visible)
            compare(named("levelHfct").y, firstRow)
            compare(pane.height, twoRows - (secondRow - firstRow))
        }

        function test_suffixesKeepTheirOwnKeys() {
            named("priv").folderChosen(sparkelTest.folder("bnl-suffixes", ["flex", "tev", "hfct"], -50, 3))
            verify(named("levelFlex").text.indexOf("DbµV") > 0)
            verify(named("levelTev").text.indexOf(" Db") > 0)
            verify(named("levelHfct").text.indexOf("μV") > 0)
            verify(named("pulseFlex").text.indexOf("ppC") > 0)
        }

        function test_fahrenheitChangesOnlyTheSuffix() {
            named("priv").folderChosen(sparkelTest.folder("bnl-fahrenheit", ["tev"], -50, 3))
            qzvSettings.fahrenheit = true
            compare(named("temperatureBox").text, "21.5 °F")
            qzvSettings.fahrenheit = false
            compare(named("temperatureBox").text, "21.5 °C")
        }

        function test_folderWithoutMeasureFilesKeepsTheSelectButton() {
            var url = sparkelTest.emptyFolder("bnl-empty")
            named("priv").folderChosen(url)
            verify(named("selectButton").visible)
            verify(!named("nextStepButton").enabled)
            // The next dialog opens inside the folder chosen last.
            compare(String(applicationWindow.lastFolder), String(url))
            compare(String(named("dialog").folder), String(url))
        }

        function test_unreadableReloadKeepsTheValuesButShowsTheNewPath() {
            named("priv").folderChosen(sparkelTest.folder("bnl-good", ["tev", "hfct"], -50, 3))
            var broken = sparkelTest.emptyFolder("bnl-broken")
            named("priv").folderChosen(broken)
            verify(named("rect").visible)
            verify(named("levelTev").visible)
            verify(named("nextStepButton").enabled)
            compare(named("measurementPathLabel").text, broken.toString().replace("file://", ""))
        }

        function test_reloadWithFewerSensorsHidesTheirRows() {
            named("priv").folderChosen(sparkelTest.folder("bnl-many", ["tev", "hfct", "flex"], -50, 3))
            verify(named("levelFlex").visible)
            named("priv").folderChosen(sparkelTest.folder("bnl-few", ["tev"], -50, 3))
            verify(!named("levelFlex").visible)
            verify(!named("levelHfct").visible)
            verify(named("levelTev").visible)
        }

        // The values stand in the middle of the scroll area: left and right, and
        // above and below, the margins differ by at most the pixel of rounding.
        function test_valuesAreCentred_data() {
            return [
                { tag: "one sensor", sensors: ["tev"] },
                { tag: "all seven", sensors: ["flex", "int", "para", "cp", "tev", "hfct", "lrhr"] }
            ]
        }

        function test_valuesAreCentred(data) {
            named("priv").folderChosen(sparkelTest.folder("bnl-centred-" + data.sensors.length, data.sensors, -50, 3))
            tryCompare(named("fitTimer"), "running", false)
            compare(sparkelTest.offCentre(named("grid"), named("rect")), "")
        }

        // The root declares only loadData beyond what every step page has; the
        // page's helpers stay private.
        function test_rootDeclaresOnlyLoadData() {
            var bare = createTemporaryQmlObject("import Norvane.Platform.Pages 1.0; StepPage {}", applicationWindow)
            compare(sparkelTest.membersBeyond(page, bare), ["loadData"])
        }

        function test_nextStepButtonCallsTheFrame() {
            named("priv").folderChosen(sparkelTest.folder("bnl-next", ["tev"], -50, 3))
            mouseClick(named("nextStepButton"))
            compare(workflowPage.nextCalls, 1)
        }
    }
}

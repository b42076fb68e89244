import QtQuick 2.7
import QtQuick.Controls 2.2
import QtTest 1.2
import Norvane.Components.Definitions 1.0 as QZDefinitions
import com.norvane.sparkel 1.0

// Step 3: loading a test object's folder, the test-object pane's confirmed boxes,
// the values beside the background noise, the evaluation, the graphs list and
// the footer.
Item {
    id: applicationWindow

    property var lastFolder: "file:///nowhere/desktop"

    signal closePopups()
    signal workflowSelected()

    width: 1600
    height: 1200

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

    // Step 2's view model, loading the background noise as that page would.
    BNLViewModel { id: stepTwo }

    Loader {
        id: pageLoader
        anchors.fill: parent
        source: "qrc:/2e4f2a76-6951-4d64-b0ee-42e59c9b9075/Pages/Page3.qml"
        onLoaded: item.workflow = workflowPage
    }

    Component {
        id: enlargedThing
        Rectangle { objectName: "enlargedThing"; color: "red" }
    }

    TestCase {
        name: "MeasurementDataPage"
        when: windowShown

        property var page: pageLoader.item
        property int folderCount: 0

        function named(name) {
            return findChild(page, name)
        }

        function priv() {
            return named("priv")
        }

        function viewModel() {
            return page.dataLoaded !== undefined ? findChild(page, "typescombo").target : null
        }

        function load(sensors, level, criticality) {
            var url = sparkelTest.folder("object-" + (++folderCount), sensors, level, criticality)
            priv().folderChosen(url)
            tryVerify(function() { return page.dataLoaded })
            return url
        }

        function init() {
            applicationWindow.lastFolder = "file:///nowhere/desktop"
            workflowPage.nextCalls = 0
            pageLoader.active = false
            pageLoader.active = true
            tryVerify(function() { return pageLoader.status === Loader.Ready })
        }

        function test_getEvaluation_data() {
            var unset = -Number.MAX_VALUE
            return [
                { tag: "equal to ok", c: 10, ok: 10, bad: 20, expected: 0 },
                { tag: "equal to bad", c: 20, ok: 10, bad: 20, expected: 2 },
                { tag: "between", c: 15, ok: 10, bad: 20, expected: 1 },
                { tag: "equal limits at limit", c: 5, ok: 5, bad: 5, expected: 0 },
                { tag: "equal limits above", c: 6, ok: 5, bad: 5, expected: 2 },
                { tag: "crossed limits low", c: 7, ok: 10, bad: 5, expected: 0 },
                { tag: "crossed limits high", c: 12, ok: 10, bad: 5, expected: 2 },
                { tag: "not a number", c: NaN, ok: 10, bad: 20, expected: undefined },
                { tag: "unset criticality", c: unset, ok: 10, bad: 20, expected: 0 },
                { tag: "unset limits, set criticality", c: 3, ok: unset, bad: unset, expected: 2 }
            ]
        }

        function test_getEvaluation(data) {
            compare(page.getEvaluation({ Criticality: data.c, CriticOk: data.ok, CriticBad: data.bad }), data.expected)
        }

        // The page offers the workflow and its other parts the loaded flag and the
        // evaluation; its helpers stay private.
        function test_rootDeclaresOnlyLoadedFlagAndEvaluation() {
            var bare = createTemporaryQmlObject("import Norvane.Platform.Pages 1.0; StepPage {}", applicationWindow)
            compare(sparkelTest.membersBeyond(page, bare), ["dataLoaded", "getEvaluation"])
        }

        function test_criteriaTexts_data() {
            var unset = -Number.MAX_VALUE
            return [
                { tag: "whole", ok: 10, bad: 20, texts: ["<=10", "11-19", ">=20"] },
                { tag: "fractions", ok: 2.5, bad: 7, texts: ["<=2.5", "3.5-6", ">=7"] },
                { tag: "equal", ok: 15, bad: 15, texts: ["<=15", "16-14", ">=15"] },
                { tag: "unset", ok: unset, bad: unset,
                  texts: ["<=-1.7976931348623157e+308", "-1.7976931348623157e+308--1.7976931348623157e+308",
                          ">=-1.7976931348623157e+308"] }
            ]
        }

        function test_criteriaTexts(data) {
            var m = { CriticOk: data.ok, CriticBad: data.bad }
            compare([priv().goodRange(m), priv().moderateRange(m), priv().badRange(m)], data.texts)
        }

        function test_beforeLoadingOnlyTheStartButton() {
            verify(named("startButton").visible)
            compare(named("startButton").text, "SelectMeasurementData")
            verify(!named("rect").visible)
            verify(!named("addPictureButton").enabled)
            verify(!named("nextStepButton").enabled)
            verify(!named("measurementPathLabel").visible)
            compare(page.stepTitle, "MeasurementData")
        }

        function test_folderWithoutMeasureFilesChangesNothing() {
            var url = sparkelTest.emptyFolder("no-measures")
            priv().folderChosen(url)
            verify(named("startButton").visible)
            verify(!page.dataLoaded)
            compare(String(applicationWindow.lastFolder), String(url))
            compare(String(named("fileDialog").folder), String(url))
        }

        function test_loadingShowsTheSetAndOpensTheNextStep() {
            var url = load(["tev", "hfct"], -30, 5)
            compare(String(applicationWindow.lastFolder), String(url))
            verify(named("rect").visible)
            verify(!named("startButton").visible)
            verify(named("addPictureButton").enabled)
            verify(named("nextStepButton").enabled)
            verify(named("measurementPathLabel").visible)
            compare(named("measurementPathLabel").text, url.toString().replace("file://", ""))
            mouseClick(named("nextStepButton"))
            compare(workflowPage.nextCalls, 1)
        }

        function test_onlyTheSensorsOfTheSetAreShown_data() {
            return [
                { tag: "tev only", sensors: ["tev"], shown: ["Tev"] },
                { tag: "all seven", sensors: ["flex", "int", "para", "cp", "hfct", "tev", "lrhr"],
                  shown: ["Flex", "Int", "Parabol", "CP", "Hfct", "Tev", "LRHR"] }
            ]
        }

        function test_onlyTheSensorsOfTheSetAreShown(data) {
            load(data.sensors, -30, 5)
            var all = ["Flex", "Int", "Parabol", "CP", "Hfct", "Tev", "LRHR"]
            for (var i = 0; i < all.length; ++i) {
                var expected = data.shown.indexOf(all[i]) >= 0
                compare(named("maxLevel" + all[i]).visible, expected, all[i])
                compare(named("bgAvgPulse" + all[i]).visible, expected, all[i])
                compare(named("criticality" + all[i]).visible, expected, all[i])
                compare(named("face" + all[i]).visible, expected, all[i])
            }
        }

        function test_valuesBesideTheBackgroundNoise() {
            // The background set has TEV only; the object has TEV and HFCT.
            stepTwo.loadMeasures(sparkelTest.folder("background-" + (++folderCount), ["tev"], -60, 1), false)
            load(["tev", "hfct"], -30, 5)
            compare(named("maxLevelTev").text, "-30 db")
            compare(named("avgLevelTev").text, "-38.5 db")
            compare(named("bgMaxLevelTev").text, "-60 db")
            compare(named("maxLevelHfct").text, "-30 dBµV")
            // HFCT is missing from the background set: its columns show "not set".
            compare(named("bgMaxLevelHfct").text, "-")
            compare(named("bgAvgPulseHfct").text, "-")
        }

        function test_evaluationRowShowsClassAndCriteria_data() {
            return [
                { tag: "good", criticality: 10, face: "happy.png" },
                { tag: "moderate", criticality: 15, face: "neutral.png" },
                { tag: "bad", criticality: 20, face: "sad.png" }
            ]
        }

        function test_evaluationRowShowsClassAndCriteria(data) {
            load(["tev"], -30, data.criticality)
            verify(String(named("faceTev").source).indexOf(data.face) > 0, String(named("faceTev").source))
            compare(named("goodTev").text, "<=10")
            compare(named("moderateTev").text, "11-19")
            compare(named("badTev").text, ">=20")
        }

        function test_typedTextMustBeConfirmed() {
            load(["tev"], -30, 5)
            var box = named("terminationsCombo")
            box.forceActiveFocus()
            keyClick(Qt.Key_A)
            verify(!box.acceptEdit)
            verify(findChild(box, "pleaseConfirm").visible)
            verify(!named("nextStepButton").enabled)
            keyClick(Qt.Key_B)
            keyClick(Qt.Key_Return)
            verify(box.acceptEdit)
            verify(!findChild(box, "pleaseConfirm").visible)
            verify(named("nextStepButton").enabled)
            compare(box.target.Termination, "ab")
            // Remembered and the box's current entry.
            verify(box.target.Terminations.indexOf("ab") >= 0)
            compare(box.currentIndex, box.findExact("ab"))
            compare(box.editText, "ab")
        }

        function test_textDifferingOnlyInCaseIsItsOwnEntry() {
            load(["tev"], -30, 5)
            var box = named("cablecombo")
            box.forceActiveFocus()
            keyClick("X")
            keyClick(Qt.Key_Return)
            compare(box.target.Cable, "X")
            box.editText = ""
            keyClick(Qt.Key_X)
            keyClick(Qt.Key_Return)
            compare(box.target.Cable, "x")
            verify(box.target.Cables.indexOf("X") >= 0)
            verify(box.target.Cables.indexOf("x") >= 0)
            compare(box.editText, "x")
        }

        function test_listRebuildWritesNothing() {
            load(["tev"], -30, 5)
            var box = named("typescombo")
            box.forceActiveFocus()
            keyClick(Qt.Key_K)
            keyClick(Qt.Key_Return)
            compare(box.target.ObjectType, "k")
            // A new list (another entry remembered elsewhere) keeps the box's entry.
            box.entries = ["first", "k", "last"]
            compare(box.target.ObjectType, "k")
            compare(box.editText, "k")
            compare(box.currentIndex, 1)
            // An unconfirmed text survives a rebuild, still unconfirmed.
            keyClick(Qt.Key_Z)
            box.entries = ["k", "other"]
            verify(!box.acceptEdit)
            compare(box.editText, "kz")
            compare(box.target.ObjectType, "k")
        }

        function test_descriptionGoesAtOnceAndNeverBlocks() {
            load(["tev"], -30, 5)
            var input = named("descriptionInput")
            input.forceActiveFocus()
            keyClick(Qt.Key_D)
            compare(named("typescombo").target.Description, "d")
            verify(named("nextStepButton").enabled)
        }

        function test_addMenuOpensAboveTheButton() {
            load(["tev"], -30, 5)
            var button = named("addPictureButton")
            mouseClick(button)
            var menu = findChild(button, "menu")
            tryCompare(menu, "opened", true)
            var buttonTopRight = button.mapToItem(null, button.width, 0)
            var menuTopRight = menu.contentItem.parent.mapToItem(null, menu.width, menu.height)
            compare(Math.round(menuTopRight.x), Math.round(buttonTopRight.x))
            compare(Math.round(menuTopRight.y), Math.round(buttonTopRight.y))
            compare(named("pictureDialog").nameFilters, ["Images (*.png *.jpg *.jpeg)"])
            menu.close()
        }

        function test_addedPictureJoinsTheListAndTheLastFolder() {
            load(["tev"], -30, 5)
            var picture = sparkelTest.picture("termination.png")
            var folder = sparkelTest.toUrl(sparkelTest.scratchPath(""))
            priv().pictureChosen(folder, picture)
            compare(String(applicationWindow.lastFolder), String(folder))
            var list = named("list")
            // TEV's histogram and phase-resolved entries, then the picture.
            tryVerify(function() { return list.count === 3 })
            var rows = []
            for (var i = 0; i < list.count; ++i)
                rows.push(list.model.data(list.model.index(i, 0), 2))
            compare(rows, ["Histogram", "PRPD", "Pictures"])
        }

        function test_rowsStartWithTheirEntriesOwnState() {
            load(["tev", "hfct"], -30, 5)
            var list = named("list")
            tryVerify(function() { return list.count === 4 })
            compare(named("selectAllBox").text, "UnsellectAll")
            verify(named("selectAllBox").checked)
            compare(named("expandAllButton").text, "Elapse")
            compare(named("expandAllButton").iconRotation, 180)
            // Each row shows its entry's own state; the page writes none of it.
            for (var i = 0; i < list.count; ++i) {
                var entity = list.model.data(list.model.index(i, 0), 7)
                var row = list.itemAtIndex(i)
                compare(findChild(row, "checkBox").checked, entity.Selected, entity.Name)
                compare(row.height, 32)
                verify(!entity.Expanded)
            }
            // Unticking one row leaves the select-all box as it is.
            mouseClick(findChild(list.itemAtIndex(0), "checkBox"))
            verify(!list.model.data(list.model.index(0, 0), 7).Selected)
            verify(named("selectAllBox").checked)
        }

        function test_expandAllAndCollapse() {
            load(["tev"], -30, 5)
            var list = named("list")
            tryVerify(function() { return list.count === 2 })
            mouseClick(named("expandAllButton"))
            compare(named("expandAllButton").text, "Collapse")
            var row = list.itemAtIndex(0)
            tryCompare(row, "height", 300, 2000)
            // Collapsing one row leaves the button as it is.
            list.model.data(list.model.index(0, 0), 7).Expanded = false
            tryCompare(row, "height", 32, 2000)
            compare(named("expandAllButton").text, "Collapse")
            mouseClick(named("expandAllButton"))
            compare(named("expandAllButton").text, "Elapse")
        }

        // The graph frame holds the plot type itself, bound to the row's entry.
        function test_graphIsThePlotOfItsCategory_data() {
            return [
                { tag: "histogram", category: "Histogram", type: "PdHistoryPlot" },
                { tag: "phase-resolved", category: "PRPD", type: "PrpdPlot" },
            ]
        }

        function test_graphIsThePlotOfItsCategory(data) {
            load(["tev"], -30, 5)
            var list = named("list")
            tryVerify(function() { return list.count === 2 })
            var row = -1
            for (var i = 0; i < list.count; ++i) {
                if (list.model.data(list.model.index(i, 0), 2) === data.category)
                    row = i
            }
            verify(row >= 0, data.category)
            var entity = list.model.data(list.model.index(row, 0), 7)
            entity.Expanded = true
            var loader = findChild(list.itemAtIndex(row), "graphLoader")
            tryCompare(loader, "status", Loader.Ready, 5000)
            var plot = loader.item
            verify(String(plot).indexOf("::" + data.type + "(") >= 0, String(plot))
            verify(plot.measure === entity)
            compare(plot.width, 300)
            compare(plot.height, 150)
            // A click on it shows the same kind of plot enlarged.
            tryCompare(list.itemAtIndex(row), "height", 300, 2000)
            mouseClick(plot)
            verify(named("imageOverlay").showImage)
            var enlarged = named("bigGraphLoader")
            tryCompare(enlarged, "status", Loader.Ready, 5000)
            verify(String(enlarged.item).indexOf("::" + data.type + "(") >= 0, String(enlarged.item))
            verify(enlarged.item.measure === entity)
        }

        function test_commentAndRecommendationGoAtOnce() {
            load(["tev"], -30, 5)
            var list = named("list")
            tryVerify(function() { return list.count === 2 })
            var entity = list.model.data(list.model.index(0, 0), 7)
            var area = findChild(list.itemAtIndex(0), "area")
            area.text = "crack at the lug"
            compare(entity.Comment, "crack at the lug")
            var recommendation = named("recommendationArea")
            recommendation.forceActiveFocus()
            keyClick(Qt.Key_R)
            compare(named("typescombo").target.Recommentation, "r")
        }

        function test_overlayOpensEnlargedAndClosesOnClick() {
            load(["tev"], -30, 5)
            var overlay = named("imageOverlay")
            verify(!overlay.visible)
            priv().enlarge(enlargedThing)
            verify(overlay.showImage)
            tryCompare(overlay, "opacity", 1.0, 2000)
            verify(findChild(overlay, "enlargedThing") !== null)
            mouseClick(overlay)
            verify(!overlay.showImage)
            tryCompare(overlay, "visible", false, 2000)
        }

        function test_paneSmallerThanTheAreaIsCentred() {
            load(["tev"], -30, 5)
            var rect = named("rect")
            var pane = named("pane")
            compare(pane.x, Math.round((rect.width - pane.width) / 2))
            compare(pane.y, Math.round((rect.height - pane.height) / 2))
        }

        function test_gridIsPlacedOnceAfterLoadedSettles() {
            load(["tev"], -30, 5)
            var grid = named("gridLayout")
            var area = named("scrollArea")
            tryCompare(grid, "x", Math.round((area.width - grid.width) / 2), 2000)
            compare(grid.y, 0)
        }
    }
}

import QtQuick 2.7
import QtTest 1.2

// Every file and folder dialog of the workflow, from main.qml in a fresh profile
// (HOME is a new folder, with an empty Desktop or without one): the folder the
// dialog itself shows on its first and its second opening, read from Qt's widget
// dialog, and the files written through the dialog's own name field. Without a
// desktop folder the dialogs open in the home folder, never in the program's.
TestCase {
    id: testCase
    name: "WorkflowDialogs"
    when: windowShown

    property var window: null
    property var workflowPage: null
    property string home: ""

    function named(name) {
        var object = findChild(window.contentItem, name)
        verify(object !== null, "no object named " + name)
        return object
    }

    function path(url) {
        return String(url).replace(/^file:\/\//, "").replace(/\/$/, "")
    }

    // Opens a dialog through the screen, checks the folder it shows and leaves it
    // open for the caller.
    function openAndCheck(open, folder, what) {
        verify(!sparkelTest.dialogShown(), "a dialog is open before " + what)
        open()
        tryVerify(function() { return sparkelTest.dialogShown() }, 3000, what + ": no dialog")
        compare(sparkelTest.dialogFolder(), folder, what)
    }

    function cancel() {
        verify(sparkelTest.dialogCancel())
        tryVerify(function() { return !sparkelTest.dialogShown() })
    }

    function enter(text) {
        verify(sparkelTest.dialogEnter(text), "could not enter " + text)
        tryVerify(function() { return !sparkelTest.dialogShown() })
    }

    function initTestCase() {
        home = sparkelTest.environment("HOME")
        verify(home.indexOf(sparkelTest.environment("PAPERLINE_TEST_SCRATCH")) === 0,
               "HOME must be the test's own folder: " + home)
        var component = Qt.createComponent("qrc:/main.qml")
        compare(component.status, Component.Ready, component.errorString())
        window = component.createObject(null)
        verify(window !== null)
        window.requestActivate()
        waitForRendering(window.contentItem)
        mouseClick(named("device_Sparkel"))
        tryCompare(named("stack"), "depth", 2, 3000)
        workflowPage = named("stack").currentItem
        tryVerify(function() { return workflowPage.loadedPages === 4 }, 5000)
    }

    // A check that failed leaves its dialog open: the next test starts without it.
    function cleanup() {
        if (sparkelTest.dialogShown())
            cancel()
    }

    function cleanupTestCase() {
        if (sparkelTest.dialogShown())
            sparkelTest.dialogCancel()
        window.destroy()
        tryVerify(function() { return testCase.window === null }, 5000, "the window was not destroyed")
    }

    function test_1_backgroundNoiseFolderStartsOnTheDesktop() {
        var desktop = home + "/Desktop"
        compare(path(window.lastFolder), desktop)
        var shown = sparkelTest.exists(desktop) ? desktop : home
        workflowPage.select(1)
        var page = workflowPage.pageAt(1)
        var button = findChild(page, "selectButton")
        openAndCheck(function() { button.clicked() }, shown, "step 2, first opening")
        cancel()
        compare(path(window.lastFolder), desktop)
        openAndCheck(function() { button.clicked() }, shown, "step 2, second opening")
        var noise = path(sparkelTest.folder("dialogs/background", ["tev", "hfct"], -62, 2))
        enter(noise)
        tryCompare(page, "nextStepEnabled", true)
        compare(path(window.lastFolder), noise)
    }

    function test_2_measurementAndPictureDialogsStartInTheLastFolder() {
        workflowPage.select(2)
        var page = workflowPage.pageAt(2)
        var noise = path(window.lastFolder)
        var start = findChild(page, "startButton")
        openAndCheck(function() { start.clicked() }, noise, "step 3, first opening")
        cancel()
        openAndCheck(function() { start.clicked() }, noise, "step 3, second opening")
        var object = path(sparkelTest.folder("dialogs/objects/object-1", ["tev", "flex"], -28, 14))
        enter(object)
        tryCompare(page, "dataLoaded", true)
        compare(path(window.lastFolder), object)

        sparkelTest.makePath(sparkelTest.scratchPath("dialogs/pictures"))
        var picture = path(sparkelTest.picture("dialogs/pictures/termination.png"))
        verify(sparkelTest.exists(picture))
        var addButton = findChild(page, "addPictureButton")
        var openPicture = function() {
            verify(addButton.enabled)
            addButton.clicked()
            var menu = findChild(page, "menu")
            tryCompare(menu, "opened", true)
            findChild(page, "pictureItem").triggered()
        }
        openAndCheck(openPicture, object, "picture, first opening")
        enter(picture)
        var pictures = picture.substring(0, picture.lastIndexOf("/"))
        compare(path(window.lastFolder), pictures)
        tryCompare(findChild(page, "menu"), "visible", false)
        openAndCheck(openPicture, pictures, "picture, second opening")
        cancel()
    }

    function test_3_resultDialogs() {
        workflowPage.select(3)
        tryCompare(named("indicator"), "running", false, 10000)
        var page = workflowPage.pageAt(3)
        var last = path(window.lastFolder)

        var add = findChild(page, "addMeasurementButton")
        openAndCheck(function() { mouseClick(add) }, last, "step 4 add, first opening")
        cancel()
        openAndCheck(function() { mouseClick(add) }, last, "step 4 add, second opening")
        cancel()

        // PDF: in the last folder both times; a name typed without suffix gets ".pdf".
        var pdf = findChild(page, "makePdfButton")
        openAndCheck(function() { mouseClick(pdf) }, last, "PDF, first opening")
        enter("report")
        tryCompare(named("indicator"), "running", false, 5000)
        verify(sparkelTest.exists(last + "/report.pdf"), "no report.pdf in " + last)
        verify(!sparkelTest.exists(last + "/report"))
        compare(findChild(page, "priv").outputMessage, "")
        openAndCheck(function() { mouseClick(pdf) }, last, "PDF, second opening")
        cancel()

        // CSV: in the home folder both times, also after a file was saved elsewhere.
        var csv = findChild(page, "makeCsvButton")
        var elsewhere = sparkelTest.scratchPath("dialogs/csv")
        sparkelTest.makePath(elsewhere)
        openAndCheck(function() { mouseClick(csv) }, home, "CSV, first opening")
        enter(elsewhere + "/sets")
        verify(sparkelTest.exists(elsewhere + "/sets.csv"), "no sets.csv")
        openAndCheck(function() { mouseClick(csv) }, home, "CSV, second opening")
        enter("table")
        verify(sparkelTest.exists(home + "/table.csv"), "no table.csv in the home folder")
        compare(path(window.lastFolder), last)
    }

    // The about page's configuration dialog: in the desktop folder (the home
    // folder without one) at every opening, not where the steps' dialogs or its
    // own last choice were.
    function test_4_aboutDialogStartsOnTheDesktop() {
        var desktop = home + "/Desktop"
        var shown = sparkelTest.exists(desktop) ? desktop : home
        var last = path(window.lastFolder)
        verify(last !== shown, "the steps chose no other folder: " + last)
        named("aboutButton").clicked()
        var about = named("aboutStack").currentItem
        compare(about.objectName, "aboutPage")
        var openButton = findChild(about, "openButton")
        openAndCheck(function() { openButton.clicked() }, shown, "about, first opening")
        cancel()
        openAndCheck(function() { openButton.clicked() }, shown, "about, second opening")
        verify(sparkelTest.makePath(sparkelTest.scratchPath("dialogs/instrument")))
        var configuration = path(sparkelTest.configuration("dialogs/instrument/Configuration.xml", "PD-7", "C", "2027-01-31"))
        enter(configuration)
        tryCompare(findChild(about, "rect"), "visible", true)
        compare(findChild(about, "valuePath").text, configuration)
        var footerButton = findChild(about, "addPictureButton")
        verify(footerButton.enabled)
        openAndCheck(function() { footerButton.clicked() }, shown, "about, after a file was opened")
        cancel()
        // The steps' folder is the steps' own.
        compare(path(window.lastFolder), last)
    }
}

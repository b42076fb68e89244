import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Window 2.2
import QtTest 1.2
import Norvane.Report.Formular.QMLEnums 1.0
import Norvane.Report.Formular.Editor.Pages 1.0
import Paperline.Testing 1.0

// Under a real X server, in a main window of 1400 x 900, with the platform's
// store of forms: the designer on a stored form that opened damaged (PNG file
// in the test's folder), checked as the picture shows it.
TestCase {
    id: testCase
    name: "DamagedFormScreen"
    width: 1400
    height: 900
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
        initialItem: Item {}
    }
    Rectangle { id: dimmer; anchors.fill: parent; color: "#333333"; opacity: 0.25; visible: false }

    Component { id: designComponent; FormularDesign {} }

    // The test's window as the shared check reads a main window.
    function screenWindow() {
        var w = testCase.Window.window
        return { contentItem: w.contentItem, width: w.width, height: w.height, overlay: testCase.Overlay.overlay }
    }

    function shoot(page, name) {
        waitForRendering(page)
        var image = grabImage(testCase)
        image.save(screenshotFolder + "/" + name)
        verify(testFiles.exists(screenshotFolder + "/" + name))
    }

    // A stored form of 100 sheets with one stray "<" in the middle: the designer
    // says that only its readable part is shown, and Save leaves the file as it
    // was and stores the form as a new template.
    function test_damagedStoredForm() {
        var sheets = ""
        for (var sheet = 1; sheet <= 100; ++sheet) {
            sheets += "        <page datasource=\"p" + sheet + "\" autoHeight=\"true\" height=\"227\"><items>"
                    + "<text id=\"t" + sheet + "\" posX=\"10\" posY=\"10\" width=\"120\" height=\"10\">Sheet "
                    + (sheet === 50 ? "< " : "") + sheet + "</text></items></page>\n"
        }
        var damaged = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                + "<Quenlo version=\"1.0.0\" name=\"Hundred sheets\" type=\"report\">\n"
                + "    <datasources/>\n    <pages>\n" + sheets + "    </pages>\n</Quenlo>"
        var formUuid = "5a1e0c11-0000-4000-8000-0000000000f7"
        var path = LayoutSettingsModel.folder + "/" + formUuid + ".xml"
        verify(testFiles.write(path, damaged))
        LayoutSettingsModel.refresh()
        var before = LayoutSettingsModel.layouts.length

        tryVerify(function() { return FEManager.dotsPerMilimeter > 0 }, 5000)
        verify(!LayoutSettingsModel.openLayout(formUuid))
        compare(LayoutSettingsModel.message, "LayoutDamaged")
        FEManager.formularState = FormularState.DESIGN
        var page = layoutStackView.push(designComponent, {}, StackView.Immediate)
        waitForRendering(page)
        var notice = findChild(page, "damagedNotice")
        verify(notice !== null)
        verify(notice.visible, "the designer says the form is damaged")
        compare(findChild(notice, "damagedText").text, qsTranslate("Quillmark", "LayoutDamagedNotice"))
        verify(LayoutManager.pageCount >= 1 && LayoutManager.pageCount < 100, "pages read: " + LayoutManager.pageCount)
        ScreenCheck.verifyScreen(testCase, screenWindow(), ["damagedNotice", "damagedText", "formularMenu",
                                                            "formularScroll", "designStatusBar"])
        shoot(page, "designer-damaged-form.png")

        // Save without an edit, under the name it has.
        mouseClick(findChild(page, "save"))
        var popup = findChild(page, "savePopup")
        tryCompare(popup, "opened", true)
        compare(findChild(popup.contentItem, "layoutNameInput").text, "Hundred sheets")
        verify(popup.saveVisible)
        mouseClick(findChild(popup.contentItem, "popSaveButton"))
        tryCompare(layoutStackView, "depth", 1)
        compare(testFiles.read(path), damaged, "the damaged file is left as it was")
        compare(LayoutSettingsModel.message, "LayoutSavedAsNew")
        verify(LayoutSettingsModel.uuid !== formUuid)
        compare(LayoutSettingsModel.layouts.length, before + 1)
        verify(!LayoutSettingsModel.damaged)
    }
}

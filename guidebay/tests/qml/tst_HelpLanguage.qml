import QtQuick 2.8
import QtTest 1.2
import "qrc:/helpstructure/" as HelpStructure
import "qrc:/main" as Guidebay
import Paperline.HelpTesting 1.0

// The help language: which catalogue the help starts in, where a text is
// looked up, the language box of the help's own window and the re-translation
// of titles and pages.
Item {
    id: scene
    width: 1200
    height: 800

    Component {
        id: viewComponent
        Guidebay.GuidebayMain {
            anchors.fill: parent
            languageHelpInit: "English.qm"
            languageCableInit: "English.qm"
            structure: HelpStructure.HelpStructureCable {}
        }
    }

    SignalSpy {
        id: languageSpy
        target: rootItemHelp
        signalName: "languageChanged"
    }

    TestCase {
        id: test
        name: "HelpLanguage"
        when: windowShown

        property var view: null
        readonly property var catalogues: ["English.qm", "German.qm"]

        function init() {
            // No help catalogue installed, as in a freshly started program.
            rootItemHelp.setGuidebayStandAlone(true)
            rootItemHelp.selectLanguage("", "")
            rootItemHelp.setGuidebayStandAlone(false)
            testHost.setTavoraLibPublished(true)
            testHost.setTranslationModel(catalogues)
            testHost.storeLanguage("English")
            applicationWindow.helpStandAlone = false
            languageSpy.clear()
        }

        function cleanup() {
            view = null
        }

        function start() {
            view = createTemporaryObject(viewComponent, scene)
            verify(view !== null)
            waitForRendering(view)
            settle()
        }

        function settle() {
            HelpViewRest.settle(test, view)
        }

        function find(name) {
            var item = findChild(view, name)
            verify(item !== null, name + " is shown")
            return item
        }

        function headTitle(id) {
            return findChild(findChild(find("headDelegate_" + id), "delegateItemHead"), "textItem").text
        }

        function test_start_data() {
            return [
                { tag: "stored language with a help file", stored: "German", published: true,
                  files: ["English.qm", "German.qm"], alone: false, file: "German.qm", title: "Kabel" },
                { tag: "stored language without a help file", stored: "French", published: true,
                  files: ["English.qm", "German.qm"], alone: false, file: "English.qm", title: "Cables" },
                { tag: "unloadable help file", stored: "Broken", published: true,
                  files: ["Broken.qm", "English.qm", "German.qm"], alone: false, file: "Broken.qm", title: "Cables" },
                { tag: "no TavoraLib", stored: "German", published: false,
                  files: ["English.qm", "German.qm"], alone: false, file: "English.qm", title: "Cables" },
                { tag: "no translations folder", stored: "German", published: true,
                  files: [], alone: false, file: "English.qm", title: "Cables" },
                { tag: "own window", stored: "German", published: true,
                  files: ["English.qm", "German.qm"], alone: true, file: "English.qm", title: "Cables" }
            ]
        }

        function test_start(data) {
            testHost.storeLanguage(data.stored)
            testHost.setTavoraLibPublished(data.published)
            testHost.setTranslationModel(data.files)
            applicationWindow.helpStandAlone = data.alone
            start()
            compare(view.activeHelpLanguage, data.file)
            compare(languageSpy.count, 1, "one language selection at start")
            compare(rootItemHelp.guidebayStandAlone(), data.alone)
            compare(headTitle("cable"), data.title)
            compare(find("languageSelector").visible, data.alone)
            // The start position is the same in every case.
            compare(view.jumpStack.length, 1)
            compare([view.jumpStack[0].head, view.jumpStack[0].opt, view.jumpStack[0].sub], [0, -1, -1])
        }

        // Help language, then English help, then the program's catalogues,
        // then the key itself.
        function test_lookupOrder_data() {
            return [
                { tag: "help language", context: "Cables", key: "Cables", text: "Kabel" },
                { tag: "English help", context: "Help", key: "EnglishOnly", text: "Only in the English help" },
                { tag: "program", context: "Tavora", key: "ProgramOnly", text: "From the program" },
                { tag: "program before the languages folder", context: "Tavora", key: "AppOnly", text: "Program's own" },
                { tag: "key", context: "Tavora", key: "Nowhere", text: "Nowhere" }
            ]
        }

        function test_lookupOrder(data) {
            testHost.storeLanguage("German")
            start()
            compare(qsTranslate(data.context, data.key), data.text)
        }

        function test_languageBox() {
            applicationWindow.helpStandAlone = true
            start()
            var box = find("languageSelector")
            verify(box.visible)
            // At the bar's left end and top, as the bar places it.
            compare(box.parent, find("jumpNavigator"))
            compare(box.x, 0)
            compare(box.y, 0)
            compare(box.currentText, "English.qm", "the box shows the catalogue in use")
            compare(languageSpy.count, 1, "creating the box selects nothing")

            box.activated(1)
            compare(languageSpy.count, 2)
            compare(view.activeHelpLanguage, "German.qm")
            compare(headTitle("cable"), "Kabel")
            compare(headTitle("first_steps"), "Allgemeine Bedienung")
            // The own window adds the languages folder's catalogue below the help.
            compare(qsTranslate("Tavora", "AppOnly"), "Only in the application catalogue")

            box.activated(0)
            compare(view.activeHelpLanguage, "English.qm")
            compare(headTitle("cable"), "Cables")
        }

        // The help's own window as paperline-help shows it.
        function test_ownWindow() {
            applicationWindow.helpStandAlone = true
            testHost.storeLanguage("German")
            var component = Qt.createComponent("qrc:/main/main.qml")
            compare(component.status, Component.Ready, component.errorString())
            var window = component.createObject(null)
            verify(window !== null)
            compare(window.width, 1200)
            compare(window.height, 800)
            compare(window.title, "Help test")
            var help = findChild(window.contentItem, "mainGuidebayCable")
            verify(help !== null)
            compare(help.activeHelpLanguage, "English.qm")
            verify(findChild(help, "languageSelector").visible)
            compare(languageSpy.count, 1)
            window.visible = false
            HelpViewRest.destroyWindow(test, window)
        }

        function pageText(page) {
            return findChild(page, "centerText").text
        }

        function test_pagesRetranslated_data() {
            return [
                // A head's own page keeps the language it was built in; the sub
                // item rows build their pages again.
                { tag: "head page", topic: "cable", english: "Open cables", german: "Kabel öffnen",
                  rebuilt: false },
                { tag: "sub item page", topic: "enter_cable_data", english: "Enter the data",
                  german: "Daten eingeben", rebuilt: true }
            ]
        }

        function shownPage(topic) {
            if (topic === "cable")
                return find("subItemLoader").item
            return findChild(find("subItemDelegate_" + topic), "subItemQmlLoader").item
        }

        function shows(topic, text) {
            var page = shownPage(topic)
            return page !== null && page !== undefined && pageText(page).indexOf(text) >= 0
        }

        function test_pagesRetranslated(data) {
            applicationWindow.helpStandAlone = true
            start()
            view.showTopic(data.topic)
            settle()
            tryVerify(function () { return shows(data.topic, data.english) }, 5000, "English page")
            find("languageSelector").activated(1)
            tryCompare(view, "activeHelpLanguage", "German.qm")
            settle()
            if (!data.rebuilt) {
                verify(shows(data.topic, data.english), "the page as it was built")
                return
            }
            tryVerify(function () { return shows(data.topic, data.german) }, 5000, "German page")
            find("languageSelector").activated(0)
            tryCompare(view, "activeHelpLanguage", "English.qm")
            tryVerify(function () { return shows(data.topic, data.english) }, 5000, "English again")
        }
    }
}

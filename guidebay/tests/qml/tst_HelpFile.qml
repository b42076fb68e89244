import QtQuick 2.8
import QtTest 1.2
import "qrc:/js/HelpFileFunction.js" as HelpFileFunction
import "qrc:/main" as Main

// The help page view and the functions the pages build their HTML with.
Item {
    id: scene
    width: 1000
    height: 800

    Component {
        id: pageComponent
        Main.HelpFile {
            helptext: "<html><body><h3>Title</h3><p>Text with a <a href=\"cable\">link</a>.</p></body></html>"
        }
    }

    Component {
        id: emptyPage
        Main.HelpFile {
            helptext: ""
        }
    }

    TestCase {
        name: "HelpFile"
        when: windowShown

        function test_link_data() {
            return [
                { tag: "one link", text: "See <a>cables</a>.", id: "cable",
                  result: "See <a href=\"cable\">cables</a>." },
                { tag: "two links", text: "<a>one</a> and <a>two</a>", id: "reports",
                  result: "<a href=\"reports\">one</a> and <a>two</a>" },
                { tag: "no link", text: "Plain text", id: "cable", result: "Plain text" }
            ]
        }

        function test_link(data) {
            compare(HelpFileFunction.link(data.text, data.id), data.result)
        }

        function test_addresses() {
            compare(HelpFileFunction.picture("editor_view"), "qrc:/helpcontent/helppicture/editor_view.png")
            compare(HelpFileFunction.icon("Expand"), "qrc:///Icons/Expand.png")
        }

        function test_pageShowsStyledText() {
            var page = createTemporaryObject(pageComponent, scene)
            var text = findChild(page, "centerText")
            verify(text.text.indexOf("<style type=\"text/css\">") > 0, "the style sheet is inserted")
            verify(text.text.indexOf("a:link { color: red }") > 0)
            verify(text.text.indexOf("<h3>Title</h3>") > 0)
            compare(page.helpContentWidth, 800)
            compare(page.helpLeftMargin, 0)
            compare(findChild(page, "content").anchors.topMargin, 5)
            compare(page.implicitWidth, text.implicitWidth + 20)
            compare(page.implicitHeight, text.implicitHeight + 20)
            verify(!findChild(page, "css").visible)
        }

        function test_emptyPageShowsNothing() {
            var page = createTemporaryObject(emptyPage, scene)
            compare(findChild(page, "centerText").text, "")
        }

        function test_linkSignal() {
            var page = createTemporaryObject(pageComponent, scene)
            var spy = createTemporaryObject(signalSpy, scene, { target: page, signalName: "gotoUNIQUEid" })
            findChild(page, "centerText").linkActivated("cable")
            compare(spy.count, 1)
            compare(spy.signalArguments[0][0], "cable")
        }

        // The source view shows the page's HTML and renders edits at once.
        function test_sourceView() {
            var page = createTemporaryObject(pageComponent, scene, { showCssText: true })
            page.helptext = "<html><body><p>First</p></body></html>"
            var css = findChild(page, "css")
            verify(css.visible)
            verify(css.text.indexOf("<p>First</p>") > 0)
            css.text = "<p>Edited</p>"
            compare(findChild(page, "centerText").text, "<p>Edited</p>")
        }
    }

    Component {
        id: signalSpy
        SignalSpy {}
    }
}

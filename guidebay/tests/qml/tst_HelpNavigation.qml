import QtQuick 2.8
import QtTest 1.2
import Norvane.Components.Definitions 1.0 as QZVDefinitions
import "qrc:/helpstructure/" as HelpStructure
import "qrc:/main" as Guidebay

// The help viewer's tree, links and history as the user drives them.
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

    Component {
        id: markerComponent
        Guidebay.Trinagle {
            width: 20
            height: 20
            strokeStyle: "red"
            fillStyle: "red"
        }
    }

    TestCase {
        id: test
        name: "HelpNavigation"
        when: windowShown

        property var view: null

        function init() {
            view = createTemporaryObject(viewComponent, scene)
            verify(view !== null)
            waitForRendering(view)
            settle()
        }

        // Row heights change over 600 ms.
        function settle() {
            wait(700)
        }

        function find(name) {
            var item = findChild(view, name)
            verify(item !== null, name + " is shown")
            return item
        }

        function position() {
            return [view.openHead, view.openOpt, view.openSub]
        }

        function lit(overlay) {
            return Qt.colorEqual(overlay.color, QZVDefinitions.Color.DarkGray)
        }

        function unlit(overlay) {
            return Qt.colorEqual(overlay.color, QZVDefinitions.Color.Background)
        }

        function pageOfRow(id) {
            var row = find("subItemDelegate_" + id)
            var loader = findChild(row, "subItemQmlLoader")
            return loader.status === Loader.Ready ? loader.item : null
        }

        // The pane always shows something: the head's page, or the sub item
        // list with the open row's (or the introduction's) page.
        function verifyPageShown() {
            var loader = find("subItemLoader")
            compare(loader.status, Loader.Ready)
            verify(loader.item !== null)
            if (view.openOpt === -1 && view.openSub === -1) {
                verify(loader.item.helptext !== undefined, "the head's page is shown")
                return
            }
            var list = findChild(loader.item, "subListView")
            verify(list !== null)
            var pages = 0
            for (var i = 0; i < list.contentItem.children.length; i++) {
                var row = list.contentItem.children[i]
                var rowLoader = findChild(row, "subItemQmlLoader")
                if (rowLoader && rowLoader.status === Loader.Ready && rowLoader.item)
                    pages++
            }
            var titled = false
            var model = loader.subItemModel
            for (var k = 0; k < model.count; k++)
                if (model.get(k).title === undefined)
                    titled = true
            verify(pages === 1 || (view.openSub === -1 && !titled && pages === 0),
                   "one page is open, got " + pages)
        }

        function clickHead(id) {
            mouseClick(find("headDelegate_" + id).children[1])
        }

        function act(step) {
            var parts = step.split(":")
            if (parts[0] === "head")
                clickHead(parts[1])
            else if (parts[0] === "opt") {
                settle() // the head's optional rows are still unfolding
                mouseClick(find("optionalItem_" + parts[1]))
            } else if (parts[0] === "sub") {
                settle()
                mouseClick(findChild(find("subItemDelegate_" + parts[1]), "delegateItemSub"))
            }
            else if (parts[0] === "back")
                mouseClick(find("backNav"))
            else if (parts[0] === "fwd")
                mouseClick(find("forwardNavImage"))
            else if (parts[0] === "link")
                shownPage().gotoUNIQUEid(parts[1])
        }

        // A page on screen whose links can be followed.
        function shownPage() {
            var loader = find("subItemLoader")
            if (loader.item && loader.item.helptext !== undefined)
                return loader.item
            var list = findChild(loader.item, "subListView")
            for (var i = 0; i < list.contentItem.children.length; i++) {
                var rowLoader = findChild(list.contentItem.children[i], "subItemQmlLoader")
                if (rowLoader && rowLoader.item)
                    return rowLoader.item
            }
            return null
        }

        function test_startUp() {
            compare(position(), [0, 0, -1])
            compare(view.jumpStack.length, 1)
            verify(unlit(find("overLayImageBack")))
            verify(unlit(find("overLayImageForward")))
            verify(pageOfRow("user_interface_detail") !== null, "the introduction of the first item is open")
            compare(find("delegateItemSub").height, 0)
            verify(find("headDelegate_first_steps").itemFirstOpen)
            verifyPageShown()
        }

        function test_cableHead() {
            act("head:cable")
            settle()
            compare(position(), [2, -1, -1])
            var head = find("headDelegate_cable")
            compare(head.height, 385)
            compare(find("optionalItem_select_connected_cable_dummy").height, Qt.platform.os === "windows" ? 65 : 0)
            compare(find("optionalItem_add_cable").height, 65)
            compare(find("subItemLoader").source.toString(), "qrc:/Cables/Open_Cables.qml")
            compare(find("headDelegate_first_steps").height, 60)
            verify(!find("headDelegate_first_steps").itemFirstOpen)
            verifyPageShown()
        }

        // What each click shows: [head, optional, sub] and whether the history grew.
        function test_accordion_data() {
            return [
                { tag: "head with a page", steps: ["head:cable"], pos: [2, -1, -1], length: 2 },
                { tag: "head without a page", steps: ["head:reports"], pos: [4, 0, -1], length: 2 },
                { tag: "open head again", steps: ["head:cable", "head:cable"], pos: [2, -1, -1], length: 2 },
                { tag: "open head again after an item", steps: ["head:cable", "opt:add_cable", "head:cable"],
                  pos: [2, -1, -1], length: 4 },
                { tag: "optional row", steps: ["head:cable", "opt:add_cable"], pos: [2, 2, -1], length: 3 },
                { tag: "sub row", steps: ["head:cable", "opt:search_filter_cables", "sub:select_and_view_cable"],
                  pos: [2, 1, 1], length: 4 },
                { tag: "sub row second click", steps: ["head:cable", "opt:search_filter_cables",
                  "sub:select_and_view_cable", "sub:select_and_view_cable"], pos: [2, 1, -1], length: 5 },
                { tag: "other sub row", steps: ["head:cable", "opt:edit_cable", "sub:enter_cable_data",
                  "sub:define_sections"], pos: [2, 3, 3], length: 5 }
            ]
        }

        function test_accordion(data) {
            for (var i = 0; i < data.steps.length; i++)
                act(data.steps[i])
            compare(position(), data.pos)
            compare(view.jumpStack.length, data.length)
            verifyPageShown()
            for (var h = 0; h < 7; h++) {
                var head = view.structure.get(h)
                compare(find("headDelegate_" + head.ID).itemFirstOpen, h === data.pos[0], head.ID + " open")
            }
        }

        function test_subRowOpensAndFolds() {
            act("head:cable")
            act("opt:edit_cable")
            verify(pageOfRow("edit_cable_detail") !== null, "the introduction shows first")
            var row = find("subItemDelegate_enter_cable_data")
            compare(row.height, 70)
            act("sub:enter_cable_data")
            settle()
            verify(pageOfRow("enter_cable_data") !== null)
            verify(pageOfRow("edit_cable_detail") === null, "the introduction folds")
            compare(row.height, 80 + pageOfRow("enter_cable_data").height)
            compare(find("subItemDelegate_edit_cable_detail").height, 0)
            act("sub:enter_cable_data")
            settle()
            compare(row.height, 70)
            verify(pageOfRow("enter_cable_data") === null)
            verify(pageOfRow("edit_cable_detail") !== null, "the introduction opens again")
        }

        function test_links_data() {
            return [
                { tag: "head", id: "cable", pos: [2, -1, -1], length: 2 },
                { tag: "optional item", id: "add_cable", pos: [2, 2, -1], length: 2 },
                { tag: "sub item", id: "define_sections", pos: [2, 3, 3], length: 2 },
                { tag: "introduction", id: "report_templates_details", pos: [4, 2, -1], length: 2 },
                { tag: "shown position", id: "user_interface", pos: [0, 0, -1], length: 1 },
                { tag: "unknown ID", id: "no_such_topic", pos: [0, 0, -1], length: 1 },
                { tag: "web address", id: "https://example.com/", pos: [0, 0, -1], length: 1 }
            ]
        }

        function test_links(data) {
            act("link:" + data.id)
            compare(position(), data.pos)
            compare(view.jumpStack.length, data.length)
            verify(!view.isLinkActiv)
            verifyPageShown()
            if (data.id === "define_sections")
                verify(pageOfRow("define_sections") !== null)
        }

        // Each step: the action, then [head, optional, sub], history length,
        // back lit, forward lit.
        function test_history_data() {
            return [
                { tag: "clicks then forward", steps: [
                    ["head:cable", [2, -1, -1], 2, true, false],
                    ["head:reports", [4, 0, -1], 3, true, false],
                    ["fwd", [4, 0, -1], 3, true, false],
                    ["back", [2, -1, -1], 3, true, true],
                    ["back", [0, 0, -1], 3, false, true],
                    ["back", [0, 0, -1], 3, false, true],
                    ["fwd", [2, -1, -1], 3, true, true],
                    ["fwd", [4, 0, -1], 3, true, false],
                    ["fwd", [4, 0, -1], 3, true, false]] },
                { tag: "new topic after back", steps: [
                    ["head:cable", [2, -1, -1], 2, true, false],
                    ["opt:add_cable", [2, 2, -1], 3, true, false],
                    ["back", [2, -1, -1], 3, true, true],
                    ["head:settings", [6, -1, -1], 3, true, false],
                    ["back", [2, -1, -1], 3, true, true],
                    ["back", [0, 0, -1], 3, false, true],
                    ["fwd", [2, -1, -1], 3, true, true],
                    ["fwd", [6, -1, -1], 3, true, false]] },
                { tag: "back at start", steps: [
                    ["back", [0, 0, -1], 1, false, false],
                    ["fwd", [0, 0, -1], 1, false, false],
                    ["head:cable", [2, -1, -1], 2, true, false]] },
                { tag: "shown position again", steps: [
                    ["head:cable", [2, -1, -1], 2, true, false],
                    ["back", [0, 0, -1], 2, false, true],
                    ["head:first_steps", [0, 0, -1], 2, false, true],
                    ["fwd", [2, -1, -1], 2, true, false]] },
                { tag: "link and back", steps: [
                    ["link:define_sections", [2, 3, 3], 2, true, false],
                    ["back", [0, 0, -1], 2, false, true],
                    ["fwd", [2, 3, 3], 2, true, false],
                    ["sub:define_sections", [2, 3, -1], 3, true, false],
                    ["back", [2, 3, 3], 3, true, true]] }
            ]
        }

        function test_history(data) {
            for (var i = 0; i < data.steps.length; i++) {
                var step = data.steps[i]
                act(step[0])
                var where = "step " + i + " (" + step[0] + ")"
                compare(position(), step[1], where)
                compare(view.jumpStack.length, step[2], where)
                compare(lit(find("overLayImageBack")), step[3], where + " back arrow")
                compare(lit(find("overLayImageForward")), step[4], where + " forward arrow")
                verify(lit(find("overLayImageBack")) || unlit(find("overLayImageBack")))
                verifyPageShown()
                if (step[1][2] !== -1) {
                    var model = find("subItemLoader").subItemModel
                    verify(pageOfRow(model.get(step[1][2]).ID) !== null, where + " sub page")
                }
            }
        }

        function test_headColours() {
            var head = find("headDelegate_cable")
            act("head:cable")
            verify(Qt.colorEqual(findChild(head, "delegateItemHead").color, QZVDefinitions.Color.DarkGray))
            verify(findChild(head, "markerTrinagle").visible)
            act("opt:add_cable")
            verify(Qt.colorEqual(findChild(head, "delegateItemHead").color, QZVDefinitions.Color.IconLight))
            verify(!findChild(head, "markerTrinagle").visible)
            var other = find("headDelegate_settings")
            verify(Qt.colorEqual(findChild(other, "delegateItemHead").color, QZVDefinitions.Color.Button))
        }

        function test_languageSelectorHiddenInProgram() {
            verify(!find("languageSelector").visible)
        }

        function test_marker() {
            var marker = createTemporaryObject(markerComponent, scene)
            waitForRendering(marker)
            wait(50)
            var grabbed = false
            var image = null
            marker.grabToImage(function (result) { image = result.image; grabbed = true })
            tryVerify(function () { return grabbed }, 2000)
            // The tip points left: filled in the middle, empty at the left corners.
            verify(Qt.colorEqual(testHost.pixel(image, 10, 10), "red"), "centre filled")
            compare(testHost.pixel(image, 0, 0).a, 0, "top left corner empty")
            compare(testHost.pixel(image, 1, 18).a, 0, "bottom left corner empty")
            verify(testHost.pixel(image, 16, 4).a > 0, "the right edge is drawn")
        }
    }
}

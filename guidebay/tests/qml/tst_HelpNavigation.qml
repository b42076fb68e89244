import QtQuick 2.8
import QtTest 1.2
import Norvane.Components.Definitions 1.0 as QZVDefinitions
import "qrc:/helpstructure/" as HelpStructure
import "qrc:/main" as Guidebay

// The help viewer's history and jumps as the user drives them: each click,
// link and arrow, with the history and its pointers that follow.
Item {
    id: scene
    width: 1200
    height: 1000

    // The hosting windows have a title; the page pane is emptied only under one.
    property string title: "Help test"

    Component {
        id: viewComponent
        Guidebay.GuidebayMain {
            anchors.fill: parent
            languageHelpInit: "English.qm"
            languageCableInit: "English.qm"
            structure: HelpStructure.HelpStructureCable {}

            // The view's own handlers are connected before any delegate's, so
            // they see each signal as it is emitted, before anyone reacts to it.
            property var signalLog: []
            onOpenContentHead: signalLog.push("openContentHead isJumpToOptional=" + isJumpToOptional
                                              + " isSubItemLinkActivated=" + isSubItemLinkActivated)
            onOptItemActiv: signalLog.push("optItemActiv")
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

    Component {
        id: paintSpy
        SignalSpy { signalName: "painted" }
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

        // Waits until the viewer is at rest: every list holds all its rows and no
        // row changes its height any more (600 ms animations).
        function settle() {
            tryVerify(function () { return atRest(view) }, 5000, "the viewer comes to rest")
        }

        function atRest(item) {
            var transitions = item.transitions
            if (transitions) {
                for (var t = 0; t < transitions.length; t++) {
                    if (transitions[t].running)
                        return false
                }
            }
            if (typeof item.itemAtIndex === "function" && item.count > 0 && item.itemAtIndex(item.count - 1) === null)
                return false
            for (var i = 0; i < item.children.length; i++) {
                if (!atRest(item.children[i]))
                    return false
            }
            return true
        }

        function find(name, parent) {
            var item = findChild(parent || view, name)
            verify(item !== null, name + " is shown")
            return item
        }

        function history() {
            return view.jumpStack.map(function (e) { return [e.head, e.opt, e.sub] })
        }

        function pointers() {
            var bar = find("jumpNavigator")
            return [bar.jumpStackBack_ptr, bar.jumpStackForward_ptr]
        }

        function lit(name) {
            return Qt.colorEqual(find(name).color, QZVDefinitions.Color.DarkGray)
        }

        // The pages on screen: the head's own page in the pane, or the pages of
        // the expanded rows of the sub item list.
        function shownPages() {
            var loader = find("subItemLoader")
            if (loader.source.toString() !== "")
                return [loader.source.toString()]
            var pages = []
            if (!loader.item)
                return pages
            var list = findChild(loader.item, "subListView")
            for (var i = 0; i < list.contentItem.children.length; i++) {
                var row = list.contentItem.children[i]
                var rowLoader = findChild(row, "subItemQmlLoader")
                if (rowLoader && rowLoader.status === Loader.Ready && !row.collapsed && rowLoader.opacity === 1)
                    pages.push(rowLoader.source.toString())
            }
            return pages
        }

        function shownPage() {
            var loader = find("subItemLoader")
            if (loader.item && loader.item.helptext !== undefined)
                return loader.item
            var list = findChild(loader.item, "subListView")
            for (var i = 0; i < list.contentItem.children.length; i++) {
                var rowLoader = findChild(list.contentItem.children[i], "subItemQmlLoader")
                if (rowLoader && rowLoader.item && !list.contentItem.children[i].collapsed)
                    return rowLoader.item
            }
            return null
        }

        function act(step) {
            var parts = step.split(":")
            if (parts[0] === "head")
                mouseClick(find("mouseAreaDelegateItem", find("headDelegate_" + parts[1])))
            else if (parts[0] === "opt")
                mouseClick(find("optionalItem_" + parts[1]))
            else if (parts[0] === "sub")
                mouseClick(find("delegateItemSub", find("subItemDelegate_" + parts[1])))
            else if (parts[0] === "back")
                mouseClick(find("backNav"))
            else if (parts[0] === "fwd")
                mouseClick(find("forwardNavImage"))
            else if (parts[0] === "link") // as a click on a link of the page shown
                shownPage().gotoUNIQUEid(parts[1])
            settle()
        }

        function test_startUp() {
            compare(history(), [[0, -1, -1]])
            compare(pointers(), [0, 0])
            verify(!find("jumpNavigator").firstHistoryUse)
            verify(find("headDelegate_first_steps").itemFirstOpen, "the first head is open")
            compare(shownPages(), ["qrc:/FirstSteps/FirstSteps.qml"])
            compare(find("backNav").state, "off")
            compare(find("forwardNavImage").state, "off")
            verify(!view.isNavActiv && !view.isLinkActiv && !view.isJumpToOptional)
        }

        // The first sub item of the list in the page pane, when no page is shown.
        function shownRows() {
            var loader = find("subItemLoader")
            if (!loader.item || !findChild(loader.item, "subListView") || !loader.subItemModel)
                return ""
            return loader.subItemModel.get(0).ID
        }

        // Each step: the action, the history afterwards, the back and forward
        // pointers, and the page on screen ("" for none; "rows:ID" for a sub item
        // list with no page open whose first row is ID).
        function test_navigation_data() {
            var S = [0, -1, -1]
            var C = [2, -1, -1]     // the cable head
            var CA = [2, 2, -1]     // "Add a cable"
            var CE = [2, 3, -1]     // "Edit a cable"
            var CD = [2, 3, 3]      // its sub item "Define sections"
            var E = [5, -1, -1]     // the route editor head
            var ER = [5, 1, -1]     // "Define the cable route"
            var EW = [5, 1, 1]      // its sub item "Place waypoints"
            return [
                { tag: "head with a page of its own", steps: [
                    ["head:cable", [S, [2, -1, -1]], [1, 1], "qrc:/Cables/Open_Cables.qml"]] },
                { tag: "open head clicked again: the repeat is dropped", steps: [
                    ["head:cable", [S, [2, -1, -1]], [1, 1], "qrc:/Cables/Open_Cables.qml"],
                    ["head:cable", [S, [2, -1, -1]], [1, 1], "qrc:/Cables/Open_Cables.qml"]] },
                { tag: "head without a page opens its first entry", steps: [
                    ["head:reports", [S, [4, 0, -1]], [1, 1], ""],
                    ["head:first_steps", [S, [4, 0, -1], [0, 0, -1]], [2, 2], "qrc:/FirstSteps/FirstSteps.qml"]] },
                { tag: "optional row, then the same row again", steps: [
                    ["head:cable", [S, [2, -1, -1]], [1, 1], "qrc:/Cables/Open_Cables.qml"],
                    ["opt:add_cable", [S, [2, -1, -1], [2, 2, -1]], [2, 1], "qrc:/Cables/Access_Entry_Mask.qml"],
                    ["opt:add_cable", [S, [2, -1, -1], [2, 2, -1]], [2, 2], "qrc:/Cables/Access_Entry_Mask.qml"]] },
                { tag: "first entry row: opt 0 is a head position", steps: [
                    ["head:measurements", [S, [3, -1, -1]], [1, 1], "qrc:/Measurements/Open_Measurements.qml"],
                    ["opt:filter_measurements_dummy", [S, [3, -1, -1], [3, 0, -1]], [2, 1],
                     "qrc:/Measurements/Filter_Measurements.qml"]] },
                { tag: "sub row, then a click on the open row folds it and records nothing", steps: [
                    ["head:cable", [S, [2, -1, -1]], [1, 1], "qrc:/Cables/Open_Cables.qml"],
                    ["opt:search_filter_cables", [S, [2, -1, -1], [2, 1, -1]], [2, 1], ""],
                    ["sub:filter_cables_detail", [S, [2, -1, -1], [2, 1, -1], [2, 1, 0]], [3, 1],
                     "qrc:/Cables/Filter_cables.qml"],
                    ["sub:filter_cables_detail", [S, [2, -1, -1], [2, 1, -1], [2, 1, 0]], [3, 1], ""]] },
                { tag: "back and forward", steps: [
                    ["head:cable", [S, [2, -1, -1]], [1, 1], "qrc:/Cables/Open_Cables.qml"],
                    ["opt:add_cable", [S, [2, -1, -1], [2, 2, -1]], [2, 1], "qrc:/Cables/Access_Entry_Mask.qml"],
                    ["back", [S, [2, -1, -1], [2, 2, -1]], [1, 1], "qrc:/Cables/Open_Cables.qml"],
                    ["back", [S, [2, -1, -1], [2, 2, -1]], [0, 0], "qrc:/FirstSteps/FirstSteps.qml"],
                    ["back", [S, [2, -1, -1], [2, 2, -1]], [0, 0], "qrc:/FirstSteps/FirstSteps.qml"],
                    ["fwd", [S, [2, -1, -1], [2, 2, -1]], [1, 1], "qrc:/Cables/Open_Cables.qml"],
                    ["fwd", [S, [2, -1, -1], [2, 2, -1]], [2, 2], "qrc:/Cables/Access_Entry_Mask.qml"],
                    ["fwd", [S, [2, -1, -1], [2, 2, -1]], [2, 2], "qrc:/Cables/Access_Entry_Mask.qml"]] },
                { tag: "back at start-up, then a click", steps: [
                    ["back", [S], [0, 0], "qrc:/FirstSteps/FirstSteps.qml"],
                    ["fwd", [S], [0, 0], "qrc:/FirstSteps/FirstSteps.qml"],
                    ["head:settings", [S, [6, -1, -1]], [1, 1], "qrc:/Settings/Access_Settings.qml"]] },
                { tag: "link to a head", steps: [
                    ["link:cable", [S, [2, -1, -1]], [1, 1], "qrc:/Cables/Open_Cables.qml"]] },
                { tag: "link to an optional item", steps: [
                    ["link:add_cable", [S, [2, 2, -1]], [1, 1], "qrc:/Cables/Access_Entry_Mask.qml"]] },
                { tag: "link to a sub item", steps: [
                    ["link:define_sections", [S, [2, 3, 3]], [1, 1], "qrc:/Cables/Define_Sections.qml"]] },
                { tag: "link to a sub item of the list shown", steps: [
                    ["head:cable", [S, [2, -1, -1]], [1, 1], "qrc:/Cables/Open_Cables.qml"],
                    ["opt:edit_cable", [S, [2, -1, -1], [2, 3, -1]], [2, 1], "qrc:/Cables/Edit_Cable.qml"],
                    ["link:enter_cable_data", [S, [2, -1, -1], [2, 3, -1], [2, 3, 1]], [3, 3],
                     "qrc:/Cables/Enter_Cable_Data.qml"]] },
                { tag: "link to an ID the tree does not have", steps: [
                    ["link:no_such_topic", [S], [0, 0], "qrc:/FirstSteps/FirstSteps.qml"]] },
                // Mended: the Part drops the new entry together with the forward ones.
                { tag: "mended: after back steps a click keeps its entry", steps: [
                    ["head:cable", [S, [2, -1, -1]], [1, 1], "qrc:/Cables/Open_Cables.qml"],
                    ["opt:add_cable", [S, [2, -1, -1], [2, 2, -1]], [2, 1], "qrc:/Cables/Access_Entry_Mask.qml"],
                    ["head:settings", [S, [2, -1, -1], [2, 2, -1], [6, -1, -1]], [3, 3],
                     "qrc:/Settings/Access_Settings.qml"],
                    ["back", [S, [2, -1, -1], [2, 2, -1], [6, -1, -1]], [2, 2], "qrc:/Cables/Access_Entry_Mask.qml"],
                    ["back", [S, [2, -1, -1], [2, 2, -1], [6, -1, -1]], [1, 1], "qrc:/Cables/Open_Cables.qml"],
                    ["head:editor", [S, [2, -1, -1], [5, -1, -1]], [2, 2], "qrc:/Editor/Editor_General.qml"],
                    ["back", [S, [2, -1, -1], [5, -1, -1]], [1, 1], "qrc:/Cables/Open_Cables.qml"]] },
                { tag: "mended: back at start-up then a click keeps its entry", steps: [
                    ["back", [S], [0, 0], "qrc:/FirstSteps/FirstSteps.qml"],
                    ["head:cable", [S, [2, -1, -1]], [1, 1], "qrc:/Cables/Open_Cables.qml"]] },
                // Mended: the Part lights forward (and steps to an older entry)
                // while the back pointer is the newest entry.
                { tag: "mended: forward only to a newer entry", steps: [
                    ["head:cable", [S, [2, -1, -1]], [1, 1], "qrc:/Cables/Open_Cables.qml"],
                    ["opt:search_filter_cables", [S, [2, -1, -1], [2, 1, -1]], [2, 1], ""],
                    ["sub:filter_cables_detail", [S, [2, -1, -1], [2, 1, -1], [2, 1, 0]], [3, 1],
                     "qrc:/Cables/Filter_cables.qml"],
                    ["fwd", [S, [2, -1, -1], [2, 1, -1], [2, 1, 0]], [3, 1], "qrc:/Cables/Filter_cables.qml"]] },
                // Mended: the Part records a link's target twice and back shows it again.
                { tag: "mended: back after a link shows the page the link was on", steps: [
                    ["head:measurements", [S, [3, -1, -1]], [1, 1], "qrc:/Measurements/Open_Measurements.qml"],
                    ["link:define_sections", [S, [3, -1, -1], [2, 3, 3]], [2, 2], "qrc:/Cables/Define_Sections.qml"],
                    ["back", [S, [3, -1, -1], [2, 3, 3]], [1, 1], "qrc:/Measurements/Open_Measurements.qml"],
                    ["fwd", [S, [3, -1, -1], [2, 3, 3]], [2, 2], "qrc:/Cables/Define_Sections.qml"]] },
                { tag: "mended: back after a link to a head", steps: [
                    ["link:settings", [S, [6, -1, -1]], [1, 1], "qrc:/Settings/Access_Settings.qml"],
                    ["back", [S, [6, -1, -1]], [0, 0], "qrc:/FirstSteps/FirstSteps.qml"]] },
                // Mended: the Part shows head 0's empty page for the start-up entry.
                { tag: "mended: back to the start-up entry shows the first steps page", steps: [
                    ["head:editor", [S, [5, -1, -1]], [1, 1], "qrc:/Editor/Editor_General.qml"],
                    ["back", [S, [5, -1, -1]], [0, 0], "qrc:/FirstSteps/FirstSteps.qml"]] },
                { tag: "mended: a link to a head without a page shows its first entry", steps: [
                    ["link:reports", [S, [4, -1, -1]], [1, 1], ""]] },
                // Mended: history navigation onto an entry of another head than the
                // open one showed that head's own page (or the open head's page):
                // the open head, closing, dropped the pending jump.
                { tag: "mended: back onto an optional entry of a later head", steps: [
                    ["head:editor", [S, E], [1, 1], "qrc:/Editor/Editor_General.qml"],
                    ["opt:define_cable_route", [S, E, ER], [2, 1], "rows:add_stations"],
                    ["head:cable", [S, E, ER, C], [3, 3], "qrc:/Cables/Open_Cables.qml"],
                    ["opt:add_cable", [S, E, ER, C, CA], [4, 3], "qrc:/Cables/Access_Entry_Mask.qml"],
                    ["back", [S, E, ER, C, CA], [3, 3], "qrc:/Cables/Open_Cables.qml"],
                    ["back", [S, E, ER, C, CA], [2, 2], "rows:add_stations"],
                    ["fwd", [S, E, ER, C, CA], [3, 3], "qrc:/Cables/Open_Cables.qml"],
                    ["fwd", [S, E, ER, C, CA], [4, 4], "qrc:/Cables/Access_Entry_Mask.qml"]] },
                { tag: "mended: back onto a sub item of a later head", steps: [
                    ["head:editor", [S, E], [1, 1], "qrc:/Editor/Editor_General.qml"],
                    ["opt:define_cable_route", [S, E, ER], [2, 1], "rows:add_stations"],
                    ["sub:add_waypoints", [S, E, ER, EW], [3, 1], "qrc:/Editor/Add_Waypoints.qml"],
                    ["head:cable", [S, E, ER, EW, C], [4, 4], "qrc:/Cables/Open_Cables.qml"],
                    ["opt:add_cable", [S, E, ER, EW, C, CA], [5, 4], "qrc:/Cables/Access_Entry_Mask.qml"],
                    ["back", [S, E, ER, EW, C, CA], [4, 4], "qrc:/Cables/Open_Cables.qml"],
                    ["back", [S, E, ER, EW, C, CA], [3, 3], "qrc:/Editor/Add_Waypoints.qml"],
                    ["fwd", [S, E, ER, EW, C, CA], [4, 4], "qrc:/Cables/Open_Cables.qml"]] },
                { tag: "mended: back onto an optional entry of an earlier head", steps: [
                    ["head:cable", [S, C], [1, 1], "qrc:/Cables/Open_Cables.qml"],
                    ["opt:add_cable", [S, C, CA], [2, 1], "qrc:/Cables/Access_Entry_Mask.qml"],
                    ["head:editor", [S, C, CA, E], [3, 3], "qrc:/Editor/Editor_General.qml"],
                    ["opt:define_cable_route", [S, C, CA, E, ER], [4, 3], "rows:add_stations"],
                    ["back", [S, C, CA, E, ER], [3, 3], "qrc:/Editor/Editor_General.qml"],
                    ["back", [S, C, CA, E, ER], [2, 2], "qrc:/Cables/Access_Entry_Mask.qml"],
                    ["fwd", [S, C, CA, E, ER], [3, 3], "qrc:/Editor/Editor_General.qml"],
                    ["fwd", [S, C, CA, E, ER], [4, 4], "rows:add_stations"]] },
                { tag: "mended: back onto a sub item of an earlier head", steps: [
                    ["head:cable", [S, C], [1, 1], "qrc:/Cables/Open_Cables.qml"],
                    ["opt:edit_cable", [S, C, CE], [2, 1], "qrc:/Cables/Edit_Cable.qml"],
                    ["sub:define_sections", [S, C, CE, CD], [3, 1], "qrc:/Cables/Define_Sections.qml"],
                    ["head:editor", [S, C, CE, CD, E], [4, 4], "qrc:/Editor/Editor_General.qml"],
                    ["back", [S, C, CE, CD, E], [3, 3], "qrc:/Cables/Define_Sections.qml"],
                    ["fwd", [S, C, CE, CD, E], [4, 4], "qrc:/Editor/Editor_General.qml"]] },
                { tag: "mended: after a link to a later head's sub item, back, back, forward, forward", steps: [
                    ["head:cable", [S, C], [1, 1], "qrc:/Cables/Open_Cables.qml"],
                    ["opt:add_cable", [S, C, CA], [2, 1], "qrc:/Cables/Access_Entry_Mask.qml"],
                    ["link:add_waypoints", [S, C, CA, EW], [3, 3], "qrc:/Editor/Add_Waypoints.qml"],
                    ["back", [S, C, CA, EW], [2, 2], "qrc:/Cables/Access_Entry_Mask.qml"],
                    ["back", [S, C, CA, EW], [1, 1], "qrc:/Cables/Open_Cables.qml"],
                    ["fwd", [S, C, CA, EW], [2, 2], "qrc:/Cables/Access_Entry_Mask.qml"],
                    ["fwd", [S, C, CA, EW], [3, 3], "qrc:/Editor/Add_Waypoints.qml"]] },
                { tag: "mended: after a link to an earlier head's entry, back, back, forward, forward", steps: [
                    ["head:editor", [S, E], [1, 1], "qrc:/Editor/Editor_General.qml"],
                    ["link:add_cable", [S, E, CA], [2, 2], "qrc:/Cables/Access_Entry_Mask.qml"],
                    ["back", [S, E, CA], [1, 1], "qrc:/Editor/Editor_General.qml"],
                    ["back", [S, E, CA], [0, 0], "qrc:/FirstSteps/FirstSteps.qml"],
                    ["fwd", [S, E, CA], [1, 1], "qrc:/Editor/Editor_General.qml"],
                    ["fwd", [S, E, CA], [2, 2], "qrc:/Cables/Access_Entry_Mask.qml"]] },
                { tag: "mended: a second click on a head, then back onto a later head's entry", steps: [
                    ["head:editor", [S, E], [1, 1], "qrc:/Editor/Editor_General.qml"],
                    ["opt:define_cable_route", [S, E, ER], [2, 1], "rows:add_stations"],
                    ["head:cable", [S, E, ER, C], [3, 3], "qrc:/Cables/Open_Cables.qml"],
                    ["head:cable", [S, E, ER, C], [3, 3], "qrc:/Cables/Open_Cables.qml"],
                    ["back", [S, E, ER, C], [2, 2], "rows:add_stations"],
                    ["fwd", [S, E, ER, C], [3, 3], "qrc:/Cables/Open_Cables.qml"]] },
                { tag: "mended: a second click on a head, then back onto an earlier head's entry", steps: [
                    ["head:cable", [S, C], [1, 1], "qrc:/Cables/Open_Cables.qml"],
                    ["opt:add_cable", [S, C, CA], [2, 1], "qrc:/Cables/Access_Entry_Mask.qml"],
                    ["head:editor", [S, C, CA, E], [3, 3], "qrc:/Editor/Editor_General.qml"],
                    ["head:editor", [S, C, CA, E], [3, 3], "qrc:/Editor/Editor_General.qml"],
                    ["back", [S, C, CA, E], [2, 2], "qrc:/Cables/Access_Entry_Mask.qml"],
                    ["fwd", [S, C, CA, E], [3, 3], "qrc:/Editor/Editor_General.qml"]] }
            ]
        }

        function test_navigation(data) {
            for (var i = 0; i < data.steps.length; i++) {
                var step = data.steps[i]
                act(step[0])
                var where = "step " + i + " (" + step[0] + ")"
                compare(history(), step[1], where + " history")
                compare(pointers(), step[2], where + " pointers")
                var pages = shownPages()
                var rows = step[3].indexOf("rows:") === 0
                compare(pages.length, step[3] === "" || rows ? 0 : 1, where + " pages " + pages.join(","))
                if (rows)
                    compare(shownRows(), step[3].substring(5), where + " sub item list")
                else if (step[3] !== "")
                    compare(pages[0], step[3], where)
                // The arrows are lit exactly while their step exists.
                var newest = view.jumpStack.length - 1
                compare(lit("overLayImageBack"), step[2][0] > 0, where + " back arrow")
                compare(lit("overLayImageForward"), step[2][0] < newest, where + " forward arrow")
                verify(!view.isNavActiv, where)
            }
        }

        // What a link leaves behind: the jump target, and the signals as they are
        // emitted with the flags they find (a head or optional match announces
        // itself with optItemActiv before openContentHead; a sub item match opens
        // at once).
        function test_linkFlags_data() {
            var head = "openContentHead isJumpToOptional=true isSubItemLinkActivated=true"
            return [
                { tag: "head", id: "cable", jumpTo: [2, -1, -1], signals: ["optItemActiv", head] },
                { tag: "optional item", id: "add_cable", jumpTo: [2, 2, -1], signals: ["optItemActiv", head] },
                { tag: "sub item", id: "define_sections", jumpTo: [2, 3, 3], signals: [head] },
                { tag: "unknown", id: "no_such_topic", jumpTo: [-1, -1, -1], signals: [] }
            ]
        }

        function test_linkFlags(data) {
            view.signalLog = []
            shownPage().gotoUNIQUEid(data.id)
            var emitted = view.signalLog
            settle()
            compare([view.jumpTo.head, view.jumpTo.opt, view.jumpTo.sub], data.jumpTo)
            var first = emitted.slice(0, data.signals.length)
            compare(first, data.signals, "signals as the jump starts: " + emitted.join(", "))
            if (data.signals.length === 0)
                compare(emitted, [], "nothing opens")
        }

        // Sizes, states and colours of the three levels, read from the viewer.
        function test_delegates_data() {
            var button = QZVDefinitions.Color.Button
            var dark = QZVDefinitions.Color.DarkGray
            return [
                { tag: "closed head", steps: [], item: "headDelegate_cable", prop: "height", value: 60 },
                { tag: "closed head state", steps: [], item: "headDelegate_cable", prop: "state", value: "collapse" },
                { tag: "open head with five entries", steps: ["head:cable"], item: "headDelegate_cable",
                  prop: "height", value: 60 + 65 * 5 },
                { tag: "open head state", steps: ["head:cable"], item: "headDelegate_cable", prop: "state",
                  value: "elapsed" },
                { tag: "open head colour", steps: ["head:cable"], item: "headDelegate_cable", prop: "color",
                  value: QZVDefinitions.Color.Background },
                { tag: "head closed by another", steps: ["head:cable"], item: "headDelegate_first_steps",
                  prop: "height", value: 60 },
                { tag: "current head row", steps: ["head:cable"], item: "headDelegate_cable/delegateItemHead",
                  prop: "color", value: dark },
                { tag: "current head icon on", steps: ["head:cable"],
                  item: "headDelegate_cable/delegateItemHead", prop: "state", value: "on" },
                { tag: "other head row", steps: ["head:cable"], item: "headDelegate_settings/delegateItemHead",
                  prop: "color", value: button },
                { tag: "other head icon off", steps: ["head:cable"],
                  item: "headDelegate_settings/delegateItemHead", prop: "state", value: "off" },
                { tag: "head with an active entry is light", steps: ["head:cable", "opt:add_cable"],
                  item: "headDelegate_cable/delegateItemHead", prop: "color", value: QZVDefinitions.Color.IconLight },
                { tag: "short head title", steps: [], item: "headDelegate_cable/textItem", prop: "state",
                  value: "not wide text" },
                { tag: "optional row", steps: ["head:cable"], item: "optionalItem_add_cable", prop: "height", value: 65 },
                { tag: "optional row width", steps: ["head:cable"], item: "optionalItem_add_cable", prop: "width",
                  value: 300 - 65 },
                { tag: "optional list width", steps: ["head:cable"], item: "optDel", prop: "width", value: 300 },
                { tag: "optional row for windows", steps: ["head:cable"],
                  item: "optionalItem_select_connected_cable_dummy", prop: "height",
                  value: Qt.platform.os === "windows" ? 65 : 0 },
                { tag: "plain optional row", steps: ["head:cable"], item: "optionalItem_add_cable", prop: "color",
                  value: button },
                { tag: "current optional row", steps: ["head:cable", "opt:add_cable"], item: "optionalItem_add_cable",
                  prop: "color", value: dark },
                { tag: "short optional title", steps: ["head:cable"], item: "optionalItem_add_cable/textItem",
                  prop: "state", value: "not wide text" },
                { tag: "folded sub row", steps: ["head:cable", "opt:search_filter_cables"],
                  item: "subItemDelegate_filter_cables_detail", prop: "height", value: 60 },
                { tag: "sub title row", steps: ["head:cable", "opt:search_filter_cables"],
                  item: "subItemDelegate_filter_cables_detail/delegateItemSub", prop: "height", value: 70 },
                { tag: "sub title colour", steps: ["head:cable", "opt:search_filter_cables"],
                  item: "subItemDelegate_filter_cables_detail/delegateItemSub", prop: "color", value: button },
                { tag: "expanded sub row state", steps: ["head:cable", "opt:search_filter_cables",
                  "sub:filter_cables_detail"], item: "subItemDelegate_filter_cables_detail", prop: "state",
                  value: "elapsed" },
                { tag: "folded sub row state", steps: ["head:cable", "opt:search_filter_cables"],
                  item: "subItemDelegate_filter_cables_detail", prop: "state", value: "collapse" },
                { tag: "introduction title row", steps: [], item: "subItemDelegate_user_interface_detail/delegateItemSub",
                  prop: "height", value: 0 }
            ]
        }

        function test_delegates(data) {
            for (var i = 0; i < data.steps.length; i++)
                act(data.steps[i])
            var path = data.item.split("/")
            var item = find(path[0])
            for (var k = 1; k < path.length; k++)
                item = find(path[k], item)
            var value = item[data.prop]
            if (data.prop === "color")
                verify(Qt.colorEqual(value, data.value), data.item + " colour " + value + " is not " + data.value)
            else
                compare(value, data.value)
        }

        // An expanded sub row is its title row plus its page; an introduction is
        // its page alone.
        function test_expandedHeights() {
            act("head:cable")
            act("opt:search_filter_cables")
            act("sub:filter_cables_detail")
            var row = find("subItemDelegate_filter_cables_detail")
            var page = find("subItemQmlLoader", row).item
            verify(page !== null)
            compare(row.height, 60 + page.height)
            compare(find("subItemQmlLoader", row).opacity, 1)
            act("head:first_steps")
            var introRow = find("subItemDelegate_user_interface_detail")
            compare(introRow.height, find("subItemQmlLoader", introRow).item.height)
        }

        function test_languageSelectorHiddenInProgram() {
            verify(!find("languageSelector").visible)
        }

        function test_marker() {
            var marker = createTemporaryObject(markerComponent, scene)
            var painted = createTemporaryObject(paintSpy, scene, { target: marker })
            tryVerify(function () { return painted.count > 0 }, 5000, "the marker is painted")
            waitForRendering(marker)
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

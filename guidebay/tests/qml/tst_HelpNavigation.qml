import QtQuick 2.8
import QtTest 1.2
import Norvane.Components.Definitions 1.0 as QZVDefinitions
import "qrc:/helpstructure/" as HelpStructure
import "qrc:/main" as Guidebay
import Paperline.HelpTesting 1.0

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

            // The state as the view is created, before its start-up jump: this
            // item is completed before the view's own head column is.
            property string stateAtCreation: ""
            Item {
                Component.onCompleted: parent.stateAtCreation = test.navigationState(parent)
            }
        }
    }

    // Heads with titles around the width limits of a head row.
    Component {
        id: titleViewComponent
        Guidebay.GuidebayMain {
            anchors.fill: parent
            languageHelpInit: "English.qm"
            languageCableInit: "English.qm"
            structure: ListModel {
                ListElement {
                    ID: "wide"
                    title: "Head title of clearly more than 25 characters"
                    category: "Help"
                    icon: "Home.png"
                    optional: false
                    subItems: [ ListElement { ID: "wide_page"; source: "qrc:/FirstSteps/FirstSteps.qml" } ]
                }
                ListElement {
                    ID: "narrow"
                    title: "i i i i i i i i i i i i i i"
                    category: "Help"
                    icon: "Home.png"
                    optional: false
                    subItems: [ ListElement { ID: "narrow_page"; source: "qrc:/FirstSteps/FirstSteps.qml" } ]
                }
                ListElement {
                    ID: "short"
                    title: "Title of 25 characters xx"
                    category: "Help"
                    icon: "Home.png"
                    optional: false
                    subItems: [ ListElement { ID: "short_page"; source: "qrc:/FirstSteps/FirstSteps.qml" } ]
                }
            }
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

        function settle() {
            HelpViewRest.settle(test, view)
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
                { tag: "back then forward onto an optional entry", steps: [
                    ["head:cable", [S, C], [1, 1], "qrc:/Cables/Open_Cables.qml"],
                    ["opt:add_cable", [S, C, CA], [2, 1], "qrc:/Cables/Access_Entry_Mask.qml"],
                    ["back", [S, C, CA], [1, 1], "qrc:/Cables/Open_Cables.qml"],
                    ["fwd", [S, C, CA], [2, 2], "qrc:/Cables/Access_Entry_Mask.qml"]] },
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
                { tag: "a click on another sub row moves the open page", steps: [
                    ["head:cable", [S, C], [1, 1], "qrc:/Cables/Open_Cables.qml"],
                    ["opt:edit_cable", [S, C, CE], [2, 1], "qrc:/Cables/Edit_Cable.qml"],
                    ["sub:enter_cable_data", [S, C, CE, [2, 3, 1]], [3, 1], "qrc:/Cables/Enter_Cable_Data.qml"],
                    ["sub:specify_cable_route", [S, C, CE, [2, 3, 1], [2, 3, 2]], [4, 1],
                     "qrc:/Cables/Specify_Route.qml"]] },
                { tag: "the introduction opens again when the open row folds", steps: [
                    ["head:cable", [S, C], [1, 1], "qrc:/Cables/Open_Cables.qml"],
                    ["opt:edit_cable", [S, C, CE], [2, 1], "qrc:/Cables/Edit_Cable.qml"],
                    ["sub:enter_cable_data", [S, C, CE, [2, 3, 1]], [3, 1], "qrc:/Cables/Enter_Cable_Data.qml"],
                    ["sub:enter_cable_data", [S, C, CE, [2, 3, 1]], [3, 1], "qrc:/Cables/Edit_Cable.qml"]] },
                { tag: "a third click on a head changes nothing", steps: [
                    ["head:cable", [S, C], [1, 1], "qrc:/Cables/Open_Cables.qml"],
                    ["head:cable", [S, C], [1, 1], "qrc:/Cables/Open_Cables.qml"],
                    ["head:cable", [S, C], [1, 1], "qrc:/Cables/Open_Cables.qml"]] },
                { tag: "a third click after an entry shows the head's page again", steps: [
                    ["head:cable", [S, C], [1, 1], "qrc:/Cables/Open_Cables.qml"],
                    ["head:cable", [S, C], [1, 1], "qrc:/Cables/Open_Cables.qml"],
                    ["opt:add_cable", [S, C, CA], [2, 1], "qrc:/Cables/Access_Entry_Mask.qml"],
                    ["head:cable", [S, C, CA], [2, 1], "qrc:/Cables/Open_Cables.qml"]] },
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
                  prop: "height", value: 0 },
                { tag: "current sub row after a switch", steps: ["head:cable", "opt:edit_cable", "sub:enter_cable_data",
                  "sub:specify_cable_route"], item: "subListView", prop: "currentIndex", value: 2 },
                { tag: "folded introduction after a switch", steps: ["head:cable", "opt:edit_cable",
                  "sub:enter_cable_data"], item: "subItemDelegate_edit_cable_detail", prop: "state", value: "collapse" },
                { tag: "introduction open again", steps: ["head:cable", "opt:edit_cable", "sub:enter_cable_data",
                  "sub:enter_cable_data"], item: "subItemDelegate_edit_cable_detail", prop: "currentOpen", value: true },
                { tag: "introduction current again", steps: ["head:cable", "opt:edit_cable", "sub:enter_cable_data",
                  "sub:enter_cable_data"], item: "subListView", prop: "currentIndex", value: 0 },
                // A head without a page of its own opens with its first entry: light.
                { tag: "head without a page: row", steps: ["head:reports"],
                  item: "headDelegate_reports/delegateItemHead", prop: "color", value: QZVDefinitions.Color.IconLight },
                { tag: "head without a page: title", steps: ["head:reports"],
                  item: "headDelegate_reports/textItem", prop: "color", value: dark },
                { tag: "head without a page: icon", steps: ["head:reports"],
                  item: "headDelegate_reports/overLayImage", prop: "color", value: dark },
                { tag: "head without a page: no marker", steps: ["head:reports"],
                  item: "headDelegate_reports/markerTrinagle", prop: "visible", value: false },
                { tag: "head without a page: first entry current", steps: ["head:reports"],
                  item: "optionalItem_create_open_report", prop: "color", value: dark },
                { tag: "head with a page: title", steps: ["head:cable"],
                  item: "headDelegate_cable/textItem", prop: "color", value: "white" },
                { tag: "head with a page: marker", steps: ["head:cable"],
                  item: "headDelegate_cable/markerTrinagle", prop: "visible", value: true },
                { tag: "third click: head dark again", steps: ["head:cable", "head:cable", "opt:add_cable", "head:cable"],
                  item: "headDelegate_cable/delegateItemHead", prop: "color", value: dark },
                { tag: "third click: entry no longer current", steps: ["head:cable", "head:cable", "opt:add_cable",
                  "head:cable"], item: "optionalItem_add_cable", prop: "color", value: button },
                { tag: "third click: marker back", steps: ["head:cable", "head:cable", "opt:add_cable", "head:cable"],
                  item: "headDelegate_cable/markerTrinagle", prop: "visible", value: true },
                // After a jump the jump's entry is the current row.
                { tag: "row current after a link", steps: ["link:add_cable"], item: "optionalItem_add_cable",
                  prop: "color", value: dark },
                { tag: "row index after a link", steps: ["link:add_cable"], item: "optDel",
                  prop: "currentOptIndex", value: 2 },
                { tag: "row marker after a link", steps: ["link:add_cable"],
                  item: "optionalItem_add_cable/markerTrinagle", prop: "visible", value: true },
                { tag: "other row after a link", steps: ["link:add_cable"], item: "optionalItem_edit_cable",
                  prop: "color", value: button },
                { tag: "row current after back", steps: ["head:cable", "opt:add_cable", "head:settings", "back"],
                  item: "optionalItem_add_cable", prop: "color", value: dark },
                { tag: "head light after back", steps: ["head:cable", "opt:add_cable", "head:settings", "back"],
                  item: "headDelegate_cable/delegateItemHead", prop: "color", value: QZVDefinitions.Color.IconLight },
                { tag: "row current after a link from a later head", steps: ["head:settings", "link:add_cable"],
                  item: "optionalItem_add_cable", prop: "color", value: dark },
                { tag: "row current after forward", steps: ["head:cable", "opt:add_cable", "head:settings", "back",
                  "back", "fwd"], item: "optionalItem_add_cable", prop: "color", value: dark },
                { tag: "long optional title", steps: ["head:measurements"],
                  item: "optionalItem_evaluate_measurements_dummy/textItem", prop: "state", value: "wide text" },
                { tag: "long optional title width", steps: ["head:measurements"],
                  item: "optionalItem_evaluate_measurements_dummy/textItem", prop: "width", value: 150 }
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

        // Every member of the navigation state, as text.
        function navigationState(main) {
            var bar = findChild(main, "jumpNavigator")
            return JSON.stringify({
                jumpTo: main.jumpTo, startPos: main.startPos, initWith: main.initWith, curPos: main.curPos,
                jumpStack: main.jumpStack, isHistroryProtokoll: main.isHistroryProtokoll,
                isSubItemLinkActivated: main.isSubItemLinkActivated, isLinkActiv: main.isLinkActiv,
                isJumpToOptional: main.isJumpToOptional, isNavActiv: main.isNavActiv,
                firstHistoryUse: bar ? bar.firstHistoryUse : "no bar",
                pointers: bar ? [bar.jumpStackBack_ptr, bar.jumpStackForward_ptr] : "no bar",
                borders: bar ? [bar.backBorder, bar.forwardBorder] : "no bar"
            })
        }

        function test_stateAtCreation() {
            compare(JSON.parse(view.stateAtCreation), {
                jumpTo: { head: 0, opt: -1, sub: 0 }, startPos: { head: 0, opt: -1, sub: 0 },
                initWith: { head: 0, opt: -1, sub: 0 }, curPos: { head: -1, opt: -1, sub: -1 },
                jumpStack: [], isHistroryProtokoll: false, isSubItemLinkActivated: false, isLinkActiv: false,
                isJumpToOptional: false, isNavActiv: false, firstHistoryUse: false, pointers: [0, 0],
                borders: [false, false]
            })
        }

        // A head title over 25 characters is laid out narrower than its text and
        // wraps when it is wide; up to 25 characters it gets 25 pixels more.
        function test_headTitleWidth_data() {
            return [
                { tag: "over 25 characters, wide", head: "wide", state: "wide text", wraps: true },
                { tag: "over 25 characters, narrow", head: "narrow", state: "", wraps: false },
                { tag: "25 characters", head: "short", state: "not wide text", wraps: false }
            ]
        }

        function test_headTitleWidth(data) {
            var titles = createTemporaryObject(titleViewComponent, scene)
            HelpViewRest.settle(test, titles)
            var row = findChild(titles, "headDelegate_" + data.head)
            verify(row !== null)
            var text = findChild(row, "textItem")
            var icon = findChild(row, "imageItem")
            compare(text.state, data.state)
            if (data.state === "wide text")
                fuzzyCompare(text.width, text.implicitWidth - icon.paintedWidth, 1)
            else if (data.state === "not wide text")
                fuzzyCompare(text.width, text.implicitWidth + 25, 1)
            else
                fuzzyCompare(text.width, text.implicitWidth, 1)
            compare(text.lineCount > 1, data.wraps, "lines: " + text.lineCount)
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

        // The bar's own members: its history pointers and the back pointer's update;
        // what its arrows do is its own.
        function test_barMembers() {
            var bar = find("jumpNavigator")
            compare(typeof bar.incrementJumpStackBack_ptr, "function")
            for (var name of ["showEntryAtBackPtr", "forward", "back"])
                compare(typeof bar[name], "undefined", name + " is a member of the bar")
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

import QtQuick 2.8
import QtTest 1.2
import "qrc:/helpstructure/" as HelpStructure
import "qrc:/main" as Guidebay

// The help tree: its shape, its IDs and pages, and where each ID leads.
Item {
    id: scene
    width: 1200
    height: 800

    HelpStructure.HelpStructureCable { id: tree }

    Component {
        id: viewComponent
        Guidebay.GuidebayMain {
            anchors.fill: parent
            languageHelpInit: "English.qm"
            languageCableInit: "English.qm"
            structure: HelpStructure.HelpStructureCable {}
        }
    }

    // Every entry of the tree with its level and position.
    function entries() {
        var all = []
        for (var h = 0; h < tree.count; h++) {
            var head = tree.get(h)
            all.push({ level: "H", entry: head, head: h, opt: -1, sub: -1 })
            for (var o = 0; o < head.optionalItems.count; o++) {
                var opt = head.optionalItems.get(o)
                all.push({ level: "O", entry: opt, head: h, opt: o, sub: -1 })
                for (var s = 0; s < opt.subItems.count; s++)
                    all.push({ level: "S", entry: opt.subItems.get(s), head: h, opt: o, sub: s })
            }
        }
        return all
    }

    function pageUrls() {
        var urls = []
        var all = entries()
        for (var i = 0; i < all.length; i++) {
            var e = all[i]
            if (e.level === "S" || (e.level === "H" && e.entry.source !== "qrc:/Dummy/Dummy.qml"))
                urls.push(e.entry.source)
        }
        return urls
    }

    TestCase {
        name: "HelpTree"
        when: windowShown

        function test_shape() {
            var all = entries()
            var counts = { H: 0, O: 0, S: 0 }
            for (var i = 0; i < all.length; i++)
                counts[all[i].level]++
            compare(counts.H, 7)
            compare(counts.O, 20)
            compare(counts.S, 28)
            compare(all.length, 55)
            for (var h = 0; h < tree.count; h++) {
                verify(tree.get(h).optional === true, "head " + h + " has optional items")
                verify(tree.get(h).optionalItems.count > 0)
            }
        }

        function test_idsAreUnique() {
            var seen = {}
            var all = entries()
            for (var i = 0; i < all.length; i++) {
                var id = all[i].entry.ID
                verify(typeof id === "string" && id.length > 0, "entry " + i + " has an ID")
                verify(seen[id] === undefined, "ID " + id + " occurs once")
                seen[id] = true
            }
            verify(seen["delete_reports_detail"], "the Delete Reports sub item has its own ID")
        }

        function test_cableHead() {
            var cable = tree.get(2)
            compare(cable.ID, "cable")
            compare(cable.optionalItems.count, 5)
            compare(cable.optionalItems.get(0).os, "windows")
        }

        function test_headPages_data() {
            return [
                { tag: "first_steps", head: 0, source: "qrc:/Dummy/Dummy.qml", icon: "Home.png" },
                { tag: "data_sources", head: 1, source: "qrc:/Dummy/Dummy.qml", icon: "Folder.png" },
                { tag: "cable", head: 2, source: "qrc:/Cables/Open_Cables.qml", icon: "Cable.png" },
                { tag: "measurements", head: 3, source: "qrc:/Measurements/Open_Measurements.qml", icon: "Area_Chart.png" },
                { tag: "reports", head: 4, source: "qrc:/Dummy/Dummy.qml", icon: "PDF.png" },
                { tag: "editor", head: 5, source: "qrc:/Editor/Editor_General.qml", icon: "WorldMap.png" },
                { tag: "settings", head: 6, source: "qrc:/Settings/Access_Settings.qml", icon: "Settings.png" }
            ]
        }

        function test_headPages(data) {
            var head = tree.get(data.head)
            compare(head.ID, data.tag)
            compare(head.source, data.source)
            compare(head.icon, data.icon)
        }

        function test_pageUrlsAreDistinct() {
            var urls = pageUrls()
            compare(urls.length, 32)
            var seen = {}
            for (var i = 0; i < urls.length; i++) {
                verify(seen[urls[i]] === undefined, urls[i] + " occurs once")
                seen[urls[i]] = true
            }
        }

        function test_everyPageLoadsAHelpFile() {
            var urls = pageUrls()
            urls.push("qrc:/Dummy/Dummy.qml")
            for (var i = 0; i < urls.length; i++) {
                var component = Qt.createComponent(urls[i])
                compare(component.status, Component.Ready, urls[i] + ": " + component.errorString())
                var page = component.createObject(scene)
                verify(page !== null, urls[i] + " is created")
                verify(page.helptext !== undefined && page.gotoUNIQUEid !== undefined
                       && page.helpContentWidth === 800, urls[i] + " is a help page")
                page.destroy()
            }
        }

        // Where a jump to an ID lands: the position it records, (head, optional, sub).
        function test_positionsById_data() {
            return [
                { tag: "report_templates_details", pos: [4, 2, 0] },
                { tag: "maps_settings", pos: [6, 0, -1] },
                { tag: "cable", pos: [2, -1, -1] },
                { tag: "reports", pos: [4, -1, -1] },
                { tag: "enter_cable_data", pos: [2, 3, 1] },
                { tag: "manage_storage_location", pos: [1, 1, 1] },
                { tag: "delete_reports_detail", pos: [4, 3, 0] },
                { tag: "edit_cable_route", pos: [5, 1, 2] }
            ]
        }

        function test_positionsById(data) {
            var view = createTemporaryObject(viewComponent, scene)
            verify(view !== null)
            view.showTopic(data.tag)
            var newest = view.jumpStack[view.jumpStack.length - 1]
            compare([newest.head, newest.opt, newest.sub], data.pos)
            compare(view.jumpStack.length, 2)
        }

        // The tree's own positions of the two IDs the design names.
        function test_treePositions_data() {
            return [
                { tag: "report_templates_details", pos: [4, 2, 0] },
                { tag: "maps_settings", pos: [6, 0, -1] }
            ]
        }

        function test_treePositions(data) {
            var all = entries()
            for (var i = 0; i < all.length; i++) {
                if (all[i].entry.ID === data.tag) {
                    compare([all[i].head, all[i].opt, all[i].sub], data.pos)
                    return
                }
            }
            fail(data.tag + " not found")
        }
    }
}

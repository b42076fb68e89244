import QtQuick 2.7
import QtQuick.Controls 2.2
import QtTest 1.2
import com.norvane.sparkel 1.0

// The settings page lists the four remembered lists and removes single entries.
Item {
    id: root
    width: 1400
    height: 900

    // Remembers entries as the workflow's boxes do.
    BasicDataViewModel { id: basicData }
    MeasureDataViewModel { id: measureData }

    Loader {
        id: pageLoader
        anchors.fill: parent
        source: "qrc:/2e4f2a76-6951-4d64-b0ee-42e59c9b9075/Pages/Settings.qml"
    }

    TestCase {
        name: "SettingsPage"
        when: windowShown

        property var page: pageLoader.item

        function named(name) {
            return findChild(page, name)
        }

        function rows(listName) {
            var list = named(listName)
            var texts = []
            for (var i = 0; i < list.count; ++i)
                texts.push(list.model[i])
            return texts
        }

        // Each column's icon and separator are the page's own, under their ids,
        // stacked over the column's list.
        function test_columnCaptionsAreThePagesOwn_data() {
            return [
                { tag: "switchgear", column: "switch", icon: "qrc:/Icons/Switch.png" },
                { tag: "cables", column: "cables", icon: "qrc:/Icons/Cable.png" },
                { tag: "terminations", column: "terminations", icon: "qrc:/Icons/Termination.png" },
                { tag: "object types", column: "object", icon: "qrc:/Icons/Type.png" }
            ]
        }

        function test_columnCaptionsAreThePagesOwn(data) {
            var image = named(data.column + "Img")
            var separator = named(data.column + "Separator")
            var list = named(data.column + "List")
            var column = named(data.column + "Column")
            verify(image !== null && separator !== null && list !== null && column !== null)
            compare(sparkelTest.idInFileOf(page, image), data.column + "Img")
            compare(sparkelTest.idInFileOf(page, separator), data.column + "Separator")
            compare(String(image.source), data.icon)
            compare(image.status, Image.Ready)
            compare(image.height, 64)
            // Icon, line and list from the column's top, 4 apart; all in the column.
            compare(image.parent, column)
            compare(separator.parent, column)
            compare(list.parent, column)
            compare(image.y, 4)
            fuzzyCompare(image.x, (column.width - image.width) / 2, 1)
            compare(separator.y, image.y + image.height + 4)
            compare(separator.height, 1)
            compare(separator.width, column.width)
            compare(list.y, separator.y + separator.height + 4)
            compare(list.width, column.width)
            compare(list.y + list.height, column.height)
        }

        function test_emptyListsShowIconAndLineOnly() {
            var names = ["switch", "cables", "terminations", "object"]
            for (var i = 0; i < names.length; ++i) {
                verify(named(names[i] + "Img").visible)
                verify(named(names[i] + "Separator").visible)
                compare(named(names[i] + "List").count, 0)
            }
        }

        function test_rememberedEntriesShowInTheirColumns_data() {
            return [
                { tag: "switchgear", target: "basic", property: "SwitchgearType", list: "switchList" },
                { tag: "cable", target: "measure", property: "Cable", list: "cablesList" },
                { tag: "termination", target: "measure", property: "Termination", list: "terminationsList" },
                { tag: "object type", target: "measure", property: "ObjectType", list: "objectList" }
            ]
        }

        function test_rememberedEntriesShowInTheirColumns(data) {
            var model = data.target === "basic" ? basicData : measureData
            model[data.property] = "first " + data.tag
            model[data.property] = "second " + data.tag
            tryCompare(named(data.list), "count", 2)
            compare(rows(data.list), ["first " + data.tag, "second " + data.tag])
        }

        // The cross of a row removes that entry from its own column's list only.
        function test_removeButtonOfEachColumn_data() {
            return test_rememberedEntriesShowInTheirColumns_data()
        }

        function test_removeButtonOfEachColumn(data) {
            var model = data.target === "basic" ? basicData : measureData
            var entry = "gone " + data.tag
            model[data.property] = entry
            tryVerify(function() { return rows(data.list).indexOf(entry) >= 0 })
            var others = ["switchList", "cablesList", "terminationsList", "objectList"]
            var before = {}
            for (var name of others)
                before[name] = rows(name)
            var button = findChild(named(data.list), "remove_" + entry)
            verify(button !== null, "no cross for " + entry)
            mouseClick(button)
            tryVerify(function() { return rows(data.list).indexOf(entry) < 0 })
            for (name of others) {
                var expected = before[name].filter(function(text) { return text !== entry || name !== data.list })
                compare(rows(name), expected, name)
            }
        }

        function test_removeTakesExactlyThatText() {
            basicData.SwitchgearType = "Case"
            basicData.SwitchgearType = "case"
            tryVerify(function() { return rows("switchList").indexOf("case") >= 0 })
            var before = rows("switchList")
            var button = findChild(named("switchList"), "remove_case")
            verify(button !== null)
            compare(button.text, "Remove")
            verify(!button.showText)
            mouseClick(button)
            tryVerify(function() { return rows("switchList").indexOf("case") < 0 })
            verify(rows("switchList").indexOf("Case") >= 0)
            compare(rows("switchList").length, before.length - 1)
            // The workflow's boxes see the removal too.
            verify(basicData.SwitchgearTypes.indexOf("case") < 0)
        }
    }
}

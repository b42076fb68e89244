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

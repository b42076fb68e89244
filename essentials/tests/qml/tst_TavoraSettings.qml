import QtQuick 2.15
import QtTest 1.15
import QtPositioning 5.15
import Norvane.Components.Definitions 1.0

TestCase {
    id: testCase
    name: "TavoraSettings"

    Component {
        id: settingsComponent
        TavoraSettings {}
    }

    function init() {
        testHost.clearSettings()
    }

    function cleanup() {
        testHost.removeGlobalConfig("isOrvex")
        testHost.removeGlobalConfig("measuresThumbnailTiles")
    }

    // The settings object being shut down; null once it is gone.
    property var closing: null

    // Destroying the object writes what it still holds back to the store.
    function shutDown(settings) {
        closing = settings
        settings.destroy()
        tryCompare(testCase, "closing", null)
    }

    function test_firstStart() {
        var settings = createTemporaryObject(settingsComponent, testCase)
        compare(settings.keyboardEnabled, false)
        compare(settings.showButtonText, true)
        compare(settings.zoom, 1)
        compare(settings.feet, false)
        compare(settings.online, true)
        compare(settings.fahrenheit, false)
        compare(settings.homeBase.latitude, 0)
        compare(settings.homeBase.longitude, 0)
        compare(settings.measuresThumbnailTiles, false)
    }

    function test_onlineDefault_data() {
        return [
            { tag: "no flag", orvex: undefined, stored: undefined, expected: true },
            { tag: "test van", orvex: true, stored: undefined, expected: false },
            { tag: "test van, stored true wins", orvex: true, stored: true, expected: true },
            { tag: "desktop, stored false wins", orvex: false, stored: false, expected: false }
        ]
    }

    function test_onlineDefault(data) {
        if (data.orvex !== undefined)
            testHost.setGlobalConfig("isOrvex", data.orvex)
        if (data.stored !== undefined)
            testHost.setSettingsValue("online", data.stored)
        var settings = createTemporaryObject(settingsComponent, testCase)
        compare(settings.online, data.expected)
    }

    // Every stored preference survives a restart under its own key.
    function test_storedKeys_data() {
        return [
            { tag: "keyboardEnabled", property: "keyboardEnabled", value: true, key: "keyboardEnabled" },
            { tag: "showButtonText", property: "showButtonText", value: false, key: "showButtonText" },
            { tag: "zoom", property: "zoom", value: 3, key: "zoom" },
            { tag: "feet is stored as fett", property: "feet", value: true, key: "fett" },
            { tag: "online", property: "online", value: false, key: "online" },
            { tag: "fahrenheit", property: "fahrenheit", value: true, key: "fahrenheit" }
        ]
    }

    function test_storedKeys(data) {
        var first = settingsComponent.createObject(testCase)
        first[data.property] = data.value
        shutDown(first)
        compare(String(testHost.settingsValue(data.key)), String(data.value))
        verify(!testHost.settingsContains("feet"))

        var second = createTemporaryObject(settingsComponent, testCase)
        compare(second[data.property], data.value)
    }

    function test_storedFeetKeyIsRead() {
        testHost.setSettingsValue("fett", true)
        testHost.setSettingsValue("feet", false)
        var settings = createTemporaryObject(settingsComponent, testCase)
        compare(settings.feet, true)
    }

    function test_homeBaseSurvivesRestart() {
        var first = settingsComponent.createObject(testCase)
        first.homeBase = QtPositioning.coordinate(51.5, 7.4)
        shutDown(first)
        compare(Number(testHost.settingsValue("latitude")), 51.5)
        compare(Number(testHost.settingsValue("longitude")), 7.4)
        verify(!testHost.settingsContains("homeBase"))

        var second = createTemporaryObject(settingsComponent, testCase)
        compare(second.homeBase.latitude, 51.5)
        compare(second.homeBase.longitude, 7.4)
    }

    function test_thumbnailTilesFollowGlobalConfig() {
        var settings = createTemporaryObject(settingsComponent, testCase)
        compare(settings.measuresThumbnailTiles, false)
        testHost.setGlobalConfig("measuresThumbnailTiles", true)
        compare(settings.measuresThumbnailTiles, true)
        shutDown(settings)
        verify(!testHost.settingsContains("measuresThumbnailTiles"))
    }

    // The runner publishes one instance as the main window does.
    function test_contextInstance() {
        verify(qzvSettings !== null)
        compare(qzvSettings.showButtonText, true)
    }
}

import QtQuick 2.15
import QtTest 1.2
import "qrc:/Modules/Norvane/Components/Display/DataSourceTarget.js" as DataSourceTarget

// The shared step of the three export screens, in locale C and zone Europe/Berlin.
TestCase {
    name: "DataSourceTarget"

    function test_timeStamp_data() {
        return [
            { tag: "summer time", date: new Date(2018, 7, 23, 14, 5, 9), stamp: "Thursday_23_August_2018_14_05_09_CEST" },
            { tag: "winter time", date: new Date(2020, 0, 2, 3, 4, 5), stamp: "Thursday_2_January_2020_03_04_05_CET" }
        ]
    }

    function test_timeStamp(data) {
        compare(DataSourceTarget.timeStamp(data.date), data.stamp)
    }

    function test_driveFolder_data() {
        return [
            { tag: "mount point", entry: "/media/u/STICK/", folder: "/media/u/STICK" },
            { tag: "mount point without slash", entry: "/mnt/usb", folder: "/mnt/usb" },
            { tag: "bare name", entry: "USBSTICK", folder: "/media/USBSTICK" },
            { tag: "root", entry: "/", folder: "/" },
            { tag: "nothing", entry: "", folder: "" }
        ]
    }

    function test_driveFolder(data) {
        compare(DataSourceTarget.driveFolder(data.entry), data.folder)
    }

    function test_fileNamePart_data() {
        return [
            { tag: "plain", name: "Site 4", part: "Site 4" },
            { tag: "parent folders", name: "../../x", part: ".._.._x" },
            { tag: "backslashes", name: "a\\b", part: "a_b" }
        ]
    }

    function test_fileNamePart(data) {
        compare(DataSourceTarget.fileNamePart(data.name), data.part)
    }

    function test_folderOfJoinedPath() {
        compare(DataSourceTarget.folderOfJoinedPath("/tmp/a/../../x", "../../x"), "/tmp/a")
        compare(DataSourceTarget.folderOfJoinedPath("/tmp/a/Export", "Export"), "/tmp/a")
        compare(DataSourceTarget.folderOfJoinedPath("/tmp/a/", ""), "/tmp/a")
    }

    function test_hasIdentity() {
        verify(!DataSourceTarget.hasIdentity(null))
        verify(!DataSourceTarget.hasIdentity(undefined))
        verify(!DataSourceTarget.hasIdentity({ name: "x" }))
        verify(DataSourceTarget.hasIdentity({ config: { sourceUUID: "{1}" } }))
    }
}

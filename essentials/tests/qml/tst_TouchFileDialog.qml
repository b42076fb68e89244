import QtQuick 2.15
import QtTest 1.15
import Norvane.Components.Controls 1.2 as QZControls

TestCase {
    id: testCase
    name: "TouchFileDialog"
    width: 800
    height: 800
    visible: true
    when: windowShown

    Component {
        id: dialogComponent
        QZControls.TouchFileDialog {}
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    // Scratch tree: root/{sub/, <b&c>/inner.txt, a(1)+[x]/, x & y/, 50% #1/, file.txt}
    property string rootPath: ""
    readonly property var specialNames: ["<b&c>", "a(1)+[x]", "x & y", "50% #1", "sub"]

    function initTestCase() {
        rootPath = testHost.makeFolder("root")
        verify(rootPath !== "")
        for (var i = 0; i < specialNames.length; ++i)
            verify(testHost.makeFolder("root/" + specialNames[i]) !== "")
        verify(testHost.writeFile("root/file.txt", "x") !== "")
        verify(testHost.writeFile("root/<b&c>/inner.txt", "x") !== "")
        verify(testHost.makeFolder("r(1)+[a]/deeper") !== "")
    }

    function cleanup() {
        testHost.removeGlobalConfig("isOrvex")
        testHost.setDrives(["/"])
    }

    function url(path) {
        return testHost.pathToUrl(path)
    }

    function createDialog(properties) {
        var props = properties || {}
        if (props.rootFolder === undefined)
            props.rootFolder = url(rootPath)
        if (props.folder === undefined)
            props.folder = props.rootFolder
        var dialog = createTemporaryObject(dialogComponent, testCase, props)
        verify(dialog)
        dialog.open()
        tryCompare(dialog, "opened", true)
        return dialog
    }

    function part(dialog, name) {
        return findChild(dialog.contentItem, name)
    }

    function waitForEntries(dialog, count) {
        var view = part(dialog, "folderView")
        tryCompare(view, "count", count)
        view.forceLayout()
        return view
    }

    function clickEntry(dialog, name) {
        var view = part(dialog, "folderView")
        var entry = null
        tryVerify(function() { entry = findChild(view, "entry_" + name); return entry !== null })
        view.positionViewAtIndex(view.indexAt(entry.x + 1, entry.y + 1), ListView.Contain)
        mouseClick(entry)
    }

    function acceptVisible(dialog) {
        return part(dialog, "acceptButton").visible
    }

    function test_layout() {
        var dialog = createDialog()
        compare(dialog.width, 550)
        compare(dialog.height, 600)
        compare(dialog.y, 100)
        compare(dialog.x, (testCase.width - 550) / 2)
        compare(part(dialog, "filenameField").text, "SelectFile")
        // Folders first, then files.
        var view = waitForEntries(dialog, specialNames.length + 1)
        compare(view.model.get(view.count - 1, "fileName"), "file.txt")
    }

    function test_fileRequired() {
        var dialog = createDialog({ requireFileName: true })
        waitForEntries(dialog, specialNames.length + 1)
        verify(!acceptVisible(dialog))
        clickEntry(dialog, "file.txt")
        verify(dialog.fileIsSelected)
        compare(dialog.filename, "file.txt")
        compare(dialog.fileUrl, url(rootPath + "/file.txt"))
        compare(part(dialog, "filenameField").text, "file.txt")
        verify(acceptVisible(dialog))

        clickEntry(dialog, "sub")
        compare(dialog.folder, url(rootPath + "/sub"))
        verify(!dialog.fileIsSelected)
        compare(dialog.filename, "")
        verify(!acceptVisible(dialog))

        mouseClick(part(dialog, "upButton"))
        tryCompare(dialog, "folder", url(rootPath))
        verify(!acceptVisible(dialog))
    }

    function test_folderAcceptance_data() {
        return [
            { tag: "root acceptable", rootAcceptable: true, atRoot: true, below: true },
            { tag: "root not acceptable", rootAcceptable: false, atRoot: false, below: true }
        ]
    }

    function test_folderAcceptance(data) {
        var dialog = createDialog({ requireFileName: false, showFiles: false,
                                    rootFolderAcceptable: data.rootAcceptable })
        compare(part(dialog, "filenameField").text, "SelectFolder")
        waitForEntries(dialog, specialNames.length)
        compare(acceptVisible(dialog), data.atRoot)
        clickEntry(dialog, "sub")
        compare(dialog.fileUrl, url(rootPath + "/sub"))
        compare(acceptVisible(dialog), data.below)
        // The root given with a closing slash is the same folder.
        dialog.folder = url(rootPath) + "/"
        compare(acceptVisible(dialog), data.atRoot)
    }

    function test_upButtonAtRoot() {
        var dialog = createDialog()
        verify(!part(dialog, "upButton").visible)
        dialog.folder = url(rootPath + "/sub")
        verify(part(dialog, "upButton").visible)
        // A folder text that differs from the root only in letter case counts as the root.
        dialog.folder = url(rootPath).toUpperCase().replace("FILE:", "file:")
        verify(!part(dialog, "upButton").visible)
    }

    function test_specialFolderNames_data() {
        return specialNames.map(function(name) { return { tag: name, name: name } })
    }

    function test_specialFolderNames(data) {
        var dialog = createDialog({ requireFileName: false, rootFolderAcceptable: false })
        waitForEntries(dialog, specialNames.length + 1)
        clickEntry(dialog, data.name)
        var folderUrl = url(rootPath + "/" + data.name)
        compare(dialog.folder, folderUrl)
        compare(dialog.fileUrl, folderUrl)
        verify(acceptVisible(dialog))
        verify(part(dialog, "upButton").visible)

        var label = part(dialog, "folderLabel")
        var escaped = data.name.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
        verify(label.text.indexOf(">" + escaped + "</a>/") >= 0, label.text)
        verify(label.text.indexOf("<b&c>") < 0, "raw name in rich text")

        // The link of the root leads back to it.
        label.linkActivated("0")
        compare(dialog.folder, url(rootPath))
        verify(!acceptVisible(dialog))
        verify(!part(dialog, "upButton").visible)
    }

    function test_pathLinks() {
        var dialog = createDialog({ folder: url(rootPath + "/<b&c>") })
        var label = part(dialog, "folderLabel")
        // Root name, then the folder: two links.
        compare(label.text.split("</a>").length - 1, 2)
        waitForEntries(dialog, 1)
        clickEntry(dialog, "inner.txt")
        compare(dialog.fileUrl, url(rootPath + "/<b&c>/inner.txt"))
        label.linkActivated("1")
        compare(dialog.folder, url(rootPath + "/<b&c>"))
        label.linkActivated("7")
        compare(dialog.folder, url(rootPath + "/<b&c>"))
    }

    function test_rootWithPatternCharacters() {
        var root = testHost.tempPath() + "/r(1)+[a]"
        var dialog = createDialog({ rootFolder: url(root), requireFileName: false, rootFolderAcceptable: false })
        var label = part(dialog, "folderLabel")
        verify(!part(dialog, "upButton").visible)
        verify(!acceptVisible(dialog))
        waitForEntries(dialog, 1)
        clickEntry(dialog, "deeper")
        compare(dialog.folder, url(root + "/deeper"))
        verify(label.text.indexOf(">deeper</a>/") >= 0, label.text)
        verify(label.text.indexOf("/r(1)+[a]</a>/") >= 0, label.text)
        verify(acceptVisible(dialog))
        label.linkActivated("0")
        compare(dialog.folder, url(root))
        verify(!acceptVisible(dialog))
    }

    function test_writableFolderAccepted() {
        // The writability test runs on the local path, so a writable folder passes.
        var dialog = createDialog({ requireFileName: false, requireWritable: true })
        verify(acceptVisible(dialog))
    }

    function test_buttons_data() {
        return [
            { tag: "cancel", button: "cancelButton", signal: "canceled", other: "accepted" },
            { tag: "ok", button: "acceptButton", signal: "accepted", other: "canceled" }
        ]
    }

    function test_buttons(data) {
        var dialog = createDialog({ requireFileName: false })
        var spy = createTemporaryObject(spyComponent, testCase, { target: dialog, signalName: data.signal })
        var otherSpy = createTemporaryObject(spyComponent, testCase, { target: dialog, signalName: data.other })
        var visibleWhenSignalled = false
        dialog[data.signal].connect(function() { visibleWhenSignalled = dialog.visible })
        mouseClick(part(dialog, data.button))
        compare(spy.count, 1)
        compare(otherSpy.count, 0)
        verify(visibleWhenSignalled)
        tryCompare(dialog, "visible", false)
    }

    function test_pressOutsideClosesSilently() {
        var dialog = createDialog({ requireFileName: false })
        var accepted = createTemporaryObject(spyComponent, testCase, { target: dialog, signalName: "accepted" })
        var canceled = createTemporaryObject(spyComponent, testCase, { target: dialog, signalName: "canceled" })
        mouseClick(testCase, 5, 790)
        tryCompare(dialog, "visible", false)
        compare(accepted.count, 0)
        compare(canceled.count, 0)
    }

    function test_testVanDrives() {
        testHost.setGlobalConfig("isOrvex", true)
        testHost.setDrives([])
        var dialog = createDialog({ rootFolder: "", folder: "", requireFileName: false })
        var selector = part(dialog, "rootFolderSelection")
        verify(selector.visible)
        compare(part(dialog, "filenameField").text, "PleaseInsertDrive")
        verify(!part(dialog, "folderView").visible)
        verify(!acceptVisible(dialog))

        var stick = testHost.makeFolder("media/STICK") + "/"
        testHost.setDrives([stick], [stick])
        testHost.mediaAdded("sdb")
        compare(part(dialog, "filenameField").text, "SelectFile")
        verify(part(dialog, "folderView").visible)
        compare(dialog.targetUsb, stick)
        compare(dialog.rootFolder, url(stick))
        verify(acceptVisible(dialog))

        testHost.setDrives([])
        testHost.mediaRemoved("sdb")
        compare(part(dialog, "filenameField").text, "PleaseInsertDrive")
        verify(!acceptVisible(dialog))
    }

    function test_driveChangeKeepsSelection() {
        testHost.setGlobalConfig("isOrvex", true)
        var one = testHost.makeFolder("media/ONE") + "/"
        var two = testHost.makeFolder("media/TWO") + "/"
        testHost.makeFolder("media/TWO/photos")
        testHost.setDrives([one, two], [one, two])
        var dialog = createDialog({ rootFolder: "", folder: "", requireFileName: false })
        var selector = part(dialog, "rootFolderSelection")
        compare(dialog.targetUsb, one)
        selector.currentIndex = 1
        compare(dialog.targetUsb, two)
        compare(dialog.folder, url(two))
        dialog.folder = url(two + "photos")

        // Another stick arrives: the chosen one stays chosen, in the same folder.
        var three = testHost.makeFolder("media/THREE") + "/"
        testHost.setDrives([three, one, two], [three, one, two])
        testHost.mediaAdded("sdd")
        compare(selector.currentText, two)
        compare(dialog.targetUsb, two)
        compare(dialog.folder, url(two + "photos"))

        // The chosen stick leaves: the first drive is shown at its root.
        testHost.setDrives([three, one], [three, one])
        testHost.mediaRemoved("sdc")
        compare(selector.currentIndex, 0)
        compare(dialog.targetUsb, three)
        compare(dialog.folder, url(three))
    }

    // A drive refresh with a file selected: the dialog stays in the folder that holds
    // the file (it does not try to show the file as a folder) and keeps the selection.
    function test_driveChangeKeepsSelectedFile() {
        testHost.setGlobalConfig("isOrvex", true)
        var one = testHost.makeFolder("media/STICK") + "/"
        testHost.makeFolder("media/STICK/photos")
        testHost.writeFile("media/STICK/photos/cable.png", "x")
        testHost.setDrives([one], [one])
        var dialog = createDialog({ rootFolder: "", folder: "", requireFileName: true })
        dialog.folder = url(one + "photos")
        waitForEntries(dialog, 1)
        clickEntry(dialog, "cable.png")
        var fileUrl = dialog.fileUrl
        compare(fileUrl, url(one + "photos/cable.png"))
        verify(acceptVisible(dialog))

        var two = testHost.makeFolder("media/OTHER") + "/"
        testHost.setDrives([two, one], [two, one])
        testHost.mediaAdded("sdd")
        compare(part(dialog, "rootFolderSelection").currentText, one)
        compare(dialog.folder, url(one + "photos"))
        compare(dialog.fileUrl, fileUrl)
        verify(dialog.fileIsSelected)
        compare(dialog.filename, "cable.png")
        waitForEntries(dialog, 1)
        verify(acceptVisible(dialog))
    }

    function test_arraysAreEqual_data() {
        return [
            { tag: "same", a: ["a", "b"], b: ["a", "b"], equal: true },
            { tag: "order", a: ["a", "b"], b: ["b", "a"], equal: false },
            { tag: "length", a: ["a"], b: ["a", "b"], equal: false },
            { tag: "nested", a: [["a"], "b"], b: [["a"], "b"], equal: true },
            { tag: "missing", a: undefined, b: [], equal: false }
        ]
    }

    function test_arraysAreEqual(data) {
        var dialog = createTemporaryObject(dialogComponent, testCase)
        compare(dialog.arraysAreEqual(data.a, data.b), data.equal)
    }
}

import QtQuick 2.15
import QtTest 1.15
import "qrc:/Modules/Norvane/Components/Controls/FileDialogPaths.js" as Paths

// The file dialog's path and link logic, without a dialog.
TestCase {
    name: "FileDialogPaths"

    function test_normalized_data() {
        return [
            { tag: "closing slash", url: "file:///tmp/a/", expected: "file:///tmp/a" },
            { tag: "several closing slashes", url: "file:///tmp//", expected: "file:///tmp" },
            { tag: "no closing slash", url: "file:///tmp/a", expected: "file:///tmp/a" },
            { tag: "file-system root keeps its slash", url: "file:///", expected: "file:///" },
            { tag: "missing", url: undefined, expected: "" },
            { tag: "null", url: null, expected: "" }
        ]
    }

    function test_normalized(data) {
        compare(Paths.normalized(data.url), data.expected)
    }

    function test_samePath_data() {
        return [
            { tag: "closing slash makes no difference", a: "file:///tmp/a/", b: "file:///tmp/a", same: true },
            { tag: "longer name is another folder", a: "file:///tmp/a", b: "file:///tmp/ab", same: false },
            { tag: "case counts", a: "file:///tmp/A", b: "file:///tmp/a", same: false }
        ]
    }

    function test_samePath(data) {
        compare(Paths.samePath(data.a, data.b), data.same)
    }

    function test_pathLinks_data() {
        return [
            { tag: "below the file-system root", root: "file:///", folder: "file:///home/user", prefix: "file:///",
              links: ["file:///home/", "file:///home/user/"], names: ["home", "user"] },
            { tag: "medium root first", root: "file:///media/usb", folder: "file:///media/usb/data",
              prefix: "file:///media/", links: ["file:///media/usb/", "file:///media/usb/data/"],
              names: ["usb", "data"] },
            { tag: "root with closing slash", root: "file:///media/usb/", folder: "file:///media/usb/",
              prefix: "file:///media/", links: ["file:///media/usb/"], names: ["usb"] },
            { tag: "prefix compared without case", root: "FILE:///media/usb", folder: "file:///MEDIA/usb/x",
              prefix: "file:///media/", links: ["file:///media/usb/", "file:///media/usb/x/"], names: ["usb", "x"] },
            { tag: "percent-encoded name shown decoded", root: "file:///", folder: "file:///a%20b",
              prefix: "file:///", links: ["file:///a%20b/"], names: ["a b"] },
            { tag: "markup in a name is escaped", root: "file:///", folder: "file:///%3Cb%3E%26%22",
              prefix: "file:///", links: ["file:///%3Cb%3E%26%22/"], names: ["&lt;b&gt;&amp;&quot;"] },
            { tag: "broken encoding shown as it is", root: "file:///", folder: "file:///x%E0%A4",
              prefix: "file:///", links: ["file:///x%E0%A4/"], names: ["x%E0%A4"] }
        ]
    }

    function test_pathLinks(data) {
        var label = Paths.pathLinks(data.root, data.folder, data.prefix)
        compare(label.links, data.links)
        var expected = ""
        for (var i = 0; i < data.names.length; ++i)
            expected += "<a href=\"" + i + "\">" + data.names[i] + "</a>/"
        compare(label.html, "<html><style>a:link { text-decoration: none; color: none;}</style>" + expected + "</html>")
    }

    function test_linkTarget_data() {
        var links = ["file:///media/usb/", "file:///media/usb/data/", "file:///media/other/", "file:///tmp/ab/"]
        return [
            { tag: "the root itself", links: links, link: "0", root: "file:///media/usb", expected: "file:///media/usb" },
            { tag: "a folder below the root", links: links, link: "1", root: "file:///media/usb",
              expected: "file:///media/usb/data" },
            { tag: "root given with closing slash", links: links, link: "1", root: "file:///media/usb/",
              expected: "file:///media/usb/data" },
            { tag: "outside the root", links: links, link: "2", root: "file:///media/usb", expected: null },
            { tag: "name that only starts like the root", links: links, link: "3", root: "file:///tmp/a",
              expected: null },
            { tag: "no such link", links: links, link: "7", root: "file:///media/usb", expected: null },
            { tag: "not a number", links: links, link: "x", root: "file:///media/usb", expected: null }
        ]
    }

    function test_linkTarget(data) {
        compare(Paths.linkTarget(data.links, data.link, data.root), data.expected)
    }
}

import QtQuick 2.15
import QtTest 1.15
import QtQuick.Window 2.15
import QtQuick.Controls 2.15 as ScreenControls
import Paperline.Testing 1.0
import Norvane.Components.Definitions 1.0

// Renders the gallery (under a real X server, so that colour overlays draw),
// saves it as gallery.png in the working folder and checks what it shows.
Item {
    id: root
    width: 1280
    height: 860

    Loader {
        id: loader
        active: false
        source: "Gallery.qml"
    }

    TestCase {
        id: testCase
        name: "Gallery"
        when: windowShown

        function colourDistance(image, x, y, colour) {
            var c = Qt.darker(colour, 1.0)
            return Math.abs(image.red(x, y) - Math.round(c.r * 255))
                 + Math.abs(image.green(x, y) - Math.round(c.g * 255))
                 + Math.abs(image.blue(x, y) - Math.round(c.b * 255))
        }

        // Counts pixels close to `colour` in a rectangle of the image.
        function countColour(image, rect, colour, tolerance) {
            var count = 0
            for (var y = rect.y; y < rect.y + rect.height; y += 2) {
                for (var x = rect.x; x < rect.x + rect.width; x += 2) {
                    if (colourDistance(image, x, y, colour) <= tolerance)
                        ++count
                }
            }
            return count
        }

        function initTestCase() {
            testHost.makeFolder("gallery/Measurements 2026")
            testHost.makeFolder("gallery/Reports")
            testHost.writeFile("gallery/Station A.xml", "<Quenlo/>")
            loader.active = true
            verify(loader.item, "gallery loaded")
            loader.item.fileDialog.open()
            tryCompare(loader.item.fileDialog, "opened", true)
        }

        function test_rendering() {
            // The dialog lists the folder's entries once its folder model has read it.
            var dialog = loader.item.fileDialog
            var names = ["entry_Measurements 2026", "entry_Reports", "entry_Station A.xml"]
            for (var n = 0; n < names.length; ++n) {
                var name = names[n]
                tryVerify(function() { return findChild(dialog.contentItem, name) !== null }, 5000, name)
            }
            waitForRendering(root)
            var image = grabImage(root)
            verify(image.width === root.width && image.height === root.height, "window contents grabbed")
            image.save("gallery.png")

            // Navigation bar and page background.
            verify(colourDistance(image, 2, 2, Color.Background) <= 6, "navigation bar background")
            verify(colourDistance(image, 20, 850, Color.Background) <= 6, "page background")

            // Tool bar: dark band whose icons are drawn in the light tint colour.
            var toolBar = Qt.rect(0, 60, 180, 60)
            verify(countColour(image, toolBar, Color.DarkGray, 6) > 500, "dark tool bar")
            // Only the icons' part of the bar: the captions below are light as well.
            verify(countColour(image, Qt.rect(0, 62, 180, 40), Color.IconLight, 24) > 40, "tinted icons")
            // The checked 1.3 button draws its checked colour behind its icon.
            verify(countColour(image, Qt.rect(180, 60, 60, 60), Color.MainMenuButton, 6) > 50, "checked background")

            // The tile on the clipboard has a blue face (75 % over the page colour).
            var blue = Qt.darker(Color.TrafficBlue, 1.0), page = Qt.darker(Color.Background, 1.0)
            var face = Qt.rgba(0.75 * blue.r + 0.25 * page.r, 0.75 * blue.g + 0.25 * page.g, 0.75 * blue.b + 0.25 * page.b, 1)
            verify(countColour(image, Qt.rect(0, 380, 420, 480), face, 9) > 1000, "clipboard tile")

            // File dialog: dark bands at top and bottom, its entries listed between.
            var dialog = Qt.rect(430, 160, 550, 600)
            verify(countColour(image, Qt.rect(430, 160, 550, 40), Color.DarkGray, 6) > 1500, "dialog title band")
            verify(countColour(image, Qt.rect(430, 200, 550, 500), "#000000", 120) > 100, "dialog lists entries")
            // Date picker: dark figures of the month grid.
            var picker = Qt.rect(990, 70, 280, 350)
            verify(countColour(image, picker, "#000000", 120) > 100, "date picker has text")

            // Not blank, every visible text whole (a running marquee's text passes
            // through its box on purpose, an idle one must fit), every open popup
            // inside the window.
            var window = root.Window.window
            var screen = { width: window.width, height: window.height, contentItem: window.contentItem,
                           overlay: root.ScreenControls.Overlay.overlay }
            ScreenCheck.verifyScreen(testCase, screen, [])
        }
    }
}

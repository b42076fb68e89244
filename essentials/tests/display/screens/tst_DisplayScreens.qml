import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import QtQuick.Window 2.15
import QtQuick.Controls 2.15 as ScreenControls
import Paperline.Testing 1.0
import Norvane.Components.Definitions 1.0
import Norvane.Components.Display 1.2 as Display
import Norvane.Components.Display 1.1 as Display11

// Renders the export and display screens side by side under a real X server,
// saves them as display-screens.png in the working folder and checks a few
// places of the picture.
Item {
    id: root
    width: 1280
    height: 1000

    Component.onCompleted: testHost.installTranslator("qrc:/Language/English.qm")

    RecordingDataSourceManager { id: dataSourceManager }

    Rectangle { anchors.fill: parent; color: "#808080" }

    Item { id: wizardHost; x: 10; y: 10; width: 500; height: 550 }

    Loader {
        id: screens
        active: false
        anchors.fill: parent
        sourceComponent: Item {
            property alias wizard: wizard
            property alias dialog12: dialog12
            property alias dialog11: dialog11

            Display.ExportWizard { id: wizard; parent: wizardHost; closePolicy: Popup.NoAutoClose }
            Display.ExportDialog { id: dialog12; x: 520; y: 10 }
            Display11.ExportDialog { id: dialog11; x: 10; y: 580 }
            // The settings view lays out its 360 pixels of labels and switches
            // whatever its width: shown at two thirds of its size in the column.
            Display.EssentialsSettingsView { x: 1030; y: 10; width: 360; height: 90
                                             scale: 0.66; transformOrigin: Item.TopLeft }
            Display.DeleteConfirmation { x: 1030; y: 110; scale: 0.48; transformOrigin: Item.TopLeft }
            Loader { x: 1030; y: 330; source: "qrc:///Modules/Norvane/Components/Display/Construction.qml" }
            Loader { x: 1030; y: 540; scale: 0.48; transformOrigin: Item.TopLeft
                     source: "qrc:///Modules/Norvane/Components/Display/PleaseWait.qml" }
        }
    }

    TestCase {
        id: testCase
        name: "DisplayScreens"
        when: windowShown

        function colourDistance(image, x, y, colour) {
            var c = Qt.darker(colour, 1.0)
            return Math.abs(image.red(x, y) - Math.round(c.r * 255))
                 + Math.abs(image.green(x, y) - Math.round(c.g * 255))
                 + Math.abs(image.blue(x, y) - Math.round(c.b * 255))
        }

        function initTestCase() {
            dataSourceManager.addGroup("Workspace", [dataSourceManager.dataSource("Work", "{w}")])
            dataSourceManager.addGroup("Archive", [dataSourceManager.dataSource("Station A 2026", "{a}"),
                                                   dataSourceManager.dataSource("Station B 2026", "{b}")])
            dataSourceManager.addGroup("/media/u/STICK", [dataSourceManager.dataSource("Export", "{s}")])
            dataSourceManager.setCurrent("Workspace", 0)
            screens.active = true
            var s = screens.item
            s.wizard.open()
            tryCompare(s.wizard, "opened", true)

            mouseClick(findChild(s.dialog12, "existingDataSource"))
            tryCompare(findChild(s.dialog12, "exportStack"), "busy", false)
            mouseClick(findChild(findChild(s.dialog12, "groupList"), "groupRow_Archive"))

            findChild(s.dialog11, "targetDsCombo").currentIndex = 1
            findChild(s.dialog11, "priv").folderChosen(testHost.pathToUrl("/media/u/STICK/Exports"), "")
            findChild(s.dialog11, "fileNameTextField").text = "Station A"
            findChild(s.dialog11, "dataSourceTypeCombo").currentIndex = 1
        }

        function test_rendering() {
            // The pages have come to rest and the chosen group is marked.
            var s = screens.item
            tryCompare(findChild(s.wizard.contentItem, "exportStack"), "busy", false)
            tryCompare(findChild(s.dialog12, "exportStack"), "busy", false)
            var chosen = findChild(findChild(s.dialog12, "groupList"), "groupRow_Archive")
            tryVerify(function() { return Qt.colorEqual(chosen.color, Color.TrafficRed) }, 5000, "chosen group")
            waitForRendering(root)
            var image = grabImage(root)
            verify(image.width === root.width && image.height === root.height, "window contents grabbed")
            image.save("display-screens.png")

            verify(colourDistance(image, 30, 30, Color.DarkGray) <= 6, "wizard header")
            verify(colourDistance(image, 540, 30, Color.DarkGray) <= 6, "dialog 1.2 header")
            // The chosen group row of dialog 1.2 is marked.
            var marked = false
            for (var y = 150; y < 320 && !marked; y += 2)
                marked = colourDistance(image, 600, y, Color.TrafficRed) <= 10
            verify(marked, "chosen group marked")
            verify(colourDistance(image, 15, 585, Color.AlternateMenuBar) <= 6, "dialog 1.1 frame")
            verify(findChild(screens.item.dialog11, "buttonAccepted").visible, "dialog 1.1 offers OK")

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

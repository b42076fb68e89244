import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Window 2.2
import QtTest 1.2
import Norvane.Components.Definitions 1.0 as QZDefinitions
import Norvane.Platform.Pages 1.0 as PlatformPages
import Paperline.Testing 1.0

// Under a real X server: the settings page after a click on the button of the
// section already shown (PNG files in the test's folder). The picture shows that
// section's button highlighted and no other, and the screen reads whole.
TestCase {
    id: testCase
    name: "SettingsScreen"
    width: 1300
    height: 900
    visible: true
    when: windowShown

    QtObject { id: qzvSettings; property bool showButtonText: true }

    Component {
        id: pageComponent
        PlatformPages.Settings { anchors.fill: parent }
    }

    readonly property var buttons: ["deviceSectionButton_0", "templatesButton"]

    function screenWindow() {
        var w = testCase.Window.window
        return { contentItem: w.contentItem, width: w.width, height: w.height, overlay: testCase.Overlay.overlay }
    }

    function test_currentButtonClickedAgain_data() {
        return [
            { tag: "device", clicks: ["templatesButton", "deviceSectionButton_0", "deviceSectionButton_0"], shown: 0 },
            { tag: "templates", clicks: ["templatesButton", "templatesButton"], shown: 1 }
        ]
    }

    function test_currentButtonClickedAgain(data) {
        var page = createTemporaryObject(pageComponent, testCase)
        verify(page !== null)
        compare(page.sections.length, 1)
        tryVerify(function() { return findChild(page, "deviceSettings").item !== null })
        // The last two clicks: one makes the section current, the next clicks its button again.
        for (var i = 0; i < data.clicks.length; ++i)
            mouseClick(findChild(page, data.clicks[i]))
        waitForRendering(page)

        var image = grabImage(page)
        image.save("settings-" + data.tag + "-clicked-again.png")
        for (var b = 0; b < buttons.length; ++b) {
            var button = findChild(page, buttons[b])
            // A corner of the button shows its background, beside the scaled icon.
            var corner = button.mapToItem(page, 3, 3)
            var highlighted = Qt.colorEqual(image.pixel(corner.x, corner.y), QZDefinitions.Color.MainMenuButton)
            compare(highlighted, b === data.shown, buttons[b] + " highlighted in the picture")
        }
        ScreenCheck.verifyScreen(testCase, screenWindow(), buttons.concat(
            [data.shown === 0 ? "deviceSettings" : "layoutStackView"]))
    }
}

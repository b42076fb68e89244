import QtQuick 2.15
import QtTest 1.15
import Norvane.Components.Definitions 1.0
import Norvane.Components.Delegates 1.0 as Delegates

Item {
    id: root
    width: 400
    height: 300

    Component {
        id: tileComponent
        Delegates.Tile { headerText: "Station A"; iconSource: "qrc:/Icons/Station.png" }
    }

    SignalSpy { id: clickedSpy; signalName: "clicked" }
    SignalSpy { id: doubleClickedSpy; signalName: "doubleClicked" }
    SignalSpy { id: selectedSpy; signalName: "selectedForClipboard" }

    TestCase {
        name: "Tile"
        when: windowShown

        function createTile(properties) {
            var tile = createTemporaryObject(tileComponent, root, properties || {})
            verify(tile)
            clickedSpy.target = tile
            doubleClickedSpy.target = tile
            selectedSpy.target = tile
            clickedSpy.clear()
            doubleClickedSpy.clear()
            selectedSpy.clear()
            return tile
        }

        function test_size() {
            var tile = createTile()
            compare(tile.width, Size.CellWidth)
            compare(tile.height, Size.CellHeight)
        }

        function test_clicks_data() {
            // Separate mouseClick calls never form a platform double click, so only
            // the tile's own timer (Common.doubleClickTime, 300 ms) can join them.
            return [
                { tag: "single click", gaps: [], clicked: 1, doubleClicked: 0 },
                { tag: "two clicks 150 ms apart", gaps: [150], clicked: 1, doubleClicked: 1 },
                { tag: "two clicks 450 ms apart", gaps: [450], clicked: 2, doubleClicked: 0 },
                { tag: "three quick clicks", gaps: [100, 100], clicked: 2, doubleClicked: 1 }
            ]
        }

        function test_clicks(data) {
            var tile = createTile()
            mouseClick(tile, tile.width / 2, tile.height / 2)
            compare(clickedSpy.count, 1, "the first click reports at once")
            for (var i = 0; i < data.gaps.length; ++i) {
                wait(data.gaps[i]) // the user's pause between two clicks
                mouseClick(tile, tile.width / 2, tile.height / 2)
            }
            // Nothing more may be reported once the double-click time has passed.
            wait(Common.doubleClickTime + 100)
            compare(clickedSpy.count, data.clicked)
            compare(doubleClickedSpy.count, data.doubleClicked)
        }

        function test_systemDoubleClick() {
            var tile = createTile()
            mouseDoubleClickSequence(tile, tile.width / 2, tile.height / 2)
            // Nothing more may be reported once the double-click time has passed.
            wait(Common.doubleClickTime + 100)
            compare(clickedSpy.count, 1)
            compare(doubleClickedSpy.count, 1)
        }

        function test_inClipboardFromOutside() {
            var tile = createTile()
            var face = findChild(tile, "face")
            var checkbox = findChild(tile, "checkbox")
            verify(Qt.colorEqual(face.color, Color.Background))
            tile.inClipboard = true
            verify(Qt.colorEqual(face.color, Color.TrafficBlue))
            verify(checkbox.checked)
            compare(selectedSpy.count, 1)
            compare(selectedSpy.signalArguments[0][0], true)
        }

        function test_checkBoxClick() {
            var tile = createTile()
            var checkbox = findChild(tile, "checkbox")
            mouseClick(checkbox)
            verify(checkbox.checked)
            compare(selectedSpy.count, 1)
            compare(selectedSpy.signalArguments[0][0], true)
            // The tile never writes the clipboard state itself...
            verify(!tile.inClipboard)
            // ...and a click on the box is no click on the tile.
            compare(clickedSpy.count, 0)
            mouseClick(tile, tile.width / 2, tile.height / 2)
            compare(clickedSpy.count, 1)
            compare(doubleClickedSpy.count, 0)
        }

        function test_checkBoxFollowsOwnerAfterUserClick() {
            var tile = createTile()
            var checkbox = findChild(tile, "checkbox")
            mouseClick(checkbox)
            tile.inClipboard = true
            tile.inClipboard = false
            verify(!checkbox.checked)
            compare(selectedSpy.count, 2)
            compare(selectedSpy.signalArguments[1][0], false)
        }

        function test_hiddenPartsKeepTheirPlace_data() {
            return [
                { tag: "no check box", properties: { showSelected: false }, part: "checkbox" },
                { tag: "no icon", properties: { showIcon: false }, part: "icon" }
            ]
        }

        function test_hiddenPartsKeepTheirPlace(data) {
            var shown = createTile({ showIcon: true, showSelected: true })
            var titleShown = findChild(shown, "title")
            var hidden = createTemporaryObject(tileComponent, root, data.properties)
            var titleHidden = findChild(hidden, "title")
            verify(!findChild(hidden, data.part).visible)
            compare(titleHidden.x, titleShown.x)
            compare(titleHidden.width, titleShown.width)
        }
    }
}

import QtQuick 2.7
import QtQuick.Controls 2.2

// Scrolls one content item that the page positions itself (usually centred from
// this area's width and height). A content item placed at a negative origin is
// still reachable. Call update() after moving the content item.
Item {
    id: area

    property Item contentItem: null
    default property alias content: flick.flickableData

    function update() {
        flick.contentX = -flick.leftMargin
        flick.contentY = -flick.topMargin
        flick.returnToBounds()
    }

    anchors.fill: parent
    clip: true

    Flickable {
        id: flick
        objectName: "scrollAreaFlickable"

        anchors.fill: parent
        boundsBehavior: Flickable.StopAtBounds
        leftMargin: area.contentItem ? Math.max(0, -area.contentItem.x) : 0
        topMargin: area.contentItem ? Math.max(0, -area.contentItem.y) : 0
        contentWidth: area.contentItem ? Math.max(0, area.contentItem.x + area.contentItem.width) : 0
        contentHeight: area.contentItem ? Math.max(0, area.contentItem.y + area.contentItem.height) : 0

        ScrollBar.vertical: ScrollBar {
            policy: flick.contentHeight + flick.topMargin > flick.height + 1 ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
        }
        ScrollBar.horizontal: ScrollBar {
            policy: flick.contentWidth + flick.leftMargin > flick.width + 1 ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
        }
    }
}

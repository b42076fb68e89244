import QtQuick 2.7

// A list row that is clicked or dragged to another place of its list. Its child
// items lie above the drag area, so their own buttons keep working. Dropping a
// dragged row reports moveRequested(from, to, n): the row's index and the index
// it takes after the move; n is handed on for the list's model.
Item {
    id: row

    property Item view: null
    default property alias content: holder.data
    readonly property bool dragging: dragArea.drag.active

    signal clicked()
    signal moveRequested(int from, int to, int n)

    // The index a row dropped with its centre at `y` (in the view's content) takes.
    function dropIndex(y) {
        if (!view || view.count === 0)
            return -1
        var target = view.indexAt(view.width / 2, y)
        if (target < 0)
            target = y < 0 ? 0 : view.count - 1
        return target
    }

    height: 64

    MouseArea {
        id: dragArea
        objectName: "dragArea"

        anchors.fill: parent
        drag.target: holder
        drag.axis: Drag.YAxis
        drag.filterChildren: false
        // The list would take a vertical drag over as its own flick.
        preventStealing: true

        onClicked: row.clicked()
        onCanceled: holder.y = 0
        onReleased: {
            if (!drag.active && holder.y === 0)
                return
            var centre = row.mapToItem(row.view ? row.view.contentItem : row, 0, holder.y + row.height / 2).y
            holder.y = 0
            var from = row.view ? row.view.indexAt(row.x + row.width / 2, row.y + row.height / 2) : -1
            var to = row.dropIndex(centre)
            if (from >= 0 && to >= 0 && to !== from)
                row.moveRequested(from, to, 1)
        }
    }

    // Not anchored: the drag moves it; a drop puts it back.
    Item {
        id: holder
        objectName: "dragHolder"

        width: row.width
        height: row.height
        z: dragArea.drag.active ? 10 : 0
        opacity: dragArea.drag.active ? 0.8 : 1.0
    }
}

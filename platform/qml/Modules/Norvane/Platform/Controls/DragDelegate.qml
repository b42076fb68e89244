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

    // The index a row from `from` dropped with its centre at `y` (in the view's
    // content) takes: the row under the centre; in the gap between two rows the
    // nearer one, and at the gap's very middle the one on the side the row came
    // from, so that it lands in that gap; 0 above the first row and the last index
    // only below the last row.
    function dropIndex(y, from) {
        if (!view || view.count === 0)
            return -1
        var x = view.width / 2
        var target = view.indexAt(x, y)
        if (target >= 0)
            return target
        var above = -1
        var below = -1
        for (var d = 1; d <= view.spacing + 1 && (above < 0 || below < 0); ++d) {
            if (above < 0)
                above = view.indexAt(x, y - d)
            if (below < 0)
                below = view.indexAt(x, y + d)
        }
        if (above >= 0 && below >= 0) {
            var upper = view.itemAtIndex(above)
            var lower = view.itemAtIndex(below)
            var toUpper = y - (upper.y + upper.height)
            var toLower = lower.y - y
            if (toUpper !== toLower)
                return toUpper < toLower ? above : below
            return from > above ? below : above
        }
        if (above >= 0)
            return view.count - 1
        if (below >= 0)
            return 0
        var first = view.itemAtIndex(0)
        return y < (first ? first.y : view.originY) ? 0 : view.count - 1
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
            var to = row.dropIndex(centre, from)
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

import QtQuick 2.9
import QtQuick.Controls 2.2
import Norvane.Components.Definitions 1.0

// A thin line between toolbar groups. With button texts shown the vertical
// line reaches a little beyond its row (negative padding).
ToolSeparator {
    id: separator

    property int qzvPadding: typeof qzvSettings !== "undefined" && qzvSettings !== null
                             && qzvSettings.showButtonText === true ? -6 : 2
    property int qzvHeight: 60

    padding: vertical ? 10 : qzvPadding
    // Set one by one: the style's own side paddings would win over `padding`.
    leftPadding: vertical ? 10 : qzvPadding
    rightPadding: vertical ? 10 : qzvPadding
    topPadding: vertical ? qzvPadding : 10
    bottomPadding: vertical ? qzvPadding : 10

    contentItem: Rectangle {
        objectName: "line"

        implicitWidth: separator.vertical ? 1 : separator.qzvHeight
        implicitHeight: separator.vertical ? separator.qzvHeight : 1
        color: Color.Border
    }
}

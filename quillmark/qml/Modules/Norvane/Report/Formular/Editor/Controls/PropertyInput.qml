import QtQuick 2.9
import Norvane.Components.Controls 1.2 as QZVLabsControls

// The input line of a field of the control property side bar: it shows one
// member of the inspected item and, unless read-only, writes what the user
// typed back when the edit ends. It reads and writes through the side bar
// `formularControlSideBar` that holds it.
QZVLabsControls.LineInput {
    id: input

    // The member of the inspected item ("x", "border.color", ...) and how it
    // is shown: "length", "color", "number", "text" or "id".
    property string member
    property string kind

    anchors.left: parent.left
    anchors.right: parent.right
    delayMS: 500
    enabled: true
    text: formularControlSideBar.shownText(member, kind)

    onEditingFinished: {
        if (readOnly)
            return
        formularControlSideBar.write(member, kind, text)
        // Show the item's value again, whatever was typed.
        text = Qt.binding(function () { return formularControlSideBar.shownText(input.member, input.kind) })
    }
}

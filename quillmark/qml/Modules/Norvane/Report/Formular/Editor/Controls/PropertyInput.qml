import QtQuick 2.9
import Norvane.Components.Controls 1.2 as QZVLabsControls

// The input line of a field of the control property side bar: it shows one
// member of the inspected item (`shown`, as the side bar gives it) and, unless
// read-only, reports what the user typed (`committed`) when the edit ends,
// then shows the member's value again.
QZVLabsControls.LineInput {
    id: input

    // The member of the inspected item ("x", "border.color", ...) and how it
    // is shown: "length", "color", "number", "text" or "id".
    property string member
    property string kind
    // The member's value as the side bar shows it.
    required property string shown

    // The user ended an edit of a writable line with `text`.
    signal committed(string text)

    anchors.left: parent.left
    anchors.right: parent.right
    delayMS: 500
    enabled: true
    text: shown

    onEditingFinished: {
        if (readOnly)
            return
        input.committed(text)
        // Show the item's value again, whatever was typed.
        text = Qt.binding(function () { return input.shown })
    }
}

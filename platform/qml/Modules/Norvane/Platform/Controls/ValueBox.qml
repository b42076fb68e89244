import QtQuick 2.7
import QtQuick.Controls 2.2
import Norvane.Components.Definitions 1.0 as QZDefinitions

// A read-only value with its unit. Numbers are shown with at most two decimals;
// a number below `lowerLimit` is "not measured" and shows as "-", one above
// `upperLimit` as "> limit". Text is shown as it comes.
Rectangle {
    id: box

    property var value
    property string suffix: ""
    property real lowerLimit: -1000000
    property real upperLimit: 9990
    property int elide: Text.ElideRight
    property alias font: label.font
    readonly property alias text: label.text

    // The text for a value, given the limits.
    function format(v) {
        if (v === undefined || v === null)
            return "-"
        if (typeof v === "number") {
            if (isNaN(v) || v < lowerLimit)
                return "-"
            if (v > upperLimit)
                return "> " + upperLimit + (suffix.length > 0 ? " " + suffix : "")
            var rounded = Math.round(v * 100) / 100
            return rounded.toString() + (suffix.length > 0 ? " " + suffix : "")
        }
        var s = String(v)
        return s + (suffix.length > 0 && s.length > 0 ? " " + suffix : "")
    }

    implicitWidth: 100
    implicitHeight: 32
    color: "white"
    border.width: 1
    border.color: QZDefinitions.Color.Border
    radius: 2

    Label {
        id: label
        objectName: "valueBoxText"
        anchors.fill: parent
        anchors.leftMargin: 6
        anchors.rightMargin: 6
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: box.elide
        font.pixelSize: QZDefinitions.Size.ItemContentSize
        color: QZDefinitions.Color.IconDark
        text: box.format(box.value)
    }
}

import QtQuick 2.15
import QtQuick.Controls 1.4 as Controls1
import QtQuick.Controls.Styles 1.4
import Norvane.Components.Definitions 1.0 as Global
import Norvane.Components.Controls 1.0 as Components
import Norvane.Components.Controls 1.2 as LabsControls

// Asks for a date range: two masked inputs and a calendar, kept in step so that
// the range never runs backwards. Hands the two days out as "yyyy-MM-dd" texts.
Rectangle {
    id: root

    readonly property date nullDate: new Date(-1, -1, -1, -1, -1, -1, -1)
    property alias title: titleLabel.text
    property alias firstDate: firstDateInput.text
    property alias lastDate: lastDateInput.text

    signal accepted()
    signal rejected()

    // Dates are compared by calendar day (local time).
    function equalDate(a, b) {
        return a.getFullYear() === b.getFullYear() && a.getMonth() === b.getMonth()
                && a.getDate() === b.getDate()
    }

    function isNullDate(d) {
        return equalDate(nullDate, d)
    }

    function dateText(d) {
        return Qt.formatDate(d, qsTr("yyyy-MM-dd"))
    }

    function updateDateText(component, date) {
        if (isNullDate(date))
            component.text = ""
        else if (dateText(date) !== component.text)
            component.text = dateText(date)
    }

    function dateTextChanged(component, updateFunction) {
        if (!component.acceptableInput)
            return
        var parts = component.text.split("-")
        var d = new Date(Number(parts[0]), Number(parts[1]) - 1, Number(parts[2]))
        // A two-digit year would be taken as 19xx: set the year exactly.
        d.setFullYear(Number(parts[0]))
        var time = d.getTime()
        if (isNaN(time) || !(time > 0))
            return
        // An impossible day (30 February) rolls over and no longer reads the same.
        if (dateText(d) !== component.text)
            return
        updateFunction(d)
    }

    QtObject {
        id: priv

        // A range with at least one end set can be accepted.
        readonly property bool acceptable: !root.isNullDate(calendar.minDate) || !root.isNullDate(calendar.maxDate)

        // A click on a day; the calendar only reports days within its limits.
        function pick(s) {
            if (root.isNullDate(calendar.minDate)) {
                calendar.minDate = s
                calendar.maxDate = root.nullDate
            } else if (root.isNullDate(calendar.maxDate)) {
                if (s < calendar.minDate && !root.equalDate(s, calendar.minDate)) {
                    calendar.maxDate = calendar.minDate
                    calendar.minDate = s
                } else {
                    calendar.maxDate = s
                }
                calendar.minimumDate = calendar.minDate
                calendar.maximumDate = calendar.maxDate
            } else if (root.equalDate(s, calendar.minDate)) {
                calendar.minDate = calendar.maxDate
                calendar.maxDate = root.nullDate
                calendar.minimumDate = new Date(1900, 1, 1, 0, 0)
                calendar.maximumDate = new Date(9999, 1, 1, 0, 0)
            } else if (root.equalDate(s, calendar.maxDate)) {
                calendar.maxDate = root.nullDate
                calendar.minimumDate = new Date(1900, 1, 1, 0, 0)
                calendar.maximumDate = new Date(9999, 1, 1, 0, 0)
            }
        }
    }

    width: 500
    height: 500
    color: Global.Color.AlternateMenuBar
    focus: true

    Keys.onEscapePressed: root.rejected()

    Text {
        id: titleLabel
        objectName: "titleLabel"
        color: Global.Color.MenuBar
        font.pointSize: 16
        horizontalAlignment: Text.AlignHCenter
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: Global.Size.Spacing
    }

    Image {
        id: fromDateIcon
        source: Global.Path.icon("Date_From")
        anchors.top: titleLabel.bottom
        anchors.left: parent.left
        anchors.margins: Global.Size.Spacing
    }

    LabsControls.LineInput {
        id: firstDateInput
        objectName: "firstDateInput"
        width: 150
        height: 40
        inputMask: "9999-99-99"
        inputMethodHints: Qt.ImhDigitsOnly
        anchors.left: fromDateIcon.right
        anchors.leftMargin: Global.Size.Spacing
        anchors.verticalCenter: fromDateIcon.verticalCenter
        onTextChanged: root.dateTextChanged(firstDateInput, calendar.updateMinDate)
        onReset: {
            calendar.minDate = root.nullDate
            calendar.minimumDate = new Date(1900, 1, 1, 0, 0)
        }
        onEditingFinished: lastDateInput.forceActiveFocus()
    }

    Image {
        id: toDateIcon
        source: Global.Path.icon("Date_To")
        anchors.top: titleLabel.bottom
        anchors.topMargin: Global.Size.Spacing
        anchors.right: lastDateInput.left
        anchors.rightMargin: Global.Size.Spacing
    }

    LabsControls.LineInput {
        id: lastDateInput
        objectName: "lastDateInput"
        width: 150
        height: 40
        inputMask: "9999-99-99"
        inputMethodHints: Qt.ImhDigitsOnly
        anchors.right: parent.right
        anchors.rightMargin: Global.Size.Spacing
        anchors.verticalCenter: fromDateIcon.verticalCenter
        onTextChanged: root.dateTextChanged(lastDateInput, calendar.updateMaxDate)
        onReset: {
            calendar.maxDate = root.nullDate
            calendar.maximumDate = new Date(9999, 1, 1, 0, 0)
        }
        onEditingFinished: root.accepted()
    }

    Controls1.Calendar {
        id: calendar
        objectName: "calendar"

        property date minDate: root.nullDate
        property date maxDate: root.nullDate

        // The accept button follows the range (see priv.acceptable).
        function setMinDate(d) {
            minDate = d
            minimumDate = d
        }

        function setMaxDate(d) {
            maxDate = d
            maximumDate = d
        }

        function updateMinDate(d) {
            if (root.equalDate(d, minDate))
                return
            if (root.isNullDate(maxDate) || d > maxDate)
                setMaxDate(d)
            setMinDate(d)
            selectedDate = d
        }

        function updateMaxDate(d) {
            if (root.equalDate(d, maxDate))
                return
            if (root.isNullDate(minDate) || d < minDate)
                setMinDate(d)
            setMaxDate(d)
            selectedDate = d
        }

        anchors.top: fromDateIcon.bottom
        anchors.bottom: rejectButton.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: Global.Size.Spacing

        onClicked: priv.pick(date)

        style: CalendarStyle {
            dayDelegate: Rectangle {
                property bool isControlDate: root.equalDate(styleData.date, calendar.minDate)
                                             || root.equalDate(styleData.date, calendar.maxDate)
                color: styleData.valid && !root.isNullDate(calendar.minDate)
                       && !root.isNullDate(calendar.maxDate) ? "whitesmoke" : "transparent"

                Controls1.Label {
                    anchors.centerIn: parent
                    text: styleData.date.getDate()
                    color: parent.isControlDate ? "red" : (styleData.valid ? "black" : "grey")
                    font.weight: parent.isControlDate ? Font.ExtraBold : Font.Normal
                }
            }
        }
    }

    Connections {
        target: calendar
        function onMinDateChanged() { root.updateDateText(firstDateInput, calendar.minDate) }
        function onMaxDateChanged() { root.updateDateText(lastDateInput, calendar.maxDate) }
    }

    Components.IconButton {
        id: acceptButton
        objectName: "acceptButton"
        iconSource: Global.Path.icon("Ok")
        checkedColor: Global.Color.MenuBar
        anchors.bottom: parent.bottom
        anchors.right: parent.right
        anchors.margins: Global.Size.Spacing
        visible: priv.acceptable
        onClicked: {
            if (root.isNullDate(calendar.minDate))
                root.firstDate = root.dateText(calendar.maxDate)
            if (root.isNullDate(calendar.maxDate))
                root.lastDate = root.firstDate
            console.debug("firstDate [", root.firstDate, "]")
            console.debug("lastDate [", root.lastDate, "]")
            root.accepted()
        }
    }

    Components.IconButton {
        id: rejectButton
        objectName: "rejectButton"
        iconSource: Global.Path.icon("Cancel")
        checkedColor: Global.Color.MenuBar
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.margins: Global.Size.Spacing
        onClicked: root.rejected()
        KeyNavigation.tab: firstDateInput
    }
}

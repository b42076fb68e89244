import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import Qt.labs.calendar 1.0
import Norvane.Components.Definitions 1.0 as QZVDefinitions
import Norvane.Components.Controls 1.2 as QZControls

// Framed date entry: a text input above a month calendar, and a month list that
// the title button opens. The result is `selectedDate`.
Frame {
    id: calendar

    property date selectedDate
    readonly property string dateFormat: QZVDefinitions.Common.getDateFormat()
    property string dateFormatShort: QZVDefinitions.Common.getDateFormatShort()

    locale: QZVDefinitions.Common.getLocale()

    onSelectedDateChanged: {
        console.debug(selectedDate)
        var grid = gridStack.mg
        if (priv.hasDate(selectedDate)) {
            if (grid) {
                grid.month = selectedDate.getMonth()
                grid.year = selectedDate.getFullYear()
            }
            // Set, not bound: a binding would empty a date the user is still typing.
            if (priv.input)
                priv.input.text = priv.longText(selectedDate)
        } else if (grid) {
            var today = new Date()
            grid.month = today.getMonth()
            grid.year = today.getFullYear()
        }
    }

    QtObject {
        id: priv

        // A date not later than this one stands for "no date".
        readonly property date nullDate: new Date(-1, -1, -1, -1, -1, -1, -1)
        // The month view's date input, once the view exists.
        property var input: null

        function hasDate(d) {
            return d instanceof Date && !isNaN(d.getDate()) && d > nullDate
        }

        function longText(d) {
            return d instanceof Date && !isNaN(d.getTime()) ? d.toLocaleDateString(calendar.locale, Locale.LongFormat)
                                                            : ""
        }
    }

    QZControls.StackView {
        id: gridStack
        objectName: "gridStack"

        property var mg: null

        anchors.fill: parent
        initialItem: monthGrid
    }

    Component {
        id: monthGrid

        ColumnLayout {
            QZControls.LineInput {
                id: dateInput
                objectName: "dateInput"
                Layout.preferredHeight: 35
                Layout.fillWidth: true
                placeholderText: calendar.dateFormat

                onTextChanged: {
                    console.debug(text + " -> " + priv.longText(calendar.selectedDate))
                    if (text === priv.longText(calendar.selectedDate))
                        return
                    var d = Date.fromLocaleDateString(calendar.locale, text, calendar.dateFormat)
                    if (isNaN(d.getDate()))
                        d = Date.fromLocaleDateString(calendar.locale, text, calendar.dateFormatShort)
                    calendar.selectedDate = d
                    console.debug(calendar.selectedDate)
                }
                onReset: calendar.selectedDate = priv.nullDate
            }

            RowLayout {
                Layout.preferredHeight: 35
                Layout.maximumHeight: 35
                Layout.fillWidth: true

                QZControls.Button {
                    objectName: "titleButton"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    text: grid.title
                    onClicked: gridStack.push(yearGrid)
                }
            }

            GridLayout {
                id: gridLayout
                columns: 2
                Layout.fillWidth: true
                Layout.preferredHeight: width
                Layout.minimumHeight: width
                Layout.maximumHeight: width

                DayOfWeekRow {
                    locale: grid.locale
                    Layout.row: 0
                    Layout.column: 1
                    Layout.fillWidth: true
                    delegate: Label {
                        text: model.shortName
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }
                }

                WeekNumberColumn {
                    month: grid.month
                    year: grid.year
                    locale: grid.locale
                    Layout.row: 1
                    Layout.column: 0
                    Layout.fillHeight: true
                    delegate: Label {
                        text: model.weekNumber
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }
                }

                MonthGrid {
                    id: grid
                    objectName: "grid"
                    locale: calendar.locale
                    Layout.row: 1
                    Layout.column: 1
                    Layout.fillWidth: true
                    Layout.fillHeight: true

                    delegate: ItemDelegate {
                        id: control
                        opacity: model.month === grid.month ? 1 : 0
                        background: Rectangle {
                            anchors.fill: parent
                            color: control.pressed ? "#bdbebf" : "#eeeeee"
                            border.width: model.today ? 1 : 0
                        }
                        contentItem: Label {
                            anchors.fill: parent
                            text: model.day
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            color: priv.hasDate(calendar.selectedDate)
                                   && calendar.selectedDate.getDate() === model.day ? "red" : "black"
                        }
                        onClicked: calendar.selectedDate = model.date
                    }
                }
            }

            Component.onCompleted: {
                gridStack.mg = grid
                priv.input = dateInput
                // Set, not bound: an unreadable text must stay as the user typed it.
                if (priv.hasDate(calendar.selectedDate)) {
                    grid.month = calendar.selectedDate.getMonth()
                    grid.year = calendar.selectedDate.getFullYear()
                    dateInput.text = priv.longText(calendar.selectedDate)
                }
            }
        }
    }

    Component {
        id: yearGrid

        ColumnLayout {
            Rectangle {
                color: "blue"
                Layout.preferredHeight: 50
                Layout.maximumHeight: 50
                Layout.fillWidth: true

                QZControls.IconButton {
                    id: backButton
                    objectName: "backButton"
                    iconSource: "qrc:/Icons/Collapse_Arrow.png"
                    iconRotation: -90
                    anchors.top: parent.top
                    anchors.bottom: parent.bottom
                    anchors.left: parent.left
                    anchors.leftMargin: 20
                    onClicked: gridStack.pop()
                }
            }

            GridLayout {
                rows: 2
                flow: GridLayout.TopToBottom
                Layout.minimumHeight: 50
                Layout.preferredHeight: 50
                Layout.maximumHeight: 50
                Layout.fillWidth: true

                Repeater {
                    model: ListModel {
                        ListElement { name: qsTr("Jan") }
                        ListElement { name: qsTr("Feb") }
                        ListElement { name: qsTr("Mar") }
                        ListElement { name: qsTr("Apr") }
                        ListElement { name: qsTr("May") }
                        ListElement { name: qsTr("Jun") }
                        ListElement { name: qsTr("Jul") }
                        ListElement { name: qsTr("Aug") }
                        ListElement { name: qsTr("Sep") }
                        ListElement { name: qsTr("Oct") }
                        ListElement { name: qsTr("Nov") }
                        ListElement { name: qsTr("Dec") }
                    }
                    delegate: ItemDelegate {
                        id: monthCell
                        objectName: "month_" + index
                        width: 25
                        height: 25
                        background: Rectangle {
                            anchors.fill: parent
                            color: monthCell.pressed ? "#bdbebf" : "#eeeeee"
                        }
                        contentItem: Label {
                            anchors.fill: parent
                            text: model.name
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            color: gridStack.mg && index === gridStack.mg.month ? "red" : "black"
                        }
                        onClicked: if (gridStack.mg) gridStack.mg.month = index
                    }
                }
            }

            Item {
                Layout.fillHeight: true
            }
        }
    }
}

import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Universal 2.15
import QtQuick.Layouts 1.15
import Qt.labs.calendar 1.0

// Touch calendar with three swipeable pages: the days of a month, the months of
// a year and the years 1900 to 2099. A picked day is reported by `dateSelected`.
Page {
    id: calendar

    property date selectedDate
    signal dateSelected(date selectedDate)

    QtObject {
        id: priv

        readonly property date today: new Date()
        // Labels that mark nothing: black on the light theme, white on any other.
        readonly property color plainColor: calendar.Universal.theme === Universal.Light ? "black" : "white"
    }

    // A fixed natural size: deriving it from the calendar rows, whose own size
    // follows the space they get, sends an unsized picker into an endless
    // layout loop that freezes the window.
    implicitWidth: 400
    implicitHeight: 400

    // The inner pages and panes draw nothing of their own, so the root page's
    // background (which the owner may replace) shows through all three pages.
    SwipeView {
        id: calendarSwipe
        objectName: "calendarSwipe"
        anchors.fill: parent
        clip: true

        Page {
            id: dayPage
            background: Item {}
            header: ToolButton {
                objectName: "dayHeader"
                height: 45
                font.pixelSize: 24
                text: monthGrid.title
                onClicked: calendarSwipe.currentIndex = calendarSwipe.currentIndex + 1
            }
            contentItem: Pane {
                background: Item {}
                GridLayout {
                    anchors.fill: parent
                    columns: 2

                    DayOfWeekRow {
                        id: dayRow
                        // Narrow day names for all days once one short name is wider than its column.
                        readonly property bool narrowNames: {
                            var widest = 0
                            for (var day = 0; day < 7; ++day)
                                widest = Math.max(widest, dayNameMetrics.advanceWidth(locale.dayName(day, Locale.ShortFormat)))
                            return widest > width / 7
                        }
                        locale: monthGrid.locale
                        Layout.row: 0
                        Layout.column: 1
                        Layout.fillWidth: true

                        FontMetrics {
                            id: dayNameMetrics
                            font: dayRow.font
                        }

                        delegate: Label {
                            // The locale's narrow name, or the first letter where that is no shorter.
                            text: !dayRow.narrowNames ? model.shortName
                                  : model.narrowName.length < model.shortName.length ? model.narrowName
                                  : model.shortName.charAt(0)
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                        }
                    }

                    WeekNumberColumn {
                        month: monthGrid.month
                        year: monthGrid.year
                        locale: monthGrid.locale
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
                        id: monthGrid
                        objectName: "monthGrid"
                        locale: calendar.locale
                        Layout.row: 1
                        Layout.column: 1
                        Layout.fillWidth: true
                        Layout.fillHeight: true

                        delegate: ItemDelegate {
                            id: control
                            // Cells of the neighbouring months stay clickable, only invisible.
                            opacity: model.month === monthGrid.month ? 1 : 0
                            contentItem: Label {
                                anchors.fill: parent
                                text: model.day
                                font.pixelSize: 16
                                horizontalAlignment: Text.AlignHCenter
                                verticalAlignment: Text.AlignVCenter
                                color: model.today ? calendar.Universal.accent : priv.plainColor
                            }
                            onClicked: {
                                calendar.selectedDate = model.date
                                calendar.dateSelected(calendar.selectedDate)
                            }
                        }
                    }
                }
            }
        }

        Page {
            id: monthPage
            background: Item {}
            header: ToolButton {
                objectName: "monthHeader"
                height: 45
                font.pixelSize: 24
                text: monthGrid.year
                onClicked: calendarSwipe.currentIndex = calendarSwipe.currentIndex + 1
            }
            contentItem: Pane {
                background: Item {}
                GridView {
                    id: monthView
                    objectName: "monthView"
                    anchors.fill: parent
                    cellWidth: 50
                    cellHeight: 50
                    flow: GridView.FlowLeftToRight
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
                        width: 50
                        height: 50
                        contentItem: Label {
                            anchors.fill: parent
                            text: model.name
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            color: index === priv.today.getMonth() ? calendar.Universal.accent
                                                                   : priv.plainColor
                        }
                        onClicked: {
                            monthGrid.month = index
                            calendarSwipe.currentIndex = calendarSwipe.currentIndex - 1
                        }
                    }
                }
            }
        }

        Page {
            id: yearPage
            background: Item {}
            header: ToolButton {
                objectName: "yearHeader"
                height: 45
                font.pixelSize: 24
                text: monthGrid.year
                onClicked: calendarSwipe.currentIndex = calendarSwipe.currentIndex - 1
            }
            contentItem: Pane {
                background: Item {}
                GridView {
                    id: yearGrid
                    objectName: "yearGrid"
                    anchors.fill: parent
                    clip: true
                    cellWidth: 50
                    cellHeight: 50
                    currentIndex: monthGrid.year - 1900
                    ScrollIndicator.vertical: ScrollIndicator {}
                    model: ListModel { id: yearModel }
                    delegate: ItemDelegate {
                        width: 50
                        height: 50
                        contentItem: Label {
                            anchors.fill: parent
                            text: model.year
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            color: index === priv.today.getFullYear() - 1900
                                   ? calendar.Universal.accent : priv.plainColor
                        }
                        onClicked: {
                            monthGrid.year = 1900 + index
                            calendarSwipe.currentIndex = calendarSwipe.currentIndex - 1
                        }
                    }
                    Component.onCompleted: {
                        var shown = monthGrid.year
                        for (var y = 1900; y < 2100; ++y)
                            yearModel.append({ "year": y.toString() })
                        currentIndex = shown - 1900
                    }
                }
            }
        }
    }
}

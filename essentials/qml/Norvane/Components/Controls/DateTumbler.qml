import QtQuick 2.15
import QtQuick.Controls 2.15

// Three wheels (day, month, year); the day wheel always offers exactly the days
// of the chosen month.
Frame {
    id: frame

    property int day: tumblerDayColumn.currentIndex + 1
    property int month: monthColumn.currentIndex + 1
    property int year: yearColumn.currentIndex + startYear
    property int startYear: 1945
    property int stopYear: 2050

    Tumbler {
        id: tumblerDayColumn
        objectName: "dayWheel"

        readonly property var days: [31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31]

        function updateModel() {
            var previous = currentIndex
            var n = days[monthColumn.currentIndex]
            if (n === 28 && frame.year % 4 === 0)
                n = 29
            var numbers = []
            for (var i = 1; i <= n; ++i)
                numbers.push(i)
            model = numbers
            currentIndex = Math.min(n - 1, previous)
        }

        width: 25
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        onCurrentIndexChanged: frame.day = currentIndex + 1
        Component.onCompleted: updateModel()
    }

    Tumbler {
        id: monthColumn
        objectName: "monthWheel"
        anchors.left: tumblerDayColumn.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        model: [qsTr("Jan"), qsTr("Feb"), qsTr("Mar"), qsTr("Apr"), qsTr("May"), qsTr("Jun"),
                qsTr("Jul"), qsTr("Aug"), qsTr("Sep"), qsTr("Oct"), qsTr("Nov"), qsTr("Dec")]
        onCurrentIndexChanged: {
            frame.month = currentIndex + 1
            tumblerDayColumn.updateModel()
        }
    }

    Tumbler {
        id: yearColumn
        objectName: "yearWheel"
        anchors.left: monthColumn.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        onCurrentIndexChanged: {
            frame.year = currentIndex + frame.startYear
            tumblerDayColumn.updateModel()
        }
        Component.onCompleted: {
            var years = []
            for (var y = frame.startYear; y < frame.stopYear; ++y)
                years.push(y.toString())
            model = years
        }
    }
}

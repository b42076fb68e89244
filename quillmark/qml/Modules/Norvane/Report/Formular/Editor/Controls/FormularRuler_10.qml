import QtQuick 2.9
import QtQuick.Controls 2.2
import QtGraphicalEffects 1.0
import Norvane.Components.Definitions 1.0 as QZDefinitions

// A resize overlay: four handles on the middle of its edges resize `rulerItem`,
// never below the editor page's line space. The overlay itself moves within its
// parent; a double click removes it.
Rectangle {
    id: rulerComp

    property int rulersSize: 15
    property var rulerItem: undefined

    objectName: "rulerComp"

    // The page's line space, the smallest size of the target. Created outside an
    // editor page there is none, and the handles resize without a minimum.
    function lineSpace() {
        return typeof formular !== "undefined" && formular && typeof formular.lineSpace === "number"
                ? formular.lineSpace : -Infinity
    }

    function leftStep(dx) {
        if (rulerItem == undefined)
            return
        var minimum = lineSpace()
        rulerItem.width = rulerItem.width - dx
        rulerItem.x = rulerItem.x + dx
        if (rulerItem.width < minimum)
            rulerItem.width = 2 * minimum
    }
    function rightStep(dx) {
        if (rulerItem == undefined)
            return
        var minimum = lineSpace()
        rulerItem.width = rulerItem.width + dx
        if (rulerItem.width < minimum)
            rulerItem.width = minimum
    }
    function topStep(dy) {
        if (rulerItem == undefined)
            return
        var minimum = lineSpace()
        rulerItem.height = rulerItem.height - dy
        rulerItem.y = rulerItem.y + dy
        if (rulerItem.height < minimum)
            rulerItem.height = minimum
    }
    function bottomStep(dy) {
        if (rulerItem == undefined)
            return
        var minimum = lineSpace()
        rulerItem.height = rulerItem.height + dy
        if (rulerItem.height < minimum)
            rulerItem.height = minimum
    }

    MouseArea {
        objectName: "moveArea"

        anchors.fill: parent
        propagateComposedEvents: true
        drag.target: rulerComp
        drag.minimumX: 0
        drag.minimumY: 0
        drag.maximumX: rulerComp.parent ? rulerComp.parent.width - rulerComp.width : 0
        drag.maximumY: rulerComp.parent ? rulerComp.parent.height - rulerComp.height : 0
        drag.smoothed: true
        onDoubleClicked: rulerComp.destroy()

        MouseArea {
            objectName: "rightClickArea"
            anchors.fill: parent
            acceptedButtons: Qt.RightButton
            propagateComposedEvents: true
            onClicked: {}
        }
    }

    Rectangle {
        id: leftRuler
        objectName: "leftRuler"
        width: rulerComp.rulersSize
        height: rulerComp.rulersSize
        radius: rulerComp.rulersSize
        color: QZDefinitions.Color.DarkGray
        anchors.horizontalCenter: parent.left
        anchors.verticalCenter: parent.verticalCenter

        MouseArea {
            objectName: "leftRulerMouse"
            anchors.fill: parent
            drag.target: parent
            drag.axis: Drag.XAxis
            onMouseXChanged: if (drag.active) rulerComp.leftStep(mouseX)
        }
    }

    Rectangle {
        id: rightRuler
        objectName: "rightRuler"
        width: rulerComp.rulersSize
        height: rulerComp.rulersSize
        radius: rulerComp.rulersSize
        color: QZDefinitions.Color.DarkGray
        anchors.horizontalCenter: parent.right
        anchors.verticalCenter: parent.verticalCenter

        MouseArea {
            objectName: "rightRulerMouse"
            anchors.fill: parent
            drag.target: parent
            drag.axis: Drag.XAxis
            onMouseXChanged: if (drag.active) rulerComp.rightStep(mouseX)
        }
    }

    Rectangle {
        id: topRuler
        objectName: "topRuler"
        width: rulerComp.rulersSize
        height: rulerComp.rulersSize
        radius: rulerComp.rulersSize
        color: QZDefinitions.Color.DarkGray
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: parent.top

        MouseArea {
            objectName: "topRulerMouse"
            anchors.fill: parent
            drag.target: parent
            drag.axis: Drag.YAxis
            onMouseYChanged: if (drag.active) rulerComp.topStep(mouseY)
        }
    }

    Rectangle {
        id: bottomRuler
        objectName: "bottomRuler"
        width: rulerComp.rulersSize
        height: rulerComp.rulersSize
        radius: rulerComp.rulersSize
        color: QZDefinitions.Color.DarkGray
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: parent.bottom

        MouseArea {
            objectName: "bottomRulerMouse"
            anchors.fill: parent
            drag.target: parent
            drag.axis: Drag.YAxis
            onMouseYChanged: if (drag.active) rulerComp.bottomStep(mouseY)
        }
    }
}

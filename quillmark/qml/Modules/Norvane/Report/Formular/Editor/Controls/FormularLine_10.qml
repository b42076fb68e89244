import QtQuick 2.9
import QtGraphicalEffects 1.0
import Report.Formular 1.0
import Report.Decorator 1.0
import Norvane.Components.Definitions 1.0 as QZDefinitions
import "qrc:/js/FormularEditorFunction.js" as FormularFunction

// Editor of line controls: two handles on the end points that LineManager holds
// and a live line control bound to them, which the form core copies into the
// layout on every change. The canvas draws the line itself.
LineHandler {
    id: line
    objectName: "line"

    property int rulersSize: 16
    property int rulersRadius: 8
    property bool rulerVisible: LineManager.visible
    property var overlayColor: QZDefinitions.Color.IconLight
    property bool applyOverlay: true
    property bool iconVisible: true
    property bool highlight: false
    property var root
    property var control: undefined

    QtObject {
        id: priv
        objectName: "priv"

        // Millimetres of a canvas length. The form core copies the live control
        // when it registers, inside the hit test that holds back later copies:
        // the values must be right while the body is created, so they are plain
        // bindings. Without a focused window the density is 0: the last good
        // value stays and nothing is written.
        readonly property var lastGood: ({})
        function mm(key, pixels) {
            var density = FEManager.dotsPerMilimeter
            if (density > 0)
                lastGood[key] = pixels / density
            return lastGood[key] !== undefined ? lastGood[key] : 0
        }

        // A new live line, even when one is loaded already.
        function reloadLine() {
            lineLoader.active = true
            lineLoader.sourceComponent = undefined
            lineLoader.sourceComponent = lineHandler
        }
    }

    visible: LineManager.visible
    opacity: 0.7
    transform: Scale {
        id: scaleTransform
        xScale: FEManager.zoomFactor
        yScale: FEManager.zoomFactor
    }

    onVisibleChanged: {
        if (visible && !LineManager.selected)
            priv.reloadLine()
    }

    Connections {
        target: LineManager
        function onLoadComponent() {
            priv.reloadLine()
        }
        function onRemoveComponent() {
            lineLoader.sourceComponent = undefined
        }
    }

    Loader {
        id: lineLoader
        objectName: "lineLoader"
        anchors.fill: parent
        height: Math.max(item ? item.implicitHeight : 0, applicationWindow.height)
    }

    Component {
        id: lineHandler

        Item {
            property int type: lineControl.itemType
            property string idn: lineControl.idN
            property string uuid: lineControl.uuid
            property alias state: lineControl.state

            LineControlHandler {
                id: lineControl
                objectName: "lineControl"

                uuid: LineManager.uuid
                idN: uuid
                isHeader: ControlManager.isHeader
                isFooter: ControlManager.isFooter

                lineAttribute: LineAttributeHandler {
                    id: lineAttributeHandler
                    lineColor: "black"
                    lineStyle: "solid"
                    lineWidth: LineManager.lineWidth
                }
                positionAttribute: PositionAttributeHandler {
                    id: positionAttributeHandler
                    fromX: priv.mm("fromX", LineManager.p1.x)
                    fromY: priv.mm("fromY", LineManager.p1.y)
                    toX: priv.mm("toX", LineManager.p2.x)
                    toY: priv.mm("toY", LineManager.p2.y)
                }
            }

        }
    }

    Rectangle {
        id: p1Ruler
        objectName: "p1Ruler"

        width: line.rulersSize
        height: line.rulersSize
        radius: line.rulersRadius
        color: "steelblue"
        opacity: line.opacity
        visible: line.rulerVisible
        x: LineManager.p1.x - line.rulersSize / 2
        y: LineManager.p1.y - line.rulersSize / 2

        Image {
            id: leftIcon
            anchors.fill: parent
            anchors.margins: 2
            source: QZDefinitions.Path.icon("Target")
            rotation: -90
            fillMode: Image.PreserveAspectFit
            verticalAlignment: Image.AlignVCenter
            visible: line.iconVisible
        }
        ColorOverlay {
            id: overlayLeftIcon
            anchors.fill: leftIcon
            source: leftIcon
            color: line.overlayColor
            rotation: leftIcon.rotation
            scale: leftIcon.scale
            visible: (line.applyOverlay && !line.highlight) || (!line.applyOverlay && line.highlight)
        }
        MouseArea {
            objectName: "p1Mouse"
            anchors.fill: parent
            drag.target: parent
            drag.axis: Drag.XAndYAxis
            onMouseXChanged: {
                if (drag.active && LineManager.p1.x + mouseX >= 0)
                    LineManager.p1 = Qt.point(LineManager.p1.x + mouseX, LineManager.p1.y)
            }
            onMouseYChanged: {
                if (drag.active && LineManager.p1.y + mouseY <= FEManager.scalingHeight)
                    LineManager.p1 = Qt.point(LineManager.p1.x, LineManager.p1.y + mouseY)
            }
            onReleased: FormularFunction.lineToGrid("p1Ruler")
        }
    }

    Rectangle {
        id: p2Ruler
        objectName: "p2Ruler"

        width: line.rulersSize
        height: line.rulersSize
        radius: line.rulersRadius
        color: "steelblue"
        opacity: line.opacity
        visible: line.rulerVisible
        x: LineManager.p2.x - line.rulersSize / 2
        y: LineManager.p2.y - line.rulersSize / 2

        Image {
            id: rightIcon
            anchors.fill: parent
            anchors.margins: 2
            source: QZDefinitions.Path.icon("Target")
            rotation: 90
            fillMode: Image.PreserveAspectFit
            verticalAlignment: Image.AlignVCenter
            visible: line.iconVisible
        }
        ColorOverlay {
            id: overlayRightIcon
            anchors.fill: rightIcon
            source: rightIcon
            color: line.overlayColor
            rotation: rightIcon.rotation
            scale: rightIcon.scale
            visible: (line.applyOverlay && !line.highlight) || (!line.applyOverlay && line.highlight)
        }
        MouseArea {
            objectName: "p2Mouse"
            anchors.fill: parent
            drag.target: parent
            drag.axis: Drag.XAndYAxis
            onMouseXChanged: {
                if (drag.active && LineManager.p2.x + mouseX >= 0)
                    LineManager.p2 = Qt.point(LineManager.p2.x + mouseX, LineManager.p2.y)
            }
            onMouseYChanged: {
                if (drag.active && LineManager.p2.y + mouseY <= FEManager.scalingHeight)
                    LineManager.p2 = Qt.point(LineManager.p2.x, LineManager.p2.y + mouseY)
            }
            onReleased: FormularFunction.lineToGrid("p2Ruler")
        }
    }
}

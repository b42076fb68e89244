import QtQuick 2.9
import QtQuick.Controls 2.2
import QtGraphicalEffects 1.0
import QtQuick.Controls.Universal 2.1
import QtQuick.Controls.Material 2.1
import Norvane.Components.Definitions 1.0 as QZDefinitions
import Norvane.Components.Controls 1.2 as QZControls
import Norvane.Report.Formular.Editor.Controls 1.0 as FormularEditorControls
import "qrc:/js/FormularEditorFunction.js" as FormularFunction

// The older selection frame: a translucent rectangle that the user moves by its
// body or its move handle and resizes by seven handles outside its edges. It
// mirrors its geometry into `control` and turns itself, through its context
// menu, into a request to create an element in its place (`createElement`).
// Its size and everything in it are drawn at the engine's zoom.
Rectangle {
    id: selComp

    property var root
    property var control: undefined
    property int rulersSize: 30
    property var overlayColor: QZDefinitions.Color.IconLight
    property bool applyOverlay: true
    property bool iconVisible: true
    property bool highlight: false
    property bool cornerRulerVisible: true

    signal createElement(var element, var x, var y, var width, var height)

    objectName: "selector"
    color: "#354682B4"
    border.color: "steelblue"
    border.width: 2

    transform: Scale {
        id: scaleTransform
        xScale: FEManager.zoomFactor
        yScale: FEManager.zoomFactor
    }

    QtObject {
        id: priv
        objectName: "priv"

        // Tinted when exactly one of the two switches is on.
        readonly property bool overlayVisible: (selComp.applyOverlay && !selComp.highlight)
                                            || (selComp.highlight && !selComp.applyOverlay)

        // The resize rules: a step that would leave the page is dropped whole.
        function leftStep(dx) {
            if (selComp.x + dx >= 0) {
                selComp.x = selComp.x + dx
                selComp.width = selComp.width - dx
            }
        }
        function rightStep(dx) {
            if (selComp.x + selComp.width + dx <= FEManager.scalingWidth)
                selComp.width = selComp.width + dx
        }
        function topStep(dy) {
            if (selComp.y + dy >= 0) {
                selComp.height = selComp.height - dy
                selComp.y = selComp.y + dy
            }
        }
        function bottomStep(dy) {
            if (selComp.y + selComp.height + dy <= FEManager.scalingHeight)
                selComp.height = selComp.height + dy
        }
    }

    onControlChanged: {
        if (control != undefined) {
            x = control.x
            y = control.y
            width = control.width
            height = control.height
            scale = control.scale
        }
    }
    onXChanged: if (control != undefined) control.x = x
    onYChanged: if (control != undefined) control.y = y
    onWidthChanged: if (control != undefined) control.width = width
    onHeightChanged: if (control != undefined) control.height = height
    onScaleChanged: if (control != undefined) control.scale = scale

    Connections {
        target: selectorContext
        function onDestroySelector() { selComp.destroy() }
    }

    FormularEditorControls.SelectorContextMenu {
        id: selectorContext
        onCreateElement: selComp.createElement(element, selComp.x, selComp.y, selComp.width, selComp.height)
    }

    MouseArea {
        id: bodyMouse
        objectName: "bodyMouse"

        anchors.fill: parent
        preventStealing: true
        drag.target: selComp
        drag.smoothed: true
        drag.minimumX: 0
        drag.minimumY: 0
        drag.maximumX: selComp.parent ? selComp.parent.width - selComp.width : 0
        drag.maximumY: selComp.parent ? selComp.parent.height - selComp.height : 0
        onDoubleClicked: {
            // The menu's shade would outlive the frame: close both first.
            if (selectorContext.opened) {
                selectorContext.close()
                dimmer.visible = false
            }
            parent.destroy()
        }

        MouseArea {
            objectName: "contextMouse"

            anchors.fill: parent
            acceptedButtons: Qt.RightButton
            onClicked: {
                if (mouse.button !== Qt.RightButton)
                    return
                selComp.forceActiveFocus()
                dimmer.visible = true
                selectorContext.x = mouse.x
                selectorContext.y = mouse.y
                selectorContext.open()
            }
        }
    }

    Rectangle {
        id: leftRuler
        objectName: "leftRuler"

        width: selComp.rulersSize
        height: selComp.rulersSize
        radius: selComp.rulersSize
        color: "steelblue"
        anchors.left: parent.left
        anchors.leftMargin: -35
        anchors.verticalCenter: parent.verticalCenter

        Image {
            id: leftIcon
            objectName: "leftIcon"
            anchors.fill: parent
            anchors.margins: 2
            fillMode: Image.PreserveAspectFit
            verticalAlignment: Image.AlignVCenter
            source: QZDefinitions.Path.icon("Collapse_Arrow")
            rotation: -90
            visible: selComp.iconVisible
        }

        ColorOverlay {
            id: overlayLeftIcon
            objectName: "overlayLeftIcon"
            anchors.fill: leftIcon
            source: leftIcon
            color: selComp.overlayColor
            rotation: leftIcon.rotation
            scale: leftIcon.scale
            visible: priv.overlayVisible
        }

        MouseArea {
            objectName: "leftRulerMouse"
            anchors.fill: parent
            drag.target: parent
            drag.axis: Drag.XAxis
            onMouseXChanged: if (drag.active) priv.leftStep(mouseX)
        }
    }

    Rectangle {
        id: rightRuler
        objectName: "rightRuler"

        width: selComp.rulersSize
        height: selComp.rulersSize
        radius: selComp.rulersSize
        color: "steelblue"
        anchors.right: parent.right
        anchors.rightMargin: -35
        anchors.verticalCenter: parent.verticalCenter

        Image {
            id: rightIcon
            objectName: "rightIcon"
            anchors.fill: parent
            anchors.margins: 2
            fillMode: Image.PreserveAspectFit
            verticalAlignment: Image.AlignVCenter
            source: QZDefinitions.Path.icon("Collapse_Arrow")
            rotation: 90
            visible: selComp.iconVisible
        }

        ColorOverlay {
            id: overlayRightIcon
            objectName: "overlayRightIcon"
            anchors.fill: rightIcon
            source: rightIcon
            color: selComp.overlayColor
            rotation: rightIcon.rotation
            scale: rightIcon.scale
            visible: priv.overlayVisible
        }

        MouseArea {
            objectName: "rightRulerMouse"
            anchors.fill: parent
            drag.target: parent
            drag.axis: Drag.XAxis
            onMouseXChanged: if (drag.active) priv.rightStep(mouseX)
        }
    }

    Rectangle {
        id: topRuler
        objectName: "topRuler"

        width: selComp.rulersSize
        height: selComp.rulersSize
        radius: selComp.rulersSize
        color: "steelblue"
        anchors.top: parent.top
        anchors.topMargin: -35
        anchors.horizontalCenter: parent.horizontalCenter

        Image {
            id: topIcon
            objectName: "topIcon"
            anchors.fill: parent
            anchors.margins: 2
            fillMode: Image.PreserveAspectFit
            verticalAlignment: Image.AlignVCenter
            source: QZDefinitions.Path.icon("Collapse_Arrow")
            rotation: 0
            visible: selComp.iconVisible
        }

        ColorOverlay {
            id: overlayTopIcon
            objectName: "overlayTopIcon"
            anchors.fill: topIcon
            source: topIcon
            color: selComp.overlayColor
            rotation: topIcon.rotation
            scale: topIcon.scale
            visible: priv.overlayVisible
        }

        MouseArea {
            objectName: "topRulerMouse"
            anchors.fill: parent
            drag.target: parent
            drag.axis: Drag.YAxis
            onMouseYChanged: if (drag.active) priv.topStep(mouseY)
        }
    }

    Rectangle {
        id: bottomRuler
        objectName: "bottomRuler"

        width: selComp.rulersSize
        height: selComp.rulersSize
        radius: selComp.rulersSize
        color: "steelblue"
        anchors.bottom: parent.bottom
        anchors.bottomMargin: -35
        anchors.horizontalCenter: parent.horizontalCenter

        Image {
            id: bottomIcon
            objectName: "bottomIcon"
            anchors.fill: parent
            anchors.margins: 2
            fillMode: Image.PreserveAspectFit
            verticalAlignment: Image.AlignVCenter
            source: QZDefinitions.Path.icon("Collapse_Arrow")
            rotation: 180
            visible: selComp.iconVisible
        }

        ColorOverlay {
            id: overlayBottomIcon
            objectName: "overlayBottomIcon"
            anchors.fill: bottomIcon
            source: bottomIcon
            color: selComp.overlayColor
            rotation: bottomIcon.rotation
            scale: bottomIcon.scale
            visible: priv.overlayVisible
        }

        MouseArea {
            objectName: "bottomRulerMouse"
            anchors.fill: parent
            drag.target: parent
            drag.axis: Drag.YAxis
            onMouseYChanged: if (drag.active) priv.bottomStep(mouseY)
        }
    }

    Rectangle {
        id: bottomLeftRuler
        objectName: "bottomLeftRuler"

        width: selComp.rulersSize
        height: selComp.rulersSize
        radius: selComp.rulersSize
        color: "steelblue"
        anchors.bottom: parent.bottom
        anchors.bottomMargin: -35
        anchors.left: parent.left
        anchors.leftMargin: -35
        visible: selComp.cornerRulerVisible

        Image {
            id: bottomLeftIcon
            objectName: "bottomLeftIcon"
            anchors.fill: parent
            anchors.margins: 2
            fillMode: Image.PreserveAspectFit
            verticalAlignment: Image.AlignVCenter
            source: QZDefinitions.Path.icon("Collapse_Arrow")
            rotation: -135
            visible: selComp.iconVisible
        }

        ColorOverlay {
            id: overlayBottomLeftIcon
            objectName: "overlayBottomLeftIcon"
            anchors.fill: bottomLeftIcon
            source: bottomLeftIcon
            color: selComp.overlayColor
            rotation: bottomLeftIcon.rotation
            scale: bottomLeftIcon.scale
            visible: priv.overlayVisible
        }

        MouseArea {
            objectName: "bottomLeftRulerMouse"
            anchors.fill: parent
            drag.target: parent
            drag.axis: Drag.XAndYAxis
            onMouseXChanged: if (drag.active) priv.leftStep(mouseX)
            onMouseYChanged: if (drag.active) priv.bottomStep(mouseY)
        }
    }

    Rectangle {
        id: bottomRightRuler
        objectName: "bottomRightRuler"

        width: selComp.rulersSize
        height: selComp.rulersSize
        radius: selComp.rulersSize
        color: "steelblue"
        anchors.bottom: parent.bottom
        anchors.bottomMargin: -35
        anchors.right: parent.right
        anchors.rightMargin: -35
        visible: selComp.cornerRulerVisible

        Image {
            id: bottomRightIcon
            objectName: "bottomRightIcon"
            anchors.fill: parent
            anchors.margins: 2
            fillMode: Image.PreserveAspectFit
            verticalAlignment: Image.AlignVCenter
            source: QZDefinitions.Path.icon("Collapse_Arrow")
            rotation: 135
            visible: selComp.iconVisible
        }

        ColorOverlay {
            id: overlayBottomRightIcon
            objectName: "overlayBottomRightIcon"
            anchors.fill: bottomRightIcon
            source: bottomRightIcon
            color: selComp.overlayColor
            rotation: bottomRightIcon.rotation
            scale: bottomRightIcon.scale
            visible: priv.overlayVisible
        }

        MouseArea {
            objectName: "bottomRightRulerMouse"
            anchors.fill: parent
            drag.target: parent
            drag.axis: Drag.XAndYAxis
            onMouseXChanged: if (drag.active) priv.rightStep(mouseX)
            onMouseYChanged: if (drag.active) priv.bottomStep(mouseY)
        }
    }

    Rectangle {
        id: topRightRuler
        objectName: "topRightRuler"

        width: selComp.rulersSize
        height: selComp.rulersSize
        radius: selComp.rulersSize
        color: "steelblue"
        anchors.top: parent.top
        anchors.topMargin: -35
        anchors.right: parent.right
        anchors.rightMargin: -35
        visible: selComp.cornerRulerVisible

        Image {
            id: topRightIcon
            objectName: "topRightIcon"
            anchors.fill: parent
            anchors.margins: 2
            fillMode: Image.PreserveAspectFit
            verticalAlignment: Image.AlignVCenter
            source: QZDefinitions.Path.icon("Collapse_Arrow")
            rotation: 45
            visible: selComp.iconVisible
        }

        ColorOverlay {
            id: overlayTopRightIcon
            objectName: "overlayTopRightIcon"
            anchors.fill: topRightIcon
            source: topRightIcon
            color: selComp.overlayColor
            rotation: topRightIcon.rotation
            scale: topRightIcon.scale
            visible: priv.overlayVisible
        }

        MouseArea {
            objectName: "topRightRulerMouse"
            anchors.fill: parent
            drag.target: parent
            drag.axis: Drag.XAndYAxis
            onMouseXChanged: if (drag.active) priv.rightStep(mouseX)
            onMouseYChanged: if (drag.active) priv.topStep(mouseY)
        }
    }

    // The move handle drags the whole frame, like the body.
    Rectangle {
        id: topLeftRuler
        objectName: "topLeftRuler"

        width: selComp.rulersSize
        height: selComp.rulersSize
        radius: selComp.rulersSize
        color: "steelblue"
        anchors.top: parent.top
        anchors.topMargin: -35
        anchors.left: parent.left
        anchors.leftMargin: -35

        Image {
            id: topLeftIcon
            objectName: "topLeftIcon"
            anchors.fill: parent
            anchors.margins: 0
            fillMode: Image.PreserveAspectFit
            verticalAlignment: Image.AlignVCenter
            source: QZDefinitions.Path.icon("Move")
            rotation: 0
            visible: selComp.iconVisible
        }

        ColorOverlay {
            id: overlayTopLeftIcon
            objectName: "overlayTopLeftIcon"
            anchors.fill: topLeftIcon
            source: topLeftIcon
            color: selComp.overlayColor
            rotation: topLeftIcon.rotation
            scale: topLeftIcon.scale
            visible: priv.overlayVisible
        }

        MouseArea {
            id: dragRulerMouse
            objectName: "dragRulerMouse"
            anchors.fill: parent
            preventStealing: true
            drag.target: selComp
            drag.smoothed: true
            drag.minimumX: 0
            drag.minimumY: 0
            drag.maximumX: selComp.parent ? selComp.parent.width - selComp.width : 0
            drag.maximumY: selComp.parent ? selComp.parent.height - selComp.height : 0
        }
    }
}

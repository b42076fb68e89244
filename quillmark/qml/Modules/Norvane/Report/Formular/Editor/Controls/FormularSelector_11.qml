import QtQuick 2.9
import QtGraphicalEffects 1.0
import Report.Formular 1.0
import Norvane.Report.Decorator.QMLEnums 1.0
import Norvane.Report.Formular.QMLEnums 1.0
import Norvane.Components.Definitions 1.0 as QZDefinitions
import Norvane.Report.Formular.Editor.Controls 1.0 as FEControls
import "qrc:/js/FormularEditorFunction.js" as FormularFunction

// The selection frame on the page canvas: follows SelectorManager's rectangle,
// holds the body of the selected or new control and, in the design state,
// carries seven resize handles and a move handle. Its x and y are zoomed canvas
// pixels; its size and everything inside are pixels at zoom 1, drawn scaled.
SelectorHandler {
    id: selector
    objectName: "selector"

    property int rulersSize: 30
    property int rulersRadius: 15
    property bool rulerVisible: FEManager.formularState === FormularState.DESIGN
    property bool cornerRulerVisible: FEManager.formularState === FormularState.DESIGN
    property real rulerScale: 1.0
    property var overlayColor: QZDefinitions.Color.IconLight
    property bool applyOverlay: true
    property bool highlight: false
    property bool iconVisible: true
    property var currentComponent: ItemType.UNKOWN
    property var root
    property var control: undefined

    property alias loader: controlLoader
    property alias textComponent: textArea
    property alias fieldComponent: field
    property alias imageComponent: image

    signal reloadImg()
    signal createElement(var element, var x, var y, var width, var height)

    width: SelectorManager.width
    height: SelectorManager.height
    visible: SelectorManager.visible
    fillColor: FormularColor.selectorBackground
    transform: Scale {
        id: scaleTransform
        xScale: FEManager.zoomFactor
        yScale: FEManager.zoomFactor
    }

    QtObject {
        id: priv
        objectName: "priv"

        // A resize step never leaves a side shorter than 1 mm (a control of
        // size 0 or less would go into the form).
        readonly property real minimumSize: Math.max(FEManager.dotsPerMilimeter, 1)
        readonly property bool overlayShown: (selector.applyOverlay && !selector.highlight)
                                             || (!selector.applyOverlay && selector.highlight)
    }

    onVisibleChanged: {
        if (!selector.visible)
            return
        var mode = FEManager.mode
        if ((mode === ModeState.TEXTAREA || mode === ModeState.TEXTFIELD || mode === ModeState.IMAGEFIELD)
                && !ControlManager.selected) {
            controlLoader.sourceComponent = undefined
            FormularFunction.loadComponent(ControlManager.currentType)
        }
    }

    Connections {
        target: FEManager
        function onZoomFactorChanged() {
            selector.x = SelectorManager.x * formular.zoomFactor
            selector.y = SelectorManager.y * formular.zoomFactor
        }
    }

    Connections {
        target: SelectorManager
        // SelectorManager holds pixels at zoom 1, also while a new rectangle
        // is dragged out: the frame lies at the zoomed place.
        function onXChanged() {
            selector.x = SelectorManager.x * formular.zoomFactor
        }
        function onYChanged() {
            selector.y = SelectorManager.y * formular.zoomFactor
        }
        function onLoadComponent(itemType) {
            selector.currentComponent = ControlManager.currentType
            controlLoader.sourceComponent = undefined
            FormularFunction.loadComponent(ControlManager.currentType)
            if (ControlManager.currentType === ItemType.IMAGE && SelectorManager.value !== "")
                selector.reloadImg()
        }
        function onRemoveComponent() {
            controlLoader.sourceComponent = undefined
        }
    }

    FEControls.FormularTextArea { id: textArea }
    FEControls.FormularImage { id: image }
    FEControls.FormularField { id: field }

    Loader {
        id: controlLoader
        objectName: "controlLoader"

        anchors.fill: parent
        asynchronous: false
        onStatusChanged: {
            if (status === Loader.Ready)
                print("ready")
        }

        MouseArea {
            id: loaderMouseArea
            objectName: "loaderMouseArea"

            anchors.fill: parent
            preventStealing: true
            drag.target: parent
            drag.minimumX: 0
            drag.minimumY: 0
            drag.maximumX: parent.parent.width - parent.width
            drag.maximumY: parent.parent.height - parent.height
            drag.smoothed: true

            MouseArea {
                objectName: "rightClickArea"
                anchors.fill: parent
                acceptedButtons: Qt.RightButton
                propagateComposedEvents: true
                onClicked: {
                    if (mouse.button == Qt.RightButton && FEManager.formularState === FormularState.DESIGN)
                        selector.forceActiveFocus()
                }
            }
        }
    }

    Rectangle {
        id: leftRuler
        objectName: "leftRuler"

        width: selector.rulersSize
        height: selector.rulersSize
        radius: selector.rulersRadius
        color: "steelblue"
        scale: selector.rulerScale
        visible: selector.rulerVisible
        anchors.left: parent.left
        anchors.leftMargin: -35
        anchors.verticalCenter: parent.verticalCenter

        Image {
            id: leftIcon
            anchors.fill: parent
            anchors.margins: 2
            source: QZDefinitions.Path.icon("Collapse_Arrow")
            rotation: -90
            fillMode: Image.PreserveAspectFit
            verticalAlignment: Image.AlignVCenter
            visible: selector.iconVisible
        }
        ColorOverlay {
            id: overlayLeftIcon
            anchors.fill: leftIcon
            source: leftIcon
            color: selector.overlayColor
            rotation: leftIcon.rotation
            scale: leftIcon.scale
            visible: priv.overlayShown
        }
        MouseArea {
            objectName: "leftRulerMouse"
            anchors.fill: parent
            drag.target: parent
            drag.axis: Drag.XAxis
            onMouseXChanged: {
                if (drag.active && SelectorManager.x + mouseX >= 0 && SelectorManager.width - mouseX >= priv.minimumSize) {
                    SelectorManager.x = SelectorManager.x + mouseX
                    SelectorManager.width = SelectorManager.width - mouseX
                }
            }
            onReleased: FormularFunction.toGrid()
        }
    }

    Rectangle {
        id: rightRuler
        objectName: "rightRuler"

        width: selector.rulersSize
        height: selector.rulersSize
        radius: selector.rulersRadius
        color: "steelblue"
        scale: selector.rulerScale
        visible: selector.rulerVisible
        anchors.right: parent.right
        anchors.rightMargin: -35
        anchors.verticalCenter: parent.verticalCenter

        Image {
            id: rightIcon
            anchors.fill: parent
            anchors.margins: 2
            source: QZDefinitions.Path.icon("Collapse_Arrow")
            rotation: 90
            fillMode: Image.PreserveAspectFit
            verticalAlignment: Image.AlignVCenter
            visible: selector.iconVisible
        }
        ColorOverlay {
            id: overlayRightIcon
            anchors.fill: rightIcon
            source: rightIcon
            color: selector.overlayColor
            rotation: rightIcon.rotation
            scale: rightIcon.scale
            visible: priv.overlayShown
        }
        MouseArea {
            objectName: "rightRulerMouse"
            anchors.fill: parent
            drag.target: parent
            drag.axis: Drag.XAxis
            onMouseXChanged: {
                if (drag.active && SelectorManager.x + SelectorManager.width + mouseX <= FEManager.scalingWidth
                        && SelectorManager.width + mouseX >= priv.minimumSize)
                    SelectorManager.width = SelectorManager.width + mouseX
            }
            onReleased: FormularFunction.toGrid()
        }
    }

    Rectangle {
        id: topRuler
        objectName: "topRuler"

        width: selector.rulersSize
        height: selector.rulersSize
        radius: selector.rulersRadius
        color: "steelblue"
        scale: selector.rulerScale
        visible: selector.rulerVisible
        anchors.top: parent.top
        anchors.topMargin: -35
        anchors.horizontalCenter: parent.horizontalCenter

        Image {
            id: topIcon
            anchors.fill: parent
            anchors.margins: 2
            source: QZDefinitions.Path.icon("Collapse_Arrow")
            rotation: 0
            fillMode: Image.PreserveAspectFit
            verticalAlignment: Image.AlignVCenter
            visible: selector.iconVisible
        }
        ColorOverlay {
            id: overlayTopIcon
            anchors.fill: topIcon
            source: topIcon
            color: selector.overlayColor
            rotation: topIcon.rotation
            scale: topIcon.scale
            visible: priv.overlayShown
        }
        MouseArea {
            objectName: "topRulerMouse"
            anchors.fill: parent
            drag.target: parent
            drag.axis: Drag.YAxis
            onMouseYChanged: {
                if (drag.active && SelectorManager.y + mouseY >= 0 && SelectorManager.height - mouseY >= priv.minimumSize) {
                    SelectorManager.height = SelectorManager.height - mouseY
                    SelectorManager.y = SelectorManager.y + mouseY
                }
            }
            onReleased: FormularFunction.toGrid()
        }
    }

    Rectangle {
        id: bottomRuler
        objectName: "bottomRuler"

        width: selector.rulersSize
        height: selector.rulersSize
        radius: selector.rulersRadius
        color: "steelblue"
        scale: selector.rulerScale
        visible: selector.rulerVisible
        anchors.bottom: parent.bottom
        anchors.bottomMargin: -35
        anchors.horizontalCenter: parent.horizontalCenter

        Image {
            id: bottomIcon
            anchors.fill: parent
            anchors.margins: 2
            source: QZDefinitions.Path.icon("Collapse_Arrow")
            rotation: 180
            fillMode: Image.PreserveAspectFit
            verticalAlignment: Image.AlignVCenter
            visible: selector.iconVisible
        }
        ColorOverlay {
            id: overlayBottomIcon
            anchors.fill: bottomIcon
            source: bottomIcon
            color: selector.overlayColor
            rotation: bottomIcon.rotation
            scale: bottomIcon.scale
            visible: priv.overlayShown
        }
        MouseArea {
            objectName: "bottomRulerMouse"
            anchors.fill: parent
            drag.target: parent
            drag.axis: Drag.YAxis
            onMouseYChanged: {
                if (drag.active && SelectorManager.y + SelectorManager.height + mouseY <= FEManager.scalingHeight
                        && SelectorManager.height + mouseY >= priv.minimumSize)
                    SelectorManager.height = SelectorManager.height + mouseY
            }
            onReleased: FormularFunction.toGrid()
        }
    }

    Rectangle {
        id: bottomLeftRuler
        objectName: "bottomLeftRuler"

        width: selector.rulersSize
        height: selector.rulersSize
        radius: selector.rulersRadius
        color: "steelblue"
        scale: selector.rulerScale
        visible: selector.cornerRulerVisible
        anchors.left: parent.left
        anchors.leftMargin: -35
        anchors.bottom: parent.bottom
        anchors.bottomMargin: -35

        Image {
            id: bottomLeftIcon
            anchors.fill: parent
            anchors.margins: 2
            source: QZDefinitions.Path.icon("Collapse_Arrow")
            rotation: -135
            fillMode: Image.PreserveAspectFit
            verticalAlignment: Image.AlignVCenter
            visible: selector.iconVisible
        }
        ColorOverlay {
            id: overlayBottomLeftIcon
            anchors.fill: bottomLeftIcon
            source: bottomLeftIcon
            color: selector.overlayColor
            rotation: bottomLeftIcon.rotation
            scale: bottomLeftIcon.scale
            visible: priv.overlayShown
        }
        MouseArea {
            objectName: "bottomLeftRulerMouse"
            anchors.fill: parent
            drag.target: parent
            drag.axis: Drag.XAndYAxis
            onMouseXChanged: {
                if (drag.active && SelectorManager.x + mouseX >= 0 && SelectorManager.width - mouseX >= priv.minimumSize) {
                    SelectorManager.x = SelectorManager.x + mouseX
                    SelectorManager.width = SelectorManager.width - mouseX
                }
            }
            onMouseYChanged: {
                if (drag.active && SelectorManager.y + SelectorManager.height + mouseY <= FEManager.scalingHeight
                        && SelectorManager.height + mouseY >= priv.minimumSize)
                    SelectorManager.height = SelectorManager.height + mouseY
            }
            onReleased: FormularFunction.toGrid()
        }
    }

    Rectangle {
        id: bottomRightRuler
        objectName: "bottomRightRuler"

        width: selector.rulersSize
        height: selector.rulersSize
        radius: selector.rulersRadius
        color: "steelblue"
        scale: selector.rulerScale
        visible: selector.cornerRulerVisible
        anchors.right: parent.right
        anchors.rightMargin: -35
        anchors.bottom: parent.bottom
        anchors.bottomMargin: -35

        Image {
            id: bottomRightIcon
            anchors.fill: parent
            anchors.margins: 2
            source: QZDefinitions.Path.icon("Collapse_Arrow")
            rotation: 135
            fillMode: Image.PreserveAspectFit
            verticalAlignment: Image.AlignVCenter
            visible: selector.iconVisible
        }
        ColorOverlay {
            id: overlayBottomRightIcon
            anchors.fill: bottomRightIcon
            source: bottomRightIcon
            color: selector.overlayColor
            rotation: bottomRightIcon.rotation
            scale: bottomRightIcon.scale
            visible: priv.overlayShown
        }
        MouseArea {
            objectName: "bottomRightRulerMouse"
            anchors.fill: parent
            drag.target: parent
            drag.axis: Drag.XAndYAxis
            onMouseXChanged: {
                if (drag.active && SelectorManager.x + SelectorManager.width + mouseX <= FEManager.scalingWidth
                        && SelectorManager.width + mouseX >= priv.minimumSize)
                    SelectorManager.width = SelectorManager.width + mouseX
            }
            onMouseYChanged: {
                if (drag.active && SelectorManager.y + SelectorManager.height + mouseY <= FEManager.scalingHeight
                        && SelectorManager.height + mouseY >= priv.minimumSize)
                    SelectorManager.height = SelectorManager.height + mouseY
            }
            onReleased: FormularFunction.toGrid()
        }
    }

    Rectangle {
        id: topRightRuler
        objectName: "topRightRuler"

        width: selector.rulersSize
        height: selector.rulersSize
        radius: selector.rulersRadius
        color: "steelblue"
        scale: selector.rulerScale
        visible: selector.cornerRulerVisible
        anchors.right: parent.right
        anchors.rightMargin: -35
        anchors.top: parent.top
        anchors.topMargin: -35

        Image {
            id: topRightIcon
            anchors.fill: parent
            anchors.margins: 2
            source: QZDefinitions.Path.icon("Collapse_Arrow")
            rotation: 45
            fillMode: Image.PreserveAspectFit
            verticalAlignment: Image.AlignVCenter
            visible: selector.iconVisible
        }
        ColorOverlay {
            id: overlayTopRightIcon
            anchors.fill: topRightIcon
            source: topRightIcon
            color: selector.overlayColor
            rotation: topRightIcon.rotation
            scale: topRightIcon.scale
            visible: priv.overlayShown
        }
        MouseArea {
            objectName: "topRightRulerMouse"
            anchors.fill: parent
            drag.target: parent
            drag.axis: Drag.XAndYAxis
            onMouseXChanged: {
                if (drag.active && SelectorManager.x + SelectorManager.width + mouseX <= FEManager.scalingWidth
                        && SelectorManager.width + mouseX >= priv.minimumSize)
                    SelectorManager.width = SelectorManager.width + mouseX
            }
            onMouseYChanged: {
                if (drag.active && SelectorManager.y + mouseY >= 0 && SelectorManager.height - mouseY >= priv.minimumSize) {
                    SelectorManager.height = SelectorManager.height - mouseY
                    SelectorManager.y = SelectorManager.y + mouseY
                }
            }
            onReleased: FormularFunction.toGrid()
        }
    }

    Rectangle {
        id: topLeftRuler
        objectName: "topLeftRuler"

        width: selector.rulersSize
        height: selector.rulersSize
        radius: selector.rulersRadius
        color: "steelblue"
        scale: selector.rulerScale
        visible: selector.cornerRulerVisible
        anchors.left: parent.left
        anchors.leftMargin: -35
        anchors.top: parent.top
        anchors.topMargin: -35

        Image {
            id: topLeftIcon
            anchors.fill: parent
            anchors.margins: 0
            source: QZDefinitions.Path.icon("Move")
            rotation: 0
            fillMode: Image.PreserveAspectFit
            verticalAlignment: Image.AlignVCenter
            visible: selector.iconVisible
        }
        ColorOverlay {
            id: overlayTopLeftIcon
            anchors.fill: topLeftIcon
            source: topLeftIcon
            color: selector.overlayColor
            rotation: topLeftIcon.rotation
            scale: topLeftIcon.scale
            visible: priv.overlayShown
        }
        MouseArea {
            id: dragRulerMouse
            objectName: "dragRulerMouse"
            anchors.fill: parent
            drag.target: parent.parent
            drag.minimumX: 0
            drag.minimumY: 0
            // The canvas is zoomed, the frame's size is not: compare zoomed sizes.
            drag.maximumX: selector.parent ? selector.parent.width - selector.width * scaleTransform.xScale : 0
            drag.maximumY: selector.parent ? selector.parent.height - selector.height * scaleTransform.yScale : 0
            drag.smoothed: true
            preventStealing: true
            onReleased: FormularFunction.toGrid()
        }
    }
}

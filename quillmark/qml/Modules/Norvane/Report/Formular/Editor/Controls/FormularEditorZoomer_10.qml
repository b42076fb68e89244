import QtQuick 2.9
import QtQuick.Controls 2.2
import Norvane.Components.Definitions 1.0 as QZDefinitions
import Norvane.Components.Controls 1.2 as QZControls

// The designer's zoom strip: a plus button, a vertical slider whose handle shows
// the zoom in percent, and a minus button. It only reports its value.
Rectangle {
    id: zoomer
    objectName: "zoomer"

    property real from: 0
    property real to: 0
    property real stepSize: 0
    property real startValue: 0
    property int orientation: 0
    property bool enableWheel: false
    property alias zoomValue: zoomSlider.value

    signal zoomChanged(var value)

    color: "transparent"
    width: 50
    anchors.topMargin: 20
    anchors.bottomMargin: 20

    QZControls.IconButton {
        id: plusButton
        objectName: "plusButton"

        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: 50
        visible: zoomer.visible
        iconSource: "qrc:/Icons/Plus.png"
        text: qsTranslate("ReportEditor", "ZoomIn")
        onClicked: {
            zoomSlider.value = zoomSlider.value + zoomer.stepSize
            zoomer.zoomChanged(zoomSlider.value)
        }
    }

    Slider {
        id: zoomSlider
        objectName: "zoomSlider"

        anchors.top: plusButton.bottom
        anchors.topMargin: 4
        anchors.bottom: minusButton.top
        anchors.bottomMargin: 4
        anchors.horizontalCenter: parent.horizontalCenter
        width: 15
        leftPadding: 0
        from: zoomer.from
        to: zoomer.to
        stepSize: zoomer.stepSize
        orientation: zoomer.orientation
        wheelEnabled: zoomer.enableWheel
        visible: zoomer.visible

        onValueChanged: zoomer.zoomChanged(zoomSlider.value)

        background: Rectangle {
            x: zoomSlider.leftPadding
            y: zoomSlider.topPadding + zoomSlider.availableHeight / 2 - height / 2
            width: zoomSlider.width
            height: zoomSlider.height
            radius: 2
            color: QZDefinitions.Color.MainMenuButton

            Rectangle {
                width: parent.width
                height: zoomSlider.visualPosition * parent.height
                color: QZDefinitions.Color.DarkGray
                radius: 2
            }
        }

        handle: Rectangle {
            id: marker
            objectName: "marker"

            x: zoomSlider.leftPadding - 10 + zoomSlider.availableWidth / 2 - zoomSlider.width / 2
            y: zoomSlider.topPadding + zoomSlider.visualPosition * (zoomSlider.availableHeight - 40)
            width: 40
            height: 40
            radius: 20
            color: zoomSlider.pressed ? QZDefinitions.Color.MenuBar : QZDefinitions.Color.MainMenuButton
            border.color: QZDefinitions.Color.MenuBar

            Text {
                id: zoomSliderText
                objectName: "zoomSliderText"

                anchors.centerIn: parent
                font.pointSize: 12
                color: QZDefinitions.Color.IconLight
                text: Math.round(zoomSlider.value * 100)
            }
        }
    }

    QZControls.IconButton {
        id: minusButton
        objectName: "minusButton"

        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        height: 50
        visible: zoomer.visible
        iconSource: "qrc:/Icons/Minus.png"
        text: qsTranslate("ReportEditor", "ZoomOut")
        onClicked: {
            zoomSlider.value = zoomSlider.value - zoomer.stepSize
            zoomer.zoomChanged(zoomSlider.value)
        }
    }
}

import QtQuick 2.9
import QtQuick.Controls 2.3
import Report.Formular 1.0
import Norvane.Components.Definitions 1.0 as QZDefinitions
import Norvane.Report.Formular.Editor.Controls 1.0
import Norvane.Report.Formular.Editor.Controls 1.1
import Norvane.Report.Formular.Editor.Wizards 1.0
import "qrc:/js/FormularEditorFunction.js" as FormularFunction

// The fill-in view: the form on its canvas without the design tools; the
// selection frame edits the form fields in place. Back leaves the page. The
// status bar prints through the print wizard as on the designer; save and
// remove-page have no popup here and stay disabled.
Page {
    id: formular
    objectName: "formular"

    property bool showRaster: true
    property bool showZoomer: false
    property real zoomFactor: 1.0
    property var selection: undefined
    property real lineSpace: FEManager.scalingWidth / 42
    property var selector: undefined

    signal closeContextMenu()
    signal createSelectorComponent(var type, var x, var y, var width, var height)
    signal loadControlPropertys(var uuid)

    onZoomFactorChanged: FEManager.zoomFactor = formular.zoomFactor

    // The sheet is drawn at zoom 1: the engine must paint at zoom 1 too, not at
    // a zoom another screen left.
    Component.onCompleted: FEManager.zoomFactor = formular.zoomFactor

    background: Rectangle {
        color: "#F3F3F0"
    }

    Connections {
        target: applicationWindow
        function onClosePopups() {
            formular.closeContextMenu()
        }
    }

    header: QuillmarkMenu {
        id: formularMenu
        objectName: "formularMenu"
        onBack: layoutStackView.pop()
    }

    PlaceholderWizard {
        id: placeholderWizard
        objectName: "placeholderWizard"
        closePolicy: Popup.NoAutoClose
        // Centred in the main window.
        parent: Overlay.overlay
        x: parent ? Math.round((parent.width - width) / 2) : 0
        y: parent ? Math.max(0, Math.round((parent.height - height) / 2)) : 0
    }

    PrintWizard {
        id: printerWizard
        objectName: "printerWizard"
        closePolicy: Popup.NoAutoClose
    }

    Rectangle {
        id: formularScroll
        objectName: "formularScroll"

        color: "transparent"
        focus: false
        clip: false
        anchors.top: parent.top
        anchors.topMargin: 40
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20
        anchors.left: parent.left
        anchors.right: parent.right

        MouseArea {
            id: formularMouseArea
            objectName: "formularMouseArea"

            anchors.fill: parent
            propagateComposedEvents: true
            onWheel: {
                if (!(wheel.modifiers & Qt.ControlModifier))
                    FormularFunction.adjustScroll(wheel.angleDelta.y / 12000 * 5)
            }
        }

        Rectangle {
            id: formularBorder
            objectName: "formularBorder"

            width: FEManager.scalingWidth * formular.zoomFactor
            height: FEManager.scalingHeight * formular.zoomFactor
            anchors.left: parent.left
            anchors.leftMargin: formularScroll.width / 2 - width / 2
            y: 0
            border.width: 1
            border.color: QZDefinitions.Color.MenuBar

            FormularHandler {
                id: formularHandler
                objectName: "formularHandler"
                anchors.fill: parent

                FormularSelector {
                    id: formularSelector
                    objectName: "formularSelector"
                }
            }
        }

        ScrollBar {
            id: verticalScrollBar
            objectName: "verticalScrollBar"

            width: 20
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            orientation: Qt.Vertical
            policy: ScrollBar.AlwaysOn
            position: 0.0
            size: formularScroll.height / formularBorder.height
            onPositionChanged: formularBorder.y = -formularBorder.height * position

            contentItem: Rectangle {
                implicitWidth: 20
                color: verticalScrollBar.pressed ? QZDefinitions.Color.MenuBar : QZDefinitions.Color.MainMenuButton
            }
        }
    }

    footer: FormularStatusBar {
        id: designStatusBar
        objectName: "designStatusBar"
    }
}

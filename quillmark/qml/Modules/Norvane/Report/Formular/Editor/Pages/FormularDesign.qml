import QtQuick 2.9
import QtQuick.Controls 2.3
import Report.Formular 1.0
import Norvane.Components.Controls 1.2 as QZControls
import Norvane.Components.Definitions 1.0 as QZDefinitions
import Norvane.Report.Formular.Editor.Controls 1.0
import Norvane.Report.Formular.Editor.Controls 1.1
import Norvane.Report.Formular.Editor.Wizards 1.0
import Norvane.Report.Formular.Editor.Popups 1.0
import "qrc:/js/FormularEditorFunction.js" as FormularFunction

// The designer: toolbar, zoom strip, the page canvas with the selection frame and
// the line editor, the status bar, and the popups of the page-level flows
// (remove page, save, delete). It shows the form the form engine holds.
Page {
    id: formular
    objectName: "formular"

    property bool showRaster: true
    property bool showZoomer: true
    property real zoomFactor: 1.0
    property real zoomDiff: 1.0
    property var selection: undefined
    property real lineSpace: FEManager.scalingWidth / 42
    property var selector: undefined
    property var line: undefined
    property var elements: []

    signal closeContextMenu()
    signal createSelectorComponent(var type, var x, var y, var width, var height)
    signal loadControlPropertys(var uuid)

    onZoomFactorChanged: {
        FEManager.zoomFactor = formular.zoomFactor
        formularZoomer.zoomValue = formular.zoomFactor
    }

    // The report preview shares the engine's zoom: paint at this page's zoom
    // from the start, not at whatever another screen left.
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

    QZControls.ConfirmPopup {
        id: deleteConfirm
        objectName: "deleteConfirm"
        saveVisible: false
        headerText: qsTranslate("Quillmark", "DeletePage")
        centerText: qsTranslate("Quillmark", "YouAreSureDeleteCurrentPage")
        onAccepted: {
            LayoutManager.removePage()
            dimmer.visible = false
            deleteConfirm.close()
        }
        onCancel: {
            dimmer.visible = false
            deleteConfirm.close()
        }
        // Escape, a click outside or closePopups close it without an answer.
        onClosed: dimmer.visible = false
    }

    FormularEditorZoomer {
        id: formularZoomer
        objectName: "formularZoomer"

        visible: formular.showZoomer
        orientation: Qt.Vertical
        from: 1.0
        to: 2.0
        stepSize: 0.05
        startValue: 1.0
        anchors.left: parent.left
        anchors.leftMargin: 10
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        onZoomChanged: {
            formular.zoomDiff = formular.zoomFactor
            formular.zoomFactor = value
        }
    }

    Rectangle {
        id: headerborder
        objectName: "headerborder"
        height: 2
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 4
        anchors.rightMargin: 4
        color: QZDefinitions.Color.Border
    }

    // A form read from a damaged file: the canvas holds only what could be read.
    Rectangle {
        id: damagedNotice
        objectName: "damagedNotice"
        visible: typeof LayoutSettingsModel !== "undefined" && LayoutSettingsModel.damaged === true
        z: 1
        anchors.top: headerborder.bottom
        anchors.topMargin: 4
        anchors.horizontalCenter: formularScroll.horizontalCenter
        width: Math.min(formularScroll.width - 20, damagedText.implicitWidth + 24)
        height: damagedText.height + 10
        radius: 4
        color: "#FDECEA"
        border.color: "#B00020"

        Label {
            id: damagedText
            objectName: "damagedText"
            anchors.centerIn: parent
            width: parent.width - 24
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            color: "#B00020"
            font.pixelSize: 14
            text: qsTranslate("Quillmark", "LayoutDamagedNotice")
        }
    }

    QZControls.ConfirmPopup {
        id: deletePopup
        objectName: "deletePopup"
        saveVisible: false
        headerText: qsTranslate("Quillmark", "LayoutAreDeleted")
        centerText: qsTranslate("Quillmark", "AreYouSureWantToDeleteLayout")
        onAccepted: {
            LayoutSettingsModel.deleteLayout(LayoutSettingsModel.uuid)
            dimmer.visible = false
            deletePopup.close()
            layoutStackView.pop()
        }
        onCancel: {
            dimmer.visible = false
            deletePopup.close()
        }
        onClosed: dimmer.visible = false
    }

    SavePopup {
        id: savePopup
        objectName: "savePopup"
        acceptVisible: false
        saveVisible: false
        headerText: qsTranslate("Quillmark", "LayoutAreSaved")
        centerText: qsTranslate("Quillmark", "EnterYourLayoutName")

        Connections {
            target: LayoutSettingsModel
            function onNameChanged() {
                savePopup.saveVisible = FormularFunction.checkForSave(LayoutSettingsModel.name)
            }
        }
        // Also on opening: a form that already has a name can be saved again
        // under it without retyping.
        onAboutToShow: savePopup.saveVisible = FormularFunction.checkForSave(LayoutSettingsModel.name)

        onSave: {
            LayoutSettingsModel.saveLayout(LayoutSettingsModel.uuid)
            dimmer.visible = false
            savePopup.close()
            layoutStackView.pop()
        }
        onCancel: {
            dimmer.visible = false
            savePopup.close()
        }
        onClosed: dimmer.visible = false
    }

    Rectangle {
        id: formularScroll
        objectName: "formularScroll"

        color: "transparent"
        focus: false
        clip: false
        anchors.top: headerborder.bottom
        anchors.topMargin: 40
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 10
        anchors.left: formularZoomer.right
        anchors.right: parent.right

        MouseArea {
            id: formularMouseArea
            objectName: "formularMouseArea"

            anchors.fill: parent
            propagateComposedEvents: true
            onWheel: {
                if (wheel.modifiers & Qt.ControlModifier)
                    FormularFunction.adjustZoom(wheel.angleDelta.y / 1200)
                else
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

                FormularLine {
                    id: formularLine
                    objectName: "formularLine"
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
            active: horizontalScrollBar.active
            size: formularScroll.height / formularBorder.height
            onPositionChanged: formularBorder.y = -formularBorder.height * position

            contentItem: Rectangle {
                implicitWidth: 20
                color: verticalScrollBar.pressed ? QZDefinitions.Color.MenuBar : QZDefinitions.Color.MainMenuButton
            }
        }

        ScrollBar {
            id: horizontalScrollBar
            objectName: "horizontalScrollBar"

            height: 20
            visible: false
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            orientation: Qt.Horizontal
            policy: ScrollBar.AlwaysOn
            position: 0.0
            active: verticalScrollBar.active
            size: formularScroll.width / formularBorder.width / 2
            onPositionChanged: {
                console.log("x before " + formularBorder.x)
                formularBorder.x = -formularBorder.width / 2 * position
                console.log("x after " + formularBorder.x)
            }

            contentItem: Rectangle {
                implicitHeight: 20
                color: horizontalScrollBar.pressed ? QZDefinitions.Color.MenuBar : QZDefinitions.Color.MainMenuButton
            }
        }
    }

    footer: FormularStatusBar {
        id: designStatusBar
        objectName: "designStatusBar"
    }
}

import QtQuick 2.9
import QtQuick.Controls 2.2
import QtQuick.Layouts 1.3
import QtGraphicalEffects 1.0
import Norvane.Components.Definitions 1.0 as QZDefinitions
import Norvane.Components.Controls 1.3 as QZControls
import Norvane.Report.Formular.Editor.Controls 1.0

// The footer of both editor pages: page navigation with press-and-hold stepping
// in the middle; add and remove page, save, PDF and print at the right end.
// Save, print and remove-page need the host page's savePopup, printerWizard and
// deleteConfirm; a button whose popup the page lacks is disabled (the fill-in
// view has the print wizard only).
ToolBar {
    id: formularStatusBar
    objectName: "formularStatusBar"

    property bool next: false
    property bool previous: false

    QtObject {
        id: priv
        objectName: "priv"

        // The host's popups, looked up once: a page without them leaves them null.
        readonly property var hostSavePopup: typeof savePopup !== "undefined" ? savePopup : null
        readonly property var hostPrinterWizard: typeof printerWizard !== "undefined" ? printerWizard : null
        readonly property var hostDeleteConfirm: typeof deleteConfirm !== "undefined" ? deleteConfirm : null
        // The reason of the last failed PDF, shown until the next attempt.
        property string outputError: ""

        // Press and release of an arrow button: starts or ends the stepping.
        function holdChanged(pressed, forward) {
            if (!pressed) {
                pressTimer.stop()
                startLongPressTimer.stop()
                if (forward)
                    formularStatusBar.next = false
                else
                    formularStatusBar.previous = false
                longPressTimer.stop()
            } else {
                pressTimer.start()
                if (forward)
                    formularStatusBar.next = true
                else
                    formularStatusBar.previous = true
                startLongPressTimer.start()
            }
        }
    }

    height: QZDefinitions.Size.ToolBar

    background: Rectangle {
        anchors.fill: parent
        color: QZDefinitions.Color.DarkGray
    }

    Connections {
        target: FEManager
        function onOutputFailed(reason) {
            priv.outputError = reason
        }
    }

    Connections {
        target: priv.hostPrinterWizard
        ignoreUnknownSignals: true
        function onClosed() {
            printers.checked = false
            printers.highlight = false
        }
    }

    Timer {
        id: pressTimer
        objectName: "pressTimer"
        interval: 200
        repeat: false
        onTriggered: startLongPressTimer.running = true
    }

    Timer {
        id: startLongPressTimer
        objectName: "startLongPressTimer"
        interval: 300
        repeat: false
        onTriggered: longPressTimer.start()
    }

    Timer {
        id: longPressTimer
        objectName: "longPressTimer"
        interval: 250
        repeat: true
        onTriggered: {
            if (formularStatusBar.next) {
                if (LayoutManager.currentIndex < LayoutManager.pageCount)
                    LayoutManager.currentIndex = LayoutManager.currentIndex + 1
                else
                    longPressTimer.stop()
            } else if (formularStatusBar.previous) {
                if (LayoutManager.currentIndex > 1)
                    LayoutManager.currentIndex = LayoutManager.currentIndex - 1
                else
                    longPressTimer.stop()
            }
        }
    }

    RowLayout {
        anchors.fill: parent
        spacing: 0

        Rectangle {
            id: holder
            color: "transparent"
            Layout.fillWidth: true
            Layout.fillHeight: true

            Text {
                id: outputMessage
                objectName: "outputMessage"

                anchors.left: parent.left
                anchors.leftMargin: 15
                anchors.right: prevPage.left
                anchors.rightMargin: 30
                anchors.verticalCenter: parent.verticalCenter
                visible: text.length > 0
                text: priv.outputError
                color: QZDefinitions.Color.IconLight
                font.pixelSize: QZDefinitions.Size.ItemContentSize
                elide: Text.ElideRight
            }

            Text {
                id: pageNumber
                objectName: "pageNumber"

                anchors.horizontalCenter: parent.horizontalCenter
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                font.pixelSize: QZDefinitions.Size.ItemContentSize
                text: LayoutManager.currentIndex + " / " + LayoutManager.pageCount
            }

            ColorOverlay {
                anchors.fill: pageNumber
                source: pageNumber
                color: QZDefinitions.Color.IconLight
            }

            QZControls.IconButton {
                id: prevPage
                objectName: "prevPage"

                anchors.right: pageNumber.left
                anchors.rightMargin: 10
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                scale: 0.8
                applyOverlay: true
                overlayColor: QZDefinitions.Color.IconLight
                opacity: enabled ? 1.0 : 0.5
                iconSource: QZDefinitions.Path.icon("Left_Arrow")
                text: qsTranslate("Quillmark", "Previous")
                enabled: LayoutManager.currentIndex > 1
                onPressedChanged: priv.holdChanged(pressed, false)
                onClicked: LayoutManager.currentIndex = LayoutManager.currentIndex - 1

                Rectangle {
                    width: 2
                    color: QZDefinitions.Color.MenuSeparator
                    anchors.top: parent.top
                    anchors.bottom: parent.bottom
                    anchors.topMargin: 4
                    anchors.bottomMargin: 4
                    x: -10
                }
            }

            QZControls.IconButton {
                id: nextPage
                objectName: "nextPage"

                anchors.left: pageNumber.right
                anchors.leftMargin: 10
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                scale: 0.8
                applyOverlay: true
                overlayColor: QZDefinitions.Color.IconLight
                opacity: enabled ? 1.0 : 0.5
                iconSource: QZDefinitions.Path.icon("Right_Arrow")
                text: qsTranslate("Quillmark", "Next")
                enabled: LayoutManager.currentIndex < LayoutManager.pageCount
                onPressedChanged: priv.holdChanged(pressed, true)
                onClicked: LayoutManager.currentIndex = LayoutManager.currentIndex + 1

                Rectangle {
                    width: 2
                    color: QZDefinitions.Color.MenuSeparator
                    anchors.top: parent.top
                    anchors.bottom: parent.bottom
                    anchors.topMargin: 4
                    anchors.bottomMargin: 4
                    x: parent.width + 10 - width
                }
            }

            QZControls.IconButton {
                id: addPage
                objectName: "addPage"

                anchors.right: removePage.left
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                scale: 0.8
                applyOverlay: true
                overlayColor: QZDefinitions.Color.IconLight
                opacity: enabled ? 1.0 : 0.5
                focusPolicy: Qt.TabFocus
                iconSource: QZDefinitions.Path.icon("Add_File")
                text: qsTranslate("Quillmark", "AddPage")
                enabled: LayoutManager.pageCount < 3
                onClicked: LayoutManager.addPage()
            }

            QZControls.IconButton {
                id: removePage
                objectName: "removePage"

                anchors.right: pageSection.left
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                scale: 0.8
                applyOverlay: true
                overlayColor: QZDefinitions.Color.IconLight
                opacity: enabled ? 1.0 : 0.5
                focusPolicy: Qt.TabFocus
                iconSource: QZDefinitions.Path.icon("DeleteFile")
                text: qsTranslate("Quillmark", "RemovePage")
                enabled: LayoutManager.pageCount > 1 && priv.hostDeleteConfirm !== null
                onClicked: {
                    dimmer.visible = true
                    priv.hostDeleteConfirm.open()
                }
            }

            ToolBarSeparator {
                id: pageSection
                objectName: "pageSection"
                visible: true
                anchors.right: save.left
            }

            QZControls.IconButton {
                id: save
                objectName: "save"

                anchors.right: saveSection.left
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                scale: 0.8
                applyOverlay: true
                overlayColor: QZDefinitions.Color.IconLight
                opacity: enabled ? 1.0 : 0.5
                focusPolicy: Qt.TabFocus
                iconSource: QZDefinitions.Path.icon("Save")
                text: qsTranslate("Quillmark", "Save")
                enabled: priv.hostSavePopup !== null
                onClicked: {
                    dimmer.visible = true
                    priv.hostSavePopup.open()
                }
            }

            ToolBarSeparator {
                id: saveSection
                objectName: "saveSection"
                visible: true
                anchors.right: pdf.left
            }

            QZControls.IconButton {
                id: pdf
                objectName: "pdf"

                anchors.right: printers.left
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                scale: 0.8
                applyOverlay: true
                overlayColor: QZDefinitions.Color.IconLight
                opacity: enabled ? 1.0 : 0.5
                focusPolicy: Qt.TabFocus
                iconSource: QZDefinitions.Path.icon("PDF 2")
                text: qsTranslate("Quillmark", "PDF")
                onClicked: {
                    priv.outputError = ""
                    FEManager.pdf()
                }
            }

            QZControls.IconButton {
                id: printers
                objectName: "printers"

                anchors.right: fileSection.left
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                scale: 0.8
                applyOverlay: true
                overlayColor: QZDefinitions.Color.IconLight
                highlightColor: QZDefinitions.Color.MenuBar
                opacity: enabled ? 1.0 : 0.5
                focusPolicy: Qt.TabFocus
                checkable: true
                iconSource: QZDefinitions.Path.icon("Print")
                text: qsTranslate("Quillmark", "Print")
                enabled: priv.hostPrinterWizard !== null
                onClicked: {
                    dimmer.visible = true
                    priv.hostPrinterWizard.open()
                    printers.highlight = !printers.highlight
                }
            }

            ToolBarSeparator {
                id: fileSection
                objectName: "fileSection"
                visible: true
                anchors.right: deleteLayout.left
            }

            QZControls.IconButton {
                id: deleteLayout
                objectName: "deleteLayout"

                anchors.right: parent.right
                anchors.rightMargin: 15
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                scale: 0.8
                applyOverlay: true
                overlayColor: QZDefinitions.Color.IconLight
                opacity: enabled ? 1.0 : 0.5
                focusPolicy: Qt.TabFocus
                iconSource: QZDefinitions.Path.icon("Delete")
                text: qsTranslate("Quillmark", "Delete")
                enabled: false
            }
        }
    }
}

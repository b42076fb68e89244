import QtQuick 2.7
import QtQuick.Controls 2.2
import QtQuick.Layouts 1.3
import Norvane.Components.Definitions 1.0
import Norvane.Components.Controls 1.3 as QZControls
import Norvane.Report.Formular.Editor.Controls 1.0

// The printers of the print wizard: picking a row selects that printer in the
// form engine; Print shows the busy layer and prints half a second later, then
// closes the wizard. The wizard's ids (printerRoot) and the window's dimmer are
// found through the context of the popup that holds this page.
Page {
    id: printersPage
    objectName: "printersPage"

    // Hides the window's shade when a host showed it. A shade that is already
    // hidden is left alone: the main window binds it to its busy indicator, and
    // writing it would cut that binding for good.
    function hideDimmer() {
        if (typeof dimmer !== "undefined" && dimmer && dimmer.visible)
            dimmer.visible = false
    }

    // Prints on the form engine's selected printer; the busy layer goes in every case.
    function printNow() {
        try {
            FEManager.print()
        } finally {
            indicator.running = false
            printerRoot.close()
            hideDimmer()
        }
    }

    background: Rectangle {
        color: Color.Background
    }

    header: Rectangle {
        id: printersHeader
        objectName: "printersHeader"
        height: 50
        width: parent ? parent.width : 0
        color: Color.DarkGray

        Label {
            anchors.centerIn: parent
            color: Color.IconLight
            font.pixelSize: Size.ItemHeaderSize
            text: qsTranslate("ReportEditor", "AviablePrinters")
        }
    }

    Timer {
        id: printerTimer
        objectName: "printerTimer"
        interval: 500
        repeat: false
        running: false
        onTriggered: printersPage.printNow()
    }

    ColumnLayout {
        id: printerContent
        objectName: "printerContent"
        anchors.fill: parent

        Label {
            Layout.fillWidth: true
            Layout.preferredHeight: 50
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font.pixelSize: Size.ItemHeaderSize
            text: qsTranslate("ReportEditor", "ChoosePrinter")
        }

        ListView {
            id: printerListView
            objectName: "printerListView"
            model: PrinterManager.printers
            height: 350
            Layout.preferredHeight: 350
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignCenter
            currentIndex: -1
            spacing: 10
            clip: true
            boundsBehavior: Flickable.StopAtBounds

            ScrollBar.vertical: ScrollBar {
                id: verticalScrollBar
                parent: printerListView
                y: 5
                x: printerListView.width - width
                height: printerListView.height - 10
            }

            delegate: FormularEditorButton {
                id: printerButton
                objectName: "printer_" + modelData
                width: 450
                height: 50
                anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
                scale: 0.7
                iconSource: Path.icon("Print")
                text: modelData
                isListItem: true
                applyOverlay: true
                isCurrentItem: ListView.isCurrentItem
                highlightColor: Color.IconLight
                overlayColor: Color.MenuBar
                onClick: {
                    printerListView.currentIndex = index
                    PrinterManager.setPrinter(modelData)
                }
            }
        }

        Item {
            Layout.fillHeight: true
        }
    }

    Rectangle {
        objectName: "busyLayer"
        anchors.fill: printerContent
        color: Color.IconDark
        opacity: 0.25
        visible: indicator.running
    }

    BusyIndicator {
        id: indicator
        objectName: "indicator"
        width: 100
        height: 100
        anchors.centerIn: printerContent
        running: false
    }

    footer: ToolBar {
        id: printersFooter
        objectName: "printersFooter"
        height: 50
        width: parent ? parent.width : 0
        background: Rectangle {
            anchors.fill: parent
            color: Color.DarkGray
        }

        QZControls.IconButton {
            id: cancelButton
            objectName: "cancelButton"
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.margins: 4
            width: height
            applyOverlay: true
            overlayColor: Color.IconLight
            visible: true
            enabled: true
            text: qsTranslate("ReportEditor", "Cancel")
            iconSource: Path.icon("Cancel")
            onClicked: {
                printerRoot.close()
                hideDimmer()
            }
        }
        QZControls.IconButton {
            id: printButton
            objectName: "printButton"
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.margins: 4
            width: height
            applyOverlay: true
            overlayColor: Color.IconLight
            visible: true
            enabled: true
            text: qsTranslate("ReportEditor", "Print")
            iconSource: Path.icon("Ok")
            onClicked: {
                indicator.running = true
                printerTimer.start()
            }
        }
    }
}

import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import Norvane.Components.Definitions 1.0
import Norvane.Components.Controls 1.3 as Controls
import Norvane.Components.Controls 1.2 as Controls12
import Norvane.Components.Delegates 1.0 as Delegates

// One page showing the shared controls side by side, for a look at the
// program's style: buttons, inputs, the file dialog and the date picker.
Rectangle {
    id: gallery

    // Folder that the file dialog shows (the test fills it before loading).
    property string browseFolder: testHost.pathToUrl(testHost.tempPath() + "/gallery")
    property alias fileDialog: fileDialog

    width: 1280
    height: 860
    color: Color.Background

    Controls.NavigationBar {
        id: navigation
        objectName: "navigation"
        text: "QZ Paperline"
        applyOverlay: true
        overlayColor: Color.DarkGray
    }

    Rectangle {
        id: toolBar
        objectName: "toolBar"
        anchors.top: navigation.bottom
        width: 420
        height: Size.ToolBar
        color: Color.DarkGray

        Row {
            anchors.fill: parent
            Controls12.IconButton { height: parent.height; text: "Open"; iconSource: Path.icon("Open_Folder"); applyOverlay: true; overlayColor: Color.IconLight }
            Controls12.IconButton { height: parent.height; text: "Save"; iconSource: Path.icon("Save"); applyOverlay: true; overlayColor: Color.IconLight }
            Controls12.IconButton { height: parent.height; text: "PDF"; iconSource: Path.icon("PDF"); applyOverlay: true; overlayColor: Color.IconLight }
            Controls.IconButton { height: parent.height; text: "Print"; iconSource: Path.icon("Print"); checkable: true; checked: true; overlayColor: Color.IconLight; highlightColor: Color.IconLight; checkedColor: Color.MainMenuButton }
            Controls12.IconButton { height: parent.height; text: "Delete"; iconSource: Path.icon("Delete"); applyOverlay: true; overlayColor: Color.IconLight; enabled: false }
        }
    }

    ColumnLayout {
        objectName: "inputs"
        anchors.top: toolBar.bottom
        anchors.left: parent.left
        anchors.margins: Size.Spacing
        width: 400
        spacing: Size.Spacing

        Controls.IconLabel { Layout.fillWidth: true; iconSource: Path.icon("Station"); text: "Station Nord, switchgear 4"; textSize: Size.ItemContentSize }
        Controls.LineInput { Layout.fillWidth: true; text: "Cable 12 kV"; placeholderText: "Cable" }
        Controls.LineInput { Layout.fillWidth: true; placeholderText: "Required entry"; required: true }
        RowLayout {
            spacing: Size.Spacing
            Controls.SpinBox { value: 1250; decimals: 2 }
            Controls.ComboBox { Layout.preferredWidth: 200; model: ["XLPE", "EPR", "PILC"]; placeholderText: "Insulation" }
        }
        Controls.Button { Layout.preferredWidth: 300; Layout.preferredHeight: 50; text: "Existing data source"; iconSource: Path.icon("Database"); scale: 0.7 }
        Controls.TextButton { Layout.preferredWidth: 300; Layout.preferredHeight: 40; text: "Export"; showIcon: true; source: Path.icon("Export") }
        Delegates.Tile { headerText: "Station A"; inClipboard: true; showIcon: true; iconSource: Path.icon("Station") }
        Delegates.Tile { headerText: "Station B" }
    }

    Item {
        id: dialogArea
        objectName: "dialogArea"
        anchors.top: navigation.bottom
        anchors.bottom: parent.bottom
        x: 430
        width: 550

        Controls.TouchFileDialog {
            id: fileDialog
            objectName: "fileDialog"
            width: 550
            height: 600
            rootFolder: gallery.browseFolder
            folder: gallery.browseFolder
            requireFileName: false
            closePolicy: Popup.NoAutoClose
        }
    }

    Controls.DatePicker {
        id: datePicker
        objectName: "datePicker"
        anchors.top: navigation.bottom
        anchors.right: parent.right
        anchors.margins: Size.Spacing
        width: 280
        height: 360
        selectedDate: new Date(2026, 11, 14)
    }
}

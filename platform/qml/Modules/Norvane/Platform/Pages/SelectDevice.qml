import QtQuick 2.7
import QtQuick.Controls 2.2
import Norvane.Components.Definitions 1.0 as QZDefinitions

// The start page: every loaded device plug-in by icon and name. Choosing one
// records its icon and name and reports its workflow, about and settings pages.
Page {
    id: selectDevice
    objectName: "selectDevice"

    property string icon: ""
    property string pluginName: ""
    readonly property int deviceCount: deviceGrid.count

    signal deviceSelected(var workflow, var about, var settings)

    function choose(index) {
        var item = deviceGrid.itemAtIndex(index)
        if (item)
            item.choose()
    }

    background: Rectangle {
        color: QZDefinitions.Color.Background
    }

    header: Rectangle {
        height: QZDefinitions.Size.ToolBar
        color: QZDefinitions.Color.DarkGray
        Label {
            anchors.centerIn: parent
            color: QZDefinitions.Color.IconLight
            font.pixelSize: QZDefinitions.Size.ModTextSize
            text: qsTranslate("Platform", "Devices")
        }
    }

    GridView {
        id: deviceGrid
        objectName: "deviceGrid"

        anchors.fill: parent
        anchors.margins: QZDefinitions.Size.Spacing * 2
        cellWidth: 240
        cellHeight: 240
        clip: true
        model: typeof platformDevices !== "undefined" ? platformDevices : null

        delegate: ItemDelegate {
            id: deviceTile
            objectName: "device_" + model.name

            function choose() {
                selectDevice.icon = model.icon
                selectDevice.pluginName = model.name
                selectDevice.deviceSelected(model.workflow, model.about, model.settings)
            }

            width: deviceGrid.cellWidth - QZDefinitions.Size.Spacing
            height: deviceGrid.cellHeight - QZDefinitions.Size.Spacing
            onClicked: choose()

            background: Rectangle {
                color: deviceTile.pressed ? QZDefinitions.Color.Button : "white"
                border.color: QZDefinitions.Color.Border
                radius: 4
            }
            contentItem: Column {
                spacing: QZDefinitions.Size.Spacing
                topPadding: QZDefinitions.Size.Spacing
                Image {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 140
                    height: 140
                    sourceSize.width: width
                    sourceSize.height: height
                    fillMode: Image.PreserveAspectFit
                    source: model.icon
                }
                Label {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    elide: Text.ElideRight
                    font.pixelSize: QZDefinitions.Size.ItemHeaderSize
                    text: model.name
                }
            }
        }
    }

    Label {
        anchors.centerIn: parent
        visible: deviceGrid.count === 0
        font.pixelSize: QZDefinitions.Size.ItemHeaderSize
        text: qsTranslate("Platform", "NoDevices")
    }
}

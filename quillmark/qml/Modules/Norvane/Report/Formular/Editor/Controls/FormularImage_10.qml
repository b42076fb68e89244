import QtQuick 2.9
import QtQuick.Controls 2.2
import QtQuick.Dialogs 1.0
import Norvane.Components.Controls 1.1 as QZControls_1
import Norvane.Components.Definitions 1.0 as QZDefinitions
import Report.Decorator 1.0
import Norvane.Report.Decorator.QMLEnums 1.0
import "qrc:/Modules/Norvane/Components/Functions/Host.js" as Host

// In-place body of an image control: shows the control's picture through the
// form core's image provider; a click chooses a new picture, which the form
// core scales to the frame and stores as the control's value.
Component {
    id: image

    Rectangle {
        id: formularImage
        objectName: "image"

        property int type: imageControl.itemType
        property string nodeTyp: nodeImage.nodeType
        property string idn: imageControl.idN
        property string uuid: imageControl.uuid
        property real posx: selector.x
        property real posy: selector.y
        property alias state: imageControl.state
        // Shown for a while after a picture file could not be read.
        property bool loadFailed: false

        // Takes a chosen file; a file that gives no picture keeps the old one.
        function takePicture(url) {
            if (url === undefined || url === null || url.toString() === "")
                return
            var picture = FEManager.loadImageFromUrl(url.toString(), Math.round(nodeImage.width),
                                                     Math.round(nodeImage.height), imageControl.uuid)
            if (picture === "") {
                formularImage.loadFailed = true
                failureTimer.restart()
                return
            }
            formularImage.loadFailed = false
            imageControl.value = picture
            reload()
        }

        function reload() {
            nodeImage.source = ""
            nodeImage.source = "image://formularImageProvider/" + imageControl.uuid
        }

        // Named so that tests can drive it: FileDialog.fileUrl is read-only.
        function fileDialogAccepted(url) {
            takePicture(url)
        }

        function touchDialogAccepted(url) {
            fileDialogOrvex.file = url === undefined || url === null ? "" : url.toString()
            dimmer.visible = false
            if (fileDialogOrvex.file !== "")
                takePicture(fileDialogOrvex.file)
        }

        color: "transparent"
        opacity: 1.0
        border.width: 1
        border.color: "#68A7B1"

        Connections {
            target: selector
            function onReloadImg() {
                formularImage.reload()
            }
        }

        Timer {
            id: failureTimer
            interval: 4000
            onTriggered: formularImage.loadFailed = false
        }

        QZControls_1.TouchFileDialog {
            id: fileDialogOrvex
            objectName: "fileDialogOrvex"

            property var file

            x: 0
            y: 0
            nameFilters: ["*.jpg", "*.png", "*.svg"]
            requireFileName: true
            showFiles: true
            closePolicy: Popup.NoAutoClose
            onAccepted: formularImage.touchDialogAccepted(fileDialogOrvex.fileUrl)
            onCanceled: dimmer.visible = false

            Connections {
                target: applicationWindow
                function onClosePopups() {
                    fileDialogOrvex.close()
                }
            }
        }

        FileDialog {
            id: fileDialog
            objectName: "fileDialog"
            selectMultiple: false
            folder: shortcuts.home
            nameFilters: ["*.jpg", "*.png", "*.svg"]
            onAccepted: formularImage.fileDialogAccepted(fileDialog.fileUrl)
        }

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

        Item {
            id: container
            anchors.fill: parent

            Image {
                id: nodeImage
                objectName: "nodeImage"

                property int nodeType: NodeTyp.ITEM

                anchors.fill: parent
                cache: false

                // Key, placeholder, border width and what the editor offers no control
                // for come from the control being edited: the form core carries them over
                // when this live control registers.
                ImageControlHandler {
                    id: imageControl
                    objectName: "imageControl"

                    uuid: SelectorManager.uuid
                    idN: uuid
                    itemType: ItemType.IMAGE
                    value: SelectorManager.value
                    isFormularField: ControlManager.formularControl
                    isHeader: ControlManager.isHeader
                    isFooter: ControlManager.isFooter

                    imageAttribute: ImageAttributeHandler {
                        id: imageAttributeHandler
                        transformMode: "smooth"
                        aspectRatio: "keep"
                    }
                    alignmentAttribute: AlignmentAttributeHandler {
                        id: alginAttributeHandler
                        alignmentFlag: AlignManager.alignment
                    }
                    positionAttribute: PositionAttributeHandler {
                        id: positionAttributeHandler
                        posX: formularImage.mm("posX", formularImage.posx / formular.zoomFactor)
                        posY: formularImage.mm("posY", formularImage.posy / formular.zoomFactor)
                        // The frame's size: the loader sizes the body only after it exists.
                        width: formularImage.mm("width", selector.width)
                        height: formularImage.mm("height", selector.height)
                    }
                }
            }

            MouseArea {
                id: imageChooseFile
                objectName: "imageChooseFile"
                anchors.fill: parent
                onClicked: {
                    if (Host.isOrvex()) {
                        fileDialogOrvex.open()
                        dimmer.visible = true
                    } else {
                        fileDialog.open()
                    }
                }
            }

            Text {
                id: failureText
                objectName: "imageFailure"
                anchors.fill: parent
                anchors.margins: 4
                visible: formularImage.loadFailed
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                wrapMode: Text.Wrap
                color: "#B00020"
                font.pixelSize: 14
                text: qsTranslate("Quillmark", "ImageCouldNotBeLoaded")
            }
        }
    }
}

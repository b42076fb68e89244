import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import Qt.labs.folderlistmodel 2.1
import Norvane.Components.Definitions 1.0
import Norvane.Components.Controls 1.2 as QZControls
import "FileDialogPaths.js" as Paths
import "../Functions/Host.js" as Host

// File and folder chooser with large touch targets. Browsing stays at or below
// `rootFolder`; folders and files are handled as "file:" URL texts.
Popup {
    id: filePopup

    property string filename: ""
    property string folder: ""
    property string rootFolder: ""
    property bool requireFileName: true
    property bool requireWritable: true
    property bool rootFolderAcceptable: true
    property string acceptButtonText: qsTr("Open")
    property var fileUrl: undefined
    property bool fileIsSelected: false
    property string targetUsb: ""
    property alias nameFilters: directoryModel.nameFilters
    property alias showDirs: directoryModel.showDirs
    property alias showFiles: directoryModel.showFiles

    signal accepted()
    signal canceled()

    function isTargetPathAcceptable() {
        if (rootFolderSelection.visible) {
            var drives = rootFolderSelection.model
            if (drives === undefined || drives === null || drives.length === 0)
                return false
        }
        if (requireFileName)
            return fileIsSelected
        if (!rootFolderAcceptable && Paths.samePath(rootFolder, folder))
            return false
        // The chosen folder must take the files that will be written into it.
        if (requireWritable && !priv.writable(fileUrl !== undefined ? fileUrl : folder))
            return false
        return true
    }

    function arraysAreEqual(array1, array2) {
        if (!array1 || !array2)
            return false
        if (array1.length !== array2.length)
            return false
        for (var i = 0; i < array1.length; ++i) {
            var a = array1[i]
            var b = array2[i]
            if (Array.isArray(a) && Array.isArray(b)) {
                if (!arraysAreEqual(a, b))
                    return false
            } else if (a != b) {
                return false
            }
        }
        return true
    }

    function updateDriveList() {
        if (!rootFolderSelection.visible)
            return
        var drives = priv.driveList()
        if (drives === undefined || drives === null || drives.length === 0) {
            priv.driveMissing = true
            rootFolderSelection.model = drives
            return
        }
        if (!arraysAreEqual(drives, rootFolderSelection.model)) {
            var previous = priv.selectedDrive()
            var previousFolder = folder
            var previousUrl = fileUrl
            rootFolderSelection.model = drives
            var found = -1
            for (var i = 0; i < drives.length; ++i) {
                if (drives[i] === previous)
                    found = i
            }
            if (found < 0) {
                rootFolderSelection.currentIndex = 0
                priv.driveChanged()
                priv.folderShown()
            } else {
                // Same drive still there: stay in the folder and keep the selection.
                // (The folder is restored through the dialog's own property, which
                // keeps the folder model bound to it.)
                rootFolderSelection.currentIndex = found
                folder = previousFolder
                fileUrl = previousUrl
            }
        }
        priv.driveMissing = false
        priv.ownHeader = true
    }

    // The folder model does not report every change of the text (a closing slash,
    // a folder it refuses), so the dialog follows its own folder as well.
    onFolderChanged: priv.folderShown()
    onVisibleChanged: if (visible) updateDriveList()

    width: 550
    height: 600
    x: parent ? parent.width / 2 - width / 2 : 0
    y: 100
    padding: 0
    closePolicy: Popup.CloseOnPressOutside
    background: Rectangle {
        color: Color.Background
    }

    QtObject {
        id: priv

        // Whether the Ok button is offered: follows every change of what it depends on.
        readonly property bool acceptable: filePopup.isTargetPathAcceptable()

        // No drive to choose from: the list gives way to a request for one.
        property bool driveMissing: false
        // The header in the dialog's own words (after a drive list or a folder
        // was taken) rather than the shared catalogue's (at the start, going up).
        property bool ownHeader: false
        // The clickable path of the folder shown: { links, html }.
        readonly property var pathLabel: Paths.pathLinks(filePopup.rootFolder, filePopup.folder,
                                                         "file:///" + (Host.isOrvex() ? "media/" : ""))

        function headerText() {
            return filePopup.showFiles ? qsTr("SelectFile") : qsTr("SelectFolder")
        }

        function sharedHeaderText() {
            return filePopup.showFiles ? qsTranslate("Tavora", "SelectFile")
                                       : qsTranslate("Tavora", "SelectFolder")
        }

        function writable(url) {
            if (typeof fileHelper === "undefined" || fileHelper === null)
                return true
            var path = fileHelper.urlToLocalPath(url)
            return path !== "" && fileHelper.pathIsWritable(path)
        }

        function driveList() {
            if (typeof fileHelper === "undefined" || fileHelper === null)
                return undefined
            return fileHelper.drivesList
        }

        // A drive entry is a medium's name below /media/ or, as the Linux helper
        // lists mount points, an absolute path of its own.
        function driveRoot(drive) {
            if (drive.charAt(0) === "/")
                return "file://" + drive
            return (Qt.platform.os === "linux" ? "file:///media/" : "file:///") + drive
        }

        // currentText still names the previous drive while an index change is signalled.
        function selectedDrive() {
            var index = rootFolderSelection.currentIndex
            return index >= 0 ? rootFolderSelection.textAt(index) : ""
        }

        function driveChanged() {
            if (!rootFolderSelection.visible)
                return
            var drive = selectedDrive()
            filePopup.rootFolder = driveRoot(drive)
            filePopup.folder = filePopup.rootFolder
            filePopup.targetUsb = drive
        }

        // The folder shown changed (also run by the dialog itself at start).
        function folderShown() {
            filePopup.fileUrl = filePopup.folder
        }

        function goUp() {
            var parentUrl = directoryModel.parentFolder.toString()
            filePopup.fileUrl = parentUrl
            ownHeader = false
            filePopup.fileIsSelected = false
            filePopup.filename = ""
            filePopup.folder = parentUrl
        }

        function entryClicked(index, url, name, isDir) {
            folderView.currentIndex = index
            if (isDir) {
                filePopup.folder = url
                ownHeader = true
                filePopup.fileIsSelected = false
                filePopup.filename = ""
            } else {
                filePopup.filename = name
                filePopup.fileIsSelected = true
            }
            filePopup.fileUrl = url
        }

        function linkActivated(link) {
            var target = Paths.linkTarget(pathLabel.links, link, filePopup.rootFolder)
            if (target !== null)
                filePopup.folder = target
        }
    }

    Connections {
        target: typeof fileHelper !== "undefined" ? fileHelper : null
        ignoreUnknownSignals: true
        function onDrivesListChanged() { filePopup.updateDriveList() }
    }

    FolderListModel {
        id: directoryModel

        property bool isRootFolderSet: filePopup.rootFolder !== ""
        property bool isFolderSet: filePopup.folder !== ""

        folder: filePopup.folder
        rootFolder: filePopup.rootFolder
        showDirsFirst: true
        showOnlyReadable: true
        onFolderChanged: priv.folderShown()
    }

    contentItem: Page {
        id: contentPage
        objectName: "contentPage"
        background: Rectangle {
            color: Color.Background
        }

        header: Rectangle {
            height: 50
            color: Color.DarkGray

            Label {
                id: filenameField
                objectName: "filenameField"
                anchors.fill: parent
                font.pixelSize: Size.ItemHeaderSize
                color: Color.IconLight
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
                // The file chosen, else what to choose; a request for a drive when there is none.
                text: priv.driveMissing ? qsTr("PleaseInsertDrive")
                                        : filePopup.fileIsSelected ? filePopup.filename
                                                                   : priv.ownHeader ? priv.headerText()
                                                                                    : priv.sharedHeaderText()
            }
        }

        ColumnLayout {
            anchors.fill: parent
            anchors.topMargin: 10
            spacing: 10

            ComboBox {
                id: rootFolderSelection
                objectName: "rootFolderSelection"
                Layout.preferredHeight: 50
                Layout.fillWidth: true
                visible: (Qt.platform.os === "windows" && filePopup.rootFolder === "")
                         || Host.isOrvex()
                // The model is set, not bound (see the start below): updateDriveList()
                // compares the helper's new list with the one shown to keep the chosen drive.
                onCurrentIndexChanged: priv.driveChanged()
            }

            Rectangle {
                id: folderRow
                objectName: "folderRow"
                color: Color.Background
                Layout.preferredHeight: 50
                Layout.fillWidth: true

                QZControls.IconButton {
                    id: upButton
                    objectName: "upButton"
                    iconSource: "qrc:/Icons/Up_Arrow.png"
                    anchors.left: parent.left
                    anchors.top: parent.top
                    anchors.bottom: parent.bottom
                    visible: filePopup.folder.toLowerCase() !== filePopup.rootFolder.toLowerCase()
                    onClicked: priv.goUp()
                }

                Label {
                    id: folderLabel
                    objectName: "folderLabel"
                    anchors.left: upButton.right
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.bottom: parent.bottom
                    textFormat: Text.RichText
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideLeft
                    clip: true
                    font.pixelSize: Size.ItemHeaderSize
                    linkColor: color
                    text: priv.pathLabel.html
                    onLinkActivated: priv.linkActivated(link)
                    Component.onCompleted: priv.folderShown()
                }
            }

            Frame {
                Layout.preferredHeight: 340
                Layout.fillWidth: true
                padding: 0
                background: Rectangle {
                    color: Color.Background
                }

                ListView {
                    id: folderView
                    objectName: "folderView"
                    anchors.fill: parent
                    visible: !priv.driveMissing
                    model: directoryModel
                    spacing: 5
                    clip: true
                    highlight: null
                    ScrollIndicator.vertical: ScrollIndicator {}

                    delegate: Item {
                        id: itemFrame
                        objectName: "entry_" + model.fileName
                        height: 50
                        width: ListView.view.width - 10
                        x: 5

                        Image {
                            id: entryIcon
                            width: height
                            height: parent.height
                            anchors.left: parent.left
                            fillMode: Image.PreserveAspectFit
                            source: model.fileIsDir ? "qrc:/Icons/Folder.png" : "qrc:/Icons/File.png"
                        }
                        Label {
                            anchors.left: entryIcon.right
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            horizontalAlignment: Text.AlignLeft
                            verticalAlignment: Text.AlignVCenter
                            font.pixelSize: Size.ItemContentSize
                            elide: Text.ElideRight
                            text: model.fileName
                        }
                        MouseArea {
                            anchors.fill: parent
                            onClicked: priv.entryClicked(index, model.fileURL.toString(), model.fileName,
                                                         model.fileIsDir)
                        }
                    }
                }
            }
        }

        footer: Rectangle {
            height: 50
            color: Color.DarkGray

            QZControls.IconButton {
                id: cancelButton
                objectName: "cancelButton"
                iconSource: "qrc:/Icons/Cancel.png"
                text: qsTranslate("Tavora", "Cancel")
                applyOverlay: true
                overlayColor: Color.IconLight
                anchors.left: parent.left
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                anchors.margins: 4
                onClicked: {
                    filePopup.canceled()
                    filePopup.close()
                }
            }

            QZControls.IconButton {
                id: acceptButton
                objectName: "acceptButton"
                iconSource: "qrc:/Icons/Ok.png"
                text: qsTranslate("Tavora", "Ok")
                applyOverlay: true
                overlayColor: Color.IconLight
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                anchors.margins: 4
                visible: priv.acceptable
                onClicked: {
                    filePopup.accepted()
                    filePopup.close()
                }
            }
        }

        Component.onCompleted: {
            rootFolderSelection.model = priv.driveList()
            if (filePopup.rootFolder === "") {
                if (Host.isOrvex()) {
                    filePopup.targetUsb = priv.selectedDrive()
                    filePopup.rootFolder = priv.driveRoot(filePopup.targetUsb)
                } else if (Qt.platform.os === "windows") {
                    filePopup.rootFolder = "file:///C:/"
                } else {
                    filePopup.rootFolder = "file:///"
                }
            }
            if (filePopup.folder === "") {
                if (Host.isOrvex() || Qt.platform.os === "windows")
                    filePopup.folder = filePopup.rootFolder
                else
                    filePopup.folder = "file:///home"
            }
            filePopup.updateDriveList()
            priv.driveChanged()
            priv.folderShown()
            folderView.forceLayout()
        }
    }
}

import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import Qt.labs.folderlistmodel 2.1
import Norvane.Components.Definitions 1.0
import Norvane.Components.Controls 1.2 as QZControls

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

    // Targets of the path label's links, by link number: the label's hyperlinks
    // carry only the number, so no folder name ever has to survive rich text.
    property var _links: []

    signal accepted()
    signal canceled()

    function _isOrvex() {
        return typeof GlobalConfig !== "undefined" && GlobalConfig !== null
                && GlobalConfig.isOrvex === true
    }

    // Paths compare as paths: a closing "/" makes no difference.
    function _normalized(url) {
        var s = url === undefined || url === null ? "" : url.toString()
        while (s.length > 0 && s.charAt(s.length - 1) === "/" && !/^file:\/\/\/?$/.test(s))
            s = s.substring(0, s.length - 1)
        return s
    }

    function _samePath(a, b) {
        return _normalized(a) === _normalized(b)
    }

    function _startsWith(text, prefix, ignoreCase) {
        if (ignoreCase)
            return text.toLowerCase().indexOf(prefix.toLowerCase()) === 0
        return text.indexOf(prefix) === 0
    }

    function _escapeHtml(text) {
        return text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
                   .replace(/"/g, "&quot;")
    }

    function _decoded(part) {
        try {
            return decodeURIComponent(part)
        } catch (e) {
            return part
        }
    }

    function _headerText() {
        return showFiles ? qsTr("SelectFile") : qsTr("SelectFolder")
    }

    function _writable(url) {
        if (typeof fileHelper === "undefined" || fileHelper === null)
            return true
        var path = fileHelper.urlToLocalPath(url)
        return path !== "" && fileHelper.pathIsWritable(path)
    }

    function isTargetPathAcceptable() {
        if (rootFolderSelection.visible) {
            var drives = rootFolderSelection.model
            if (drives === undefined || drives === null || drives.length === 0)
                return false
        }
        if (requireFileName)
            return fileIsSelected
        if (!rootFolderAcceptable && _samePath(rootFolder, folder))
            return false
        // The chosen folder must take the files that will be written into it.
        if (requireWritable && !_writable(fileUrl !== undefined ? fileUrl : folder))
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

    function _driveList() {
        if (typeof fileHelper === "undefined" || fileHelper === null)
            return undefined
        return fileHelper.drivesList
    }

    function updateDriveList() {
        if (!rootFolderSelection.visible)
            return
        var drives = _driveList()
        if (drives === undefined || drives === null || drives.length === 0) {
            filenameField.text = qsTr("PleaseInsertDrive")
            folderView.visible = false
            rootFolderSelection.model = drives
            acceptButton.visible = false
            return
        }
        if (!arraysAreEqual(drives, rootFolderSelection.model)) {
            var previous = _selectedDrive()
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
                _driveChanged()
                _folderShown()
            } else {
                // Same drive still there: stay in the folder and keep the selection.
                // (The folder is restored through the dialog's own property, which
                // keeps the folder model bound to it.)
                rootFolderSelection.currentIndex = found
                folder = previousFolder
                fileUrl = previousUrl
            }
        }
        filenameField.text = _headerText()
        folderView.visible = true
        acceptButton.visible = isTargetPathAcceptable()
    }

    // A drive entry is a medium's name below /media/ or, as the Linux helper
    // lists mount points, an absolute path of its own.
    function _driveRoot(drive) {
        if (drive.charAt(0) === "/")
            return "file://" + drive
        return (Qt.platform.os === "linux" ? "file:///media/" : "file:///") + drive
    }

    // currentText still names the previous drive while an index change is signalled.
    function _selectedDrive() {
        var index = rootFolderSelection.currentIndex
        return index >= 0 ? rootFolderSelection.textAt(index) : ""
    }

    function _driveChanged() {
        if (!rootFolderSelection.visible)
            return
        var drive = _selectedDrive()
        rootFolder = _driveRoot(drive)
        folder = rootFolder
        targetUsb = drive
    }

    // The folder shown changed (also run by the dialog itself at start).
    function _folderShown() {
        fileUrl = folder
        acceptButton.visible = isTargetPathAcceptable()
    }

    function _goUp() {
        var parentUrl = directoryModel.parentFolder.toString()
        fileUrl = parentUrl
        filenameField.text = showFiles ? qsTranslate("Tavora", "SelectFile")
                                       : qsTranslate("Tavora", "SelectFolder")
        fileIsSelected = false
        filename = ""
        folder = parentUrl
    }

    function _entryClicked(index, url, name, isDir) {
        folderView.currentIndex = index
        if (isDir) {
            folder = url
            filenameField.text = _headerText()
            fileIsSelected = false
            filename = ""
        } else {
            filenameField.text = name
            filename = name
            fileIsSelected = true
        }
        fileUrl = url
        acceptButton.visible = isTargetPathAcceptable()
    }

    function _updatePathLabel() {
        var prefix = "file:///" + (_isOrvex() ? "media/" : "")
        var rootName = rootFolder
        if (_startsWith(rootName, prefix, true))
            rootName = rootName.substring(prefix.length)
        while (rootName.length > 0 && rootName.charAt(rootName.length - 1) === "/")
            rootName = rootName.substring(0, rootName.length - 1)

        var rest = folder
        if (_startsWith(rest, prefix + rootName, true))
            rest = rest.substring((prefix + rootName).length)
        else if (_startsWith(rest, prefix, true))
            rest = rest.substring(prefix.length)
        var parts = [rootName].concat(rest.split("/"))

        var links = []
        var link = prefix
        var html = ""
        for (var i = 0; i < parts.length; ++i) {
            if (parts[i] === "")
                continue
            link += parts[i] + "/"
            html += "<a href=\"" + links.length + "\">" + _escapeHtml(_decoded(parts[i])) + "</a>/"
            links.push(link)
        }
        _links = links
        folderLabel.text = "<html><style>a:link { text-decoration: none; color: none;}</style>"
                + html + "</html>"
    }

    function _linkActivated(link) {
        var target = _links[parseInt(link, 10)]
        if (target === undefined)
            return
        var root = _normalized(rootFolder)
        var normalizedTarget = _normalized(target)
        if (normalizedTarget.indexOf(root) !== 0)
            return
        var rest = normalizedTarget.substring(root.length)
        if (rest !== "" && rest.charAt(0) !== "/" && root.charAt(root.length - 1) !== "/")
            return  // "file:///tmp/ab" is no folder below "file:///tmp/a"
        folder = rest === "" ? rootFolder : root + rest
    }

    // The folder model does not report every change of the text (a closing slash,
    // a folder it refuses), so the dialog follows its own folder as well.
    onFolderChanged: {
        _updatePathLabel()
        _folderShown()
    }
    onRootFolderChanged: _updatePathLabel()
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
        onFolderChanged: filePopup._folderShown()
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
                text: filePopup.showFiles ? qsTranslate("Tavora", "SelectFile")
                                          : qsTranslate("Tavora", "SelectFolder")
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
                         || filePopup._isOrvex()
                // The model is set, not bound (see the start below): updateDriveList()
                // compares the helper's new list with the one shown to keep the chosen drive.
                onCurrentIndexChanged: filePopup._driveChanged()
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
                    onClicked: filePopup._goUp()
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
                    onLinkActivated: filePopup._linkActivated(link)
                    Component.onCompleted: filePopup._folderShown()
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
                            onClicked: filePopup._entryClicked(index, model.fileURL.toString(),
                                                               model.fileName, model.fileIsDir)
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
                visible: filePopup.isTargetPathAcceptable()
                onClicked: {
                    filePopup.accepted()
                    filePopup.close()
                }
            }
        }

        Component.onCompleted: {
            rootFolderSelection.model = filePopup._driveList()
            if (filePopup.rootFolder === "") {
                if (filePopup._isOrvex()) {
                    filePopup.targetUsb = filePopup._selectedDrive()
                    filePopup.rootFolder = filePopup._driveRoot(filePopup.targetUsb)
                } else if (Qt.platform.os === "windows") {
                    filePopup.rootFolder = "file:///C:/"
                } else {
                    filePopup.rootFolder = "file:///"
                }
            }
            if (filePopup.folder === "") {
                if (filePopup._isOrvex() || Qt.platform.os === "windows")
                    filePopup.folder = filePopup.rootFolder
                else
                    filePopup.folder = "file:///home"
            }
            filePopup.updateDriveList()
            filePopup._driveChanged()
            filePopup._folderShown()
            folderView.forceLayout()
        }
    }
}

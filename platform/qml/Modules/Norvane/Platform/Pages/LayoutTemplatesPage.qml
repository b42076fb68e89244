import QtQuick 2.9
import QtQuick.Controls 2.2
import QtQuick.Layouts 1.3
import Norvane.Components.Definitions 1.0 as QZDefinitions
import Norvane.Components.Controls 1.3 as QZControls
import Norvane.Report.Formular.QMLEnums 1.0

// The stored report templates: New opens the designer on an empty form; each
// stored template can be edited, filled in or deleted. The editor pages are
// pushed onto layoutStackView and pop themselves.
Page {
    id: templatesPage
    objectName: "layoutTemplatesPage"

    readonly property string designerUrl: "qrc:/Modules/Norvane/Report/Formular/Editor/Pages/FormularDesign.qml"
    readonly property string fillInUrl: "qrc:/Modules/Norvane/Report/Formular/Editor/Pages/FormularFormular.qml"
    property string pendingDelete: ""
    // Why the editor page was left without the user asking ("" when it was not).
    property string closedNotice: ""

    function newTemplate() {
        closedNotice = ""
        LayoutSettingsModel.newLayout()
        FEManager.formularState = FormularState.DESIGN
        return layoutStackView.push(designerUrl)
    }

    function editTemplate(uuid) {
        closedNotice = ""
        LayoutSettingsModel.openLayout(uuid)
        FEManager.formularState = FormularState.DESIGN
        return layoutStackView.push(designerUrl)
    }

    function fillInTemplate(uuid) {
        closedNotice = ""
        LayoutSettingsModel.openLayout(uuid)
        FEManager.formularState = FormularState.FORMULAR
        return layoutStackView.push(fillInUrl)
    }

    function askDelete(uuid) {
        pendingDelete = uuid
        deleteTemplateConfirm.open()
    }

    background: Rectangle {
        color: QZDefinitions.Color.Background
    }

    // Back from an editor page: the list shows what was saved or deleted there.
    StackView.onActivated: LayoutSettingsModel.refresh()

    // Another user of the form engine (a workflow's report) put its own document
    // in: the editor pages would show and print that one, so they are left.
    Connections {
        target: LayoutSettingsModel
        function onHeldChanged() {
            if (LayoutSettingsModel.held || layoutStackView.depth < 2)
                return
            templatesPage.closedNotice = qsTranslate("Platform", "LayoutClosedForReport")
            // With its transition: an immediate pop would leave this page at the
            // opacity its push transition gave it.
            layoutStackView.pop(null)
        }
    }

    QZControls.ConfirmPopup {
        id: deleteTemplateConfirm
        objectName: "deleteTemplateConfirm"
        // Shades and blocks the page by itself: the main window's shade follows
        // the busy indicator and is left alone.
        modal: true
        saveVisible: false
        headerText: qsTranslate("Platform", "DeleteTemplate")
        centerText: qsTranslate("Platform", "AreYouSureWantToDeleteLayout")
        onAccepted: {
            LayoutSettingsModel.deleteLayout(templatesPage.pendingDelete)
            templatesPage.pendingDelete = ""
            deleteTemplateConfirm.close()
        }
        onCancel: {
            templatesPage.pendingDelete = ""
            deleteTemplateConfirm.close()
        }
    }

    header: Rectangle {
        height: QZDefinitions.Size.ToolBar
        color: QZDefinitions.Color.MainMenuButton

        Label {
            anchors.left: parent.left
            anchors.leftMargin: 20
            anchors.verticalCenter: parent.verticalCenter
            color: QZDefinitions.Color.IconLight
            font.pixelSize: QZDefinitions.Size.ItemHeaderSize
            text: qsTranslate("Platform", "Templates")
        }

        QZControls.IconButton {
            id: newButton
            objectName: "newTemplateButton"
            anchors.right: parent.right
            anchors.rightMargin: 15
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            scale: 0.8
            applyOverlay: true
            overlayColor: QZDefinitions.Color.IconLight
            iconSource: QZDefinitions.Path.icon("Add_File")
            text: qsTranslate("Platform", "NewLayout")
            onClicked: templatesPage.newTemplate()
        }
    }

    Label {
        id: storeMessage
        objectName: "storeMessage"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 10
        height: visible ? implicitHeight + 10 : 0
        visible: text !== ""
        wrapMode: Text.Wrap
        color: "#B00020"
        font.pixelSize: QZDefinitions.Size.ItemContentSize
        text: LayoutSettingsModel.message !== "" ? qsTranslate("Platform", LayoutSettingsModel.message)
                                                 : templatesPage.closedNotice
    }

    Label {
        objectName: "noTemplates"
        anchors.centerIn: parent
        visible: templateList.count === 0
        color: QZDefinitions.Color.IconDark
        font.pixelSize: QZDefinitions.Size.ItemContentSize
        text: qsTranslate("Platform", "NoLayouts")
    }

    ListView {
        id: templateList
        objectName: "templateList"

        anchors.top: storeMessage.bottom
        anchors.topMargin: 10
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        clip: true
        spacing: 4
        model: LayoutSettingsModel.layouts

        delegate: Rectangle {
            objectName: "template_" + modelData.name
            width: templateList.width
            height: 56
            color: "white"
            border.color: QZDefinitions.Color.Border

            Label {
                anchors.left: parent.left
                anchors.leftMargin: 15
                anchors.right: editButton.left
                anchors.verticalCenter: parent.verticalCenter
                elide: Text.ElideRight
                font.pixelSize: QZDefinitions.Size.ItemContentSize
                color: QZDefinitions.Color.IconDark
                text: modelData.name !== "" ? modelData.name : qsTranslate("Platform", "UnnamedLayout")
                textFormat: Text.PlainText
            }

            QZControls.IconButton {
                id: editButton
                objectName: "editButton"
                anchors.right: fillInButton.left
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                scale: 0.7
                applyOverlay: true
                overlayColor: QZDefinitions.Color.DarkGray
                showText: false
                iconSource: QZDefinitions.Path.icon("Design")
                text: qsTranslate("Platform", "EditLayout")
                onClicked: templatesPage.editTemplate(modelData.uuid)
            }
            QZControls.IconButton {
                id: fillInButton
                objectName: "fillInButton"
                anchors.right: deleteButton.left
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                scale: 0.7
                applyOverlay: true
                overlayColor: QZDefinitions.Color.DarkGray
                showText: false
                iconSource: QZDefinitions.Path.icon("Formular")
                text: qsTranslate("Platform", "FillInLayout")
                onClicked: templatesPage.fillInTemplate(modelData.uuid)
            }
            QZControls.IconButton {
                id: deleteButton
                objectName: "deleteButton"
                anchors.right: parent.right
                anchors.rightMargin: 10
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                scale: 0.7
                applyOverlay: true
                overlayColor: QZDefinitions.Color.DarkGray
                showText: false
                iconSource: QZDefinitions.Path.icon("Delete")
                text: qsTranslate("Platform", "DeleteLayout")
                onClicked: templatesPage.askDelete(modelData.uuid)
            }
        }
    }
}

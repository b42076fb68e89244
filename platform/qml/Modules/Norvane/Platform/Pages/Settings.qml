import QtQuick 2.7
import QtQml.Models 2.2
import QtQuick.Controls 2.2
import Norvane.Components.Definitions 1.0 as QZDefinitions
import Norvane.Components.Controls 1.3 as QZControls

// The settings page: one section per loaded device plug-in with a settings page
// (there from the start), then the report templates. It opens on its first
// section; choosing a device shows that device's section.
Page {
    id: settings
    objectName: "settingsPage"

    // The settings page of the device chosen last ("" before any).
    property string settingsPage: ""
    // The device sections as { name, url }, in the order of the loaded devices.
    property var sections: []
    // The section shown: an index into `sections`, or sections.length for the templates.
    property int section: 0
    readonly property bool templatesShown: section >= sections.length

    // The device sections from the loaded plug-ins (each settings page once) and
    // the chosen device's page, should it come from elsewhere.
    function collectSections() {
        var list = []
        function add(name, url) {
            if (url === "")
                return
            for (var i = 0; i < list.length; ++i) {
                if (list[i].url === url)
                    return
            }
            list.push({ name: name, url: url })
        }
        for (var i = 0; i < devicePages.count; ++i) {
            var page = devicePages.objectAt(i)
            if (page)
                add(page.name, page.url)
        }
        add(qsTranslate("Tavora", "Settings"), settingsPage)
        var shownUrl = section < sections.length ? sections[section].url : ""
        sections = list
        section = indexOf(shownUrl, section)
    }

    // The section of a settings page; `fallback` (kept within range) when none shows it.
    function indexOf(url, fallback) {
        for (var i = 0; i < sections.length; ++i) {
            if (url !== "" && sections[i].url === url)
                return i
        }
        return Math.min(fallback, sections.length)
    }

    onSettingsPageChanged: {
        collectSections()
        if (settingsPage !== "")
            section = indexOf(settingsPage, section)
    }
    Component.onCompleted: collectSections()

    Instantiator {
        id: devicePages
        model: typeof platformDevices !== "undefined" && platformDevices ? platformDevices : 0
        delegate: QtObject {
            property string name: model.name
            property string url: model.settings
        }
        onObjectAdded: settings.collectSections()
        onObjectRemoved: settings.collectSections()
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
            text: qsTranslate("Tavora", "Settings")
        }

        // The section buttons, each with its caption. They are exclusive: a
        // click on the current section's button leaves it highlighted, where a
        // plain checkable button would turn its highlight off.
        Row {
            anchors.left: parent.left
            anchors.leftMargin: 10
            anchors.top: parent.top
            anchors.bottom: parent.bottom

            Repeater {
                model: settings.sections
                QZControls.IconButton {
                    objectName: "deviceSectionButton_" + index
                    height: parent.height
                    width: 110
                    scale: 0.75
                    applyOverlay: true
                    overlayColor: QZDefinitions.Color.IconLight
                    iconSource: "qrc:/Icons/Settings.png"
                    text: modelData.name
                    showText: true
                    checkedColor: QZDefinitions.Color.MainMenuButton
                    autoExclusive: true
                    checked: settings.section === index
                    onClicked: settings.section = index
                }
            }
            QZControls.IconButton {
                id: templatesButton
                objectName: "templatesButton"
                height: parent.height
                width: 110
                scale: 0.75
                applyOverlay: true
                overlayColor: QZDefinitions.Color.IconLight
                iconSource: QZDefinitions.Path.icon("Formular")
                text: qsTranslate("Platform", "Templates")
                showText: true
                checkedColor: QZDefinitions.Color.MainMenuButton
                autoExclusive: true
                checked: settings.templatesShown
                onClicked: settings.section = settings.sections.length
            }
        }
    }

    Loader {
        id: deviceSettings
        objectName: "deviceSettings"
        anchors.fill: parent
        source: settings.templatesShown ? "" : settings.sections[settings.section].url
        visible: !settings.templatesShown
    }

    // The report-layout pages: the template list, and the form editor pages
    // pushed on top of it (they find this stack by its id).
    StackView {
        id: layoutStackView
        objectName: "layoutStackView"
        anchors.fill: parent
        visible: settings.templatesShown
        clip: true
        initialItem: LayoutTemplatesPage {}
    }
}

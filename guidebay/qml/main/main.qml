import QtQuick 2.8
import QtQuick.Window 2.2
import "qrc:/js/ThemeGuidebay.js" as ThemeGuidebay
import "qrc:/helpstructure/" as HelpStructure

// The help in a window of its own, with the language box in its bar.
Window {
    id: guidebayWindow
    objectName: "guidebayWindow"

    width: 1200
    height: 800
    visible: true
    title: typeof applicationWindow !== "undefined" && applicationWindow !== null
           && applicationWindow.title !== undefined ? applicationWindow.title : ""

    GuidebayMain {
        id: mainGuidebayCable
        objectName: "mainGuidebayCable"
        anchors.fill: parent
        languageHelpInit: ThemeGuidebay.initHelpLanguage
        languageCableInit: ThemeGuidebay.initCableLanguage
        structure: HelpStructure.HelpStructureCable {}
    }
}

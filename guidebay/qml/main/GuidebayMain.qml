import QtQuick 2.7

// The help viewer's root view: starts in the given catalogues and shows the
// given help tree.
Item {
    id: mainGuidebay

    property string languageHelpInit: ""
    property string languageCableInit: ""
    property var structure: null

    Component.onCompleted: {
        if (typeof rootItemHelp !== "undefined" && rootItemHelp !== null)
            rootItemHelp.selectLanguage(languageHelpInit, languageCableInit)
    }
}

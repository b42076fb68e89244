// Start-up of the help view: the help language. Names resolve to GuidebayMain.

function standAlone() {
    return typeof applicationWindow !== "undefined" && applicationWindow !== null
            && applicationWindow.helpStandAlone === true
}

// The help file of the program's language when there is one, else English.
// The stand-alone window starts in the languages it was given.
function init() {
    var alone = standAlone()
    rootItemHelp.setGuidebayStandAlone(alone)
    if (alone) {
        mainGuidebay.activeHelpLanguage = languageHelpInit
        rootItemHelp.selectLanguage(languageHelpInit, languageCableInit)
        return
    }
    var wanted = (typeof TavoraLib !== "undefined" && TavoraLib !== null)
            ? TavoraLib.language + ".qm" : ""
    var chosen = "English.qm"
    var files = (typeof translationModel !== "undefined" && translationModel) ? translationModel : []
    for (var i = 0; i < files.length; i++) {
        if (wanted !== "" && files[i] === wanted)
            chosen = files[i]
    }
    mainGuidebay.activeHelpLanguage = chosen
    rootItemHelp.selectLanguage(chosen, chosen)
}

function osSystem() {
    var names = {
        "android": "OS ANDROID", "blackberry": "OS BLACKBEERY", "ios": "OS IOS", "tvos": "OS TVOS",
        "linux": "OS LINUX", "osx": "OS OSX", "unix": "OS UNIX", "windows": "OS WINDOWS",
        "wince": "OS WINDOWS CE", "winrt": "OS WINDOWS RT", "winphone": "OS WINDOWS PHONE"
    }
    if (names[Qt.platform.os] !== undefined)
        console.log(names[Qt.platform.os])
}

import QtQuick 2.7
import QtQuick.Controls 2.2
import QtQuick.Controls.Universal 2.2
import com.norvane.settings 1.0
import Norvane.Components.Definitions 1.0 as QZDefinitions
import Norvane.Platform.Controls 1.0 as PlatformControls

// Loaded in place of the main window: reports what start-up prepared through
// its exit code (0 when everything is in place, else the number of the check
// that failed) and leaves at once.
ApplicationWindow {
    id: probe

    LanguageLoader {
        id: languageLoader
    }

    function check() {
        var keys = Object.keys(GlobalConfig)
        if (keys.length !== 1 || keys[0] !== "applicationName")
            return 1
        if (GlobalConfig.applicationName !== "QZ Paperline")
            return 2
        if (typeof rootItemHelp === "undefined" || typeof fileHelper === "undefined")
            return 3
        if (!Qt.colorEqual(probe.Universal.accent, "#98301C") || probe.Universal.theme !== Universal.Light)
            return 4
        if (languageLoader.currentLanguage !== "English")
            return 5
        // The stored language's catalogue was installed before this file loaded.
        if (qsTranslate("Probe", "Greeting") !== "Hello from the catalogue")
            return 6
        // The device plug-ins come from the plug-in folder beside the program.
        if (platformDevices.count !== 1)
            return 7
        return 0
    }

    Component.onCompleted: Qt.exit(check())
}

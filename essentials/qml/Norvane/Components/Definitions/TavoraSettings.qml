import QtQuick 2.15
import QtPositioning 5.15
import Qt.labs.settings 1.0
import "../Functions/Host.js" as Host

// The user's preferences, kept from one run to the next at the top level of the
// application's settings store.
Item {
    id: _root

    property bool keyboardEnabled: false
    property bool showButtonText: true
    property int zoom: 1
    property bool feet: false
    property bool online: !Host.isOrvex()
    property bool fahrenheit: false
    property var homeBase: QtPositioning.coordinate(_settings.latitude, _settings.longitude)
    property bool measuresThumbnailTiles: typeof GlobalConfig !== "undefined" && GlobalConfig.measuresThumbnailTiles === true

    onHomeBaseChanged: {
        if (!homeBase)
            return
        _settings.latitude = homeBase.latitude
        _settings.longitude = homeBase.longitude
    }

    Settings {
        id: _settings

        property alias keyboardEnabled: _root.keyboardEnabled
        property alias showButtonText: _root.showButtonText
        property alias zoom: _root.zoom
        // Stored as "fett" since the first release; kept for existing stores.
        property alias fett: _root.feet
        property alias online: _root.online
        property alias fahrenheit: _root.fahrenheit
        property real latitude: 0
        property real longitude: 0
    }
}

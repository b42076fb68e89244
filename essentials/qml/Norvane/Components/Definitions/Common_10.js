// Not a library script: each importing object evaluates it anew, so that it
// sees the root context's GlobalConfig and the installed translators.

var applicationName = typeof GlobalConfig !== "undefined" ? GlobalConfig.applicationName : undefined
var hoverEnabled = typeof GlobalConfig !== "undefined" ? GlobalConfig.hoverEnabled : undefined
var doubleClickTime = 300

// The icon set is drawn by the library's own generator; the about screen names
// its maker's site.
var credits = (function () {
    var iconVendor = "https://www.norvane.com"
    var link = "<a href=\"" + iconVendor + "\">" + iconVendor + "</a>"
    return [
        "<html>" + qsTranslate("Common_10", "IconsFrom").replace("%1", link) + "</html>",
        "Qt5 / The Qt Company"
    ]
})()

function getDateFormat() {
    var format = qsTranslate("Core::Utils::Types", "DateFormat")
    return format === "DateFormat" ? "yyyy-MM-dd" : format
}

function getDateFormatShort() {
    var format = qsTranslate("Core::Utils::Types", "DateFormatShort")
    return format === "DateFormatShort" ? "yyyy-M-d" : format
}

function getLocale() {
    var name = qsTranslate("Common_10", "Locale")
    return Qt.locale(name === "Locale" ? "en_GB" : name)
}

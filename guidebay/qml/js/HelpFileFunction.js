.import "qrc:/js/MainFunction.js" as MainFunction
.import "qrc:/js/HeadFunction.js" as HeadFunction

// Functions the help pages build their HTML with, and the page view's link and
// start-up handling. centerText, rootItemHelp and mainGuidebay resolve from the
// HelpFile that calls them.

function picture(name) {
    return "qrc:/helpcontent/helppicture/" + name + ".png"
}

function icon(name) {
    return "qrc:///Icons/" + name + ".png"
}

// Gives the first "<a>" of the text the help tree ID as its target.
function link(text, linkid) {
    return text.replace("<a>", "<a href=\"" + linkid + "\">")
}

// A text of the application's own catalogue rather than the help catalogue.
function useExternalTranslation(context, text) {
    return qsTranslate(context, text)
}

// The jump runs in the help view, since it may replace this very page.
function activatedLink(uniqueID) {
    // A page shown outside the help view has no tree to jump in.
    if (typeof mainGuidebay === "undefined" || !mainGuidebay)
        return
    mainGuidebay.isLinkActiv = true
    mainGuidebay.showTopic(uniqueID)
}

// Ties the page text to the language selection, so it is built again after one.
function init() {
    centerText.text = centerText.text + "" + rootItemHelp.emptyString
}

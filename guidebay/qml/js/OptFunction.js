.import QtQuick 2.8 as QtQuickModule
.import "qrc:/js/MainFunction.js" as MainFunction

// Behaviour of the optional item list. Names resolve to the list and then to
// GuidebayMain.

function onCompletedOpt() {
    // A row created while the viewer is torn down finds no start position.
    if (!mainGuidebay.initWith)
        return
    mainGuidebay.initWith.head = mainGuidebay.openHead
    mainGuidebay.initWith.opt = mainGuidebay.openOpt
    mainGuidebay.initWith.sub = -1
}

function loadContentOpt() {
}

// A click on an optional item of the given head shows its sub items.
function load(optIndex, headIndex) {
    mainGuidebay.openPosition(headIndex, optIndex, -1)
}

function onOpenContentOptSignal() {
}

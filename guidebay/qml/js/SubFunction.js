.import QtQuick 2.8 as QtQuickModule
.import "qrc:/js/MainFunction.js" as MainFunction

// Behaviour of a sub item row. Names resolve to the row, its model row, the
// sub item list and then to GuidebayMain.

// A click opens a folded row; a click on the open row folds it again (the
// introduction of the list, if any, then shows again).
function switchCurrentOpenSub(isOpen, headIndex, optIndex, subIndex) {
    var head = mainGuidebay.openHead
    var opt = mainGuidebay.openOpt
    var pos = mainGuidebay.normalizedPosition(head, opt, subIndex)
    if (pos !== null && pos.sub !== -1 && pos.sub === mainGuidebay.openSub)
        mainGuidebay.openPosition(head, opt, -1)
    else
        mainGuidebay.openPosition(head, opt, subIndex)
}

function openItemSub(JumpToIndex) {
}

function switchStateSub(withFirstOpen) {
}

function onDestroyContentSubQmlSignal() {
}

.import QtQuick 2.8 as QtQuickModule
.import "qrc:/js/MainFunction.js" as MainFunction

// Behaviour of a head row. Names resolve to the head delegate, its model row and
// then to GuidebayMain.

// A click on a head opens it (and closes the open one). A click on the open head
// shows it afresh: its own page, or the first optional item of a head without
// a page.
function switchCurrentOpenHead(headIndex) {
    if (headIndex !== index)
        return
    curPos.head = index
    mainGuidebay.openPosition(index, -1, -1)
}

function isColorHead() {
    return itemDelegate.isCurrentItem
}

function switchColorHead() {
}

function onOpenContentHeadSignal() {
}

function onDestroyContentOptSignal() {
}

function onOptItemActivSignal() {
}

function activatedDummy() {
    mainGuidebay.openPosition(index, 0, -1)
}

function sendOptionalItemLoaderStatus() {
    return itemDelegate.itemFirstOpen ? optionalItemLoader.status : undefined
}

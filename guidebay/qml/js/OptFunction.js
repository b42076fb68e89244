.import QtQuick 2.8 as QtQuickModule
.import "qrc:/js/MainFunction.js" as MainFunction

// Behaviour of the optional entry list of an open head. One instance serves
// every list made from delegateOptional; names resolve to GuidebayMain.

// A list just created by a head: the position it starts from, recorded, and
// what the page pane shows for it.
function onCompletedOpt() {
    if (mainGuidebay.isJumpToOptional === true) {
        mainGuidebay.initWith.head = mainGuidebay.jumpTo.head
        mainGuidebay.initWith.opt = mainGuidebay.jumpTo.opt
        mainGuidebay.initWith.sub = mainGuidebay.jumpTo.sub
    } else {
        mainGuidebay.initWith.head = startPos.head
        mainGuidebay.initWith.opt = -1
        mainGuidebay.initWith.sub = -1
    }
    mainGuidebay.startPos.head = initWith.head
    mainGuidebay.startPos.opt = initWith.opt
    if (isNavActiv === false) {
        MainFunction.addingItemToJumpStack(initWith.head, initWith.opt, initWith.sub)
        MainFunction.deleteHistory()
    }
    loadContentOpt()
}

function loadContentOpt() {
    if (mainGuidebay.isJumpToOptional === true) {
        mainGuidebay.isJumpToOptional = false
        load(jumpTo.opt)
    } else {
        load(initWith.opt)
    }
}

// Fills the page pane: the current head's own page, or the sub items of the
// optional entry the jump names (the first one without a jump).
function load(index) {
    var head = menuModel.item.get(headListView.currentIndex)
    // The empty page stands for a head without a page of its own: such a head
    // shows the sub items of its first entry, as a click on it does.
    if (head.source !== undefined && String(head.source) !== "qrc:/Dummy/Dummy.qml" && index === -1) {
        if (head.source !== "")
            subItemLoader.source = head.source
        return
    }
    if (jumpTo.opt > 0)
        subItemLoader.subItemModel = head.optionalItems.get(jumpTo.opt).subItems
    else
        subItemLoader.subItemModel = head.optionalItems.get(0).subItems
    subItemLoader.sourceComponent = subItemComponent
    if (jumpTo.sub !== -1)
        mainGuidebay.openContentSub(jumpTo)
    mainGuidebay.optItemActiv()
}

function onOpenContentOptSignal() {
    loadContentOpt()
}

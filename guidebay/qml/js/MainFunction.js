.import QtQuick 2.8 as QtQuickModule

// Navigation of the help viewer: the positions shown, the history of them and
// the jump to a help tree entry by its ID. A position is {head, opt, sub}, -1
// for no item at a level. The names below resolve to GuidebayMain's ids and
// properties through the importing document.

var findUniqueID = false

var dummyPage = "qrc:/Dummy/Dummy.qml"

function tree() {
    return menuModel.item
}

function hasTitle(entry) {
    return entry !== undefined && entry !== null && entry.title !== undefined && entry.title !== null
            && String(entry.title) !== ""
}

// A head shows its own page unless it points to the empty page.
function headHasPage(headEntry) {
    var src = headEntry.source
    return src !== undefined && src !== null && String(src) !== "" && String(src) !== dummyPage
}

function subItemsOf(head, opt) {
    var headEntry = tree().get(head)
    if (opt !== -1)
        return headEntry.optionalItems.get(opt).subItems
    return headEntry.subItems
}

// The position that is really shown for a requested one: a head without a page
// of its own shows its first optional item; an introduction (a sub item without
// title) shows with its list, like the optional item itself.
function normalizedPosition(head, opt, sub) {
    var model = tree()
    if (!model || head < 0 || head >= model.count)
        return null
    var headEntry = model.get(head)
    if (opt === -1 && sub === -1 && !headHasPage(headEntry)
            && headEntry.optionalItems !== undefined && headEntry.optionalItems.count > 0)
        opt = 0
    if (sub !== -1) {
        var list = subItemsOf(head, opt)
        if (!list || sub >= list.count)
            return null
        if (!hasTitle(list.get(sub)))
            sub = -1
    }
    return { head: head, opt: opt, sub: sub }
}

function samePosition(a, b) {
    return a !== undefined && a !== null && b !== undefined && b !== null
            && a.head === b.head && a.opt === b.opt && a.sub === b.sub
}

// Puts a position on screen: the open head, the chosen optional item and the
// page pane (the head's page, or the sub item list with the open sub item).
function showPosition(head, opt, sub) {
    mainGuidebay.jumpTo.head = head; mainGuidebay.jumpTo.opt = opt; mainGuidebay.jumpTo.sub = sub
    mainGuidebay.curPos.head = head; mainGuidebay.curPos.opt = opt; mainGuidebay.curPos.sub = sub
    mainGuidebay.startPos.head = head; mainGuidebay.startPos.opt = opt; mainGuidebay.startPos.sub = sub
    mainGuidebay.isJumpToOptional = opt !== -1

    var headEntry = tree().get(head)
    if (opt === -1 && sub === -1) {
        subItemLoader.subItemModel = undefined
        subItemLoader.source = headEntry.source
    } else {
        var list = subItemsOf(head, opt)
        if (subItemLoader.subItemModel !== list)
            subItemLoader.subItemModel = list
        if (subItemLoader.sourceComponent !== subItemComponent)
            subItemLoader.sourceComponent = subItemComponent
    }
    mainGuidebay.openHead = head
    mainGuidebay.openOpt = opt
    mainGuidebay.openSub = sub
    headListView.currentIndex = head

    mainGuidebay.openContentHead(mainGuidebay.jumpTo)
    mainGuidebay.optItemActiv()
}

// Opens a position chosen by a click or a link and records it in the history.
function openPosition(head, opt, sub) {
    var pos = normalizedPosition(head, opt, sub)
    if (pos === null)
        return false
    showPosition(pos.head, pos.opt, pos.sub)
    if (!mainGuidebay.isNavActiv)
        addingItemToJumpStack(pos.head, pos.opt, pos.sub)
    return true
}

// Records the shown position as a browser does: the entries above the one shown
// are dropped, and opening the shown position again records nothing.
function addingItemToJumpStack(headID, optID, subID) {
    var entry = { head: headID, opt: optID, sub: subID }
    var stack = mainGuidebay.jumpStack
    var shown = jumpNavigator.jumpStackBack_ptr
    if (stack.length > 0 && samePosition(stack[shown], entry))
        return
    var kept = stack.slice(0, shown + 1)
    kept.push(entry)
    mainGuidebay.jumpStack = kept
    jumpNavigator.jumpStackBack_ptr = kept.length - 1
    jumpNavigator.jumpStackForward_ptr = kept.length - 1
    jumpNavigator.firstHistoryUse = false
    mainGuidebay.addedItemToJumpStack()
    iterateJumpStack()
}

// Recording prunes the history already; kept for the callers that ask for it.
function deleteHistory() {
    iterateJumpStack()
}

// Shows the history entry at the given index without recording it.
function showHistoryEntry(historyIndex) {
    var entry = mainGuidebay.jumpStack[historyIndex]
    if (entry === undefined)
        return
    jumpNavigator.jumpStackBack_ptr = historyIndex
    jumpNavigator.jumpStackForward_ptr = historyIndex
    jumpNavigator.firstHistoryUse = true
    mainGuidebay.isNavActiv = true
    showPosition(entry.head, entry.opt, entry.sub)
    mainGuidebay.isNavActiv = false
    iterateJumpStack()
}

function goBack() {
    if (jumpStack.length === 0)
        return
    // At the first entry the first entry is shown again.
    showHistoryEntry(Math.max(0, jumpNavigator.jumpStackBack_ptr - 1))
}

function goForward() {
    if (jumpNavigator.jumpStackBack_ptr >= jumpStack.length - 1)
        return
    showHistoryEntry(jumpNavigator.jumpStackBack_ptr + 1)
}

// Opens the help tree entry with the given ID; an ID the tree does not have
// changes nothing.
function jumpToContent(uniqueID) {
    var found = false
    mainGuidebay.isSubItemLinkActivated = false
    var model = tree()
    for (var i = 0; model && i < model.count && !found; i++) {
        var e = model.get(i)
        if (e.ID === uniqueID) {
            found = openPosition(i, -1, -1)
        } else if (e.optional === true && e.optionalItems !== undefined) {
            for (var j = 0; j < e.optionalItems.count && !found; j++) {
                if (e.optionalItems.get(j).ID === uniqueID)
                    found = openPosition(i, j, -1)
                else
                    found = jumpToSubItem(i, j, uniqueID) === true
            }
        } else if (e.subItems !== undefined) {
            found = jumpToSubItem(i, -1, uniqueID) === true
        }
    }
    findUniqueID = found
    mainGuidebay.isSubItemLinkActivated = found
    mainGuidebay.isLinkActiv = false
    breakSearchUniqueID()
}

function jumpToSubItem(headIndex, optIndex, uniqueID) {
    var list = subItemsOf(headIndex, optIndex)
    if (!list)
        return undefined
    for (var k = 0; k < list.count; k++) {
        if (list.get(k).ID === uniqueID)
            return openPosition(headIndex, optIndex, k)
    }
    return undefined
}

function breakSearchUniqueID() {
    if (findUniqueID === true)
        findUniqueID = false
}

// Start-up: the first head opens and is the first history entry.
function onCompletedMain() {
    openPosition(0, -1, -1)
}

// The page pane is only ever replaced by the next position, never emptied.
function onDestroyContentSubSignal() {
}

function iterateJumpStack() {
    if (!isHistroryProtokoll)
        return
    console.log("- jumpStackItems BEGIN - ###########")
    for (var i = 0; i < jumpStack.length; i++)
        console.log(i, jumpStack[i].head, jumpStack[i].opt, jumpStack[i].sub)
    console.log("- jumpStackItems ENDE - ############")
}

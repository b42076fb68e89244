.import QtQuick 2.8 as QtQuickModule
.import Norvane.Components.Definitions 1.0 as QZVDefinitions

// Navigation history of the help viewer and the jump to a help tree entry by
// its ID. A position is {head, opt, sub}, -1 for no item at a level. The history
// (jumpStack), the jump target (jumpTo) and the flags are GuidebayMain's; the
// history pointers are the navigation bar's (jumpNavigator). Every name below
// resolves through the importing document to them.

// True from the moment a search found its target until breakSearchUniqueID.
var findUniqueID = false

// Classes of the newest history entry, as deleteHistory tells them apart.
var statesEnum = {
    STARTENTRY: 0,
    HEADENTRY: 1,
    OPTENTRY: 2,
    SUBENTRY: 3,
    OPTMENU: 4
}

// Records a position; the navigation bar moves its back pointer to it.
function addingItemToJumpStack(headID, optID, subID) {
    jumpStack.push({ head: headID, opt: optID, sub: subID })
    mainGuidebay.addedItemToJumpStack()
    iterateJumpStack()
}

// Prunes the history after a new entry: the forward entries after a step back,
// and the newest entry when it repeats the one below it.
function deleteHistory() {
    changeHistoryPath()
    var last = Object.keys(jumpStack).length - 1
    var top = jumpStack[last]
    if (last === 0 || last === -1)
        setState(statesEnum.STARTENTRY)
    else if ((top.opt === -1 || top.opt === 0) && top.sub === -1)
        setState(statesEnum.HEADENTRY)
    else if (top.opt > 0 && top.sub === -1)
        setState(statesEnum.OPTENTRY)
    else if (top.opt > 0 && top.sub > -1)
        setState(statesEnum.SUBENTRY)
}

function setState(_stateEnum) {
    switch (_stateEnum) {
    case statesEnum.HEADENTRY:
    case statesEnum.OPTENTRY:
    case statesEnum.SUBENTRY:
        equalEntry(Object.keys(jumpStack).length - 1)
        break
    default:
        // A history of at most one entry has nothing to compare.
        break
    }
}

// Drops the newest entry when it repeats the one below it.
function equalEntry(jumpStackLength) {
    var below = jumpStack[jumpStackLength - 1]
    var top = jumpStack[jumpStackLength]
    if (below === undefined || top === undefined)
        return
    if (below.head === top.head && below.opt === top.opt && below.sub === top.sub)
        popJumpStack(jumpStackLength)
}

function popJumpStack(len) {
    jumpStack.pop()
    var m = Object.keys(jumpStack).length - 1
    if (m !== 0) {
        jumpNavigator.jumpStackForward_ptr = m
        jumpNavigator.jumpStackBack_ptr = jumpNavigator.jumpStackForward_ptr
    }
    jumpNavigator.jumpStackBack_ptr = jumpNavigator.jumpStackForward_ptr
    iterateJumpStack()
}

// After a step back or forward, the next recorded entry replaces the entries
// above the one shown, as a web browser does: the new entry is kept.
function changeHistoryPath() {
    var jumpStackLength = Object.keys(jumpStack).length - 1
    if (jumpNavigator.firstHistoryUse === false)
        return
    var keys = Object.keys(jumpStack)
    for (var i = 0; i < keys.length; i++) {
        var entry = jumpStack[keys[i]]
        if (entry.navCurrentPos === "true") {
            entry.navCurrentPos = false
            // An entry recorded after the step (the back pointer names it, the
            // forward pointer still the entry shown) stays; the entries between
            // the one shown and it go.
            var shown = jumpNavigator.jumpStackForward_ptr
            var drop = jumpStackLength - shown
            if (jumpNavigator.jumpStackBack_ptr === jumpStackLength && jumpStackLength > shown)
                drop = drop - 1
            if (drop > 0)
                jumpStack.splice(shown + 1, drop)
            break
        }
    }
    var len = Object.keys(jumpStack).length - 1
    jumpNavigator.jumpStackForward_ptr = len
    jumpNavigator.jumpStackBack_ptr = jumpNavigator.jumpStackForward_ptr
    jumpNavigator.firstHistoryUse = false
    iterateJumpStack()
}

// Opens the help tree entry with this ID (a link on a help page).
function jumpToContent(uniqueID) {
    jumpTo.head = -1
    jumpTo.opt = -1
    jumpTo.sub = -1
    isSubItemLinkActivated = false
    deleteHistory()
    linkHistoryLength = Object.keys(jumpStack).length
    linkTarget = null
    for (var i = 0; i < menuModel.item.count; i++) {
        var e = menuModel.item.get(i)
        if (e.ID === uniqueID) {
            findUniqueID = true
            jumpTo.head = i
            jumpTo.opt = -1
            jumpTo.sub = -1
            jumpToEntry()
        } else if (e.optional === true && e.optionalItems !== undefined) {
            for (var j = 0; j < e.optionalItems.count; j++) {
                if (uniqueID === e.optionalItems.get(j).ID) {
                    findUniqueID = true
                    jumpTo.head = i
                    jumpTo.opt = j
                    jumpTo.sub = -1
                    jumpToEntry()
                } else {
                    findUniqueID = jumpToSubItem(i, j, uniqueID)
                    if (findUniqueID === true) {
                        findUniqueID = !findUniqueID
                        keepLinkTargetOnce()
                        return
                    }
                }
            }
        } else if (e.subItems !== undefined) {
            findUniqueID = jumpToSubItem(i, -1, uniqueID)
            if (findUniqueID === true) {
                findUniqueID = false
                keepLinkTargetOnce()
                return
            }
        }
    }
}

// The steps of a head or optional item match of jumpToContent.
function jumpToEntry() {
    linkTarget = { head: jumpTo.head, opt: jumpTo.opt, sub: jumpTo.sub }
    mainGuidebay.isJumpToOptional = true
    mainGuidebay.optItemActiv()
    isSubItemLinkActivated = true
    mainGuidebay.openContentHead(jumpTo)
    addingItemToJumpStack(jumpTo.head, jumpTo.opt, jumpTo.sub)
    keepLinkTargetOnce()
    breakSearchUniqueID()
}

// History length when a link started and the position it targets.
var linkHistoryLength = -1
var linkTarget = null

// The levels that open a link's target record their own positions on the way;
// a link keeps one entry, its target, above the position it was followed from.
// An entry equal to that position is dropped as a repeat.
function keepLinkTargetOnce() {
    if (linkHistoryLength < 0)
        return
    jumpStack.splice(linkHistoryLength)
    if (linkTarget !== null) {
        addingItemToJumpStack(linkTarget.head, linkTarget.opt, linkTarget.sub)
        deleteHistory()
    } else {
        jumpNavigator.incrementJumpStackBack_ptr()
    }
    linkTarget = null
    linkHistoryLength = -1
}

function jumpToSubItem(headIndex, optIndex, uniqueID) {
    var list = optIndex !== -1 ? menuModel.item.get(headIndex).optionalItems.get(optIndex).subItems
                               : menuModel.item.get(headIndex).subItems
    for (var k = 0; k < list.count; k++) {
        if (uniqueID === list.get(k).ID) {
            jumpTo.head = headIndex
            jumpTo.opt = optIndex
            jumpTo.sub = k
            // A link records its target even where the start position has the
            // same head and sub index (it may stand for another optional entry).
            linkTarget = { head: headIndex, opt: optIndex, sub: k }
            if (startPos.head !== jumpTo.head || startPos.sub !== jumpTo.sub) {
                addingItemToJumpStack(jumpTo.head, jumpTo.opt, jumpTo.sub)
                isSubItemLinkActivated = true
            }
            if (optIndex !== -1)
                mainGuidebay.isJumpToOptional = true
            mainGuidebay.openContentHead(jumpTo)
            iterateJumpStack()
            return true
        }
    }
}

function breakSearchUniqueID() {
    if (findUniqueID === true)
        findUniqueID = !findUniqueID
}

// Start-up: the first head opens and is the first history entry.
function onCompletedMain() {
    mainGuidebay.jumpTo.head = 0
    mainGuidebay.jumpTo.opt = -1
    mainGuidebay.jumpTo.sub = -1
    mainGuidebay.openContentHead(jumpTo)
    // The first head records its own positions as it opens; the history starts
    // with the start-up entry alone.
    jumpStack.splice(0)
    addingItemToJumpStack(0, -1, -1)
    deleteHistory()
}

// Empties the page pane of the main view.
function onDestroyContentSubSignal() {
    if (typeof subItemLoader !== "undefined" && subItemLoader.sourceComponent !== undefined
            && typeof title !== "undefined")
        subItemLoader.sourceComponent = undefined
}

// Debugging aid: the history to the console while isHistroryProtokoll is set.
function iterateJumpStack() {
    if (isHistroryProtokoll !== true)
        return
    console.log("- jumpStackItems BEGIN - ###########")
    jumpStack.forEach(function () {})
    console.log("- jumpStackItems ENDE - ############")
}

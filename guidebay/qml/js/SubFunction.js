.import QtQuick 2.8 as QtQuickModule
.import Norvane.Components.Definitions 1.0 as QZVDefinitions
.import "qrc:/js/MainFunction.js" as MainFunction

// Behaviour of one sub item row. Each row has its own instance; names resolve
// to the row, its model row, the sub item list and then to GuidebayMain.

// False once the row's list has been replaced: a signal may still reach a row
// that is on its way out.
function rowAlive() {
    return typeof subItemDelegate !== "undefined" && subItemDelegate !== null
}

// A jump (openContentSub) or an introduction row opening itself.
function openItemSub(JumpToIndex) {
    if (!rowAlive())
        return
    if (index === JumpToIndex.sub) {
        subItemQmlLoader.source = source
        mainGuidebay.startPos.sub = JumpToIndex.sub
        subListView.currentIndex = JumpToIndex.sub
        subList.currentListItemOpen(true, headListView.currentIndex, mainGuidebay.startPos.opt, JumpToIndex.sub)
        subItemDelegate.currentOpen = !subItemDelegate.currentOpen
        switchStateSub(true)
    }
}

// A row of the list was opened (by a click or a jump): the clicked row loads
// its page, an open row folds, a folded introduction may open again.
function switchCurrentOpenSub(isOpen, headIndex, optIndex, subIndex) {
    if (!rowAlive())
        return
    if (isOpen === true && currentOpen === true) {
        if (headListView.currentIndex === headIndex && delegateOptional.optIndex === optIndex
                && index === subIndex) {
            destroyContentSubQml()
            switchStateSub(true)
            subItemQmlLoader.source = source
            mainGuidebay.startPos.sub = index
            subListView.currentIndex = index
            if (isNavActiv === false) {
                MainFunction.addingItemToJumpStack(headListView.currentIndex, mainGuidebay.startPos.opt, index)
                MainFunction.deleteHistory()
            }
        } else if (subItemDelegate.currentOpen === true) {
            subItemDelegate.currentOpen = false
            switchStateSub(true)
            mainGuidebay.startPos.sub = index
            subListView.currentIndex = index
        }
        return
    }
    if (firstOpen === true && title !== undefined) {
        if (mainGuidebay.isLinkActiv === true) {
            mainGuidebay.isLinkActiv = false
            if (firstOpen === true) {
                subItemDelegate.firstOpen = false
                subItemDelegate.elapsed = !subItemDelegate.elapsed
                subItemDelegate.collapsed = !subItemDelegate.collapsed
            }
        } else {
            subItemDelegate.currentOpen = false
            destroyContentSubQml()
            switchStateSub(true)
        }
    } else if (title === undefined && currentOpen === false && isQmlSourceItem === true) {
        var rows = subListView.contentItem.children
        var anyOpen = false
        var anyClosed = false
        for (var i = 0; i < rows.length; i++) {
            if (rows[i].currentOpen === true)
                anyOpen = true
            else if (rows[i].currentOpen === false)
                anyClosed = true
        }
        if (!anyOpen && anyClosed) {
            // The introduction is row 0; the target of a jump under way stays.
            switchStateSub(true)
            subItemQmlLoader.source = source
            mainGuidebay.startPos.sub = 0
            subListView.currentIndex = 0
            subItemDelegate.currentOpen = true
        }
    }
}

function switchStateSub(withFirstOpen) {
    if (withFirstOpen === true)
        subItemDelegate.firstOpen = !subItemDelegate.firstOpen
    subItemDelegate.elapsed = !subItemDelegate.elapsed
    subItemDelegate.collapsed = !subItemDelegate.collapsed
}

// Unloads the page of a titled row; an introduction keeps its page.
function onDestroyContentSubQmlSignal() {
    if (rowAlive() && typeof subItemQmlLoader !== "undefined" && subItemQmlLoader.sourceComponent !== undefined
            && title !== undefined)
        subItemQmlLoader.sourceComponent = undefined
}

.import QtQuick 2.8 as QtQuickModule
.import Norvane.Components.Definitions 1.0 as QZVDefinitions
.import "qrc:/js/MainFunction.js" as MainFunction

// Behaviour of one head row. Each head delegate has its own instance; names
// resolve to the delegate's ids and properties, then to its model row, then to
// GuidebayMain. A shared signal runs a function here once in every head; each
// run decides by comparing its own index with the target.

var dummyPage = "qrc:/Dummy/Dummy.qml"

// False while the view is torn down: a last signal may still reach a head whose
// view is gone.
function viewAlive() {
    return typeof headListView !== "undefined" && headListView !== null && headListView !== undefined
            && typeof menuModel !== "undefined" && menuModel !== null && menuModel.item
}

// The current head's own page, or undefined.
function currentHeadSource() {
    var head = menuModel.item.get(headListView.currentIndex)
    return head !== undefined ? head.source : undefined
}

// The accordion: opens, refreshes or closes this head for a click (or jump) on
// the head headIndex.
function switchCurrentOpenHead(headIndex) {
    if (!viewAlive())
        return
    // Only the chosen head clears the shown entry: a head after it in the list
    // would clear the entry a jump has just opened, and the open list would then
    // lose its current row when a closing head announces the change.
    if (index === headIndex)
        curPos.opt = -1
    mainGuidebay.startPos.head = headIndex
    mainGuidebay.startPos.opt = -1
    headListView.currentIndex = headIndex
    isColorHead()

    // This head is the one clicked or jumped to; the refresh of step four is
    // for a later click on it, not for the call that has just opened it.
    var chosen = itemCurrentOpen === true && index === headIndex
    if (chosen) {
        if (optional === false) {
            switchStateHead()
            if (subItems !== undefined)
                subItemLoader.subItemModel = subItems
            subItemLoader.sourceComponent = subItemComponent
            if (isNavActiv === false) {
                MainFunction.addingItemToJumpStack(headListView.currentIndex, mainGuidebay.startPos.opt, -1)
                MainFunction.deleteHistory()
            }
            return
        }
        if (String(currentHeadSource()) === dummyPage && isJumpToOptional === false)
            activatedDummy()
        if (isJumpToOptional === true)
            curPos.opt = jumpTo.opt
        destroyContentOpt()
        if (itemCurrentOpen === true && headListView.currentIndex === index && itemFirstOpen === false) {
            itemCurrentOpen = false
            switchStateHead()
        } else if (String(currentHeadSource()) === dummyPage && isJumpToOptional === false) {
            activatedDummy()
        }
        mainGuidebay.optItemActiv()
        if (itemDelegate.itemFirstOpen === true) {
            optionalItemLoader.optionalItemModel = optionalItems
            optionalItemLoader.sourceComponent = delegateOptional
            if (isNavActiv === false) {
                MainFunction.addingItemToJumpStack(headListView.currentIndex, mainGuidebay.startPos.opt, -1)
                MainFunction.deleteHistory()
            }
        }
    }

    if (itemCurrentOpen === true && index !== headIndex) {
        itemCurrentOpen = false
        // History navigation shows a recorded entry of another head: its jump
        // must reach that head untouched, whichever of the two heads runs first,
        // so closing this head is all there is to do here.
        if (isNavActiv === true) {
            switchStateHead()
            return
        }
        isJumpToOptional = false
        switchStateHead()
        jumpTo.opt = -1
    }

    if (itemCurrentOpen === false && !chosen) {
        if (headListView.currentIndex !== index && optional === true && itemFirstOpen === true) {
            switchStateHead()
            mainGuidebay.optItemActiv()
        } else if (itemOptActiv === true && currentHeadSource() !== undefined) {
            if (String(currentHeadSource()) === dummyPage && isJumpToOptional === false) {
                activatedDummy()
                switchColorHead()
            } else if (isJumpToOptional === true) {
                curPos.opt = jumpTo.opt
                mainGuidebay.openContentOpt(jumpTo.opt)
                if (optionalItemLoader.item)
                    optionalItemLoader.item.optIndex = jumpTo.opt
                mainGuidebay.optItemActiv()
            } else {
                initWith.opt = -1
                mainGuidebay.openContentOpt(initWith.opt)
                mainGuidebay.optItemActiv()
            }
        }
    }
}

function switchStateHead() {
    itemDelegate.itemFirstOpen = !itemDelegate.itemFirstOpen
    itemDelegate.itemElapsed = !itemDelegate.itemElapsed
    itemDelegate.itemCollapsed = !itemDelegate.itemCollapsed
    itemDelegate.itemOptActiv = !itemDelegate.itemOptActiv
}

// Light colouring while an optional entry of this head is active.
function switchColorHead() {
    if (!viewAlive())
        return
    if (itemOptActiv === true && optional === true) {
        textItem.color = QZVDefinitions.Color.DarkGray
        overLayImage.color = QZVDefinitions.Color.DarkGray
        delegateItemHead.color = QZVDefinitions.Color.IconLight
        markerTrinagle.strokeStyle = QZVDefinitions.Color.IconLight
        markerTrinagle.fillStyle = QZVDefinitions.Color.IconLight
    } else {
        isColorHead()
    }
}

// Current or plain colouring.
function isColorHead() {
    if (!viewAlive())
        return
    var current = headListView.currentIndex == index
    delegateItemHead.color = current ? QZVDefinitions.Color.DarkGray : QZVDefinitions.Color.Button
    textItem.color = current ? "white" : QZVDefinitions.Color.DarkGray
    overLayImage.color = current ? "white" : QZVDefinitions.Color.DarkGray
    markerTrinagle.strokeStyle = current ? "white" : QZVDefinitions.Color.Button
    markerTrinagle.fillStyle = current ? "white" : QZVDefinitions.Color.Button
}

// A jump to the head jumpTo.head.
function onOpenContentHeadSignal() {
    if (!viewAlive())
        return
    headListView.currentIndex = jumpTo.head
    curPos.head = jumpTo.head
    if (index === jumpTo.head) {
        isColorHead()
        mainGuidebay.startPos.head = jumpTo.head
        if (optional === true) {
            if (isNavActiv === false) {
                itemCurrentOpen = !itemCurrentOpen
                if (isLinkActiv === true)
                    itemCurrentOpen = true
            } else {
                itemCurrentOpen = true
            }
            mainGuidebay.optItemActiv()
            headItems.currentHeadListItemOpen(index)
        } else {
            subItemLoader.subItemModel = subItems
            subItemLoader.sourceComponent = subItemComponent
            mainGuidebay.openContentSub(jumpTo)
        }
    } else if (isNavActiv === false) {
        itemCurrentOpen = false
        isColorHead()
    }
}

// Drops this head's optional list.
function onDestroyContentOptSignal() {
    if (!viewAlive())
        return
    if (optionalItemLoader.sourceComponent !== undefined) {
        optionalItemLoader.sourceComponent = undefined
        itemDelegate.itemOptActiv = false
        mainGuidebay.optItemActiv()
    }
}

// Decides whether an optional entry of this head is the active content.
function onOptItemActivSignal() {
    if (!viewAlive())
        return
    if (headListView.currentIndex === curPos.head && curPos.opt !== -1 && itemCollapsed === false
            && optional === true) {
        itemDelegate.itemOptActiv = true
        return
    }
    itemDelegate.itemOptActiv = false
    if (optionalItemLoader.status === QtQuickModule.Loader.Ready && currentHeadSource() !== undefined) {
        if (String(currentHeadSource()) === dummyPage) {
            itemOptActiv = true
            switchColorHead()
        } else if (optionalItemLoader.item) {
            optionalItemLoader.item.optIndex = -1
        }
    }
}

// A head whose page is the empty page opens as a jump to its first optional entry.
function activatedDummy() {
    isJumpToOptional = true
    if (isNavActiv === false) {
        jumpTo.head = headListView.currentIndex
        jumpTo.opt = 0
        jumpTo.sub = -1
    }
}

function sendOptionalItemLoaderStatus() {
    var rows = headListView.contentItem.children
    for (var i = 0; i < rows.length; i++) {
        if (rows[i].currentOpen === true)
            return optionalItemLoader.status
    }
    return undefined
}

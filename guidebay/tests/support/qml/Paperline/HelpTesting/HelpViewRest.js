.pragma library

// Waits of the help viewer's tests on what they wait for.

// True when the viewer is at rest: every list holds all its rows and no row
// changes its height any more (the rows grow and shrink over 600 ms).
function atRest(item) {
    var transitions = item.transitions
    if (transitions) {
        for (var t = 0; t < transitions.length; t++) {
            if (transitions[t].running)
                return false
        }
    }
    if (typeof item.itemAtIndex === "function" && item.count > 0 && item.itemAtIndex(item.count - 1) === null)
        return false
    for (var i = 0; i < item.children.length; i++) {
        if (!atRest(item.children[i]))
            return false
    }
    return true
}

// Waits (through the test case) until the view comes to rest.
function settle(test, view) {
    test.tryVerify(function () { return atRest(view) }, 5000, "the help viewer comes to rest")
}

// Destroys a window and waits until it is gone.
function destroyWindow(test, window) {
    var gone = false
    var watch = Qt.createQmlObject("import QtQuick 2.0; Item { signal gone(); Component.onDestruction: gone() }",
                                   window.contentItem, "destructionWatch")
    watch.gone.connect(function () { gone = true })
    window.destroy()
    test.tryVerify(function () { return gone }, 5000, "the window is gone")
}

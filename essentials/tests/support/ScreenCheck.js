// What a screenshot test asserts about a window beside saving its picture:
// the screen is not blank, the items it names are visible inside the window,
// every visible text fits its item and every open popup lies inside the window.
//
// Import it by its relative path from a test file:
//     import "<path to>/essentials/tests/support/ScreenCheck.js" as ScreenCheck
// and call, for example, from a TestCase:
//     ScreenCheck.verifyScreen(testCase, window, ["stack", "menu"])
.pragma library

// The scene's root item of a window (an ApplicationWindow's contentItem sits
// below the root, beside the overlay that holds the popups).
function sceneRoot(window) {
    var root = window.contentItem
    while (root.parent)
        root = root.parent
    return root
}

function isText(item) {
    return typeof item.truncated === "boolean" && typeof item.contentWidth === "number"
           && typeof item.elide === "number"
}

// A Flickable's edge cuts rows that scroll in and out: that is no clipped text.
function isFlickable(item) {
    return typeof item.contentY === "number" && typeof item.flicking === "boolean"
}

function intersect(a, b) {
    var x = Math.max(a.x, b.x), y = Math.max(a.y, b.y)
    var right = Math.min(a.x + a.width, b.x + b.width)
    var bottom = Math.min(a.y + a.height, b.y + b.height)
    return { x: x, y: y, width: Math.max(0, right - x), height: Math.max(0, bottom - y) }
}

function sceneRect(item, x, y, width, height) {
    var p = item.mapToItem(null, x, y)
    return { x: p.x, y: p.y, width: width, height: height }
}

function describe(item) {
    var name = item.objectName ? item.objectName + " " : ""
    return name + "\"" + String(item.text).substr(0, 40) + "\""
}

// The rectangle the text paints, in the text item's own coordinates.
function paintedRect(text) {
    var x = 0, y = 0
    if (text.horizontalAlignment === Qt.AlignRight)
        x = text.width - text.contentWidth
    else if (text.horizontalAlignment === Qt.AlignHCenter)
        x = (text.width - text.contentWidth) / 2
    if (text.verticalAlignment === Qt.AlignBottom)
        y = text.height - text.contentHeight
    else if (text.verticalAlignment === Qt.AlignVCenter)
        y = (text.height - text.contentHeight) / 2
    return { x: x, y: y, width: text.contentWidth, height: text.contentHeight }
}

// Problems of one visible text: elided, wider or taller than its item, or cut by
// the window or a clipping ancestor. Empty for a text that reads whole.
function checkText(text, clip, tolerance) {
    var problems = []
    if (text.truncated)
        problems.push(describe(text) + " is elided")
    if (text.contentWidth > text.width + tolerance)
        problems.push(describe(text) + " is wider than its item (" + Math.ceil(text.contentWidth)
                      + " > " + Math.floor(text.width) + ")")
    if (text.contentHeight > text.height + tolerance)
        problems.push(describe(text) + " is taller than its item (" + Math.ceil(text.contentHeight)
                      + " > " + Math.floor(text.height) + ")")
    var painted = paintedRect(text)
    var shown = sceneRect(text, painted.x, painted.y, painted.width, painted.height)
    var inside = intersect(shown, clip.rect)
    if (inside.width > 0 && inside.height > 0
            && (inside.width + tolerance < shown.width || inside.height + tolerance < shown.height))
        problems.push(describe(text) + " is cut by " + clip.by)
    return problems
}

// Every problem of the visible texts below item; clip is the scene rectangle
// that is shown of it.
function collectTextProblems(item, clip, tolerance, problems) {
    if (!item.visible || item.opacity <= 0.01)
        return
    // A clipping item without area paints nothing (an idle marquee copy, say).
    if (item.clip && (item.width <= 0 || item.height <= 0))
        return
    if (isText(item) && String(item.text).length > 0) {
        var own = checkText(item, clip, tolerance)
        for (var i = 0; i < own.length; ++i)
            problems.push(own[i])
    }
    var inner = clip
    if (item.clip && !isFlickable(item))
        inner = { rect: intersect(clip.rect, sceneRect(item, 0, 0, item.width, item.height)),
                  by: "its clipping parent " + (item.objectName || String(item)) }
    else if (isFlickable(item))
        inner = { rect: { x: -1e9, y: -1e9, width: 2e9, height: 2e9 }, by: clip.by }
    var children = item.children
    for (var c = 0; c < children.length; ++c)
        collectTextProblems(children[c], inner, tolerance, problems)
}

// All texts of the window that are visible and do not read whole.
function textProblems(window, tolerance) {
    var problems = []
    var frame = { rect: { x: 0, y: 0, width: window.width, height: window.height }, by: "the window" }
    collectTextProblems(sceneRoot(window), frame, tolerance === undefined ? 1 : tolerance, problems)
    return problems
}

// True when item is visible and wholly inside the window.
function insideWindow(item, window) {
    if (!item || !item.visible)
        return false
    var r = sceneRect(item, 0, 0, item.width, item.height)
    return r.width > 0 && r.height > 0 && r.x >= -0.5 && r.y >= -0.5
           && r.x + r.width <= window.width + 0.5 && r.y + r.height <= window.height + 0.5
}

// The visual item of an open Controls 2 popup (its frame and content).
function popupItem(popup) {
    return popup.contentItem ? popup.contentItem.parent : null
}

// The item that holds a window's popups: an ApplicationWindow names it, a plain
// window has it below its root once a popup was made.
function overlayOf(window) {
    if (window.overlay)
        return window.overlay
    var children = sceneRoot(window).children
    for (var i = 0; i < children.length; ++i) {
        if (String(children[i]).indexOf("QQuickOverlay") === 0)
            return children[i]
    }
    return null
}

// Popups below the window's overlay that are open and leave the window.
function popupsOutside(window) {
    var outside = []
    var overlay = overlayOf(window)
    if (!overlay)
        return outside
    for (var i = 0; i < overlay.children.length; ++i) {
        var item = overlay.children[i]
        if (item.visible && item.width > 0 && !insideWindow(item, window))
            outside.push(String(item) + " at " + Math.round(item.x) + "," + Math.round(item.y)
                         + " size " + Math.round(item.width) + "x" + Math.round(item.height))
    }
    return outside
}

// Number of different colours among a grid of samples of the window's picture
// (needs a real display: TestCase.grabImage is empty offscreen).
function colourCount(testCase, window, samples) {
    var image = testCase.grabImage(sceneRoot(window))
    var steps = samples || 48
    var seen = {}
    var count = 0
    for (var i = 0; i < steps; ++i) {
        for (var j = 0; j < steps; ++j) {
            var x = Math.floor((i + 0.5) * image.width / steps)
            var y = Math.floor((j + 0.5) * image.height / steps)
            var key = String(image.pixel(x, y))
            if (!seen[key]) {
                seen[key] = true
                ++count
            }
        }
    }
    return count
}

// The whole check of a screenshot test: more than a few colours, the named items
// visible inside the window, every visible text whole, every open popup inside.
function verifyScreen(testCase, window, names, minimumColours) {
    var colours = colourCount(testCase, window)
    testCase.verify(colours > (minimumColours || 6),
                    "the screen looks blank: " + colours + " colours")
    for (var i = 0; i < (names || []).length; ++i) {
        var item = testCase.findChild(sceneRoot(window), names[i])
        testCase.verify(item !== null, "no item named " + names[i])
        testCase.verify(insideWindow(item, window), names[i] + " is not visible inside the window")
    }
    var texts = textProblems(window)
    testCase.verify(texts.length === 0, "texts that do not read whole: " + texts.join("; "))
    var popups = popupsOutside(window)
    testCase.verify(popups.length === 0, "popups outside the window: " + popups.join("; "))
}

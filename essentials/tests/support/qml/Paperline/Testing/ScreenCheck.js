// What a screenshot test asserts about a window beside saving its picture:
// the screen is not blank, the items it names are visible inside the window,
// every visible text reads whole (not elided, not larger than its item, not cut
// by the window or a clipping ancestor) and every open popup lies inside the window.
//
// It is the script of the test module Paperline.Testing, found through the tests'
// import path (QML2_IMPORT_PATH, set for every test):
//     import Paperline.Testing 1.0
// and called, for example, from a TestCase:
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

function isFlickable(item) {
    return typeof item.contentY === "number" && typeof item.flicking === "boolean"
}

// A marquee (Controls' MarqueeText) whose scrolling runs moves a text too wide
// for its box through that box on purpose; an idle one shows its text at rest.
function isRunningMarquee(item) {
    if (typeof item.animate !== "boolean" || typeof item.siblingsRestart !== "function")
        return false
    var resources = item.resources
    for (var i = 0; i < resources.length; ++i) {
        if (resources[i].objectName === "animationTimer")
            return resources[i].running === true
    }
    return false
}

// The axes along which a flickable moves its content: a list along its
// orientation, a plain flickable where its content is larger than its view.
function scrollAxes(flickable, tolerance) {
    var direction = flickable.flickableDirection
    var automatic = (direction & 3) === 0
    return { horizontal: (direction & 1) !== 0 || (automatic && flickable.contentWidth > flickable.width + tolerance),
             vertical: (direction & 2) !== 0 || (automatic && flickable.contentHeight > flickable.height + tolerance) }
}

// The scene rectangle of a part of an item (scaled and turned items included).
function sceneRect(item, x, y, width, height) {
    var corners = [item.mapToItem(null, x, y), item.mapToItem(null, x + width, y),
                   item.mapToItem(null, x, y + height), item.mapToItem(null, x + width, y + height)]
    var left = corners[0].x, top = corners[0].y, right = left, bottom = top
    for (var i = 1; i < 4; ++i) {
        left = Math.min(left, corners[i].x)
        right = Math.max(right, corners[i].x)
        top = Math.min(top, corners[i].y)
        bottom = Math.max(bottom, corners[i].y)
    }
    return { x: left, y: top, width: right - left, height: bottom - top }
}

function intersect(a, b) {
    var x = Math.max(a.x, b.x), y = Math.max(a.y, b.y)
    var right = Math.min(a.x + a.width, b.x + b.width)
    var bottom = Math.min(a.y + a.height, b.y + b.height)
    return { x: x, y: y, width: Math.max(0, right - x), height: Math.max(0, bottom - y) }
}

function describe(item) {
    var name = item.objectName ? item.objectName + " " : ""
    return name + "\"" + String(item.text).substr(0, 40) + "\""
}

function clippingName(item) {
    return "its clipping parent " + (item.objectName || String(item))
}

function padding(text, side) {
    var value = text[side + "Padding"]
    return typeof value === "number" ? value : 0
}

// The room a text item leaves for its text: its size less its padding.
function textRoom(text) {
    var left = padding(text, "left"), top = padding(text, "top")
    return { x: left, y: top, width: text.width - left - padding(text, "right"),
             height: text.height - top - padding(text, "bottom") }
}

// The rectangle the text paints, in the text item's own coordinates.
function paintedRect(text) {
    var room = textRoom(text)
    var x = room.x, y = room.y
    if (text.horizontalAlignment === Qt.AlignRight)
        x = room.x + room.width - text.contentWidth
    else if (text.horizontalAlignment === Qt.AlignHCenter)
        x = room.x + (room.width - text.contentWidth) / 2
    if (text.verticalAlignment === Qt.AlignBottom)
        y = room.y + room.height - text.contentHeight
    else if (text.verticalAlignment === Qt.AlignVCenter)
        y = room.y + (room.height - text.contentHeight) / 2
    return { x: x, y: y, width: text.contentWidth, height: text.contentHeight }
}

// What is shown of a part of the scene: its four edges in scene coordinates,
// each with what sets it ("the window", "its clipping parent x"). An edge that
// a text may cross unseen (the edge a list scrolls its rows through) is endless.
var endless = 1e9

function windowClip(window) {
    return { left: 0, top: 0, right: window.width, bottom: window.height,
             leftBy: "the window", topBy: "the window", rightBy: "the window", bottomBy: "the window" }
}

// The clip below a clipping item: the outer clip narrowed to the item's rectangle.
function narrowedClip(clip, rect, by) {
    var inner = {}
    var narrow = function(edge, value, inward) {
        var narrower = inward > 0 ? value > clip[edge] : value < clip[edge]
        inner[edge] = narrower ? value : clip[edge]
        inner[edge + "By"] = narrower ? by : clip[edge + "By"]
    }
    narrow("left", rect.x, 1)
    narrow("top", rect.y, 1)
    narrow("right", rect.x + rect.width, -1)
    narrow("bottom", rect.y + rect.height, -1)
    return inner
}

// The clip below an item that moves its content through its own box along the
// given axes (a flickable, a running marquee). Along such an axis a text that
// crosses the item's own edge is scrolled there on purpose: where the window
// and the clipping ancestors show the item up to that edge, the limit goes. A
// window or clipping ancestor that cuts into the item's box stays a limit on
// every axis, and so do the item's own edges across the axis when it clips.
function movingClip(item, clip, axes, tolerance) {
    var rect = sceneRect(item, 0, 0, item.width, item.height)
    var inner = narrowedClip(clip, item.clip ? rect : { x: -endless, y: -endless, width: 2 * endless,
                                                        height: 2 * endless }, clippingName(item))
    if (axes.horizontal) {
        if (clip.left <= rect.x + tolerance)
            inner.left = -endless
        if (clip.right >= rect.x + rect.width - tolerance)
            inner.right = endless
    }
    if (axes.vertical) {
        if (clip.top <= rect.y + tolerance)
            inner.top = -endless
        if (clip.bottom >= rect.y + rect.height - tolerance)
            inner.bottom = endless
    }
    return inner
}

// Problems of one visible text: elided, wider or taller than its item, cut by
// the window or a clipping ancestor, or wholly outside what they show. Empty
// for a text that reads whole.
function checkText(text, clip, tolerance) {
    var problems = []
    if (text.truncated)
        problems.push(describe(text) + " is elided")
    var room = textRoom(text)
    if (text.contentWidth > room.width + tolerance)
        problems.push(describe(text) + " is wider than its item (" + Math.ceil(text.contentWidth)
                      + " > " + Math.floor(room.width) + ")")
    if (text.contentHeight > room.height + tolerance)
        problems.push(describe(text) + " is taller than its item (" + Math.ceil(text.contentHeight)
                      + " > " + Math.floor(room.height) + ")")
    var painted = paintedRect(text)
    // Not laid out yet (a row the view has only just made): nothing painted.
    if (!(painted.width > 0 && painted.height > 0))
        return problems
    var shown = sceneRect(text, painted.x, painted.y, painted.width, painted.height)
    var beyond = []
    if (shown.x + shown.width <= clip.left + tolerance)
        beyond.push(clip.leftBy)
    if (shown.y + shown.height <= clip.top + tolerance)
        beyond.push(clip.topBy)
    if (shown.x >= clip.right - tolerance)
        beyond.push(clip.rightBy)
    if (shown.y >= clip.bottom - tolerance)
        beyond.push(clip.bottomBy)
    var where = " (text at " + Math.round(shown.x) + "," + Math.round(shown.y) + " size " + Math.round(shown.width)
                + "x" + Math.round(shown.height) + ")"
    if (beyond.length > 0) {
        problems.push(describe(text) + " is outside " + beyond[0] + where)
        return problems
    }
    var cuts = []
    var cut = function(by) {
        if (cuts.indexOf(by) < 0)
            cuts.push(by)
    }
    if (shown.x + tolerance < clip.left)
        cut(clip.leftBy)
    if (shown.y + tolerance < clip.top)
        cut(clip.topBy)
    if (shown.x + shown.width - tolerance > clip.right)
        cut(clip.rightBy)
    if (shown.y + shown.height - tolerance > clip.bottom)
        cut(clip.bottomBy)
    if (cuts.length > 0)
        problems.push(describe(text) + " is cut by " + cuts.join(" and ") + where)
    return problems
}

// Every problem of the visible texts below item; clip is what is shown of it.
function collectTextProblems(item, clip, tolerance, problems) {
    if (!item.visible || item.opacity <= 0.01)
        return
    // A clipping item without area paints nothing (a collapsed panel, say).
    if (item.clip && (item.width <= 0 || item.height <= 0))
        return
    if (isText(item) && String(item.text).length > 0) {
        var own = checkText(item, clip, tolerance)
        for (var i = 0; i < own.length; ++i)
            problems.push(own[i])
    }
    var inner = clip
    if (isFlickable(item))
        inner = movingClip(item, clip, scrollAxes(item, tolerance), tolerance)
    else if (isRunningMarquee(item))
        inner = movingClip(item, clip, { horizontal: true, vertical: false }, tolerance)
    else if (item.clip)
        inner = narrowedClip(clip, sceneRect(item, 0, 0, item.width, item.height), clippingName(item))
    var children = item.children
    for (var c = 0; c < children.length; ++c)
        collectTextProblems(children[c], inner, tolerance, problems)
}

// All texts of the window that are visible and do not read whole.
function textProblems(window, tolerance) {
    var problems = []
    collectTextProblems(sceneRoot(window), windowClip(window), tolerance === undefined ? 1 : tolerance, problems)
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

// The share (0 to 1) of a picture that differs from its background, the colour
// most of a grid of samples shows: one caption on a white page covers a few
// thousandths, a screen of bars, buttons and lists some hundredths or more.
// image is what TestCase.grabImage gives (it needs a real display: the grab is
// empty offscreen), or anything with width, height, red(), green() and blue().
function inkShare(image, samples) {
    var steps = samples || 96
    if (!image || !(image.width > 0) || !(image.height > 0))
        return 0
    var colours = []
    var counts = {}
    for (var i = 0; i < steps; ++i) {
        for (var j = 0; j < steps; ++j) {
            var x = Math.floor((i + 0.5) * image.width / steps)
            var y = Math.floor((j + 0.5) * image.height / steps)
            var colour = [image.red(x, y), image.green(x, y), image.blue(x, y)]
            colours.push(colour)
            var key = colour.join(",")
            counts[key] = (counts[key] || 0) + 1
        }
    }
    var background = null, most = 0
    for (var k in counts) {
        if (counts[k] > most) {
            most = counts[k]
            background = k.split(",").map(Number)
        }
    }
    var ink = 0
    for (var c = 0; c < colours.length; ++c) {
        var distance = Math.abs(colours[c][0] - background[0]) + Math.abs(colours[c][1] - background[1])
                       + Math.abs(colours[c][2] - background[2])
        if (distance > 24)
            ++ink
    }
    return ink / colours.length
}

// Everything the screen check finds wrong with a window, as texts: the screen
// is blank (less than minimumShare of it differs from the background; 0.02 when
// not given), a named item is missing or not visible inside the window, a
// visible text does not read whole, an open popup leaves the window.
// testCase gives grabImage() and findChild() (a TestCase).
function screenProblems(testCase, window, names, minimumShare) {
    var problems = []
    var least = minimumShare === undefined ? 0.02 : minimumShare
    var share = inkShare(testCase.grabImage(sceneRoot(window)))
    if (!(share >= least))
        problems.push("the screen looks blank: " + (100 * share).toFixed(1) + " % differs from the background, "
                      + "less than " + (100 * least).toFixed(1) + " %")
    for (var i = 0; i < (names || []).length; ++i) {
        var item = testCase.findChild(sceneRoot(window), names[i])
        if (item === null)
            problems.push("no item named " + names[i])
        else if (!insideWindow(item, window))
            problems.push(names[i] + " is not visible inside the window")
    }
    var texts = textProblems(window)
    if (texts.length > 0)
        problems.push("texts that do not read whole: " + texts.join("; "))
    var popups = popupsOutside(window)
    if (popups.length > 0)
        problems.push("popups outside the window: " + popups.join("; "))
    return problems
}

// The whole check of a screenshot test (see screenProblems): fails the test
// with every problem found.
function verifyScreen(testCase, window, names, minimumShare) {
    var problems = screenProblems(testCase, window, names, minimumShare)
    testCase.verify(problems.length === 0, problems.join("\n"))
}

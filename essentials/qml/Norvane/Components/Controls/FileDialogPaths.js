.pragma library

// Path and link logic of the touch file dialog. Folders are "file:" URL texts;
// nothing here touches the file system.

// A path without its closing "/" ("file:///" and "file://" keep theirs).
function normalized(url) {
    var s = url === undefined || url === null ? "" : url.toString()
    while (s.length > 0 && s.charAt(s.length - 1) === "/" && !/^file:\/\/\/?$/.test(s))
        s = s.substring(0, s.length - 1)
    return s
}

// Paths compare as paths: a closing "/" makes no difference.
function samePath(a, b) {
    return normalized(a) === normalized(b)
}

function startsWith(text, prefix, ignoreCase) {
    if (ignoreCase)
        return text.toLowerCase().indexOf(prefix.toLowerCase()) === 0
    return text.indexOf(prefix) === 0
}

function escapeHtml(text) {
    return text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
               .replace(/"/g, "&quot;")
}

// A percent-encoded URL part as the user reads it; a broken encoding stays as it is.
function decoded(part) {
    try {
        return decodeURIComponent(part)
    } catch (e) {
        return part
    }
}

// The clickable path of folder below rootFolder, both under prefix ("file:///",
// or "file:///media/" for removable media): the root's name, then each folder
// below it. Returns { links, html }: the target folder of each link by number,
// and the label's rich text, whose hyperlinks carry only that number so that no
// folder name ever has to survive rich text.
function pathLinks(rootFolder, folder, prefix) {
    var rootName = rootFolder
    if (startsWith(rootName, prefix, true))
        rootName = rootName.substring(prefix.length)
    while (rootName.length > 0 && rootName.charAt(rootName.length - 1) === "/")
        rootName = rootName.substring(0, rootName.length - 1)

    var rest = folder
    if (startsWith(rest, prefix + rootName, true))
        rest = rest.substring((prefix + rootName).length)
    else if (startsWith(rest, prefix, true))
        rest = rest.substring(prefix.length)
    var parts = [rootName].concat(rest.split("/"))

    var links = []
    var link = prefix
    var html = ""
    for (var i = 0; i < parts.length; ++i) {
        if (parts[i] === "")
            continue
        link += parts[i] + "/"
        html += "<a href=\"" + links.length + "\">" + escapeHtml(decoded(parts[i])) + "</a>/"
        links.push(link)
    }
    return {
        links: links,
        html: "<html><style>a:link { text-decoration: none; color: none;}</style>" + html + "</html>"
    }
}

// The folder that link number `link` of links leads to, or null when it names
// no link or a folder outside rootFolder.
function linkTarget(links, link, rootFolder) {
    var target = links[parseInt(link, 10)]
    if (target === undefined)
        return null
    var root = normalized(rootFolder)
    var normalizedTarget = normalized(target)
    if (normalizedTarget.indexOf(root) !== 0)
        return null
    var rest = normalizedTarget.substring(root.length)
    if (rest !== "" && rest.charAt(0) !== "/" && root.charAt(root.length - 1) !== "/")
        return null  // "file:///tmp/ab" is no folder below "file:///tmp/a"
    return rest === "" ? rootFolder : root + rest
}

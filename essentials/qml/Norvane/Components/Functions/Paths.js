.pragma library

function icon(name) {
    return "qrc:///Icons/" + name + ".png"
}

.pragma library

// A new export target: the configuration record of a new database file and
// its registration with the data-source manager. The export screens call
// create() with their own particulars.

var databaseTypes = [
    { driver: "QSQLITE", suffix: ".qzv" },    // "Tavora": an SQLite 3 database
    { driver: "QSQLITE2", suffix: ".brosca" } // "Brosca": for older devices
]

// The local date and time in the default locale's long format, reduced to
// ASCII letters, digits and "_": "Thursday_23_August_2018_14_05_09_CEST".
function timeStamp(date) {
    var text = Qt.formatDateTime(date === undefined ? new Date() : date, Qt.DefaultLocaleLongDate)
    return text.replace(/ /g, "_").replace(/:/g, "_").replace(/[^A-Za-z0-9_]/g, "")
}

// The name as it enters a file name: a separator in it would lead the file
// out of the chosen folder.
function fileNamePart(name) {
    return String(name).replace(/[\/\\]/g, "_")
}

// The folder of a drive entry: a mount point ("/media/u/STICK/") is itself the
// folder, without its closing slash; a bare drive name lies under "/media/".
function driveFolder(entry) {
    var text = entry === undefined || entry === null ? "" : String(entry)
    if (text === "")
        return ""
    if (text.charAt(0) !== "/")
        return "/media/" + text
    while (text.length > 1 && text.charAt(text.length - 1) === "/")
        text = text.substring(0, text.length - 1)
    return text
}

// The folder part of "folder/name" as the dialogs pass it.
function folderOfJoinedPath(path, name) {
    var tail = "/" + name
    if (path.length >= tail.length && path.substring(path.length - tail.length) === tail)
        return path.substring(0, path.length - tail.length)
    return path.substring(0, path.lastIndexOf("/"))
}

// Whether a value is a data source with an identity (null and undefined are not).
function hasIdentity(dataSource) {
    return dataSource !== undefined && dataSource !== null && !!dataSource.config
            && dataSource.config.sourceUUID !== undefined && dataSource.config.sourceUUID !== null
}

// Builds the record of a new target and registers it. `target` holds:
// folder, name (display name; trimmed by the caller), typeIndex (0 Tavora,
// any other Brosca), isOrvex and drive (test-van system: the group is the
// drive's folder and gets the icon "USB_On"), defaultGroup (elsewhere).
// Returns what the manager returns: the data source, or null.
function create(manager, target) {
    var stamp = timeStamp(target.now)
    var type = databaseTypes[target.typeIndex == 0 ? 0 : 1]
    var config = {}
    config.databaseDriver = type.driver
    config.databaseName = target.folder + "/" + fileNamePart(target.name) + "-" + stamp + type.suffix
    config.sourceName = target.name
    config.sourceUUID = manager.generateUUID()
    config.isRemovable = true
    config.isExternal = true
    config.sourceType = "Database"

    if (target.isOrvex === true) {
        var groupName = driveFolder(target.drive)
        var created = manager.appendDataSource(groupName, config)
        manager.changeGroupIcon(groupName, "USB_On")
        return created
    }
    return manager.appendDataSource(target.defaultGroup, config)
}

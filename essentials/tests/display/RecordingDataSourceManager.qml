import QtQuick 2.15

// Stands in for the platform's data-source manager in the screen tests: it
// records every call in `calls` and answers as the test sets it up.
QtObject {
    id: manager

    // Every call as {call, args}, in order.
    property var calls: []
    // What appendDataSource answers: "create" (a new data source), "null" or "throw".
    property string appendAnswer: "create"
    property int _uuids: 0
    property var _groups: ({})

    property ListModel groupList: ListModel {
        property var currentItem: null
        function getGroupObjectByName(name) {
            return manager._groups.hasOwnProperty(name) ? manager._groups[name] : null
        }
    }

    function clear() {
        calls = []
        appendAnswer = "create"
        _uuids = 0
        _groups = {}
        groupList.clear()
        groupList.currentItem = null
    }

    function _record(call, args) {
        var list = calls.slice()
        list.push({ call: call, args: args })
        calls = list
    }

    function callNames() {
        return calls.map(function (c) { return c.call })
    }

    function lastCall(name) {
        for (var i = calls.length - 1; i >= 0; --i)
            if (calls[i].call === name)
                return calls[i]
        return null
    }

    function dataSource(name, uuid, type) {
        return { name: name, config: { sourceName: name, sourceUUID: uuid,
                                       sourceType: type === undefined ? "Database" : type } }
    }

    // Adds a group with these data sources (objects from dataSource()).
    function addGroup(name, sources) {
        var group = {
            name: name,
            count: sources.length,
            currentItem: null,
            sourceList: sources.map(function (s) { return s.name }),
            sources: sources,
            getOffspringObjectByIndex: function (index) {
                return index >= 0 && index < sources.length ? sources[index] : null
            }
        }
        _groups[name] = group
        groupList.append({ groupName: name })
        return group
    }

    // The export source: group and row.
    function setCurrent(groupName, index) {
        var group = _groups[groupName]
        group.currentItem = group.sources[index]
        groupList.currentItem = group
    }

    function generateUUID() {
        _uuids += 1
        var uuid = "{00000000-0000-0000-0000-00000000000" + _uuids + "}"
        _record("generateUUID", [])
        return uuid
    }

    function appendDataSource(groupName, config) {
        _record("appendDataSource", [groupName, config])
        if (appendAnswer === "throw")
            throw new Error("manager gone")
        if (appendAnswer === "null")
            return null
        return dataSource(config.sourceName, config.sourceUUID)
    }

    function changeGroupIcon(groupName, icon) {
        _record("changeGroupIcon", [groupName, icon])
    }
}

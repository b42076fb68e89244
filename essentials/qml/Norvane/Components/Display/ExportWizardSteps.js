// The export wizard's last two steps, shared by its pages: the wait page, then
// the report from the wizard's timer. Not a library script: it runs in the
// importing page's context, where the wizard's exportStack and exportTimer are
// visible.

// Shows the wait page; false when it is up already (a second confirmation).
function showWaitPage() {
    if (exportStack.find(function (page) { return page.objectName === "waitPage" }))
        return false
    exportStack.push(Qt.resolvedUrl("ExportWizardWaitPage_10.qml"))
    return true
}

// The wait page, and the report 500 ms later: once per confirmation.
function confirmTarget() {
    if (showWaitPage())
        exportTimer.start()
}

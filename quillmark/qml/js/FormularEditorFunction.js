// The form editor's shared bits of logic. Deliberately no ".pragma library":
// every importing document gets its own instance, and the functions look the
// editor's ids (formular, selector, p1Ruler, ...) up in that document's scope.
.import Norvane.Report.Decorator.QMLEnums 1.0 as DEnums
.import Norvane.Report.Decorator.QMLEnums 1.0 as FormularEnums
.import Norvane.Report.Formular.QMLEnums 1.0 as FEnums

// One bounded step of the vertical scroll position; a positive factor moves up.
function adjustScroll(factor) {
    var next = verticalScrollBar.position - factor
    if (next > 0 && next < 1 && factor > 0)
        verticalScrollBar.position = verticalScrollBar.position - factor
    else if (next > 0 && next < 0.65 && factor < 0)
        verticalScrollBar.position = verticalScrollBar.position - factor
}

// One bounded step of the page zoom: it stays between about 1.0 and 2.0.
function adjustZoom(factor) {
    var next = formular.zoomFactor + factor
    if (next >= 0.95 && next < 2.1 && factor > 0)
        formular.zoomFactor = formular.zoomFactor + factor
    if (next > 0.95 && next <= 2 && factor < 0)
        formular.zoomFactor = formular.zoomFactor + factor
}

// Snaps the selection frame to the grid. Its position is in zoomed canvas
// pixels, its size in pixels at zoom 1 (the frame is drawn scaled).
function toGrid() {
    var point = formularHandler.snapToGrid(selector.x, selector.y)
    SelectorManager.x = point.x / formular.zoomFactor
    SelectorManager.y = point.y / formular.zoomFactor
    var size = formularHandler.snapToGrid(selector.width, selector.height)
    SelectorManager.width = size.x
    SelectorManager.height = size.y
}

// Snaps a line end point to the grid: the handle is centred on its end point.
function lineToGrid(ruler) {
    if (ruler === "p1Ruler")
        LineManager.p1 = formularHandler.snapToGrid(p1Ruler.x + p1Ruler.width / 2,
                                                    p1Ruler.y + p1Ruler.height / 2)
    else if (ruler === "p2Ruler")
        LineManager.p2 = formularHandler.snapToGrid(p2Ruler.x + p2Ruler.width / 2,
                                                    p2Ruler.y + p2Ruler.height / 2)
}

// Removes the selected control or line from the band being edited.
function removeControl() {
    if (SelectorManager.selectorState === FEnums.SelectorState.CONTROL) {
        SelectorManager.removeControl()
        SelectorManager.defaultReset()
    } else if (SelectorManager.selectorState === FEnums.SelectorState.LINE) {
        LineManager.removeControl()
        LineManager.defaultReset()
    }
}

// Chooses the selection frame's body for an item type.
function loadComponent(type) {
    if (type === DEnums.ItemType.TEXT)
        controlLoader.sourceComponent = textArea
    else if (type === DEnums.ItemType.IMAGE)
        controlLoader.sourceComponent = image
    else if (type === DEnums.ItemType.FIELD)
        controlLoader.sourceComponent = field
}

function resetManagers() {
    SelectorManager.defaultReset()
    LineManager.defaultReset()
}

// After a mode change: clears the other drawing tools and resets the managers.
function checkModeActive() {
    // A cleared tool button is unchecked first, then drawn plain again.
    function clear(button) {
        button.checked = false
        button.highlight = false
    }
    var mode = FEManager.mode
    if (mode === FEnums.ModeState.PAINT) {
        clear(textAreaButton)
        clear(textFieldButton)
        clear(imageButton)
        SelectorManager.defaultReset()
        clear(boldButton)
    } else if (mode === FEnums.ModeState.TEXTAREA) {
        clear(paintButton)
        clear(textFieldButton)
        clear(imageButton)
        resetManagers()
        SelectorManager.loadComponent(DEnums.ItemType.TEXT)
    } else if (mode === FEnums.ModeState.TEXTFIELD) {
        clear(paintButton)
        clear(textAreaButton)
        clear(imageButton)
        resetManagers()
        SelectorManager.loadComponent(DEnums.ItemType.FIELD)
    } else if (mode === FEnums.ModeState.IMAGEFIELD) {
        clear(paintButton)
        clear(textAreaButton)
        clear(textFieldButton)
        resetManagers()
        SelectorManager.loadComponent(DEnums.ItemType.IMAGE)
    }
}

// The delete-form button is enabled only for a form that is not new.
function checkForDelete() {
    deleteLayout.enabled = LayoutSettingsModel.isNew !== true
}

// A form name is acceptable when it holds more than white space.
function checkForSave(name) {
    return name.trim() !== ""
}

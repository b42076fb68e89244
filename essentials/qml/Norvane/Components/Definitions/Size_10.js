.pragma library

// Sizes in pixels unless stated; every control takes its metrics from here.
var ClipBoard = 164
var CellWidth = 300
var CellHeight = 150
var ModTextSize = 24
var ItemHeaderSize = 18
var ItemContentSize = 16
var ItemContentSmall = 14
var SideBar = 250
var SideBarMargin = 4
var ToolBar = 60
var Spacing = 10
var DialogTopMargin = 200
var FilterButton = 40
// Milliseconds of a page transition.
var stackViewDuration = 400
// Feet per metre.
var feet = 3.2808399

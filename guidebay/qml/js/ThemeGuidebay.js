.pragma library

// Sizes, margins, durations and start-up catalogue names of the help viewer.
var initHelpLanguage = "English.qm"
var initCableLanguage = "English.qm"
var animaHeightDuration = 600
var animaOpacityDuration = 50
var qmlHelpFilePathSource = "../helpcontent/helpQml/"
var iconScale = 0.7
var triangleMarkerHeight = 15
var triangleMarkerWidth = 15
var triangleMarkerRightMargin = -11
var headMenuWidth = 300
var headMenuTopMargin2Parent = 5
var headMenuRightMargin2SubMenu = 5
var headMenuLeftMargin2Parent = 5
var headMenuBottomMargin2Parent = 5
var headMenuSpacingBetweenLisViewItems = 5
var headMenuItemImageMargin = 0
var headMenuItemTextMargin = 5
var headMenuItemTextPixelSize = 15
var headMenuItemHeight = 60
var optMenuItemTextMargin = 15
var subMenuItemImageMargin = 15
var subMenuLeftMargin2HeadMenu = 5
var subMenuRightMargin2Parent = 5
var subMenuTopMargin2Parent = 5
var subMenuBottomMargin2Parent = 5
var subMenuMarginBetweenLisViewItems = 5
var subMenuItemTextMargin = 20
var subMenuItemTextPixelSize = 15
var subMenuItemHeight = 60

.pragma library

// The palette of every screen. Eight-digit values are alpha first.
var TrafficGreen = "#009933"
var TrafficRed = "#A60000"
var TrafficYellow = "#FFCC33"
var TrafficOrange = "#FF9900"
var TrafficBlue = "#68A7B1"
var Button = "#DBD7DB"
var Background = "#F3F3F0"
var SideBarBackground = "#DBD7DB"
var TextBackground = "#F6F1F6"
var OverlayBackground = "#80000000"
var LightOverlayBackground = "#40000000"
var HeavyOverlayBackground = "#C0000000"
var Border = "#bdbebf"
var MainMenu = "#1A394E"
var MainMenuButton = "#68A7B1"
var MainMenuButtonText = "#e9eae1"
var MenuBar = "#1D5B65"
var AlternateMenuBar = "#68A7B1"
var MainMenuSeparator = "#335A75"
var MenuSeparator = "#216672"
var DarkGray = "#1D5B65"
var IconDark = "#333333"
var IconLight = "#e9eae1"

// Notification levels, lowest first.
var Notifications = [TrafficBlue, TrafficGreen, TrafficYellow, TrafficOrange, TrafficRed]

// Cable insulation kinds.
var IsolationColors = {
    "EPR": "#7F2119",
    "PE": "#12177F",
    "PILC": "#755F43",
    "PVC": "#374D17",
    "Unknown": "#6B6B6B",
    "XLPE": "#814C83"
}

import QtQuick 2.8
import Norvane.Components.Definitions 1.0 as QZVDefinitions
import "qrc:/js/HelpFileFunction.js" as HelpFileFunction
import "qrc:/main" as Main

Main.HelpFile {
    id: general_navigation_file
    helptext: "<html>" + "<body>"
              + "<table cellpadding=\"4\">"
              + "<tr><td style=\"width:120 px\"><b>" + qsTranslate("Editor", "Editor_Navigation_5") + "</b></td>"
              + "<td><p>" + qsTranslate("Editor", "Editor_Navigation_10") + "</p>"
              + "<p>" + qsTranslate("Editor", "Editor_Navigation_15") + "</p>" + "</td>"
              + "<td><p style=\"line-height:105%\"><img src=\"" + HelpFileFunction.picture("zoom") + "\"></p></td>" + "</tr>"
              + "<tr><td><b>" + qsTranslate("Editor", "Editor_Navigation_20") + "</b></td>"
              + "<td><p>" + qsTranslate("Editor", "Editor_Navigation_25").arg("<img src=\"" + HelpFileFunction.picture("expand") + "\">") + "</p>" + "</td>"
              + "<td><p style=\"line-height:105%\"><img src=\"" + HelpFileFunction.picture("fullscreen") + "\"></p></td>" + "</tr>"
              + "<tr><td><b>" + qsTranslate("Editor", "Editor_Navigation_30") + "</b></td>"
              + "<td><p>" + qsTranslate("Editor", "Editor_Navigation_35") + "</p>"
              + "<p>" + qsTranslate("Editor", "Editor_Navigation_40") + "</p>" + "</td>"
              + "<td><p style=\"line-height:105%\"><img src=\"" + HelpFileFunction.picture("move_map") + "\"></p></td>" + "</tr>"
              + "<tr><td><b>" + qsTranslate("Editor", "Editor_Navigation_45") + "</b></td>"
              + "<td><p>" + qsTranslate("Editor", "Editor_Navigation_50").arg("<img src=\"" + HelpFileFunction.picture("position") + "\">") + "</p>" + "</td>"
              + "<td><p style=\"line-height:105%\"><img src=\"" + HelpFileFunction.picture("position_on_map") + "\"></p></td>" + "</tr>"
              + "<tr><td><b>" + qsTranslate("Editor", "Editor_Navigation_55") + "</b></td>"
              + "<td><p>" + qsTranslate("Editor", "Editor_Navigation_60").arg("<img src=\"" + HelpFileFunction.picture("waypoint_map") + "\">") + "</p>" + "</td>"
              + "<td><p style=\"line-height:105%\"><img src=\"" + HelpFileFunction.picture("center_around_cable") + "\"></p></td>" + "</tr>"
              + "<tr><td><b>" + qsTranslate("Editor", "Editor_Navigation_65") + "</b></td>"
              + "<td colspan=\"2\"><p>" + qsTranslate("Editor", "Editor_Navigation_70") + "</p>"
              + "<p style=\"line-height:105%\"><img src=\"" + HelpFileFunction.picture("mark_position") + "\"></p>"
              + "<p>" + qsTranslate("Editor", "Editor_Navigation_72").arg("<img src=\"" + HelpFileFunction.picture("centre") + "\">") + "</p>"
              + "<p>" + qsTranslate("Editor", "Editor_Navigation_75") + "</p>"
              + "<p style=\"line-height:105%\"><img src=\"" + HelpFileFunction.picture("marker_on_map") + "\"></p>" + "</td></tr>"
              + "</table>"
              + "</body>" + "</html>"
}

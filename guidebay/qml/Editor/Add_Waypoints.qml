import QtQuick 2.8
import Norvane.Components.Definitions 1.0 as QZVDefinitions
import "qrc:/js/HelpFileFunction.js" as HelpFileFunction
import "qrc:/main" as Main

Main.HelpFile {
    id: add_waypoints_file
    helptext: "<html>" + "<body>"
              + "<p>" + HelpFileFunction.link(qsTranslate("Editor", "Editor_AddWaypoints_5"), "add_stations") + " " + qsTranslate("Editor", "Editor_AddWaypoints_10") + "</p>"
              + "<table cellpadding=\"4\">"
              + "<tr><td><img src=\"" + HelpFileFunction.picture("List_Arrow") + "\"></td>"
              + "<td><p>" + qsTranslate("Editor", "Editor_AddWaypoints_15") + "</p>" + "</td></tr>"
              + "<tr><td><img src=\"" + HelpFileFunction.picture("List_Arrow") + "\"></td>"
              + "<td><p>" + qsTranslate("Editor", "Editor_AddWaypoints_20") + "</p>"
              + "<p style=\"line-height:105%\"><img src=\"" + HelpFileFunction.picture("mark_waypoint") + "\"></p>" + "</td></tr>"
              + "<tr><td><img src=\"" + HelpFileFunction.picture("List_Arrow_2") + "\"></td>"
              + "<td><p>" + qsTranslate("Editor", "Editor_AddStations_22").arg("<img id=\"image\" src=\"" + HelpFileFunction.picture("plus") + "\">") + "</p>"
              + "<p><b>" + qsTranslate("General", "Result") + "</b>: " + qsTranslate("Editor", "Editor_AddWaypoints_25") + "</p>"
              + "<p style=\"line-height:105%\"><img src=\"" + HelpFileFunction.picture("waypoint_set") + "\"></p>" + "</td></tr>"
              + "<tr><td><img src=\"" + HelpFileFunction.picture("List_Arrow") + "\"></td>"
              + "<td><p>" + qsTranslate("Editor", "Editor_AddWaypoints_30") + "</p>"
              + "<p><b>" + qsTranslate("General", "Result") + "</b>: " + qsTranslate("Editor", "Editor_AddWaypoints_35") + "</p>"
              + "<p style=\"line-height:105%\"><img src=\"" + HelpFileFunction.picture("waypoints_final") + "\"></p>" + "</td></tr>"
              + "</table>"
              + "</body>" + "</html>"
}

import QtQuick 2.8
import Norvane.Components.Definitions 1.0 as QZVDefinitions
import "qrc:/js/HelpFileFunction.js" as HelpFileFunction
import "qrc:/main" as Main

Main.HelpFile {
    id: add_stations_file
    helptext: "<html>" + "<body>"
              + "<p>" + qsTranslate("Editor", "Editor_AddStations_10") + "</p>"
              + "<table cellpadding=\"4\">"
              + "<tr><td><img src=\"" + HelpFileFunction.picture("List_Arrow") + "\"></td>"
              + "<td><p>" + qsTranslate("Editor", "Editor_AddStations_15").arg("<b>" + HelpFileFunction.useExternalTranslation("Editor", "StationA") + "</b>") + "</p>" + "</td></tr>"
              + "<tr><td><img src=\"" + HelpFileFunction.picture("List_Arrow") + "\"></td>"
              + "<td><p>" + qsTranslate("Editor", "Editor_AddStations_20") + "</p>"
              + "<p style=\"line-height:105%\"><img src=\"" + HelpFileFunction.picture("mark_station") + "\"></p>" + "</td></tr>"
              + "<tr><td><img src=\"" + HelpFileFunction.picture("List_Arrow") + "\"></td>"
              + "<td><p>" + qsTranslate("Editor", "Editor_AddStations_25").arg("<b>" + HelpFileFunction.useExternalTranslation("Editor", "StationA") + "</b>") + "</p>" + "</td></tr>"
              + "<tr><td><img src=\"" + HelpFileFunction.picture("List_Arrow") + "\"></td>"
              + "<td><p>" + qsTranslate("Editor", "Editor_AddStations_35").arg("<b>" + HelpFileFunction.useExternalTranslation("Editor", "StationB") + "</b>") + "</p>"
              + "<p><b>" + qsTranslate("General", "Result") + "</b>: " + qsTranslate("Editor", "Editor_AddStations_40") + "</p>"
              + "<p style=\"line-height:105%\"><img src=\"" + HelpFileFunction.picture("AtoB") + "\"></p>" + "</td></tr>"
              + "<tr><td><img src=\"" + HelpFileFunction.picture("List_Arrow") + "\"></td>"
              + "<td><p>" + HelpFileFunction.link(qsTranslate("Editor", "Editor_AddStations_45"), "add_waypoints") + "</p>" + "</td></tr>"
              + "</table>"
              + "<br />"
              + "</body>" + "</html>"
}

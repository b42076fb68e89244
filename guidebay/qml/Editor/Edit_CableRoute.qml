import QtQuick 2.8
import Norvane.Components.Definitions 1.0 as QZVDefinitions
import "qrc:/js/HelpFileFunction.js" as HelpFileFunction
import "qrc:/main" as Main

Main.HelpFile {
    id: edit_cable_route_file
    helptext: "<html>" + "<body>"
              + "<h3>" + qsTranslate("Editor", "Editor_EditRoute_30") + "</h3>"
              + "<p>" + qsTranslate("Editor", "Editor_EditRoute_35") + "</p>"
              + "<br />"
              + "<h3>" + qsTranslate("Editor", "Editor_EditRoute_5") + "</h3>"
              + "<p>" + qsTranslate("Editor", "Editor_EditRoute_10") + "</p>"
              + "<p style=\"line-height:100%\"><img src=\"" + HelpFileFunction.picture("move_waypoint") + "\"></p>"
              + "<br />"
              + "<h3>" + qsTranslate("Editor", "Editor_EditRoute_15") + "</h3>"
              + "<p>" + qsTranslate("Editor", "Editor_EditRoute_20") + "</p>"
              + "</body>" + "</html>"
}

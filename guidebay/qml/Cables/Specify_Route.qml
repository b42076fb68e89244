import QtQuick 2.8
import Norvane.Components.Definitions 1.0 as QZVDefinitions
import "qrc:/js/HelpFileFunction.js" as HelpFileFunction
import "qrc:/main" as Main

Main.HelpFile {
    id: specify_cable_route_file
    helptext: "<html>" + "<body>"
              + "<p>" + qsTranslate("Cables", "Cables_SpecifyCableRoute_10") + "</p>"
              + "<table cellpadding=\"4\">"
              + "<tr><td><img src=\"" + HelpFileFunction.picture("List_Arrow") + "\"></td>"
              + "<td>" + HelpFileFunction.link(qsTranslate("Cables", "Cables_SpecifyCableRoute_15"), "edit_cable_detail") + "</td></tr>"
              + "<tr><td><img src=\"" + HelpFileFunction.picture("List_Arrow") + "\"></td>"
              + "<td>" + qsTranslate("Cables", "Cables_SpecifyCableRoute_17").arg("<b>" + HelpFileFunction.useExternalTranslation("Editor", "Waypoints") + "</b>") + "</td></tr>"
              + "<tr><td><img src=\"" + HelpFileFunction.picture("List_Arrow") + "\"></td>"
              + "<td>" + HelpFileFunction.link(qsTranslate("Cables", "Cables_SpecifyCableRoute_20"), "define_cable_route") + "</td></tr>"
              + "</table>"
              + "<br />"
              + "</body>" + "</html>"
}

import QtQuick 2.8
import Norvane.Components.Definitions 1.0 as QZVDefinitions
import "qrc:/js/HelpFileFunction.js" as HelpFileFunction
import "qrc:/main" as Main

Main.HelpFile {
    id: select_connected_cable_file
    helptext: "<html>" + "<body>"
              + "<p>" + qsTranslate("Cables", "Cables_SelectConnected_5") + "</p>"
              + "<table cellpadding=\"4\">"
              + "<tr><td><img src=\"" + HelpFileFunction.picture("List_Arrow") + "\"></td>"
              + "<td>" + HelpFileFunction.link(qsTranslate("Cables", "Cables_SelectConnected_10"), "cable") + "</td></tr>"
              + "<tr><td><img src=\"" + HelpFileFunction.picture("List_Arrow") + "\"></td>"
              + "<td><p>" + HelpFileFunction.link(qsTranslate("Cables", "Cables_SelectConnected_15"), "filter_cables_detail") + " " + HelpFileFunction.link(qsTranslate("Cables", "Cables_SelectConnected_20"), "add_cable") + " " + HelpFileFunction.link(qsTranslate("Cables", "Cables_SelectConnected_22"), "import_export_general") + "</p></td></tr>"
              + "<tr><td><img src=\"" + HelpFileFunction.picture("List_Arrow") + "\"></td>"
              + "<td><p>" + qsTranslate("Cables", "Cables_SelectConnected_25") + "</p>"
              + "<p><b>" + qsTranslate("General", "Result") + "</b>: " + qsTranslate("Cables", "Cables_SelectConnected_30") + "</p>"
              + "<p style=\"line-height:105%\"><img src=\"" + HelpFileFunction.picture("selected_cable") + "\"></p></td></tr>"
              + "<tr><td><img src=\"" + HelpFileFunction.picture("List_Arrow_2") + "\"></td>"
              + "<td><p>" + qsTranslate("Cables", "Cables_SelectConnected_35").arg("<img id=\"image\" src=\"" + HelpFileFunction.picture("truck") + "\">") + "</p></td></tr>"
              + "<tr><td><img src=\"" + HelpFileFunction.picture("List_Arrow") + "\"></td>"
              + "<td><p>" + qsTranslate("Cables", "Cables_SelectConnected_38").arg("<img id=\"image\" src=\"" + HelpFileFunction.picture("truck") + "\">") + "</p>"
              + "<p><b>" + qsTranslate("General", "Result") + "</b>: " + qsTranslate("Cables", "Cables_SelectConnected_40") + "</p></td></tr>"
              + "</table>"
              + "</body>" + "</html>"
}

import QtQuick 2.8
import Norvane.Components.Definitions 1.0 as QZVDefinitions
import "qrc:/js/HelpFileFunction.js" as HelpFileFunction
import "qrc:/main" as Main

Main.HelpFile {
    id: select_and_view_cable_file
    helptext: "<html>" + "<body>"
              + "<table cellpadding=\"6\">"
              + "<tr><td><b>" + qsTranslate("Cables", "Cables_SelectAndView_2") + "</b><br />" + qsTranslate("Cables", "Cables_SelectAndView_5").arg("<img src=\"" + HelpFileFunction.picture("less") + "\">") + "</td>"
              + "<td><img src=\"" + HelpFileFunction.picture("cable_info") + "\"></td>" + "</tr>"
              + "<tr><td><b>" + qsTranslate("Cables", "Cables_SelectAndView_10") + "</b><br />"
              + HelpFileFunction.link(qsTranslate("Cables", "Cables_SelectAndView_15"), "general_navigation_details") + "<br />" + qsTranslate("Cables", "Cables_SelectAndView_19").arg("<img src=\"" + HelpFileFunction.picture("collapse") + "\">") + "</td>"
              + "<td><img src=\"" + HelpFileFunction.picture("map") + "\"></td>" + "</tr>"
              + "<tr><td><b>" + qsTranslate("Cables", "Cables_SelectAndView_20") + "</b><br />"
              + qsTranslate("Cables", "Cables_SelectAndView_25") + "<br />" + qsTranslate("Cables", "Cables_SelectAndView_17").arg("<img src=\"" + HelpFileFunction.picture("less") + "\">") + "</td>"
              + "<td><img src=\"" + HelpFileFunction.picture("cable_details") + "\"></td>" + "</tr>"
              + "</table>"
              + "<br />"
              + "</body>" + "</html>"
}

import QtQuick 2.8
import Norvane.Components.Definitions 1.0 as QZVDefinitions
import "qrc:/js/HelpFileFunction.js" as HelpFileFunction
import "qrc:/main" as Main

Main.HelpFile {
    id: open_cables_file
    helptext: "<html>" + "<body>"
              + "<h3>" + qsTranslate("Cables", "Cables_OpenCables_2") + "</h3>"
              + "<p>" + qsTranslate("Cables", "Cables_OpenCables_5") + "</p>"
              + "<table cellpadding=\"4\">"
              + "<tr><td><img src=\"" + HelpFileFunction.picture("List_Arrow") + "\"></td>"
              + "<td>" + qsTranslate("Cables", "Cables_OpenCables_10") + "</td></tr>"
              + "<tr><td><img src=\"" + HelpFileFunction.picture("List_Arrow") + "\"></td>"
              + "<td><p>" + qsTranslate("Cables", "Cables_OpenCables_15").arg("<b>" + HelpFileFunction.useExternalTranslation("Menu", "Cables") + "</b>") + "</p>"
              + "<p><b>" + qsTranslate("General", "Result") + "</b>: " + qsTranslate("Cables", "Cables_OpenCables_17") + "</p>"
              + "<p style=\"line-height:115%\"><img src=\"" + HelpFileFunction.picture("cable_list") + "\"></p></td></tr>"
              + "<tr><td></td><td>"
              + qsTranslate("Cables", "Cables_OpenCables_20").arg("<img src=\"" + HelpFileFunction.picture("list") + "\">") + " " + qsTranslate("Cables", "Cables_OpenCables_25").arg("<img src=\"" + HelpFileFunction.picture("galery") + "\">") + "</td></tr>"
              + "</table>"
              + "</body>" + "</html>"
}

import QtQuick 2.8
import Norvane.Components.Definitions 1.0 as QZVDefinitions
import "qrc:/js/HelpFileFunction.js" as HelpFileFunction
import "qrc:/main" as Main

Main.HelpFile {
    id: edit_cable_file
    helptext: "<html>" + "<body>"
              + "<p>" + qsTranslate("Cables", "Cables_EditCable_5") + "</p>"
              + "<table cellpadding=\"4\">"
              + "<tr><td><img src=\"" + HelpFileFunction.picture("List_Arrow") + "\"></td>"
              + "<td>" + qsTranslate("Cables", "Cables_NewCable_10").arg("<b>" + HelpFileFunction.useExternalTranslation("Application", "Cables") + "</b>") + "</td></tr>"
              + "<tr><td><img src=\"" + HelpFileFunction.picture("List_Arrow") + "\"></td>"
              + "<td>" + qsTranslate("Cables", "Cables_EditCable_15") + "</td></tr>"
              + "<tr><td><img src=\"" + HelpFileFunction.picture("List_Arrow_2") + "\"></td>"
              + "<td><p>" + qsTranslate("Cables", "Cables_NewCable_15").arg("<img src=\"" + HelpFileFunction.picture("edit") + "\">") + "</p>" + "</td></tr>"
              + "<tr><td><img src=\"" + HelpFileFunction.picture("List_Arrow") + "\"></td>"
              + "<td><p>" + qsTranslate("Cables", "Cables_EditCable_20") + "</p>"
              + "<ul>"
              + "<li>" + HelpFileFunction.link(qsTranslate("Cables", "Cables_EditCable_30"), "enter_cable_data") + "</li>"
              + "<li>" + HelpFileFunction.link(qsTranslate("Cables", "Cables_EditCable_35"), "define_cable_route") + "</li>"
              + "<li>" + HelpFileFunction.link(qsTranslate("Cables", "Cables_EditCable_40"), "define_sections") + "</li>"
              + "</ul>" + "</td></tr>"
              + "<tr><td><img src=\"" + HelpFileFunction.picture("List_Arrow_2") + "\"></td>"
              + "<td><p>" + qsTranslate("Cables", "Cables_EditCable_50").arg("<img src=\"" + HelpFileFunction.picture("save") + "\">") + "</p>" + "</td></tr>"
              + "</table>"
              + "</body>" + "</html>"
}

import QtQuick 2.8
import Norvane.Components.Definitions 1.0 as QZVDefinitions
import "qrc:/js/HelpFileFunction.js" as HelpFileFunction
import "qrc:/main" as Main

Main.HelpFile {
    id: access_entry_mask_file
    helptext: "<html>" + "<body>"
              + "<p>" + qsTranslate("Cables", "Cables_NewCable_5") + "</p>"
              + "<table cellpadding=\"4\">"
              + "<tr><td><img src=\"" + HelpFileFunction.picture("List_Arrow") + "\"></td>"
              + "<td>" + qsTranslate("Cables", "Cables_NewCable_10").arg("<b>" + HelpFileFunction.useExternalTranslation("Menu", "Cables") + "</b>") + "</p></td></tr>"
              + "<tr><td><img src=\"" + HelpFileFunction.picture("List_Arrow_2") + "\"></td>"
              + "<td><p>" + qsTranslate("Cables", "Cables_NewCable_15").arg("<img src=\"" + HelpFileFunction.picture("add") + "\">") + "</p>"
              + "<p style=\"line-height:105%\"><img src=\"" + HelpFileFunction.picture("menu_item_new_cable") + "\"></p>"
              + "<p><b>" + qsTranslate("General", "Result") + "</b>: " + qsTranslate("Cables", "Cables_NewCable_20") + "</p>"
              + "<p style=\"line-height:105%\"><img src=\"" + HelpFileFunction.picture("Entry_Mask") + "\"></p></td></tr>"
              + "<tr><td><img src=\"" + HelpFileFunction.picture("List_Arrow") + "\"></td>"
              + "<td><p>" + HelpFileFunction.link(qsTranslate("Cables", "Cables_NewCable_25"), "enter_cable_data") + "</p></td></tr>"
              + "<tr><td><img src=\"" + HelpFileFunction.picture("List_Arrow_2") + "\"></td>"
              + "<td><p>" + qsTranslate("Cables", "Cables_NewCable_40").arg("<img src=\"" + HelpFileFunction.picture("save") + "\">") + "</p></td></tr>"
              + "<tr><td><img src=\"" + HelpFileFunction.picture("List_Arrow") + "\"></td>"
              + "<td><p>" + HelpFileFunction.link(qsTranslate("Cables", "Cables_NewCable_45"), "edit_cable") + "</p></td></tr>"
              + "</table>"
              + "</body>" + "</html>"
}

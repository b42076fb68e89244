import QtQuick 2.8
import Norvane.Components.Definitions 1.0 as QZVDefinitions
import "qrc:/js/HelpFileFunction.js" as HelpFileFunction
import "qrc:/main" as Main

Main.HelpFile {
    id: delete_cable_file
    helptext: "<html>" + "<body>"
              + "<p>" + qsTranslate("Cables", "Cables_DeleteCable_5") + "</p>"
              + "<table cellpadding=\"4\">"
              + "<tr><td><img src=\"" + HelpFileFunction.picture("List_Arrow") + "\"></td>"
              + "<td>" + HelpFileFunction.link(qsTranslate("Cables", "Cables_DeleteCable_10"), "cable") + "</p></td></tr>"
              + "<tr><td><img src=\"" + HelpFileFunction.picture("List_Arrow") + "\"></td>"
              + "<td>" + qsTranslate("Cables", "Cables_DeleteCable_15") + "</p></td></tr>"
              + "<tr><td><img src=\"" + HelpFileFunction.picture("List_Arrow_2") + "\"></td>"
              + "<td><p>" + qsTranslate("Cables", "Cables_DeleteCable_20").arg("<img src=\"" + HelpFileFunction.picture("delete") + "\">") + "</p>"
              + "<p style=\"line-height:105%\"><img src=\"" + HelpFileFunction.picture("delete_cable") + "\"></p></td></tr>"
              + "</table>"
              + "</body>" + "</html>"
}

import QtQuick 2.8
import Norvane.Components.Definitions 1.0 as QZVDefinitions
import "qrc:/js/HelpFileFunction.js" as HelpFileFunction
import "qrc:/main" as Main

Main.HelpFile {
    id: assign_to_cable_file
    helptext: "<html>" + "<body>"
              + "<p>" + qsTranslate("Measurements", "Measurements_AssignToCable_5").arg("<img src=\"" + HelpFileFunction.picture("cable") + "\">") + "</p>"
              + "<p style=\"line-height:110%\"><img src=\"" + HelpFileFunction.picture("assigned_measurements") + "\"></p>"
              + "<p>" + qsTranslate("Measurements", "Measurements_AssignToCable_10") + "</p>"
              + "<table cellpadding=\"4\">"
              + "<tr><td><img src=\"" + HelpFileFunction.picture("List_Arrow") + "\"></td>"
              + "<td><p>" + qsTranslate("Measurements", "Measurements_AssignToCable_12").arg("<b>" + HelpFileFunction.useExternalTranslation("Menu", "Measures") + "</b>") + "</p></td></tr>"
              + "<tr><td><img src=\"" + HelpFileFunction.picture("List_Arrow") + "\"></td>"
              + "<td>" + HelpFileFunction.link(qsTranslate("Cables", "Cables_CopyCables_15"), "clipboard") + "</p></td></tr>"
              + "<tr><td><img src=\"" + HelpFileFunction.picture("List_Arrow_2") + "\"></td>"
              + "<td><p>" + qsTranslate("Sources", "Sources_AddSingleSource_45").arg("<img src=\"" + HelpFileFunction.picture("cable") + "\">") + "</p>"
              + "<p><b>" + qsTranslate("General", "Result") + "</b>: " + qsTranslate("Measurements", "Measurements_AssignToCable_20") + "</p></td></tr>"
              + "<tr><td><img src=\"" + HelpFileFunction.picture("List_Arrow") + "\"></td>"
              + "<td>" + HelpFileFunction.link(qsTranslate("Measurements", "Measurements_AssignToCable_25"), "filter_cables_detail") + "</p>"
              + "<p style=\"line-height:103%\"><img src=\"" + HelpFileFunction.picture("select_cable") + "\"></p></td></tr>"
              + "<tr><td><img src=\"" + HelpFileFunction.picture("List_Arrow") + "\"></td>"
              + "<td><p>" + qsTranslate("Measurements", "Measurements_AssignToCable_30").arg("<img src=\"" + HelpFileFunction.picture("ok") + "\">") + "</p>"
              + "<p><b>" + qsTranslate("General", "Result") + "</b>: " + qsTranslate("Measurements", "Measurements_AssignToCable_35") + "</p></td></tr>"
              + "</table>"
              + "<br />"
              + "</body>" + "</html>"
}

import QtQuick 2.8
import Norvane.Components.Definitions 1.0 as QZVDefinitions
import "qrc:/js/HelpFileFunction.js" as HelpFileFunction
import "qrc:/main" as Main

Main.HelpFile {
    id: create_report_file
    helptext: "<html>" + "<body>"
              + "<p>" + qsTranslate("Measurements", "Measurements_CreateReport_5") + "</p>"
              + "<table cellpadding=\"4\">"
              + "<tr><td><img src=\"" + HelpFileFunction.picture("List_Arrow") + "\"></td>"
              + "<td><p>" + HelpFileFunction.link(qsTranslate("Measurements", "Measurements_CreateReport_7"), "import_export") + "</p></td></tr>"
              + "<tr><td><img src=\"" + HelpFileFunction.picture("List_Arrow") + "\"></td>"
              + "<td><p>" + qsTranslate("Measurements", "Measurements_AssignToCable_12").arg("<b>" + HelpFileFunction.useExternalTranslation("Menu", "Measures") + "</b>") + "</p></td></tr>"
              + "<tr><td><img src=\"" + HelpFileFunction.picture("List_Arrow") + "\"></td>"
              + "<td>" + HelpFileFunction.link(qsTranslate("Measurements", "Measurements_CreateReport_10"), "clipboard") + "</p></td></tr>"
              + "<tr><td><img src=\"" + HelpFileFunction.picture("List_Arrow_2") + "\"></td>"
              + "<td><p>" + qsTranslate("Sources", "Sources_AddSingleSource_45").arg("<img src=\"" + HelpFileFunction.picture("create_pdf") + "\">") + "</p>"
              + "<p><b>" + qsTranslate("General", "Result") + "</b>: " + HelpFileFunction.link(qsTranslate("Measurements", "Measurements_CreateReport_15"), "report_wizard") + "</p></td></tr>"
              + "</table>"
              + "<br />"
              + "</body>" + "</html>"
}

import QtQuick 2.8
import Norvane.Components.Definitions 1.0 as QZVDefinitions
import "qrc:/js/HelpFileFunction.js" as HelpFileFunction
import "qrc:/main" as Main

Main.HelpFile {
    id: open_reports_file
    helptext: "<html>" + "<body>"
              + "<p>" + qsTranslate("Reports", "Reports_OpenReports_5") + "</p>"
              + "<table cellpadding=\"4\">"
              + "<tr><td><img src=\"" + HelpFileFunction.picture("List_Arrow") + "\"></td>"
              + "<td>" + qsTranslate("Cables", "Cables_OpenCables_10") + "</td></tr>"
              + "<tr><td><img src=\"" + HelpFileFunction.picture("List_Arrow") + "\"></td>"
              + "<td><p>" + qsTranslate("Cables", "Cables_OpenCables_15").arg("<b>" + HelpFileFunction.useExternalTranslation("Menu", "Reports") + "</b>") + "</p>"
              + "<p><b>" + qsTranslate("General", "Result") + "</b>: " + qsTranslate("Reports", "Reports_OpenReports_17") + "</p>"
              + "<p style=\"line-height:105%\"><img src=\"" + HelpFileFunction.picture("reports_list") + "\"></p></td></tr>"
              + "<tr><td><img src=\"" + HelpFileFunction.picture("List_Arrow_2") + "\"></td>"
              + "<td>" + qsTranslate("Reports", "Reports_OpenReports_20").arg("<img src=\"" + HelpFileFunction.picture("filter") + "\"> ") + "</td></tr>"
              + "<tr><td><img src=\"" + HelpFileFunction.picture("List_Arrow") + "\"></td>"
              + "<td><p>" + qsTranslate("Reports", "Reports_OpenReports_25") + "</p>"
              + "<p><b>" + qsTranslate("General", "Result") + "</b>: " + HelpFileFunction.link(qsTranslate("Measurements", "Measurements_CreateReport_15"), "report_wizard") + "</p></td></tr>"
              + "</table>"
              + "</body>" + "</html>"
}

import QtQuick 2.8
import Norvane.Components.Definitions 1.0 as QZVDefinitions
import "qrc:/js/HelpFileFunction.js" as HelpFileFunction
import "qrc:/main" as Main

Main.HelpFile {
    id: report_templates_file
    helptext: "<html>" + "<body>"
              + "<p>" + qsTranslate("Reports", "ReportTemplates_5") + "</p>"
              + "<table cellpadding=\"4\">"
              + "<tr><td><img src=\"" + HelpFileFunction.picture("List_Arrow_2") + "\"></td>"
              + "<td>" + qsTranslate("Sources", "Sources_AddFolder_20").arg("<img id=\"image\" src=\"" + HelpFileFunction.picture("settings") + "\">") + "</td></tr>"
              + "<tr><td><img src=\"" + HelpFileFunction.picture("List_Arrow") + "\"></td>"
              + "<td><p>" + qsTranslate("Sources", "Sources_AddFolder_25").arg("<b>" + HelpFileFunction.useExternalTranslation("Application", "Templates") + "</b>") + "</p>"
              + "<p><b>" + qsTranslate("General", "Result") + "</b>: " + qsTranslate("Settings", "Access_Settings_10") + "</p>"
              + "<p style=\"line-height:105%\"><img src=\"" + HelpFileFunction.picture("template_management") + "\"></p></td></tr>"
              + "</table><br/>"
              + "<h3>" + qsTranslate("Reports", "ReportTemplates_20") + "</h3>"
              + "<p>" + qsTranslate("Reports", "ReportTemplates_25") + "</p>"
              + "<table cellpadding=\"4\">"
              + "<tr><td><img src=\"" + HelpFileFunction.picture("List_Arrow_2") + "\"></td>"
              + "<td><p>" + qsTranslate("Reports", "ReportTemplates_30").arg("<img id=\"image\" src=\"" + HelpFileFunction.picture("add") + "\">") + "</p>"
              + "<p><b>" + qsTranslate("General", "Result") + "</b>: " + qsTranslate("Reports", "ReportTemplates_35") + "</p>"
              + "<p style=\"line-height:102%\"><img src=\"" + HelpFileFunction.picture("template_editor") + "\"></p></td></tr>"
              + "<tr><td><img src=\"" + HelpFileFunction.picture("List_Arrow_2") + "\"></td>"
              + "<td><p>" + qsTranslate("Reports", "ReportTemplates_40").arg("<img id=\"image\" src=\"" + HelpFileFunction.picture("add") + "\">") + "</p>"
              + "<tr><td><img src=\"" + HelpFileFunction.picture("List_Arrow_2") + "\"></td>"
              + "<td><p>" + qsTranslate("Reports", "ReportTemplates_45").arg("<img id=\"image\" src=\"" + HelpFileFunction.picture("save") + "\">") + "</p>"
              + "</table><br/>"
              + "<h3>" + qsTranslate("Reports", "ReportTemplates_50") + "</h3>"
              + "<p>" + qsTranslate("Reports", "ReportTemplates_55") + " " + qsTranslate("Reports", "ReportTemplates_60").arg("<img id=\"image\" src=\"" + HelpFileFunction.picture("save") + "\">") + " " + qsTranslate("Reports", "ReportTemplates_65").arg("<img id=\"image\" src=\"" + HelpFileFunction.picture("delete") + "\">") + "</p>"
              + "</body>" + "</html>"
}

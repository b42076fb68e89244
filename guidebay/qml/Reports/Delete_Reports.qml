import QtQuick 2.8
import Norvane.Components.Definitions 1.0 as QZVDefinitions
import "qrc:/js/HelpFileFunction.js" as HelpFileFunction
import "qrc:/main" as Main

Main.HelpFile {
    id: open_reports_file
    helptext: "<html>" + "<body>"
              + "<p>" + qsTranslate("Reports", "Reports_DeleteReports_5") + "</p>"
              + "<table cellpadding=\"4\">"
              + "<tr><td><img src=\"" + HelpFileFunction.picture("List_Arrow") + "\"></td>"
              + "<td>" + qsTranslate("Reports", "Reports_DeleteReports_10").arg("<b>" + HelpFileFunction.useExternalTranslation("Menu", "Reports") + "</b>") + "</td></tr>"
              + "<tr><td><img src=\"" + HelpFileFunction.picture("List_Arrow") + "\"></td>"
              + "<td>" + HelpFileFunction.link(qsTranslate("Reports", "Reports_DeleteReports_15"), "clipboard") + "</p></td></tr>"
              + "<tr><td><img src=\"" + HelpFileFunction.picture("List_Arrow_2") + "\"></td>"
              + "<td><p>" + qsTranslate("Sources", "Sources_AddSingleSource_45").arg("<img src=\"" + HelpFileFunction.picture("delete") + "\">") + "</p>"
              + "<p><b>" + qsTranslate("General", "Result") + "</b>: " + qsTranslate("Reports", "Reports_DeleteReports_20") + "</p></td></tr>"
              + "</table>"
              + "</body>" + "</html>"
}

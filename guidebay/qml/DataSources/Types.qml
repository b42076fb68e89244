import QtQuick 2.8
import Norvane.Components.Definitions 1.0 as QZVDefinitions
import "qrc:/js/HelpFileFunction.js" as HelpFileFunction
import "qrc:/main" as Main

Main.HelpFile {
    id: programmSettingsExample02
    helptext: "<html>" + "<body>"
              + "<table cellpadding=\"4\">"
              + "<tr><td><h3>" + qsTranslate("Sources", "Sources_Types_0") + "</h3>" + "<p>" + qsTranslate("Sources", "Sources_Types_5") + "</p></td>"
              + "<td><p style=\"line-height:105%\"><img src=\"" + HelpFileFunction.picture("local_source") + "\"></p></td>"
              + "<td><h3>" + qsTranslate("Sources", "Sources_Types_7") + "</h3>" + "<p>" + qsTranslate("Sources", "Sources_Types_10") + "</p>" + "<p>" + qsTranslate("Sources", "Sources_Types_13") + " " + qsTranslate("Sources", "Sources_Types_16") + "</td></tr></table>"
              + "<h3>" + qsTranslate("Sources", "Sources_Types") + "</h3>"
              + "<p>" + qsTranslate("Sources", "Sources_Types_20") + "</p>"
              + "<table cellpadding=\"6\"><tr>"
              + "<td>" + qsTranslate("Sources", "Sources_Types_22") + "</td>" + "<td>" + qsTranslate("Sources", "Sources_Types_23") + "</td></tr>"
              + "<tr><td>" + qsTranslate("Sources", "Sources_Types_26") + "</td>" + "<td>" + qsTranslate("Sources", "Sources_Types_27") + "<br>" + qsTranslate("Sources", "Sources_Types_28") + "</td></tr>"
              + "<tr><td>" + qsTranslate("Sources", "Sources_Types_30") + "</td>" + "<td>" + HelpFileFunction.link(qsTranslate("Sources", "Sources_Types_31"), "database_server_detail") + "</td></tr>"
              + "</table>"
              + "</body>" + "</html>"
}

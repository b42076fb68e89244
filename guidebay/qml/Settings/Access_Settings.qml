import QtQuick 2.8
import Norvane.Components.Definitions 1.0 as QZVDefinitions
import "qrc:/js/HelpFileFunction.js" as HelpFileFunction
import "qrc:/main" as Main

Main.HelpFile {
    id: blank_file
    helptext: "<html>" + "<body>"
              + "<h3>" + qsTranslate("Settings", "Access_Settings_2") + "</h3>"
              + "<p>" + qsTranslate("Settings", "Access_Settings_5") + "</p>"
              + "<table cellpadding=\"4\">"
              + "<tr><td><img src=\"" + HelpFileFunction.picture("List_Arrow_2") + "\"></td>"
              + "<td>" + qsTranslate("Sources", "Sources_AddFolder_20").arg("<img id=\"image\" src=\"" + HelpFileFunction.picture("settings") + "\">") + "</td></tr>"
              + "<tr><td><img src=\"" + HelpFileFunction.picture("List_Arrow") + "\"></td>"
              + "<td><p>" + qsTranslate("Sources", "Sources_AddFolder_25").arg("<b>" + HelpFileFunction.useExternalTranslation("Application", "General") + "</b>") + "</p>"
              + "<p><b>" + qsTranslate("General", "Result") + "</b>: " + qsTranslate("Settings", "Access_Settings_10") + "</p>"
              + "<p style=\"line-height:105%\"><img src=\"" + HelpFileFunction.picture("general_settings") + "\"></p></td></tr>"
              + "</table>"
              + "<p>" + qsTranslate("Settings", "Access_Settings_15") + "</p>"
              + "<table cellpadding=\"5\">"
              + "<tr><td style=\"vertical-align:middle\"><img src=\"" + HelpFileFunction.icon("Show") + "\"></td>"
              + "<td style=\"vertical-align:middle\"><p><b>" + HelpFileFunction.useExternalTranslation("GeneralView", "GUI") + "</b></p></td>"
              + "<td style=\"vertical-align:middle\"><p>" + qsTranslate("Settings", "Access_Settings_28") + "</p>"
              + "<ul>"
              + "<li>" + qsTranslate("Settings", "Access_Settings_30") + "</li>"
              + "<li>" + qsTranslate("Settings", "Access_Settings_32") + "</li>"
              + "<li>" + qsTranslate("Settings", "Access_Settings_33") + "</li>"
              + "</ul>" + "</td></tr>"
              + "<tr><td><img src=\"" + HelpFileFunction.icon("Globe") + "\"></td>"
              + "<td style=\"vertical-align:middle\"><p><b>" + HelpFileFunction.useExternalTranslation("GeneralView", "Localisation") + "</b></p></td>"
              + "<td style=\"vertical-align:middle\"><p>" + qsTranslate("Settings", "Access_Settings_20") + "</p></td></tr>"
              + "<tr><td><img src=\"" + HelpFileFunction.icon("Fit") + "\"></td>"
              + "<td style=\"vertical-align:middle\"><p><b>" + HelpFileFunction.useExternalTranslation("Editor", "Maps") + "</b></p></td>"
              + "<td style=\"vertical-align:middle\"><p>" + HelpFileFunction.link(qsTranslate("Settings", "Access_Settings_25"), "maps_settings_details") + "</p></td></tr>"
              + "</table><br/>"
              + "</body>" + "</html>"
}

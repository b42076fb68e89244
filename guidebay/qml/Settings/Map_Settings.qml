import QtQuick 2.8
import Norvane.Components.Definitions 1.0 as QZVDefinitions
import "qrc:/js/HelpFileFunction.js" as HelpFileFunction
import "qrc:/main" as Main

Main.HelpFile {
    id: maps_settings_file
    helptext: "<html>" + "<body>"
              + "<p>" + HelpFileFunction.link(qsTranslate("Settings", "Settings_MapSettings_5"), "settings") + "</p>"
              + "<h3>" + qsTranslate("Settings", "Settings_MapSettings_10") + "</h3>"
              + "<p>" + qsTranslate("Settings", "Settings_MapSettings_15").arg("<b>" + HelpFileFunction.useExternalTranslation("Editor", "DefaultMap") + "</b>") + "</p>"
              + "<p style=\"line-height:105%\"><img src=\"" + HelpFileFunction.picture("select_map") + "\"></p>"
              + "<p class=\"strong\">" + qsTranslate("General", "Hint", "advice/hint") + ": " + qsTranslate("Settings", "Settings_MapSettings_20") + "</p></td></tr>"
              + "<p>" + qsTranslate("Settings", "Settings_MapSettings_25").arg("<img src=\"" + HelpFileFunction.picture("waypoint_map") + "\"> ") + "</p>"
              + "<br />"
              + "<h3>" + qsTranslate("Settings", "Settings_MapSettings_100") + "</h3>"
              + "<p>" + qsTranslate("Settings", "Settings_MapSettings_105") + "</p>"
              + "<p>" + qsTranslate("Settings", "Settings_MapSettings_110") + "</p>"
              + "<table cellpadding=\"4\">"
              + "<tr><td><img src=\"" + HelpFileFunction.picture("List_Arrow") + "\"></td>"
              + "<td><p>" + qsTranslate("Settings", "Settings_MapSettings_115") + "</p></td></tr>"
              + "<tr><td><img src=\"" + HelpFileFunction.picture("List_Arrow_2") + "\">"
              + "<td><p>" + qsTranslate("Settings", "Settings_MapSettings_120").arg("<img src=\"" + HelpFileFunction.picture("folder") + "\"> ") + "</p>"
              + "<p><b>" + qsTranslate("General", "Result") + "</b>: " + qsTranslate("Settings", "Settings_MapSettings_125") + "</p>"
              + "<p style=\"line-height:102%\"><img src=\"" + HelpFileFunction.picture("maps_found") + "\"></p></td></tr>"
              + "<tr><td><img src=\"" + HelpFileFunction.picture("List_Arrow_2") + "\"></td>"
              + "<td><p>" + qsTranslate("Settings", "Settings_MapSettings_130").arg("<img src=\"" + HelpFileFunction.picture("download") + "\">") + "</p>"
              + "<p>" + qsTranslate("Settings", "Settings_MapSettings_132").arg("<img src=\"" + HelpFileFunction.picture("delete") + "\">") + "</p>"
              + "<p><b>" + qsTranslate("General", "Result") + "</b>: " + qsTranslate("Settings", "Settings_MapSettings_135").arg("<b>" + HelpFileFunction.useExternalTranslation("Editor", "DefaultMap") + "</b>") + "</p></td></tr>"
              + "</table>"
              + "<br />"
              + "<h3>" + qsTranslate("Settings", "Settings_MapSettings_200") + "</h3>"
              + "<p>" + qsTranslate("Settings", "Settings_MapSettings_205").arg("<b>" + HelpFileFunction.useExternalTranslation("Editor", "Online") + "</b>") + "</p>"
              + "<p class=\"strong\">" + qsTranslate("General", "Hint", "advice/hint") + ": " + qsTranslate("Settings", "Settings_MapSettings_235") + "</p>"
              + "<br />"
              + "<h3>" + qsTranslate("Settings", "Settings_MapSettings_300") + "</h3>"
              + "<p>" + qsTranslate("Settings", "Settings_MapSettings_305") + "</p>"
              + "<p>" + qsTranslate("Settings", "Settings_MapSettings_310").arg("<b>" + HelpFileFunction.useExternalTranslation("Editor", "ClearCache") + "</b>") + "</p>"
              + "<br />"
              + "</body>" + "</html>"
}

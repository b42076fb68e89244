import QtQuick 2.8
import Norvane.Components.Definitions 1.0 as QZVDefinitions
import "qrc:/js/HelpFileFunction.js" as HelpFileFunction
import "qrc:/main" as Main

Main.HelpFile {
    id: filter_measurements_file
    helptext: "<html>" + "<body>"
              + "<h3>" + qsTranslate("Measurements", "Measurements_FilterMeasurements_5") + "</h3>"
              + "<p>" + HelpFileFunction.link(qsTranslate("Measurements", "Measurements_FilterMeasurements_10"), "measurements") + "</p>"
              + "<p>" + HelpFileFunction.link(qsTranslate("Cables", "Cables_FilterCables_12"), "cable") + "</p>"
              + "<table cellpadding=\"4\">"
              + "<tr><td><img src=\"" + HelpFileFunction.picture("List_Arrow_2") + "\"></td>"
              + "<td><p>" + qsTranslate("Cables", "Cables_FilterCables_13").arg("<img src=\"" + HelpFileFunction.picture("filter") + "\"> ") + "</p>"
              + "<p><b>" + qsTranslate("General", "Result") + "</b>: " + qsTranslate("Cables", "Cables_FilterCables_14") + "</p>"
              + "<p style=\"line-height:105%\"><img src=\"" + HelpFileFunction.picture("filter_buttons2") + "\"></p></td></tr>"
              + "<tr><td><img src=\"" + HelpFileFunction.picture("List_Arrow") + "\"></td>"
              + "<td><p>" + qsTranslate("Cables", "Cables_FilterCables_15") + "</p>"
              + "<p><b>" + qsTranslate("General", "Result") + "</b>: " + qsTranslate("Cables", "Cables_FilterCables_20") + "</p></td></tr>"
              + "<tr><td><img src=\"" + HelpFileFunction.picture("List_Arrow") + "\"></td>"
              + "<td><p>" + qsTranslate("Cables", "Cables_FilterCables_25").arg("<b>" + HelpFileFunction.useExternalTranslation("Editor", "Ok") + "</b>") + "</p>"
              + "<p><b>" + qsTranslate("General", "Result") + "</b>: " + qsTranslate("Cables", "Cables_FilterCables_30") + "</p>"
              + "<p style=\"line-height:105%\"><img src=\"" + HelpFileFunction.picture("active_filter2") + "\"></p></td></tr>"
              + "<tr><td><img src=\"" + HelpFileFunction.picture("List_Arrow") + "\"></td>"
              + "<td><p>" + qsTranslate("Cables", "Cables_FilterCables_35") + "</p>"
              + "</table>"
              + "<br />"
              + "<h3>" + qsTranslate("Cables", "Cables_FilterCables_40") + "</h3>"
              + "<p>" + qsTranslate("Cables", "Cables_FilterCables_45").arg("<img src=\"" + HelpFileFunction.picture("delete2") + "\"> ")
              + "<p style=\"line-height:100%\"><img src=\"" + HelpFileFunction.picture("active_filter2") + "\"></p>"
              + "<br />"
              + "<h3>" + qsTranslate("Measurements", "Measurements_FilterMeasurements_50") + "</h3>"
              + "<p>" + qsTranslate("Measurements", "Measurements_FilterMeasurements_55").arg("<img src=\"" + HelpFileFunction.picture("delete2") + "\"> ")
              + "<p style=\"line-height:100%\"><img src=\"" + HelpFileFunction.picture("search_measurements") + "\"></p>"
              + "<br />"
              + "</body>" + "</html>"
}

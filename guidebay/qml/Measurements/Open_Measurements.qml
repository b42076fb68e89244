import QtQuick 2.8
import Norvane.Components.Definitions 1.0 as QZVDefinitions
import "qrc:/js/HelpFileFunction.js" as HelpFileFunction
import "qrc:/main" as Main

Main.HelpFile {
    id: open_measurements_file
    helptext: "<html>" + "<body>"
              + "<h3>" + qsTranslate("Measurements", "Measurements_OpenMeasurements_2") + "</h3>"
              + "<p>" + qsTranslate("Measurements", "Measurements_OpenMeasurements_5") + "</p>"
              + "<table cellpadding=\"4\">"
              + "<tr><td><img src=\"" + HelpFileFunction.picture("List_Arrow") + "\"></td>"
              + "<td>" + qsTranslate("Cables", "Cables_OpenCables_10") + "</td></tr>"
              + "<tr><td><img src=\"" + HelpFileFunction.picture("List_Arrow") + "\"></td>"
              + "<td><p>" + qsTranslate("Cables", "Cables_OpenCables_15").arg("<b>" + HelpFileFunction.useExternalTranslation("Menu", "Measures") + "</b>") + "</p>"
              + "<p><b>" + qsTranslate("General", "Result") + "</b>: " + qsTranslate("Measurements", "Measurements_OpenMeasurements_17") + "</p>"
              + "<p style=\"line-height:105%\"><img src=\"" + HelpFileFunction.picture("measurement_list") + "\"></p></td></tr>"
              + "</table>"
              + "</body>" + "</html>"
}

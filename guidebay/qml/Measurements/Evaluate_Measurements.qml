import QtQuick 2.8
import Norvane.Components.Definitions 1.0 as QZVDefinitions
import "qrc:/js/HelpFileFunction.js" as HelpFileFunction
import "qrc:/main" as Main

Main.HelpFile {
    id: evaluate_measurements_file
    helptext: "<html>" + "<body>"
              + "<p>" + qsTranslate("Measurements", "Measurements_EvaluateMeasurements_5") + "</p>"
              + "<p style=\"line-height:110%\"><img src=\"" + HelpFileFunction.picture("measurement_view") + "\"></p>"
              + "<p>" + qsTranslate("Measurements", "Measurements_EvaluateMeasurements_10") + "</p>"
              + "<table cellpadding=\"5\">"
              + "<tr><td><img src=\"" + HelpFileFunction.icon("Down_Arrow") + "\"></td>"
              + "<td><p>" + qsTranslate("Measurements", "Measurements_EvaluateMeasurements_30") + "</p></td>"
              + "<td><p style=\"line-height:105%\"><img src=\"" + HelpFileFunction.picture("set_marker") + "\"></p></td></tr>"
              + "<tr><td><img src=\"" + HelpFileFunction.icon("Zoom_In") + "\"></td>"
              + "<td><p>" + qsTranslate("Measurements", "Measurements_EvaluateMeasurements_15") + "</p></td>"
              + "<td><p style=\"line-height:105%\"><img src=\"" + HelpFileFunction.picture("zoom_in") + "\"></p></td></tr>"
              + "<tr><td><img src=\"" + HelpFileFunction.icon("Whole_Hand") + "\"></td>"
              + "<td><p>" + qsTranslate("Measurements", "Measurements_EvaluateMeasurements_20") + "</p></td>"
              + "<td><p style=\"line-height:105%\"><img src=\"" + HelpFileFunction.picture("move_graph") + "\"></p></td></tr>"
              + "<tr><td><img src=\"" + HelpFileFunction.icon("Expand") + "\"></td>"
              + "<td><p>" + qsTranslate("Measurements", "Measurements_EvaluateMeasurements_25") + "</p></td><td></td></tr>"
              + "</table>"
              + "</body>" + "</html>"
}

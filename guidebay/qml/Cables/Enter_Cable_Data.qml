import QtQuick 2.8
import Norvane.Components.Definitions 1.0 as QZVDefinitions
import "qrc:/js/HelpFileFunction.js" as HelpFileFunction
import "qrc:/main" as Main

Main.HelpFile {
    id: enter_cable_data_file
    helptext: "<html>" + "<body>"
              + "<p>" + HelpFileFunction.link(qsTranslate("Cables", "Cables_EnterData_10"), "edit_cable_detail") + " " + qsTranslate("Cables", "Cables_EnterData_12").arg("<b>" + HelpFileFunction.useExternalTranslation("Application", "General") + "</b>") + "</p>"
              + "<p>" + qsTranslate("Cables", "Cables_EnterData_13") + "</p>"
              + "<table cellpadding=\"6\">"
              + "<tr><td><b>" + HelpFileFunction.useExternalTranslation("Editor", "Number") + "</b></td>" + "<td>" + qsTranslate("Cables", "Cables_EnterData_15") + "</td></tr>"
              + "<tr><td><b>" + HelpFileFunction.useExternalTranslation("Editor", "Owner") + "</b></td>" + "<td>" + qsTranslate("Cables", "Cables_EnterData_30") + "</td></tr>"
              + "<tr><td><b>" + HelpFileFunction.useExternalTranslation("Editor", "Installed") + "</b></td>" + "<td>" + qsTranslate("Cables", "Cables_EnterData_35") + "</td></tr>"
              + "<tr><td><b>" + HelpFileFunction.useExternalTranslation("Editor", "U0") + "</b></td>" + "<td>" + qsTranslate("Cables", "Cables_EnterData_45") + "</td></tr>"
              + "<tr><td><b>" + HelpFileFunction.useExternalTranslation("Editor", "StartStation") + "</b></td>" + "<td><p>" + qsTranslate("Cables", "Cables_EnterData_50") + "<p>" + "<p>" + HelpFileFunction.link(qsTranslate("Cables", "Cables_EnterData_55"), "specify_cable_route") + "</p></td></tr>"
              + "<tr><td><b>" + HelpFileFunction.useExternalTranslation("Editor", "StopStation") + "</b></td>" + "<td><p>" + qsTranslate("Cables", "Cables_EnterData_60") + "<p>" + "<p>" + HelpFileFunction.link(qsTranslate("Cables", "Cables_EnterData_55"), "specify_cable_route") + "</p></td></tr>"
              + "<tr><td><b>" + HelpFileFunction.useExternalTranslation("Editor", "Termination") + "</b></td>" + "<td>" + qsTranslate("Cables", "Cables_EnterData_65") + "</td></tr>"
              + "<tr><td><b>" + HelpFileFunction.useExternalTranslation("Editor", "Switchgear") + "</b></td>" + "<td>" + qsTranslate("Cables", "Cables_EnterData_70") + "</td></tr>"
              + "<tr><td><img src=\"" + HelpFileFunction.picture("comment") + "\"></td>"
              + "<td>" + qsTranslate("Cables", "Cables_EnterData_75") + "</td></tr>"
              + "</table>"
              + "<br />"
              + "</body>" + "</html>"
}

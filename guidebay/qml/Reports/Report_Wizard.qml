import QtQuick 2.8
import Norvane.Components.Definitions 1.0 as QZVDefinitions
import "qrc:/js/HelpFileFunction.js" as HelpFileFunction
import "qrc:/main" as Main

Main.HelpFile {
    id: adjust_content_file
    helptext: "<html>" + "<body>"
              + "<p>" + qsTranslate("Reports", "Reports_Wizard") + "</p>"
              + "<p style=\"line-height:105%\"><img src=\"" + HelpFileFunction.picture("report_wizard") + "\"></p>"
              + "<p>" + HelpFileFunction.link(qsTranslate("Editor", "Editor_General_15"), "report_templates_details") + "</p>"
              + "<p>" + qsTranslate("Editor", "Editor_General_20") + "</p>"
              + "<p>" + qsTranslate("Editor", "Editor_General_25") + "</p>"
              + "<p>" + qsTranslate("Editor", "Editor_General_30") + "</p>"
              + "<p>" + qsTranslate("Editor", "Editor_General_35").arg("<img id=\"image\" src=\"" + HelpFileFunction.picture("save") + "\">") + "</p>"
              + "<p>" + qsTranslate("Editor", "Editor_General_40").arg("<img id=\"image\" src=\"" + HelpFileFunction.picture("pdf") + "\">") + "</p>"
              + "<p>" + qsTranslate("Editor", "Editor_General_45").arg("<img id=\"image\" src=\"" + HelpFileFunction.picture("print") + "\">") + "</p>"
              + "</body>" + "</html>"
}

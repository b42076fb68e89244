import QtQuick 2.8
import Norvane.Components.Definitions 1.0 as QZVDefinitions
import "qrc:/js/HelpFileFunction.js" as HelpFileFunction
import "qrc:/main" as Main

Main.HelpFile {
    id: editor_general_file
    helptext: "<html>" + "<body>"
              + "<p>" + qsTranslate("Editor", "Editor_General_5") + "</p>"
              + "<p style=\"line-height:105%\"><img src=\"" + HelpFileFunction.picture("editor_view") + "\"></p>"
              + "<p>" + HelpFileFunction.link(qsTranslate("Editor", "Editor_General_10"), "maps_settings") + "</p>"
              + "</body>" + "</html>"
}

import QtQuick 2.8
import Norvane.Components.Definitions 1.0 as QZVDefinitions
import "qrc:/js/HelpFileFunction.js" as HelpFileFunction
import "qrc:/main" as Main

Main.HelpFile {
    id: manage_storage_location_file
    helptext: "<html>" + "<body>"
              + "<p>" + qsTranslate("Sources", "Sources_ManageLocation_5") + "</p>"
              + "<p style=\"line-height:105%\"><img src=\"" + HelpFileFunction.picture("manage_location") + "\"></p>"
              + "<table cellpadding=\"6\">"
              + "<tr>" + "<td><img src=\"" + HelpFileFunction.picture("1") + "\" height=\"35\"></td>"
              + "<td><p>" + qsTranslate("Sources", "Sources_ManageLocation_10") + "</p>"
              + "<p style=\"line-height:105%\"><img src=\"" + HelpFileFunction.picture("file_Selection") + "\"></p>" + "</tr>"
              + "<tr><td><img src=\"" + HelpFileFunction.picture("2") + "\" height=\"35\"></td>"
              + "<td><p>" + qsTranslate("Sources", "Sources_ManageLocation_15").arg("<img src=\"" + HelpFileFunction.picture("refresh") + "\">") + "</p></td></tr>"
              + "<tr><td><img src=\"" + HelpFileFunction.picture("3") + "\"></td>"
              + "<td><p>" + qsTranslate("Sources", "Sources_ManageLocation_20").arg("<img src=\"" + HelpFileFunction.picture("eject") + "\">") + "</p></td></tr>"
              + "</table>"
              + "</body>" + "</html>"
}

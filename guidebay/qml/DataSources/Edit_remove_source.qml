import QtQuick 2.8
import Norvane.Components.Definitions 1.0 as QZVDefinitions
import "qrc:/js/HelpFileFunction.js" as HelpFileFunction
import "qrc:/main" as Main

Main.HelpFile {
    id: edit_and_remmove_source
    helptext: "<html>" + "<body>"
              + "<p>" + qsTranslate("Sources", "Sources_EditSource_30") + "</p>"
              + "<p style=\"line-height:100%\"><img src=\"" + HelpFileFunction.picture("USB_detected") + "\"></p>"
              + "<p>" + qsTranslate("Sources", "Sources_EditSource_35") + "</p>"
              + "<table cellpadding=\"4\">"
              + "<tr><td><img src=\"" + HelpFileFunction.picture("List_Arrow_2") + "\"></td>"
              + "<td><p>" + qsTranslate("Sources", "Sources_EditSource_40").arg("<img id=\"image\" src=\"" + HelpFileFunction.picture("add") + "\">") + "</p>"
              + "<p><b>" + qsTranslate("General", "Result") + "</b>: " + qsTranslate("Sources", "Sources_EditSource_45") + "</p>"
              + "<p style=\"line-height:103%\"><img src=\"" + HelpFileFunction.picture("select_folder_type") + "\"></p></td></tr>"
              + "<tr><td><img src=\"" + HelpFileFunction.picture("List_Arrow") + "\"></td>"
              + "<td><p>" + qsTranslate("Sources", "Sources_EditSource_50") + "</p></td></tr>"
              + "<tr><td><img src=\"" + HelpFileFunction.picture("List_Arrow") + "\"></td>"
              + "<td><p>" + qsTranslate("Sources", "Sources_EditSource_55") + "</p>"
              + "<p><b>" + qsTranslate("General", "Result") + "</b>: " + qsTranslate("Sources", "Sources_EditSource_60") + "</p>"
              + "<p style=\"line-height:103%\"><img src=\"" + HelpFileFunction.picture("USB_detected") + "\"></p></td></tr>"
              + "</table>"
              + "<br />"
              + "</body>" + "</html>"
}

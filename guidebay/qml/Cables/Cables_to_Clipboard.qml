import QtQuick 2.8
import Norvane.Components.Definitions 1.0 as QZVDefinitions
import "qrc:/js/HelpFileFunction.js" as HelpFileFunction
import "qrc:/main" as Main

Main.HelpFile {
    id: cables_to_clipboard_file
    helptext: "<html>" + "<body>"
              + "<p>" + qsTranslate("Cables", "Cables_toClipboard_5") + "</p>"
              + "<p>" + qsTranslate("Cables", "Cables_toClipboard_10") + "</p>"
              + "<div><p style=\"line-height:110%\"><img src=\"" + HelpFileFunction.picture("mark_cables") + "\"></div>"
              + "<p>" + qsTranslate("Cables", "Cables_toClipboard_25") + "</p>"
              + "<div><p style=\"line-height:115%\"><img src=\"" + HelpFileFunction.picture("cable_clipboard") + "\"></p></div>"
              + "<p>" + qsTranslate("Cables", "Cables_toClipboard_15").arg("<img src=\"" + HelpFileFunction.picture("grid") + "\"> ") + " " + HelpFileFunction.link(qsTranslate("Cables", "Cables_toClipboard_17"), "filter_measurements_detail") + "</p>"
              + "<p>" + qsTranslate("Cables", "Cables_toClipboard_20").arg("<img src=\"" + HelpFileFunction.picture("grid_filled") + "\"> ") + "</p>"
              + "<br />"
              + "</body>" + "</html>"
}

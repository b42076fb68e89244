import QtQuick 2.8
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4
import QtQuick.Controls.Private 1.0

// The help language box of the help's own window: one entry per help
// catalogue. It shows the catalogue in use and selects only on a user's choice.
ComboBox {
    id: box
    objectName: "box"

    width: 200
    activeFocusOnPress: true
    model: typeof translationModel !== "undefined" ? translationModel : []
    currentIndex: model.indexOf !== undefined ? model.indexOf(mainGuidebay.activeHelpLanguage) : -1

    // Called with the chosen entry's index.
    function choose(entryIndex) {
        var file = model[entryIndex]
        if (file === undefined)
            return
        mainGuidebay.activeHelpLanguage = file
        rootItemHelp.selectLanguage(file, cableLanguage)
    }

    onActivated: choose(index)

    style: ComboBoxStyle {
        id: comboBox
        background: Rectangle {
            id: rectCategory
            color: "#fff"
            radius: 0
            border.width: 1
        }
        label: Text {
            text: control.currentText
            color: "black"
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font.capitalization: Font.SmallCaps
            font.pointSize: 10
        }
        __dropDownStyle: MenuStyle {
            __maxPopupHeight: 600
            __menuItemType: "comboboxitem"
            frame: Rectangle {
                radius: 0
                color: "#fff"
                border.width: 1
            }
            itemDelegate.label: Text {
                text: styleData.text
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                font.capitalization: Font.SmallCaps
                font.pointSize: 10
                color: styleData.selected ? "white" : "black"
            }
            itemDelegate.background: Rectangle {
                radius: 0
                color: styleData.selected ? "darkGray" : "transparent"
            }
            __scrollerStyle: ScrollViewStyle {}
        }
        __popupStyle: Style {
            property int __maxPopupHeight: 400
            property int submenuOverlap: 0
            property Component frame: Rectangle {
                property int maxHeight: 500
                property int margin: 1
                width: parent ? parent.contentWidth : 0
                height: parent ? parent.contentHeight + 2 : 0
                border.color: "black"
            }
            property Component menuItemPanel: Text {
                text: "NOT IMPLEMENTED"
                color: "red"
                font.bold: true
                font.pixelSize: 10
            }
        }
    }
}

import QtQuick 2.9
import Norvane.Report.Formular.QMLEnums 1.0

// A band button of the editor toolbar: a click chooses its band (`area`, an
// AreaState) for editing, and it shows checked and highlighted exactly while
// LayoutManager edits that band. On every change to its band it closes the
// selection frame and the line editor and clears the `bold` toggle.
ToolBarButton {
    id: areaButton

    property int area
    property Item bold

    checkable: true
    checked: LayoutManager.area === area
    highlight: LayoutManager.area === area

    onClicked: {
        if (LayoutManager.area !== area)
            LayoutManager.area = area
        highlight = checked
    }

    Connections {
        target: LayoutManager
        function onAreaChanged() {
            if (LayoutManager.area === areaButton.area) {
                areaButton.checked = true
                areaButton.highlight = true
                SelectorManager.defaultReset()
                LineManager.defaultReset()
                areaButton.bold.checked = false
                areaButton.bold.highlight = false
            } else {
                areaButton.checked = false
                areaButton.highlight = false
            }
        }
    }
}

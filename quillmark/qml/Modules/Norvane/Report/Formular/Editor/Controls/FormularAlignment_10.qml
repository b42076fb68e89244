import QtQuick 2.9

// The six alignment flags of AlignManager as check boxes. The flags live in the
// engine only: a click toggles the engine's flag, and each box follows its own
// flag's change signal.
Row {
    property var checkboxOverlayColor
    property var checkboxHighlightColor
    property var checkboxCheckedColor

    Column {
        id: alignment
        objectName: "alignment"

        AlignmentCheckBox {
            id: leftCheckBox
            objectName: "leftCheckBox"
            flag: "left"
            text: qsTranslate("Quillmark", "Left")
            overlayColor: checkboxOverlayColor
        }

        AlignmentCheckBox {
            id: rightCheckBox
            objectName: "rightCheckBox"
            flag: "right"
            text: qsTranslate("Quillmark", "Right")
            overlayColor: checkboxOverlayColor
        }
    }

    Column {
        AlignmentCheckBox {
            id: topCheckBox
            objectName: "topCheckBox"
            flag: "top"
            text: qsTranslate("Quillmark", "Top")
            overlayColor: checkboxOverlayColor
        }

        AlignmentCheckBox {
            id: bottomCheckBox
            objectName: "bottomCheckBox"
            flag: "bottom"
            text: qsTranslate("Quillmark", "Bottom")
            overlayColor: checkboxOverlayColor
        }
    }

    Column {
        AlignmentCheckBox {
            id: hCenterCheckBox
            objectName: "hCenterCheckBox"
            flag: "hCenter"
            text: qsTranslate("Quillmark", "hCenter")
            overlayColor: checkboxOverlayColor
        }

        AlignmentCheckBox {
            id: vCenterCheckBox
            objectName: "vCenterCheckBox"
            flag: "vCenter"
            text: qsTranslate("Quillmark", "vCenter")
            overlayColor: checkboxOverlayColor
        }
    }
}

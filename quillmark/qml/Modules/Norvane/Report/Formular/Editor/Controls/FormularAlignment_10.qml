import QtQuick 2.9
import QtQuick.Controls 2.2
import Norvane.Report.Formular.QMLEnums 1.0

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

        FormularCheckBox {
            id: leftCheckBox
            objectName: "leftCheckBox"

            width: 90
            height: 30
            text: qsTranslate("Quillmark", "Left")
            applyOverlay: true
            overlayColor: checkboxOverlayColor
            focusPolicy: Qt.TabFocus
            visible: FEManager.formularState === FormularState.DESIGN
            enabled: FEManager.formularState === FormularState.DESIGN
            opacity: enabled ? 1.0 : 0.5
            checked: typeof AlignManager !== "undefined" ? AlignManager.left : false

            onClicked: AlignManager.left = !AlignManager.left

            Connections {
                target: typeof AlignManager !== "undefined" ? AlignManager : null
                function onLeftChanged() { leftCheckBox.checked = AlignManager.left }
            }
        }

        FormularCheckBox {
            id: rightCheckBox
            objectName: "rightCheckBox"

            width: 90
            height: 30
            text: qsTranslate("Quillmark", "Right")
            applyOverlay: true
            overlayColor: checkboxOverlayColor
            focusPolicy: Qt.TabFocus
            visible: FEManager.formularState === FormularState.DESIGN
            enabled: FEManager.formularState === FormularState.DESIGN
            opacity: enabled ? 1.0 : 0.5
            checked: typeof AlignManager !== "undefined" ? AlignManager.right : false

            onClicked: AlignManager.right = !AlignManager.right

            Connections {
                target: typeof AlignManager !== "undefined" ? AlignManager : null
                function onRightChanged() { rightCheckBox.checked = AlignManager.right }
            }
        }
    }

    Column {
        FormularCheckBox {
            id: topCheckBox
            objectName: "topCheckBox"

            width: 90
            height: 30
            text: qsTranslate("Quillmark", "Top")
            applyOverlay: true
            overlayColor: checkboxOverlayColor
            focusPolicy: Qt.TabFocus
            visible: FEManager.formularState === FormularState.DESIGN
            enabled: FEManager.formularState === FormularState.DESIGN
            opacity: enabled ? 1.0 : 0.5
            checked: typeof AlignManager !== "undefined" ? AlignManager.top : false

            onClicked: AlignManager.top = !AlignManager.top

            Connections {
                target: typeof AlignManager !== "undefined" ? AlignManager : null
                function onTopChanged() { topCheckBox.checked = AlignManager.top }
            }
        }

        FormularCheckBox {
            id: bottomCheckBox
            objectName: "bottomCheckBox"

            width: 90
            height: 30
            text: qsTranslate("Quillmark", "Bottom")
            applyOverlay: true
            overlayColor: checkboxOverlayColor
            focusPolicy: Qt.TabFocus
            visible: FEManager.formularState === FormularState.DESIGN
            enabled: FEManager.formularState === FormularState.DESIGN
            opacity: enabled ? 1.0 : 0.5
            checked: typeof AlignManager !== "undefined" ? AlignManager.bottom : false

            onClicked: AlignManager.bottom = !AlignManager.bottom

            Connections {
                target: typeof AlignManager !== "undefined" ? AlignManager : null
                function onBottomChanged() { bottomCheckBox.checked = AlignManager.bottom }
            }
        }
    }

    Column {
        FormularCheckBox {
            id: hCenterCheckBox
            objectName: "hCenterCheckBox"

            width: 90
            height: 30
            text: qsTranslate("Quillmark", "hCenter")
            applyOverlay: true
            overlayColor: checkboxOverlayColor
            focusPolicy: Qt.TabFocus
            visible: FEManager.formularState === FormularState.DESIGN
            enabled: FEManager.formularState === FormularState.DESIGN
            opacity: enabled ? 1.0 : 0.5
            checked: typeof AlignManager !== "undefined" ? AlignManager.hCenter : false

            onClicked: AlignManager.hCenter = !AlignManager.hCenter

            Connections {
                target: typeof AlignManager !== "undefined" ? AlignManager : null
                function onHCenterChanged() { hCenterCheckBox.checked = AlignManager.hCenter }
            }
        }

        FormularCheckBox {
            id: vCenterCheckBox
            objectName: "vCenterCheckBox"

            width: 90
            height: 30
            text: qsTranslate("Quillmark", "vCenter")
            applyOverlay: true
            overlayColor: checkboxOverlayColor
            focusPolicy: Qt.TabFocus
            visible: FEManager.formularState === FormularState.DESIGN
            enabled: FEManager.formularState === FormularState.DESIGN
            opacity: enabled ? 1.0 : 0.5
            checked: typeof AlignManager !== "undefined" ? AlignManager.vCenter : false

            onClicked: AlignManager.vCenter = !AlignManager.vCenter

            Connections {
                target: typeof AlignManager !== "undefined" ? AlignManager : null
                function onVCenterChanged() { vCenterCheckBox.checked = AlignManager.vCenter }
            }
        }
    }
}

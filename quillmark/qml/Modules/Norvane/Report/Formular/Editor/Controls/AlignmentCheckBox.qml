import QtQuick 2.9
import Norvane.Report.Formular.QMLEnums 1.0

// One alignment flag of AlignManager as a check box, shown and usable in the
// design state only. A click toggles the engine's flag, not the box's own mark;
// the box then follows that flag's change signal.
FormularCheckBox {
    id: box

    // The name of the flag: left, right, top, bottom, hCenter or vCenter.
    property string flag

    function follow(changed) {
        if (changed === flag)
            box.checked = AlignManager[flag]
    }

    width: 90
    height: 30
    applyOverlay: true
    focusPolicy: Qt.TabFocus
    visible: FEManager.formularState === FormularState.DESIGN
    enabled: FEManager.formularState === FormularState.DESIGN
    opacity: enabled ? 1.0 : 0.5
    checked: typeof AlignManager !== "undefined" ? AlignManager[flag] : false

    onClicked: AlignManager[flag] = !AlignManager[flag]

    Connections {
        target: typeof AlignManager !== "undefined" ? AlignManager : null
        function onLeftChanged() { box.follow("left") }
        function onRightChanged() { box.follow("right") }
        function onTopChanged() { box.follow("top") }
        function onBottomChanged() { box.follow("bottom") }
        function onHCenterChanged() { box.follow("hCenter") }
        function onVCenterChanged() { box.follow("vCenter") }
    }
}

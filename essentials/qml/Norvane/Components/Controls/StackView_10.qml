import QtQuick 2.15
import QtQuick.Controls 2.15
import Norvane.Components.Definitions 1.0

// A stack view whose page changes slide horizontally at constant speed.
StackView {
    id: reportStackView

    QtObject {
        id: priv

        // Width of the parent decides the slide distance; a right-to-left parent slides the other way.
        readonly property real distance: reportStackView.parent ? reportStackView.parent.width : reportStackView.width
        readonly property bool mirrored: !!reportStackView.parent && reportStackView.parent.mirrored === true
        readonly property real sign: mirrored ? -1 : 1
    }

    pushEnter: Transition {
        XAnimator { from: priv.sign * priv.distance; to: 0
                    duration: Size.stackViewDuration; easing.type: Easing.Linear }
    }
    pushExit: Transition {
        XAnimator { from: 0; to: -priv.sign * priv.distance
                    duration: Size.stackViewDuration; easing.type: Easing.Linear }
    }
    popEnter: Transition {
        XAnimator { from: -priv.sign * priv.distance; to: 0
                    duration: Size.stackViewDuration; easing.type: Easing.Linear }
    }
    popExit: Transition {
        XAnimator { from: 0; to: priv.sign * priv.distance
                    duration: Size.stackViewDuration; easing.type: Easing.Linear }
    }
    replaceEnter: Transition {
        XAnimator { from: priv.sign * priv.distance; to: 0
                    duration: Size.stackViewDuration; easing.type: Easing.Linear }
    }
    replaceExit: Transition {
        XAnimator { from: 0; to: -priv.sign * priv.distance
                    duration: Size.stackViewDuration; easing.type: Easing.Linear }
    }
}

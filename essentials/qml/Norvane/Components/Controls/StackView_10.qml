import QtQuick 2.15
import QtQuick.Controls 2.15
import Norvane.Components.Definitions 1.0

// A stack view whose page changes slide horizontally at constant speed.
StackView {
    id: reportStackView

    // Width of the parent decides the slide distance; a right-to-left parent slides the other way.
    readonly property real _distance: parent ? parent.width : width
    readonly property bool _mirrored: !!parent && parent.mirrored === true
    readonly property real _sign: _mirrored ? -1 : 1

    pushEnter: Transition {
        XAnimator { from: reportStackView._sign * reportStackView._distance; to: 0
                    duration: Size.stackViewDuration; easing.type: Easing.Linear }
    }
    pushExit: Transition {
        XAnimator { from: 0; to: -reportStackView._sign * reportStackView._distance
                    duration: Size.stackViewDuration; easing.type: Easing.Linear }
    }
    popEnter: Transition {
        XAnimator { from: -reportStackView._sign * reportStackView._distance; to: 0
                    duration: Size.stackViewDuration; easing.type: Easing.Linear }
    }
    popExit: Transition {
        XAnimator { from: 0; to: reportStackView._sign * reportStackView._distance
                    duration: Size.stackViewDuration; easing.type: Easing.Linear }
    }
    replaceEnter: Transition {
        XAnimator { from: reportStackView._sign * reportStackView._distance; to: 0
                    duration: Size.stackViewDuration; easing.type: Easing.Linear }
    }
    replaceExit: Transition {
        XAnimator { from: 0; to: -reportStackView._sign * reportStackView._distance
                    duration: Size.stackViewDuration; easing.type: Easing.Linear }
    }
}

import QtQuick 2.12
import QtQuick.Controls 2.12

// One line of text that, when switched on and too wide for its box, runs to the
// left in an endless loop with a copy following it. Marquees with the same
// objectName under one parent start their passes together.
Item {
    id: clippingRect

    property alias text: marqueeText.text
    property alias textColor: marqueeText.color
    property alias font: marqueeText.font
    property alias textFormat: marqueeText.textFormat
    property alias spacing: marqueeText.spacing
    property alias pause: marqueeText.pause
    property alias animateRepeat: animationTimer.repeat
    property alias animateInterval: animationTimer.interval
    property bool animate: false
    property bool ready: true

    objectName: "MarqueeText"
    clip: true

    // A marquee created with a long text and scrolling on starts at once.
    Component.onCompleted: updateSize()
    onTextChanged: updateSize()
    onAnimateChanged: updateSize()
    onSpacingChanged: updateSize()

    function updateSize() {
        marqueeText.needed = marqueeText.width > clippingRect.width
        if (marqueeText.needed || !animate)
            animationTimer.running = animate
    }

    function siblingsReady() {
        var result = true
        var members = priv.groupMembers()
        for (var i = 0; i < members.length; ++i)
            result = result & members[i].ready
        return Boolean(result)
    }

    function siblingsRestart() {
        var members = priv.groupMembers()
        for (var i = 0; i < members.length; ++i)
            members[i].restart()
    }

    function restart() {
        if (!marqueeText.needed)
            return
        animationTimer.interval = 100
        animationTimer.running = true
    }

    QtObject {
        id: priv

        // The group is every sibling (this one included) with the same objectName.
        function groupMembers() {
            if (!clippingRect.parent)
                return [clippingRect]
            var members = []
            var siblings = clippingRect.parent.children
            for (var i = 0; i < siblings.length; ++i) {
                if (siblings[i].objectName === clippingRect.objectName
                        && typeof siblings[i].restart === "function")
                    members.push(siblings[i])
            }
            return members
        }
    }

    Label {
        id: marqueeText
        objectName: "marqueeText"

        property int spacing: 2 * height
        property int pause: 2000
        property bool needed: false

        height: parent.height
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        textFormat: Text.RichText

        onTextChanged: clippingRect.updateSize()
    }

    Timer {
        id: animationTimer
        objectName: "animationTimer"

        interval: 50
        repeat: true
        running: false

        // Every start and stop begins from the rest position.
        onRunningChanged: marqueeText.x = 0

        onTriggered: {
            clippingRect.ready = true
            marqueeText.x -= 2
            if (marqueeText.x <= -(marqueeText.width + marqueeText.spacing)) {
                // The copy now stands where the text started: one pass is over.
                marqueeText.x = 0
                clippingRect.ready = true
                if (clippingRect.siblingsReady())
                    animationTimer.interval = marqueeText.pause
                else
                    animationTimer.stop()
            } else if (animationTimer.interval === marqueeText.pause) {
                clippingRect.siblingsRestart()
            }
        }
    }

    Label {
        id: repeatText
        objectName: "repeatText"

        clip: true
        text: marqueeText.text
        color: marqueeText.color
        font: marqueeText.font
        textFormat: marqueeText.textFormat
        height: marqueeText.height
        width: animationTimer.running ? marqueeText.width : 0
        // Only the running marquee shows its second copy.
        visible: animationTimer.running
        verticalAlignment: Text.AlignVCenter
        anchors.left: marqueeText.right
        anchors.leftMargin: marqueeText.spacing
    }
}

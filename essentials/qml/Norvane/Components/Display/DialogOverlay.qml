import QtQuick 2.8

// A modal layer that dims the screen below and shows one dialog, loaded from a
// component or a file, above a band at the bottom of the window. The dialog's
// own accepted/canceled/rejected signals close the overlay.
Rectangle {
    id: dialogOverlay
    objectName: "dialogOverlay"

    property bool show: false
    property var sourceComponent
    property var source
    property var model
    property var item: loader.item
    property Item caller
    property real backgroundOpacity: 0.5
    property int topMargin: 20

    signal accepted(string key, var value)
    signal canceled()

    function focusBack() {
        if (caller)
            caller.forceActiveFocus()
    }

    function handleAccepted(key, value) {
        console.log("Accepted" + "-" + key + "-" + value)
        backgroundOpacity = 0.5
        show = false
        if (model) {
            model.value = value
            model.isActive = true
        }
        accepted(key, value)
        focusBack()
    }

    function handleCanceled() {
        canceled()
        backgroundOpacity = 0.5
        show = !show
        focusBack()
    }

    QtObject {
        id: priv
        objectName: "priv"

        // Gives the loaded dialog the overlay's model, or 0 without one.
        function handOver(dialog) {
            try {
                dialog.model = dialogOverlay.model ? dialogOverlay.model : 0
            } catch (e) {
                console.log("overlay: the dialog takes no model")
            }
        }
    }

    color: "transparent"
    visible: show
    opacity: 0

    onSourceComponentChanged: loader.sourceComponent = sourceComponent
    onSourceChanged: loader.setSource(source)
    onModelChanged: {
        console.log("overlay: " + model)
        if (loader.item)
            priv.handOver(loader.item)
    }

    states: [
        State {
            name: "shown"
            when: dialogOverlay.show
            PropertyChanges { target: dialogOverlay; opacity: 1 }
        },
        State {
            name: "hidden"
            when: !dialogOverlay.show
            PropertyChanges { target: dialogOverlay; opacity: 0 }
        }
    ]
    transitions: Transition {
        NumberAnimation { property: "opacity"; duration: 250 }
    }

    Rectangle {
        id: dimmer
        objectName: "dimmingLayer"
        anchors.fill: parent
        color: "black"
        opacity: dialogOverlay.backgroundOpacity

        MouseArea {
            anchors.fill: parent
            onClicked: dialogOverlay.handleCanceled()
        }
    }

    Loader {
        id: loader
        objectName: "loader"

        property int optimalTopMargin: Math.floor((applicationWindow.height - 0.34 * applicationWindow.width
                                                   - loader.childrenRect.height) / 2)

        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: optimalTopMargin > 0 ? optimalTopMargin : 0

        onLoaded: {
            var dialog = loader.item
            if (dialog.model)
                priv.handOver(dialog)
            if (typeof dialog.accepted === "function")
                dialog.accepted.connect(dialogOverlay.handleAccepted)
            if (typeof dialog.canceled === "function")
                dialog.canceled.connect(dialogOverlay.handleCanceled)
            if (typeof dialog.rejected === "function")
                dialog.rejected.connect(dialogOverlay.handleCanceled)
            dialogOverlay.item = dialog
        }
    }
}

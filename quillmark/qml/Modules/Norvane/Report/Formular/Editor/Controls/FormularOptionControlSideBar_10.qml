import QtQuick 2.9
import QtQuick.Controls 2.2
import QtQuick.Layouts 1.3
import QtQuick.Controls.Universal 2.1
import Report.Decorator 1.0
import Norvane.Components.Styles 1.0 as QZVStyle
import Norvane.Components.Controls 1.0 as QZVControls
import Norvane.Components.Controls 1.1 as QZVControls_1
import Norvane.Components.Controls 1.2 as QZVLabsControls
import Norvane.Components.Definitions 1.0 as QZVDefinitions
import Norvane.Report.Formular.Editor.Controls 1.0 as FormularEditorControls

// A side page of the editor with two collapsible sections: the page options
// panel under "Optionen", and "Controls" (a button with no section yet).
Page {
    id: formularOptionSideBar

    property int index: 0
    property bool minimized: false
    property var control: undefined

    objectName: "formularOptionSideBar"

    // The options panel's rows take their width from this item and darken it.
    background: Rectangle {
        anchors.fill: parent
        color: "transparent"
    }

    header: Pane {
        height: 50
        anchors.leftMargin: 5
        anchors.rightMargin: 5
        background: Rectangle {
            anchors.fill: parent
            color: "transparent"
        }

        Label {
            objectName: "headerLabel"
            anchors.fill: parent
            anchors.leftMargin: 1
            text: "Optionen & Controls"
            font.pixelSize: 32
            horizontalAlignment: Qt.AlignHCenter
            verticalAlignment: Qt.AlignVCenter
            elide: Qt.ElideRight
            visible: parent.width !== 0
        }
    }

    Rectangle {
        width: 2
        color: QZVDefinitions.Color.Border
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        anchors.top: parent.top
        anchors.topMargin: -50
    }

    Rectangle {
        id: leftBoxBody
        objectName: "leftBoxBody"

        anchors.fill: parent
        color: "transparent"

        QZVLabsControls.Button {
            id: collapseOptionen
            objectName: "collapseOptionen"

            height: 50
            anchors.top: leftBoxBody.top
            anchors.left: leftBoxBody.left
            anchors.right: leftBoxBody.right
            text: qsTranslate("Quillmark", "Optionen")
            iconSource: QZVDefinitions.Path.icon("Collapse_Arrow")
            iconRotation: 180
            applyOverlay: true
            overlayColor: QZVDefinitions.Color.IconLight
            horizontalAlignment: Qt.AlignCenter
            opacity: enabled ? 1.0 : 0.5
            background: Rectangle {
                anchors.fill: parent
                opacity: 0.7
                color: QZVDefinitions.Color.DarkGray
            }

            onClicked: {
                if (optionBody.state === "")
                    optionBody.state = "Optionen"
                else if (optionBody.state === "Optionen")
                    optionBody.state = ""
            }

            states: State {
                name: "down"
                when: optionBody.state !== ""
                PropertyChanges { target: collapseOptionen; iconRotation: 0 }
            }
            transitions: Transition {
                NumberAnimation { property: "iconRotation"; duration: 500; easing.type: Easing.InOutQuad }
            }
        }

        FormularEditorControls.FormularOption {
            id: optionBody
            objectName: "optionBody"

            height: -1
            anchors.top: collapseOptionen.bottom
            anchors.left: leftBoxBody.left
            anchors.right: leftBoxBody.right
            anchors.margins: QZVDefinitions.Size.Spacing
        }

        QZVLabsControls.Button {
            id: collapseControls
            objectName: "collapseControls"

            height: 50
            anchors.top: optionBody.bottom
            anchors.left: leftBoxBody.left
            anchors.right: leftBoxBody.right
            text: qsTranslate("Quillmark", "Controls")
            iconSource: QZVDefinitions.Path.icon("Collapse_Arrow")
            iconRotation: 180
            applyOverlay: true
            overlayColor: QZVDefinitions.Color.IconLight
            horizontalAlignment: Qt.AlignCenter
            opacity: enabled ? 1.0 : 0.5
            background: Rectangle {
                anchors.fill: parent
                opacity: 0.7
                color: QZVDefinitions.Color.DarkGray
            }

            transitions: Transition {
                NumberAnimation { property: "iconRotation"; duration: 500; easing.type: Easing.InOutQuad }
            }
        }
    }
}

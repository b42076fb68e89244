import QtQuick 2.8
import QtQuick.Controls 1.4
import "qrc:/js/HelpFileFunction.js" as HelpFileFunction
import "qrc:/js/MainFunction.js" as MainFunction

// One help page: the page's HTML shown as rich text with the help style sheet.
// A click on a link jumps to the help tree entry the link names.
Rectangle {
    id: root
    objectName: "root"

    property string helptext
    property bool showCssText: false
    property alias helpLeftMargin: leftcontent.width
    property alias helpContentWidth: content.width

    signal gotoUNIQUEid(string uniqueID)

    implicitWidth: centerText.implicitWidth + 20
    implicitHeight: centerText.implicitHeight + 20

    onHelptextChanged: {
        if (showCssText)
            css.text = csshelper.appentCss(helptext)
        else
            centerText.text = csshelper.appentCss(helptext)
    }

    Component.onCompleted: HelpFileFunction.init()

    Rectangle {
        id: leftcontent
        objectName: "leftcontent"
        width: 0
        height: root.height
        anchors.left: parent.left
    }

    Rectangle {
        id: content
        objectName: "content"
        color: "transparent"
        width: 800
        height: root.height
        anchors.top: parent.top
        anchors.topMargin: 5
        anchors.left: leftcontent.right

        Component.onCompleted: root.gotoUNIQUEid.connect(HelpFileFunction.activatedLink)

        Text {
            id: centerText
            objectName: "centerText"
            anchors.fill: parent
            width: content.width
            textFormat: Text.RichText
            wrapMode: Text.WordWrap
            font.pixelSize: 14
            text: "" + (rootItemHelp ? rootItemHelp.emptyString : "")

            // Wrap anywhere when a word is longer than the line.
            onWidthChanged: wrapMode = TextEdit.Wrap
            onLinkActivated: root.gotoUNIQUEid(link)
        }
    }

    Rectangle {
        id: rightcontent
        objectName: "rightcontent"
        clip: true
        width: root.width - content.width
        height: root.height
        anchors.right: parent.right

        TextArea {
            id: css
            objectName: "css"
            text: ""
            clip: true
            wrapMode: Text.WordWrap
            visible: showCssText
            anchors.fill: showCssText ? parent : undefined

            // Edits of the source are shown rendered at once.
            onTextChanged: {
                if (showCssText)
                    centerText.text = css.text
            }
        }
    }
}

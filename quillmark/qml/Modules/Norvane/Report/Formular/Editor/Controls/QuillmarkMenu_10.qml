import QtQuick 2.9
import QtQuick.Controls 2.2
import QtQuick.Controls.Universal 2.1
import QtQuick.Controls.Material 2.1
import QtQuick.Layouts 1.3
import QtGraphicalEffects 1.0
import Norvane.Components.Definitions 1.0
import Norvane.Components.Controls 1.3
import Norvane.Report.Decorator.QMLEnums 1.0
import Norvane.Report.Formular.QMLEnums 1.0
import "qrc:/js/FormularEditorFunction.js" as FormularFunction

// The form editor's toolbar. It keeps no state of its own: every control writes
// the form engine's managers and shows their state back.
ToolBar {
    id: formularHeader

    property var buttonHighlightColor: Color.IconLight
    property var buttonOverlayColor: Color.MenuBar
    property var buttonCheckedColor: Color.MenuBar

    signal back()

    objectName: "formularHeader"
    leftPadding: 8

    background: Rectangle {
        anchors.fill: parent
        color: Color.Background
    }

    Flow {
        id: flow
        objectName: "flow"

        // The icon scale of the tool buttons of all groups.
        property real scaling: 0.5
        // Design-only controls show and act only in the design state.
        readonly property bool design: FEManager.formularState === FormularState.DESIGN
        // Group captions: as high as their text, and hidden over a group that
        // shows no control (the fill-in state), where they would be elided to nothing.
        readonly property bool captions: typeof qzvSettings !== "undefined" && qzvSettings !== null
                                         && qzvSettings.showButtonText === true

        width: parent.width
        spacing: 0

        // Back
        Column {
            id: backColumn
            objectName: "backColumn"

            ToolBarCaption {
                id: backLabel
                objectName: "backLabel"
                captions: flow.captions
                text: qsTranslate("Quillmark", "Back")
                row: backRow
            }

            Row {
                id: backRow
                objectName: "backRow"
                leftPadding: 10

                IconButton {
                    id: backButton
                    objectName: "backButton"
                    height: 60
                    focusPolicy: Qt.TabFocus
                    text: qsTranslate("Quillmark", "Back")
                    iconSource: Path.icon("Collapse_Arrow")
                    iconRotation: -90
                    scale: 0.75
                    applyOverlay: true
                    overlayColor: Color.IconDark
                    onClicked: formularHeader.back()
                }

                ToolBarSeparator {
                    objectName: "backSeparator"
                    leftPadding: -5
                }
            }
        }

        // Design and fill-in state
        Column {
            id: modiColumn
            objectName: "modiColumn"

            ToolBarCaption {
                id: modiLabel
                objectName: "modiLabel"
                captions: flow.captions
                text: qsTranslate("Quillmark", "Mode")
                row: modiRow
                width: Math.max(modiRow.width - 30, implicitWidth)
            }

            Row {
                id: modiRow
                objectName: "modiRow"

                ToolBarButton {
                    id: modiButton
                    objectName: "modiButton"
                    scaling: flow.scaling
                    design: flow.design
                    buttonHighlightColor: formularHeader.buttonHighlightColor
                    buttonOverlayColor: formularHeader.buttonOverlayColor
                    buttonCheckedColor: formularHeader.buttonCheckedColor
                    text: flow.design ? qsTranslate("Quillmark", "DesignMode") : qsTranslate("Quillmark", "FormularMode")
                    iconName: flow.design ? "Formular" : "Design"
                    enabled: true
                    visible: true
                    onClicked: FEManager.changeFormularState()
                }

                ToolBarSeparator {
                    objectName: "modiSeparator"
                    visible: flow.design
                }
            }
        }

        // Lines
        Column {
            id: paintColumn
            objectName: "paintColumn"

            ToolBarCaption {
                id: paintLabel
                objectName: "paintLabel"
                captions: flow.captions
                text: qsTranslate("Quillmark", "Action")
                row: paintRow
            }

            Row {
                id: paintRow
                objectName: "paintRow"

                ToolBarButton {
                    id: paintButton
                    objectName: "paintButton"
                    scaling: flow.scaling
                    design: flow.design
                    buttonHighlightColor: formularHeader.buttonHighlightColor
                    buttonOverlayColor: formularHeader.buttonOverlayColor
                    buttonCheckedColor: formularHeader.buttonCheckedColor
                    checkable: true
                    text: qsTranslate("Quillmark", "Paint")
                    iconName: "Pencil"

                    onClicked: {
                        FEManager.mode = FEManager.mode !== ModeState.PAINT ? ModeState.PAINT : ModeState.SELECTOR
                        LineManager.defaultReset()
                        if (checked) {
                            highlight = true
                            ControlManager.currentType = ItemType.LINE
                        } else {
                            ControlManager.currentType = ItemType.UNKOWN
                            highlight = false
                        }
                    }

                    Connections {
                        target: FEManager
                        function onModeChanged() {
                            if (FEManager.mode === ModeState.PAINT) {
                                paintButton.checked = true
                                paintButton.highlight = true
                                SelectorManager.defaultReset()
                                ControlManager.currentType = ItemType.LINE
                                boldButton.checked = false
                                boldButton.highlight = false
                            } else {
                                paintButton.checked = false
                                paintButton.highlight = false
                            }
                        }
                    }
                }

                FormularComboBox {
                    id: lineWidthComboBox
                    objectName: "lineWidthComboBox"
                    width: 100
                    height: 60
                    focusPolicy: Qt.TabFocus
                    opacity: enabled ? 1.0 : 0.5
                    scale: flow.scaling
                    visible: flow.design
                    enabled: flow.design
                    model: [0.5, 1, 1.5, 2, 2.5, 3, 3.5, 4, 4.5, 5]
                    currentIndex: 1

                    // Entry i shows the width (i + 1) / 2; a width that is no
                    // entry (a stored line may hold 0.2) selects none.
                    function indexOfWidth(width) {
                        var index = 2 * width - 1
                        return Math.abs(index - Math.round(index)) < 1e-9 && index >= 0 && index < count
                                ? Math.round(index) : -1
                    }

                    // Only the user's choice reaches the engine: an entry the
                    // engine moved the box to is never written back.
                    onActivated: LineManager.lineWidth = (index + 1) / 2
                    Component.onCompleted: LineManager.lineWidth = (currentIndex + 1) / 2

                    Connections {
                        target: LineManager
                        function onLineWidthChanged() {
                            lineWidthComboBox.currentIndex = lineWidthComboBox.indexOfWidth(LineManager.lineWidth)
                        }
                    }
                }

                ToolBarSeparator {
                    objectName: "paintSeparator"
                    visible: flow.design
                }
            }
        }

        // Text, field and image controls
        Column {
            id: controlColumn
            objectName: "controlColumn"

            ToolBarCaption {
                id: controlLabel
                objectName: "controlLabel"
                captions: flow.captions
                text: qsTranslate("Quillmark", "Controls")
                row: controlRow
            }

            Row {
                id: controlRow
                objectName: "controlRow"

                ControlToolButton {
                    id: textAreaButton
                    objectName: "textAreaButton"
                    scaling: flow.scaling
                    design: flow.design
                    buttonHighlightColor: formularHeader.buttonHighlightColor
                    buttonOverlayColor: formularHeader.buttonOverlayColor
                    buttonCheckedColor: formularHeader.buttonCheckedColor
                    mode: ModeState.TEXTAREA
                    itemType: ItemType.TEXT
                    typeFollowsMode: true
                    text: qsTranslate("Quillmark", "TextArea")
                    iconName: "TextArea"
                }

                ControlToolButton {
                    id: textFieldButton
                    objectName: "textFieldButton"
                    scaling: flow.scaling
                    design: flow.design
                    buttonHighlightColor: formularHeader.buttonHighlightColor
                    buttonOverlayColor: formularHeader.buttonOverlayColor
                    buttonCheckedColor: formularHeader.buttonCheckedColor
                    mode: ModeState.TEXTFIELD
                    itemType: ItemType.FIELD
                    text: qsTranslate("Quillmark", "TextField")
                    iconName: "TextField"
                }

                FormularComboBox {
                    id: pointSizeComboBox
                    objectName: "pointSizeComboBox"
                    width: 100
                    height: 60
                    focusPolicy: Qt.TabFocus
                    opacity: enabled ? 1.0 : 0.5
                    scale: flow.scaling
                    visible: flow.design
                    enabled: flow.design
                    // The point sizes 6 to 44: entry i holds i + 6.
                    model: {
                        var sizes = []
                        for (var size = 6; size <= 44; ++size)
                            sizes.push(size)
                        return sizes
                    }
                    currentIndex: 5

                    // Only the user's choice reaches the engine (see the line width).
                    onActivated: FontManager.pointSize = index + 6
                    Component.onCompleted: FontManager.pointSize = currentIndex + 6

                    Connections {
                        target: FontManager
                        function onPointSizeChanged() {
                            var index = FontManager.pointSize - 6
                            pointSizeComboBox.currentIndex = index >= 0 && index < pointSizeComboBox.count ? index : -1
                        }
                    }
                }

                ToolBarButton {
                    id: boldButton
                    objectName: "boldButton"
                    scaling: flow.scaling
                    design: flow.design
                    buttonHighlightColor: formularHeader.buttonHighlightColor
                    buttonOverlayColor: formularHeader.buttonOverlayColor
                    buttonCheckedColor: formularHeader.buttonCheckedColor
                    checkable: true
                    checked: FontManager.bold
                    text: qsTranslate("Quillmark", "Bold")
                    iconName: "Bold"

                    onClicked: FontManager.bold = !FontManager.bold

                    Connections {
                        target: FontManager
                        function onBoldChanged() {
                            boldButton.checked = FontManager.bold
                            boldButton.highlight = FontManager.bold
                        }
                    }
                }

                FormularCheckBox {
                    id: formularFieldCheckBox
                    objectName: "formularFieldCheckBox"
                    width: 140
                    height: 60
                    focusPolicy: Qt.TabFocus
                    opacity: enabled ? 1.0 : 0.5
                    visible: flow.design
                    enabled: flow.design
                    applyOverlay: true
                    overlayColor: formularHeader.buttonOverlayColor
                    checked: ControlManager.formularControl

                    onClicked: {
                        ControlManager.formularControl = !ControlManager.formularControl
                        // The click's own toggle replaced the binding: keep following the engine.
                        checked = Qt.binding(function () { return ControlManager.formularControl })
                    }
                }

                ToolBarSeparator {
                    objectName: "controlSeparator"
                    visible: flow.design
                }

                ControlToolButton {
                    id: imageButton
                    objectName: "imageButton"
                    scaling: flow.scaling
                    design: flow.design
                    buttonHighlightColor: formularHeader.buttonHighlightColor
                    buttonOverlayColor: formularHeader.buttonOverlayColor
                    buttonCheckedColor: formularHeader.buttonCheckedColor
                    mode: ModeState.IMAGEFIELD
                    itemType: ItemType.IMAGE
                    text: qsTranslate("Quillmark", "ImageField")
                    iconName: "FullImage"
                }

                ToolBarSeparator {
                    objectName: "imageSeparator"
                    visible: flow.design
                }
            }
        }

        // Erase
        Column {
            id: deleteColumn
            objectName: "deleteColumn"

            ToolBarCaption {
                id: deleteLabel
                objectName: "deleteLabel"
                captions: flow.captions
                text: qsTranslate("Quillmark", "Delete")
                row: deleteRow
            }

            Row {
                id: deleteRow
                objectName: "deleteRow"

                ToolBarButton {
                    id: eraserButton
                    objectName: "eraserButton"
                    scaling: flow.scaling
                    design: flow.design
                    buttonHighlightColor: formularHeader.buttonHighlightColor
                    buttonOverlayColor: formularHeader.buttonOverlayColor
                    buttonCheckedColor: formularHeader.buttonCheckedColor
                    text: qsTranslate("Quillmark", "EraseControl")
                    iconName: "Eraser"
                    enabled: flow.design && (SelectorManager.selectorState === SelectorState.CONTROL
                                             || SelectorManager.selectorState === SelectorState.LINE)
                    opacity: enabled ? 1.0 : 0.2

                    onClicked: FormularFunction.removeControl()

                    // The Delete key erases in the design state only: a user filling
                    // in a form must not lose a form field to one key. A focused text
                    // input takes the key for its own editing first.
                    Shortcut {
                        objectName: "eraserShortcut"
                        // The Delete key alone: further keys the platform binds to
                        // deleting (such as Ctrl+D) would erase while typing.
                        sequence: "Delete"
                        enabled: flow.design
                        onActivated: FormularFunction.removeControl()
                    }
                }

                ToolBarSeparator {
                    objectName: "deleteSeparator"
                    visible: flow.design
                }
            }
        }

        // Placeholder wizard
        Column {
            id: placeholderColumn
            objectName: "placeholderColumn"

            ToolBarCaption {
                id: placeholderLabel
                objectName: "placeholderLabel"
                captions: flow.captions
                text: qsTranslate("Quillmark", "Placeholder")
                row: placeholderRow
            }

            Row {
                id: placeholderRow
                objectName: "placeholderRow"

                ToolBarButton {
                    id: placeholderButton
                    objectName: "placeholderButton"
                    scaling: flow.scaling
                    design: flow.design
                    buttonHighlightColor: formularHeader.buttonHighlightColor
                    buttonOverlayColor: formularHeader.buttonOverlayColor
                    buttonCheckedColor: formularHeader.buttonCheckedColor
                    checkable: true
                    text: qsTranslate("Quillmark", "Placeholder")
                    iconName: "Placeholder"

                    onClicked: {
                        dimmer.visible = true
                        placeholderWizard.open()
                        highlight = !highlight
                    }

                    Connections {
                        target: placeholderWizard
                        function onClosed() {
                            placeholderButton.checked = false
                            placeholderButton.highlight = false
                        }
                    }
                }

                ToolBarSeparator {
                    objectName: "placeholderSeparator"
                    visible: flow.design
                }
            }
        }

        // The band being edited
        Column {
            id: pageAreaColumn
            objectName: "pageAreaColumn"

            ToolBarCaption {
                id: pageAreaLabel
                objectName: "pageAreaLabel"
                captions: flow.captions
                text: qsTranslate("Quillmark", "PageArea")
                row: pageAreaRow
            }

            Row {
                id: pageAreaRow
                objectName: "pageAreaRow"

                AreaButton {
                    id: headerAreaButton
                    objectName: "headerAreaButton"
                    scaling: flow.scaling
                    design: flow.design
                    buttonHighlightColor: formularHeader.buttonHighlightColor
                    buttonOverlayColor: formularHeader.buttonOverlayColor
                    buttonCheckedColor: formularHeader.buttonCheckedColor
                    area: AreaState.HEADER
                    bold: boldButton
                    text: qsTranslate("Quillmark", "HeaderArea")
                    iconName: "HeaderArea"
                }

                AreaButton {
                    id: pageAreaButton
                    objectName: "pageAreaButton"
                    scaling: flow.scaling
                    design: flow.design
                    buttonHighlightColor: formularHeader.buttonHighlightColor
                    buttonOverlayColor: formularHeader.buttonOverlayColor
                    buttonCheckedColor: formularHeader.buttonCheckedColor
                    area: AreaState.PAGE
                    bold: boldButton
                    text: qsTranslate("Quillmark", "PageArea")
                    iconName: "PageArea"
                }

                AreaButton {
                    id: footerAreaButton
                    objectName: "footerAreaButton"
                    scaling: flow.scaling
                    design: flow.design
                    buttonHighlightColor: formularHeader.buttonHighlightColor
                    buttonOverlayColor: formularHeader.buttonOverlayColor
                    buttonCheckedColor: formularHeader.buttonCheckedColor
                    area: AreaState.FOOTER
                    bold: boldButton
                    text: qsTranslate("Quillmark", "FooterArea")
                    iconName: "FooterArea"
                }

                ToolBarSeparator {
                    objectName: "pageAreaSeparator"
                    visible: flow.design
                }
            }
        }

        // Alignment flags: built, never shown
        Column {
            id: alignColumn
            objectName: "alignColumn"
            visible: false

            ToolBarCaption {
                id: alignLabel
                objectName: "alignLabel"
                captions: flow.captions
                text: qsTranslate("Quillmark", "Develop")
                row: alignRow
            }

            Row {
                id: alignRow
                objectName: "alignRow"

                FormularAlignment {
                    id: alignControl
                    objectName: "alignControl"
                    checkboxHighlightColor: formularHeader.buttonHighlightColor
                    checkboxOverlayColor: formularHeader.buttonOverlayColor
                    checkboxCheckedColor: formularHeader.buttonCheckedColor
                }

                ToolBarSeparator {
                    objectName: "alignSeparator"
                    visible: flow.design
                }
            }
        }

        // Developer tools
        Column {
            id: developColumn
            objectName: "developColumn"
            visible: true

            ToolBarCaption {
                id: developLabel
                objectName: "developLabel"
                captions: flow.captions
                text: qsTranslate("Quillmark", "Develop")
                row: developRow
            }

            Row {
                id: developRow
                objectName: "developRow"

                ToolBarButton {
                    id: xmlButton
                    objectName: "xmlButton"
                    scaling: flow.scaling
                    design: flow.design
                    buttonHighlightColor: formularHeader.buttonHighlightColor
                    buttonOverlayColor: formularHeader.buttonOverlayColor
                    buttonCheckedColor: formularHeader.buttonCheckedColor
                    text: qsTranslate("Quillmark", "PDF")
                    iconName: "PDF"
                    enabled: true
                    background: Rectangle {
                        objectName: "background"
                        color: "red"
                    }

                    onClicked: FEManager.xml()
                }

                ToolBarButton {
                    id: updateButton
                    objectName: "updateButton"
                    scaling: flow.scaling
                    design: flow.design
                    buttonHighlightColor: formularHeader.buttonHighlightColor
                    buttonOverlayColor: formularHeader.buttonOverlayColor
                    buttonCheckedColor: formularHeader.buttonCheckedColor
                    text: qsTranslate("Quillmark", "Synchronize")
                    iconName: "Synchronize"
                    enabled: true
                    background: Rectangle {
                        objectName: "background"
                        color: "red"
                    }

                    onClicked: FEManager.update()
                }

                ToolBarSeparator {
                    objectName: "developSeparator"
                    visible: flow.design
                }
            }
        }
    }
}

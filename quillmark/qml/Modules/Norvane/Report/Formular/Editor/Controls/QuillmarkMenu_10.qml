import QtQuick 2.9
import QtQuick.Controls 2.2
import QtQuick.Controls.Universal 2.1
import QtQuick.Controls.Material 2.1
import QtQuick.Layouts 1.3
import QtGraphicalEffects 1.0
import Norvane.Components.Definitions 1.0
import Norvane.Components.Definitions 1.0 as QZDefinitions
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

            Label {
                id: backLabel
                objectName: "backLabel"
                text: qsTranslate("Quillmark", "Back")
                font.pixelSize: 12
                horizontalAlignment: Qt.AlignHCenter
                verticalAlignment: Qt.AlignTop
                elide: Qt.ElideRight
                width: backRow.width - 30
                height: flow.captions ? Math.max(12, implicitHeight) : 0
                visible: flow.captions && width > 0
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

            Label {
                id: modiLabel
                objectName: "modiLabel"
                text: qsTranslate("Quillmark", "Mode")
                font.pixelSize: 12
                horizontalAlignment: Qt.AlignHCenter
                verticalAlignment: Qt.AlignTop
                elide: Qt.ElideRight
                width: Math.max(modiRow.width - 30, implicitWidth)
                height: flow.captions ? Math.max(12, implicitHeight) : 0
                visible: flow.captions && width > 0
            }

            Row {
                id: modiRow
                objectName: "modiRow"

                IconButton {
                    id: modiButton
                    objectName: "modiButton"
                    height: 60
                    focusPolicy: Qt.TabFocus
                    scale: flow.scaling
                    text: flow.design ? qsTranslate("Quillmark", "DesignMode") : qsTranslate("Quillmark", "FormularMode")
                    iconSource: Path.icon(flow.design ? "Formular" : "Design")
                    applyOverlay: true
                    highlightColor: formularHeader.buttonHighlightColor
                    overlayColor: formularHeader.buttonOverlayColor
                    checkedColor: formularHeader.buttonCheckedColor
                    opacity: enabled ? 1.0 : 0.5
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

            Label {
                id: paintLabel
                objectName: "paintLabel"
                text: qsTranslate("Quillmark", "Action")
                font.pixelSize: 12
                horizontalAlignment: Qt.AlignHCenter
                verticalAlignment: Qt.AlignTop
                elide: Qt.ElideRight
                width: paintRow.width - 30
                height: flow.captions ? Math.max(12, implicitHeight) : 0
                visible: flow.captions && width > 0
            }

            Row {
                id: paintRow
                objectName: "paintRow"

                IconButton {
                    id: paintButton
                    objectName: "paintButton"
                    height: 60
                    focusPolicy: Qt.TabFocus
                    scale: flow.scaling
                    checkable: true
                    text: qsTranslate("Quillmark", "Paint")
                    iconSource: Path.icon("Pencil")
                    applyOverlay: true
                    highlightColor: formularHeader.buttonHighlightColor
                    overlayColor: formularHeader.buttonOverlayColor
                    checkedColor: formularHeader.buttonCheckedColor
                    opacity: enabled ? 1.0 : 0.5
                    visible: flow.design
                    enabled: flow.design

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

            Label {
                id: controlLabel
                objectName: "controlLabel"
                text: qsTranslate("Quillmark", "Controls")
                font.pixelSize: 12
                horizontalAlignment: Qt.AlignHCenter
                verticalAlignment: Qt.AlignTop
                elide: Qt.ElideRight
                width: controlRow.width - 30
                height: flow.captions ? Math.max(12, implicitHeight) : 0
                visible: flow.captions && width > 0
            }

            Row {
                id: controlRow
                objectName: "controlRow"

                IconButton {
                    id: textAreaButton
                    objectName: "textAreaButton"
                    height: 60
                    focusPolicy: Qt.TabFocus
                    scale: flow.scaling
                    checkable: true
                    text: qsTranslate("Quillmark", "TextArea")
                    iconSource: Path.icon("TextArea")
                    applyOverlay: true
                    highlightColor: formularHeader.buttonHighlightColor
                    overlayColor: formularHeader.buttonOverlayColor
                    checkedColor: formularHeader.buttonCheckedColor
                    opacity: enabled ? 1.0 : 0.5
                    visible: flow.design
                    enabled: flow.design

                    onClicked: {
                        if (FEManager.mode !== ModeState.TEXTAREA)
                            FEManager.mode = ModeState.TEXTAREA
                        SelectorManager.defaultReset()
                        if (checked) {
                            highlight = true
                            ControlManager.currentType = ItemType.TEXT
                        } else {
                            ControlManager.currentType = ItemType.UNKOWN
                            highlight = false
                        }
                    }

                    Connections {
                        target: FEManager
                        function onModeChanged() {
                            if (FEManager.mode === ModeState.TEXTAREA) {
                                textAreaButton.checked = true
                                textAreaButton.highlight = true
                                LineManager.defaultReset()
                                ControlManager.currentType = ItemType.TEXT
                            } else {
                                textAreaButton.checked = false
                                textAreaButton.highlight = false
                            }
                        }
                    }
                }

                IconButton {
                    id: textFieldButton
                    objectName: "textFieldButton"
                    height: 60
                    focusPolicy: Qt.TabFocus
                    scale: flow.scaling
                    checkable: true
                    text: qsTranslate("Quillmark", "TextField")
                    iconSource: Path.icon("TextField")
                    applyOverlay: true
                    highlightColor: formularHeader.buttonHighlightColor
                    overlayColor: formularHeader.buttonOverlayColor
                    checkedColor: formularHeader.buttonCheckedColor
                    opacity: enabled ? 1.0 : 0.5
                    visible: flow.design
                    enabled: flow.design

                    onClicked: {
                        if (FEManager.mode !== ModeState.TEXTFIELD)
                            FEManager.mode = ModeState.TEXTFIELD
                        SelectorManager.defaultReset()
                        if (checked) {
                            highlight = true
                            ControlManager.currentType = ItemType.FIELD
                        } else {
                            ControlManager.currentType = ItemType.UNKOWN
                            highlight = false
                        }
                    }

                    Connections {
                        target: FEManager
                        function onModeChanged() {
                            if (FEManager.mode === ModeState.TEXTFIELD) {
                                textFieldButton.checked = true
                                textFieldButton.highlight = true
                                LineManager.defaultReset()
                            } else {
                                textFieldButton.checked = false
                                textFieldButton.highlight = false
                            }
                        }
                    }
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

                IconButton {
                    id: boldButton
                    objectName: "boldButton"
                    height: 60
                    focusPolicy: Qt.TabFocus
                    scale: flow.scaling
                    checkable: true
                    checked: FontManager.bold
                    text: qsTranslate("Quillmark", "Bold")
                    iconSource: Path.icon("Bold")
                    applyOverlay: true
                    highlightColor: formularHeader.buttonHighlightColor
                    overlayColor: formularHeader.buttonOverlayColor
                    checkedColor: formularHeader.buttonCheckedColor
                    opacity: enabled ? 1.0 : 0.5
                    visible: flow.design
                    enabled: flow.design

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

                IconButton {
                    id: imageButton
                    objectName: "imageButton"
                    height: 60
                    focusPolicy: Qt.TabFocus
                    scale: flow.scaling
                    checkable: true
                    text: qsTranslate("Quillmark", "ImageField")
                    iconSource: Path.icon("FullImage")
                    applyOverlay: true
                    highlightColor: formularHeader.buttonHighlightColor
                    overlayColor: formularHeader.buttonOverlayColor
                    checkedColor: formularHeader.buttonCheckedColor
                    opacity: enabled ? 1.0 : 0.5
                    visible: flow.design
                    enabled: flow.design

                    onClicked: {
                        FEManager.mode = ModeState.IMAGEFIELD
                        SelectorManager.defaultReset()
                        if (checked) {
                            highlight = true
                            ControlManager.currentType = ItemType.IMAGE
                        } else {
                            ControlManager.currentType = ItemType.UNKOWN
                            highlight = false
                        }
                    }

                    Connections {
                        target: FEManager
                        function onModeChanged() {
                            if (FEManager.mode === ModeState.IMAGEFIELD) {
                                imageButton.checked = true
                                imageButton.highlight = true
                                LineManager.defaultReset()
                            } else {
                                imageButton.checked = false
                                imageButton.highlight = false
                            }
                        }
                    }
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

            Label {
                id: deleteLabel
                objectName: "deleteLabel"
                text: qsTranslate("Quillmark", "Delete")
                font.pixelSize: 12
                horizontalAlignment: Qt.AlignHCenter
                verticalAlignment: Qt.AlignTop
                elide: Qt.ElideRight
                width: deleteRow.width - 30
                height: flow.captions ? Math.max(12, implicitHeight) : 0
                visible: flow.captions && width > 0
            }

            Row {
                id: deleteRow
                objectName: "deleteRow"

                IconButton {
                    id: eraserButton
                    objectName: "eraserButton"
                    height: 60
                    focusPolicy: Qt.TabFocus
                    scale: flow.scaling
                    text: qsTranslate("Quillmark", "EraseControl")
                    iconSource: QZDefinitions.Path.icon("Eraser")
                    applyOverlay: true
                    highlightColor: formularHeader.buttonHighlightColor
                    overlayColor: formularHeader.buttonOverlayColor
                    checkedColor: formularHeader.buttonCheckedColor
                    visible: flow.design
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

            Label {
                id: placeholderLabel
                objectName: "placeholderLabel"
                text: qsTranslate("Quillmark", "Placeholder")
                font.pixelSize: 12
                horizontalAlignment: Qt.AlignHCenter
                verticalAlignment: Qt.AlignTop
                elide: Qt.ElideRight
                width: placeholderRow.width - 30
                height: flow.captions ? Math.max(12, implicitHeight) : 0
                visible: flow.captions && width > 0
            }

            Row {
                id: placeholderRow
                objectName: "placeholderRow"

                IconButton {
                    id: placeholderButton
                    objectName: "placeholderButton"
                    height: 60
                    focusPolicy: Qt.TabFocus
                    scale: flow.scaling
                    checkable: true
                    text: qsTranslate("Quillmark", "Placeholder")
                    iconSource: QZDefinitions.Path.icon("Placeholder")
                    applyOverlay: true
                    highlightColor: formularHeader.buttonHighlightColor
                    overlayColor: formularHeader.buttonOverlayColor
                    checkedColor: formularHeader.buttonCheckedColor
                    visible: flow.design
                    enabled: flow.design
                    opacity: enabled ? 1.0 : 0.5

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

            Label {
                id: pageAreaLabel
                objectName: "pageAreaLabel"
                text: qsTranslate("Quillmark", "PageArea")
                font.pixelSize: 12
                horizontalAlignment: Qt.AlignHCenter
                verticalAlignment: Qt.AlignTop
                elide: Qt.ElideRight
                width: pageAreaRow.width - 30
                height: flow.captions ? Math.max(12, implicitHeight) : 0
                visible: flow.captions && width > 0
            }

            Row {
                id: pageAreaRow
                objectName: "pageAreaRow"

                IconButton {
                    id: headerAreaButton
                    objectName: "headerAreaButton"
                    height: 60
                    focusPolicy: Qt.TabFocus
                    scale: flow.scaling
                    checkable: true
                    checked: LayoutManager.area === AreaState.HEADER
                    highlight: LayoutManager.area === AreaState.HEADER
                    text: qsTranslate("Quillmark", "HeaderArea")
                    iconSource: QZDefinitions.Path.icon("HeaderArea")
                    applyOverlay: true
                    highlightColor: formularHeader.buttonHighlightColor
                    overlayColor: formularHeader.buttonOverlayColor
                    checkedColor: formularHeader.buttonCheckedColor
                    visible: flow.design
                    enabled: flow.design
                    opacity: enabled ? 1.0 : 0.5

                    onClicked: {
                        if (LayoutManager.area !== AreaState.HEADER)
                            LayoutManager.area = AreaState.HEADER
                        highlight = checked
                    }

                    Connections {
                        target: LayoutManager
                        function onAreaChanged() {
                            if (LayoutManager.area === AreaState.HEADER) {
                                headerAreaButton.checked = true
                                headerAreaButton.highlight = true
                                SelectorManager.defaultReset()
                                LineManager.defaultReset()
                                boldButton.checked = false
                                boldButton.highlight = false
                            } else {
                                headerAreaButton.checked = false
                                headerAreaButton.highlight = false
                            }
                        }
                    }
                }

                IconButton {
                    id: pageAreaButton
                    objectName: "pageAreaButton"
                    height: 60
                    focusPolicy: Qt.TabFocus
                    scale: flow.scaling
                    checkable: true
                    checked: LayoutManager.area === AreaState.PAGE
                    highlight: LayoutManager.area === AreaState.PAGE
                    text: qsTranslate("Quillmark", "PageArea")
                    iconSource: QZDefinitions.Path.icon("PageArea")
                    applyOverlay: true
                    highlightColor: formularHeader.buttonHighlightColor
                    overlayColor: formularHeader.buttonOverlayColor
                    checkedColor: formularHeader.buttonCheckedColor
                    visible: flow.design
                    enabled: flow.design
                    opacity: enabled ? 1.0 : 0.5

                    onClicked: {
                        if (LayoutManager.area !== AreaState.PAGE)
                            LayoutManager.area = AreaState.PAGE
                        highlight = checked
                    }

                    Connections {
                        target: LayoutManager
                        function onAreaChanged() {
                            if (LayoutManager.area === AreaState.PAGE) {
                                pageAreaButton.checked = true
                                pageAreaButton.highlight = true
                                SelectorManager.defaultReset()
                                LineManager.defaultReset()
                                boldButton.checked = false
                                boldButton.highlight = false
                            } else {
                                pageAreaButton.checked = false
                                pageAreaButton.highlight = false
                            }
                        }
                    }
                }

                IconButton {
                    id: footerAreaButton
                    objectName: "footerAreaButton"
                    height: 60
                    focusPolicy: Qt.TabFocus
                    scale: flow.scaling
                    checkable: true
                    checked: LayoutManager.area === AreaState.FOOTER
                    highlight: LayoutManager.area === AreaState.FOOTER
                    text: qsTranslate("Quillmark", "FooterArea")
                    iconSource: QZDefinitions.Path.icon("FooterArea")
                    applyOverlay: true
                    highlightColor: formularHeader.buttonHighlightColor
                    overlayColor: formularHeader.buttonOverlayColor
                    checkedColor: formularHeader.buttonCheckedColor
                    visible: flow.design
                    enabled: flow.design
                    opacity: enabled ? 1.0 : 0.5

                    onClicked: {
                        if (LayoutManager.area !== AreaState.FOOTER)
                            LayoutManager.area = AreaState.FOOTER
                        highlight = checked
                    }

                    Connections {
                        target: LayoutManager
                        function onAreaChanged() {
                            if (LayoutManager.area === AreaState.FOOTER) {
                                footerAreaButton.checked = true
                                footerAreaButton.highlight = true
                                SelectorManager.defaultReset()
                                LineManager.defaultReset()
                                boldButton.checked = false
                                boldButton.highlight = false
                            } else {
                                footerAreaButton.checked = false
                                footerAreaButton.highlight = false
                            }
                        }
                    }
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

            Label {
                id: alignLabel
                objectName: "alignLabel"
                text: qsTranslate("Quillmark", "Develop")
                font.pixelSize: 12
                horizontalAlignment: Qt.AlignHCenter
                verticalAlignment: Qt.AlignTop
                elide: Qt.ElideRight
                width: alignRow.width - 30
                height: flow.captions ? Math.max(12, implicitHeight) : 0
                visible: flow.captions && width > 0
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

            Label {
                id: developLabel
                objectName: "developLabel"
                text: qsTranslate("Quillmark", "Develop")
                font.pixelSize: 12
                horizontalAlignment: Qt.AlignHCenter
                verticalAlignment: Qt.AlignTop
                elide: Qt.ElideRight
                width: developRow.width - 30
                height: flow.captions ? Math.max(12, implicitHeight) : 0
                visible: flow.captions && width > 0
            }

            Row {
                id: developRow
                objectName: "developRow"

                IconButton {
                    id: xmlButton
                    objectName: "xmlButton"
                    height: 60
                    focusPolicy: Qt.TabFocus
                    scale: flow.scaling
                    text: qsTranslate("Quillmark", "PDF")
                    iconSource: QZDefinitions.Path.icon("PDF")
                    applyOverlay: true
                    highlightColor: formularHeader.buttonHighlightColor
                    overlayColor: formularHeader.buttonOverlayColor
                    checkedColor: formularHeader.buttonCheckedColor
                    visible: flow.design
                    opacity: enabled ? 1.0 : 0.5
                    background: Rectangle {
                        objectName: "background"
                        color: "red"
                    }

                    onClicked: FEManager.xml()
                }

                IconButton {
                    id: updateButton
                    objectName: "updateButton"
                    height: 60
                    focusPolicy: Qt.TabFocus
                    scale: flow.scaling
                    text: qsTranslate("Quillmark", "Synchronize")
                    iconSource: QZDefinitions.Path.icon("Synchronize")
                    applyOverlay: true
                    highlightColor: formularHeader.buttonHighlightColor
                    overlayColor: formularHeader.buttonOverlayColor
                    checkedColor: formularHeader.buttonCheckedColor
                    visible: flow.design
                    opacity: enabled ? 1.0 : 0.5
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

import QtQuick 2.12
import QtTest 1.2
import Report.Formular 1.0
import Report.Decorator 1.0
import Norvane.Report.Formular.QMLEnums 1.0
import Norvane.Report.Decorator.QMLEnums 1.0

// The form engine as the editor's QML sees it after initQml.
TestCase {
    id: testCase
    name: "FormEngine"
    width: 400
    height: 400
    when: windowShown

    function test_contextObjects_data() {
        return [
            { tag: "LayoutManager", object: LayoutManager },
            { tag: "ControlManager", object: ControlManager },
            { tag: "AlignManager", object: AlignManager },
            { tag: "FontManager", object: FontManager },
            { tag: "SelectorManager", object: SelectorManager },
            { tag: "LineManager", object: LineManager },
            { tag: "PrinterManager", object: PrinterManager },
            { tag: "FormularColor", object: FormularColor },
            { tag: "FEManager", object: FEManager },
            { tag: "OptionenHandler", object: OptionenHandler }
        ]
    }

    function test_contextObjects(data) {
        verify(data.object !== undefined && data.object !== null, data.tag + " is published")
        compare(typeof data.object.objectName, "string")
    }

    function test_engineIsPrepared() {
        // The built-in form is loaded and the catalogue is there before QML runs.
        compare(LayoutManager.pageCount, 1)
        compare(LayoutManager.currentIndex, 1)
        compare(FEManager.placeholderCategory.length, 4)
        verify(FEManager.placeholderCategory.indexOf("Sparkel") >= 0)
        compare(FormularColor.selectorBackground.a.toFixed(3), (0x35 / 255).toFixed(3))
    }

    function test_stateEnumerations_data() {
        return [
            { tag: "formularState", value: function() { return FEManager.formularState }, key: FormularState.DESIGN, number: 0 },
            { tag: "mode", value: function() { return FEManager.mode }, key: ModeState.UNKOWN, number: 8 },
            { tag: "area", value: function() { return LayoutManager.area }, key: AreaState.PAGE, number: 0 },
            { tag: "selectorState", value: function() { return SelectorManager.selectorState }, key: SelectorState.UNKOWN, number: 5 }
        ]
    }

    function test_stateEnumerations(data) {
        verify(data.value() === data.key, data.tag + " compares with its key")
        compare(typeof data.value(), "number")
        compare(data.key, data.number)
    }

    function test_stateWrittenFromQml() {
        FEManager.formularState = FormularState.FORMULAR
        verify(FEManager.formularState === FormularState.FORMULAR)
        FEManager.changeFormularState()
        verify(FEManager.formularState === FormularState.DESIGN)
    }

    function test_decoratorEnumerations() {
        compare(ItemType.IMAGE, 5)
        compare(NodeTyp.ITEM, 8)
    }

    function test_registeredTypes_data() {
        return [
            { tag: "FormularHandler", module: "Report.Formular", type: "FormularHandler" },
            { tag: "SelectorHandler", module: "Report.Formular", type: "SelectorHandler" },
            { tag: "LineHandler", module: "Report.Formular", type: "LineHandler" },
            { tag: "LayoutHandler", module: "Report.Formular", type: "LayoutHandler" },
            { tag: "TextControlHandler", module: "Report.Decorator", type: "TextControlHandler" },
            { tag: "FieldControlHandler", module: "Report.Decorator", type: "FieldControlHandler" },
            { tag: "ImageControlHandler", module: "Report.Decorator", type: "ImageControlHandler" },
            { tag: "LineControlHandler", module: "Report.Decorator", type: "LineControlHandler" },
            { tag: "FontAttributeHandler", module: "Report.Decorator", type: "FontAttributeHandler" },
            { tag: "PositionAttributeHandler", module: "Report.Decorator", type: "PositionAttributeHandler" },
            { tag: "ImageAttributeHandler", module: "Report.Decorator", type: "ImageAttributeHandler" },
            { tag: "AlignmentAttributeHandler", module: "Report.Decorator", type: "AlignmentAttributeHandler" },
            { tag: "LineAttributeHandler", module: "Report.Decorator", type: "LineAttributeHandler" },
            { tag: "OptionenNodeHandler", module: "Report.Decorator", type: "OptionenNodeHandler" }
        ]
    }

    function test_registeredTypes(data) {
        var object = Qt.createQmlObject("import " + data.module + " 1.0\n" + data.type + " {}", testCase, data.tag)
        verify(object !== null)
        object.destroy()
    }

    function test_enumerationTypesAreNotCreatable_data() {
        return [
            { tag: "FormularState", module: "Norvane.Report.Formular.QMLEnums", type: "FormularState" },
            { tag: "ModeState", module: "Norvane.Report.Formular.QMLEnums", type: "ModeState" },
            { tag: "SelectorState", module: "Norvane.Report.Formular.QMLEnums", type: "SelectorState" },
            { tag: "AreaState", module: "Norvane.Report.Formular.QMLEnums", type: "AreaState" },
            { tag: "ItemType", module: "Norvane.Report.Decorator.QMLEnums", type: "ItemType" }
        ]
    }

    function test_enumerationTypesAreNotCreatable(data) {
        var message = ""
        try {
            Qt.createQmlObject("import " + data.module + " 1.0\n" + data.type + " {}", testCase, data.tag)
        } catch (error) {
            message = error.qmlErrors ? error.qmlErrors[0].message : String(error)
        }
        verify(message.indexOf("Error: only enums") >= 0, message)
    }

    Component {
        id: canvas
        FormularHandler {
            width: 300
            height: 400
        }
    }

    Component {
        id: imageControl
        ImageControlHandler {}
    }

    Component {
        id: providedImage
        Image {
            asynchronous: false
            cache: false
        }
    }

    function test_imageThroughProvider() {
        // Painting the form once makes its first page the current one.
        var page = createTemporaryObject(canvas, testCase)
        waitForRendering(page)
        tryVerify(function() { return LayoutManager.pageCount === 1 })
        var control = createTemporaryObject(imageControl, testCase)
        verify(control !== null)
        var value = FEManager.loadImageFromUrl("file://" + testImagePath, 20, -1, control.uuid)
        verify(value.length > 0)
        verify(value.indexOf("\n") < 0)

        var image = createTemporaryObject(providedImage, testCase,
                                          { source: "image://formularImageProvider/" + control.uuid })
        tryCompare(image, "status", Image.Ready)
        compare(image.implicitWidth, 20)
        compare(image.implicitHeight, 10)

        var missing = createTemporaryObject(providedImage, testCase,
                                            { source: "image://formularImageProvider/{00000000-0000-0000-0000-00000000abcd}" })
        tryVerify(function() { return missing.status !== Image.Loading })
        verify(missing.status !== Image.Ready || missing.implicitWidth === 0)
    }
}

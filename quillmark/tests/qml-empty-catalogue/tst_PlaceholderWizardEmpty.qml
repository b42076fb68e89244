import QtQuick 2.12
import QtQuick.Controls 2.12
import QtTest 1.2
import Norvane.Report.Formular.Editor.Wizards 1.0

// The placeholder wizard over a catalogue without categories: an empty list,
// and the wizard still cancels.
TestCase {
    id: testCase
    name: "PlaceholderWizardEmpty"
    width: 600
    height: 600
    visible: true
    when: windowShown

    Item {
        id: applicationWindow
        signal closePopups()
    }
    Rectangle { id: dimmer; visible: false }
    QtObject { id: qzvSettings; property bool showButtonText: true }
    Item {
        id: formularSelector
        property alias loader: bodyLoader
        Loader { id: bodyLoader }
    }

    PlaceholderWizard {
        id: placeholderWizard
        closePolicy: Popup.NoAutoClose
    }

    function test_emptyCatalogue() {
        compare(FEManager.placeholderCategory.length, 0)
        dimmer.visible = true
        placeholderWizard.open()
        tryVerify(function() { return placeholderWizard.opened })
        var page = findChild(placeholderWizard.contentItem, "placeholderStack").currentItem
        compare(findChild(page, "placeholderCategoryListView").count, 0)
        verify(findChild(page, "chooseLabel").visible)
        var cancel = findChild(page, "cancel")
        verify(cancel.visible)
        mouseClick(cancel)
        tryVerify(function() { return !placeholderWizard.visible })
        verify(!dimmer.visible)
    }
}

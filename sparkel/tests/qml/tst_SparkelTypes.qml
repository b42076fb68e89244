import QtQuick 2.15
import QtTest 1.2
import com.norvane.sparkel 1.0

// The plug-in's view models as the workflow pages create them.
TestCase {
    id: testCase
    name: "SparkelTypes"

    Component { id: basicData; BasicDataViewModel {} }
    Component { id: noise; BNLViewModel {} }
    Component { id: measureData; MeasureDataViewModel {} }
    Component { id: about; AboutPageViewModel {} }
    Component { id: results; ResultPageViewModel {} }
    Component { id: setList; MeasureSetListModel {} }
    Component { id: settings; SettingsViewModel {} }

    function test_created_data() {
        return [
            { tag: "BasicDataViewModel", component: basicData, property: "Name", value: "" },
            { tag: "BNLViewModel", component: noise, property: "Loaded", value: false },
            { tag: "MeasureDataViewModel", component: measureData, property: "allSelected", value: true },
            { tag: "AboutPageViewModel", component: about, property: "Loaded", value: false },
            { tag: "SettingsViewModel", component: settings, property: "Cables", value: [] },
        ]
    }

    function test_created(data) {
        var object = createTemporaryObject(data.component, testCase)
        verify(object !== null, data.tag)
        compare(object[data.property], data.value)
    }

    function test_basicData() {
        var model = createTemporaryObject(basicData, testCase)
        var spy = createTemporaryObject(signalSpy, testCase, { target: model, signalName: "NameChanged" })
        model.Name = "Umspannwerk Nord"
        compare(spy.count, 1)
        compare(model.Name, "Umspannwerk Nord")
        verify(model.Voltage < -1e300)
        model.Voltage = 20
        compare(model.Voltage, 20)
        model.YearOfInstallation = new Date(Date.UTC(2004, 5, 15))
        compare(model.YearOfInstallation.getUTCFullYear(), 2004)
        verify(Array.isArray(model.SwitchgearTypes) || model.SwitchgearTypes.length !== undefined)
    }

    // Never null: an empty measure whose values read as not set.
    function test_measures() {
        var model = createTemporaryObject(noise, testCase)
        var names = ["PrimaryMeasure", "AcousticFlexMeasure", "AcousticIntMeasure", "AcousticParabolMeasure",
                     "AcousticCPMeasure", "HfctMeasure", "TevMeasure", "LRHRMeasure"]
        for (var i = 0; i < names.length; ++i) {
            verify(model[names[i]] !== null, names[i])
            verify(model[names[i]].MaxLevel < -1e300, names[i])
        }
        compare(model.Folder, "")
        compare(model.AcousticCount, 0)
        compare(model.HasLRHR, false)
        model.loadMeasures("file:///nowhere/at/all", false)
        compare(model.Folder, "/nowhere/at/all")
        compare(model.Loaded, false)
    }

    function test_measureData() {
        var model = createTemporaryObject(measureData, testCase)
        verify(model.DiagramDataList !== null)
        compare(model.DiagramDataList.rowCount(), 0)
        model.ObjectType = "Endverschluss"
        compare(model.ObjectType, "Endverschluss")
        verify(model.ObjectTypes.indexOf("Endverschluss") >= 0)
        model.expandAllDiagramData()
        compare(model.allElapsed, true)
        model.loadMeasures("file:///nowhere/at/all")
        compare(model.Folder, "/nowhere/at/all")
    }

    function test_results() {
        var model = createTemporaryObject(results, testCase)
        var list = createTemporaryObject(setList, testCase)
        verify(model.MeasureSetList !== null)
        compare(model.MeasureSetList.rowCount(), 0)
        compare(list.rowCount(), 0)
        var removed = createTemporaryObject(signalSpy, testCase, { target: model, signalName: "measureRemoved" })
        model.RemoveMeasure("{00000000-0000-0000-0000-000000000001}")
        compare(removed.count, 1)
        model.MoveMeasureSet(0, 1, 1)
        model.SelectMeasure("nothing")
        // A file that cannot be written reaches the page.
        var failed = createTemporaryObject(signalSpy, testCase, { target: model, signalName: "csvExportFailed" })
        compare(model.createCsv("file:///nowhere/at/all/export.csv"), false)
        compare(failed.count, 1)
        compare(failed.signalArguments[0][0], "/nowhere/at/all/export.csv")
    }

    function test_about() {
        var model = createTemporaryObject(about, testCase)
        verify(model.Config !== null)
        compare(model.Config.Sn, "")
        model.loadConfig(configurationFile)
        compare(model.Loaded, true)
        compare(model.Config.Sn, "PD-0815")
        compare(model.Config.Hash, "5f2c9a")
    }

    Component { id: signalSpy; SignalSpy {} }
}

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Platform</name>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Devices</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>NextStep</source>
        <translation>Next step</translation>
    </message>
    <message>
        <source>NoDevices</source>
        <translation>No devices found</translation>
    </message>
    <message>
        <source>AreYouSureWantToDeleteLayout</source>
        <translation>Do you really want to delete this template?</translation>
    </message>
    <message>
        <source>DeleteLayout</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>DeleteTemplate</source>
        <translation>Delete template</translation>
    </message>
    <message>
        <source>EditLayout</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>FillInLayout</source>
        <translation>Fill in</translation>
    </message>
    <message>
        <source>LayoutDamaged</source>
        <translation>The template is damaged; what could be read is shown.</translation>
    </message>
    <message>
        <source>LayoutNotDeleted</source>
        <translation>The template could not be deleted.</translation>
    </message>
    <message>
        <source>LayoutNotFound</source>
        <translation>The template was not found.</translation>
    </message>
    <message>
        <source>LayoutNotHeld</source>
        <translation>Not saved: the editor no longer holds this template.</translation>
    </message>
    <message>
        <source>LayoutSavedAsNew</source>
        <translation>The damaged template was kept as it is; the edited template was saved as a new one.</translation>
    </message>
    <message>
        <source>LayoutClosedForReport</source>
        <translation>The template was closed: a report used the form editor meanwhile. Open it again to go on.</translation>
    </message>
    <message>
        <source>LayoutStoreNotWritable</source>
        <translation>The template could not be written; the stored file is unchanged.</translation>
    </message>
    <message>
        <source>NewLayout</source>
        <translation>New</translation>
    </message>
    <message>
        <source>NoLayouts</source>
        <translation>No templates stored yet. Choose New to design one.</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Templates</translation>
    </message>
    <message>
        <source>UnnamedLayout</source>
        <translation>(no name)</translation>
    </message>
</context>
<context>
    <name>Tavora</name>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Paperline</source>
        <translation>QZ Paperline</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Workflow</source>
        <translation>Workflow</translation>
    </message>
</context>
<context>
    <name>SparkelPlugin</name>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>AmbientInformation</source>
        <translation>Ambient conditions</translation>
    </message>
    <message>
        <source>AVG</source>
        <translation>Avg</translation>
    </message>
    <message>
        <source>BackgroundNoiseLevel</source>
        <translation>Background noise level</translation>
    </message>
    <message>
        <source>Bad</source>
        <translation>Bad</translation>
    </message>
    <message>
        <source>BeginNewReport</source>
        <translation>Begin a new report? The loaded measurements are discarded.</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>CalibrationDate</source>
        <translation>Calibration date</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation>Collapse</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>ContactProbe</source>
        <translation>Probe</translation>
    </message>
    <message>
        <source>CreateCSV</source>
        <translation>CSV</translation>
    </message>
    <message>
        <source>CreateNew</source>
        <translation>New</translation>
    </message>
    <message>
        <source>CreatePDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Criteria</source>
        <translation>Criteria</translation>
    </message>
    <message>
        <source>Criticality</source>
        <translation>Criticality</translation>
    </message>
    <message>
        <source>CsvFailed</source>
        <translation>The CSV file could not be written.</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Customer</translation>
    </message>
    <message>
        <source>Db</source>
        <translation>dB</translation>
    </message>
    <message>
        <source>db</source>
        <translation>dB</translation>
    </message>
    <message>
        <source>DbµV</source>
        <translation>dBµV</translation>
    </message>
    <message>
        <source>dBµV</source>
        <translation>dBµV</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>DeviceInformation</source>
        <translation>Device information</translation>
    </message>
    <message>
        <source>Elapse</source>
        <translation>Expand</translation>
    </message>
    <message>
        <source>Evaluation</source>
        <translation>Evaluation</translation>
    </message>
    <message>
        <source>Flex</source>
        <translation>Flex</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Mains frequency</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General data</translation>
    </message>
    <message>
        <source>GeneralInformation</source>
        <translation>General information</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Good</translation>
    </message>
    <message>
        <source>GraphsAndPictures</source>
        <translation>Graphs and pictures</translation>
    </message>
    <message>
        <source>GroundNoise</source>
        <translation>Background noise</translation>
    </message>
    <message>
        <source>Hash</source>
        <translation>Hash</translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation>Humidity</translation>
    </message>
    <message>
        <source>Inspector</source>
        <translation>Inspector</translation>
    </message>
    <message>
        <source>InstallationDate</source>
        <translation>Date of installation</translation>
    </message>
    <message>
        <source>InstallationYear</source>
        <translation>Installation year</translation>
    </message>
    <message>
        <source>Int</source>
        <translation>Internal</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>Internal</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Manufacturer</translation>
    </message>
    <message>
        <source>MAX</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>MeasureDate</source>
        <translation>Measured on</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Background noise</translation>
    </message>
    <message>
        <source>MeasurementData</source>
        <translation>Measurement data</translation>
    </message>
    <message>
        <source>MeasurementDetails</source>
        <translation>People</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Measured values</translation>
    </message>
    <message>
        <source>Moderate</source>
        <translation>Moderate</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Station name</translation>
    </message>
    <message>
        <source>NewReport</source>
        <translation>New report</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Station number</translation>
    </message>
    <message>
        <source>OpenConfig</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>OpenConfig1234</source>
        <translation>Open the instrument configuration file</translation>
    </message>
    <message>
        <source>OutputFailed</source>
        <translation>The report could not be printed or saved.</translation>
    </message>
    <message>
        <source>Parabol</source>
        <translation>Parabolic</translation>
    </message>
    <message>
        <source>Parabolic</source>
        <translation>Parabolic</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Path</translation>
    </message>
    <message>
        <source>PdfFailed</source>
        <translation>The PDF file could not be written.</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>PleaseConfirm</source>
        <translation>Press Enter to confirm</translation>
    </message>
    <message>
        <source>ppC</source>
        <translation>ppC</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>PulsePerCycle</source>
        <translation>Pulses per cycle</translation>
    </message>
    <message>
        <source>RecalibrationDate</source>
        <translation>Recalibration date</translation>
    </message>
    <message>
        <source>Recommendation</source>
        <translation>Recommendation</translation>
    </message>
    <message>
        <source>Recommentation</source>
        <translation>Recommendation for this test object</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>ReplaceFile</source>
        <translation>Replace file</translation>
    </message>
    <message>
        <source>ReplaceFileQuestion</source>
        <translation>This file already exists. Do you want to replace it?</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>ReportFailed</source>
        <translation>The report could not be built.</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>Scheme</source>
        <translation>Colour scheme</translation>
    </message>
    <message>
        <source>SelectBLN</source>
        <translation>Select the background-noise folder</translation>
    </message>
    <message>
        <source>SelectMeasurementData</source>
        <translation>Select the measurement folder of the test object</translation>
    </message>
    <message>
        <source>SellectAll</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>SerialNumber</source>
        <translation>Serial number</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>Automatic shutdown</translation>
    </message>
    <message>
        <source>SparkelPlugin</source>
        <translation>Sparkel </translation>
    </message>
    <message>
        <source>StationDetails</source>
        <translation>Station</translation>
    </message>
    <message>
        <source>SwitchGearDetails</source>
        <translation>Switchgear</translation>
    </message>
    <message>
        <source>SwitchGearType</source>
        <translation>Switchgear type</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>TemperatureUnit</source>
        <translation>Temperature unit</translation>
    </message>
    <message>
        <source>TestObject</source>
        <translation>Test object</translation>
    </message>
    <message>
        <source>UnsellectAll</source>
        <translation>Deselect all</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Rated voltage</translation>
    </message>
    <message>
        <source>μV</source>
        <translation>µV</translation>
    </message>
</context>
<context>
    <name>ReportEditor</name>
    <message>
        <source>AviablePrinters</source>
        <translation>Available printers</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>ChoosePrinter</source>
        <translation>Choose a printer</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Cable</source>
        <translation>Cable</translation>
    </message>
    <message>
        <source>CableCity</source>
        <translation>City</translation>
    </message>
    <message>
        <source>CableComment</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>CableElLength</source>
        <translation>Electrical length</translation>
    </message>
    <message>
        <source>CableGeoLength</source>
        <translation>Geographic length</translation>
    </message>
    <message>
        <source>CableId</source>
        <translation>Cable ID</translation>
    </message>
    <message>
        <source>CableJointCount</source>
        <translation>Number of joints</translation>
    </message>
    <message>
        <source>CableNumber</source>
        <translation>Cable number</translation>
    </message>
    <message>
        <source>CableOwnerName</source>
        <translation>Cable owner</translation>
    </message>
    <message>
        <source>CablePhaseCount</source>
        <translation>Number of phases</translation>
    </message>
    <message>
        <source>CableStationA</source>
        <translation>Station A</translation>
    </message>
    <message>
        <source>CableStationB</source>
        <translation>Station B</translation>
    </message>
    <message>
        <source>CableStatus</source>
        <translation>Cable status</translation>
    </message>
    <message>
        <source>CableSwitchGearA</source>
        <translation>Switchgear A</translation>
    </message>
    <message>
        <source>CableSwitchGearB</source>
        <translation>Switchgear B</translation>
    </message>
    <message>
        <source>CableSystemVoltage</source>
        <translation>System voltage</translation>
    </message>
    <message>
        <source>CableTerminationA</source>
        <translation>Termination A</translation>
    </message>
    <message>
        <source>CableTerminationB</source>
        <translation>Termination B</translation>
    </message>
    <message>
        <source>CableType</source>
        <translation>Cable type</translation>
    </message>
    <message>
        <source>CableVelocity</source>
        <translation>Propagation velocity</translation>
    </message>
    <message>
        <source>Capacitance</source>
        <translation>Capacitance</translation>
    </message>
    <message>
        <source>ChoosePlaceholder</source>
        <translation>Choose a placeholder</translation>
    </message>
    <message>
        <source>ChoosePlaceholderCategory</source>
        <translation>Choose a category</translation>
    </message>
    <message>
        <source>Compensation</source>
        <translation>Compensation</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>DeltaTanDelta</source>
        <translation>Delta tan delta</translation>
    </message>
    <message>
        <source>Frequence</source>
        <translation>Frequency</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Gain</translation>
    </message>
    <message>
        <source>MaximumCurrent</source>
        <translation>Maximum current</translation>
    </message>
    <message>
        <source>MaximumVoltage</source>
        <translation>Maximum voltage</translation>
    </message>
    <message>
        <source>MeasurementDate</source>
        <translation>Measurement date</translation>
    </message>
    <message>
        <source>MeasurementMode</source>
        <translation>Measurement mode</translation>
    </message>
    <message>
        <source>Modename</source>
        <translation>Mode name</translation>
    </message>
    <message>
        <source>NoCableConnected</source>
        <translation>No cable connected</translation>
    </message>
    <message>
        <source>Noice</source>
        <translation>Noise</translation>
    </message>
    <message>
        <source>Orvex</source>
        <translation>Test van</translation>
    </message>
    <message>
        <source>PaperSheet</source>
        <translation>Page number</translation>
    </message>
    <message>
        <source>PaperSheets</source>
        <translation>Page count</translation>
    </message>
    <message>
        <source>Phase</source>
        <translation>Phase</translation>
    </message>
    <message>
        <source>Placeholder</source>
        <translation>Placeholder</translation>
    </message>
    <message>
        <source>PrintDate</source>
        <translation>Print date</translation>
    </message>
    <message>
        <source>Resistance</source>
        <translation>Resistance</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>SerialNumber</source>
        <translation>Serial number</translation>
    </message>
    <message>
        <source>Sparkel</source>
        <translation>Partial discharge</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>TanDeltaDeviation</source>
        <translation>Tan delta deviation</translation>
    </message>
    <message>
        <source>TanDeltaFacU0</source>
        <translation>Tan delta at U0</translation>
    </message>
    <message>
        <source>TestTime</source>
        <translation>Test time</translation>
    </message>
    <message>
        <source>Tev</source>
        <translation>TEV</translation>
    </message>
    <message>
        <source>TimeTarget</source>
        <translation>Target time</translation>
    </message>
    <message>
        <source>Velocity</source>
        <translation>Velocity</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Voltage</translation>
    </message>
    <message>
        <source>VoltageRange</source>
        <translation>Voltage range</translation>
    </message>
    <message>
        <source>VoltageSteps</source>
        <translation>Voltage steps</translation>
    </message>
    <message>
        <source>ZoomIn</source>
        <translation>In</translation>
    </message>
    <message>
        <source>ZoomOut</source>
        <translation>Out</translation>
    </message>
</context>
<context>
    <name>Quillmark</name>
    <message>
        <source>Action</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>AddPage</source>
        <translation>Add page</translation>
    </message>
    <message>
        <source>AreYouSureWantToDeleteLayout</source>
        <translation>Do you really want to delete this template?</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Bold</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Bottom</translation>
    </message>
    <message>
        <source>BottomMargin</source>
        <translation>Bottom margin</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Controls</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>DeletePage</source>
        <translation>Remove page</translation>
    </message>
    <message>
        <source>DesignMode</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>Develop</source>
        <translation>Developer</translation>
    </message>
    <message>
        <source>EnterYourLayoutName</source>
        <translation>Enter a name for the template</translation>
    </message>
    <message>
        <source>EraseControl</source>
        <translation>Erase</translation>
    </message>
    <message>
        <source>FooterArea</source>
        <translation>Footer</translation>
    </message>
    <message>
        <source>FormularField</source>
        <translation>Form field</translation>
    </message>
    <message>
        <source>FormularMode</source>
        <translation>Fill in</translation>
    </message>
    <message>
        <source>HeaderArea</source>
        <translation>Header</translation>
    </message>
    <message>
        <source>ImageCouldNotBeLoaded</source>
        <translation>The picture could not be read. The previous picture is kept.</translation>
    </message>
    <message>
        <source>ImageField</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>LayoutAreDeleted</source>
        <translation>Delete template</translation>
    </message>
    <message>
        <source>LayoutAreSaved</source>
        <translation>Save template</translation>
    </message>
    <message>
        <source>LayoutDamagedNotice</source>
        <translation>This template is damaged: only its readable part is shown. Saving keeps the damaged file and stores the template as a new one.</translation>
    </message>
    <message>
        <source>LayoutName</source>
        <translation>Template name</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>LeftMargin</source>
        <translation>Left margin</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Optionen</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>PageArea</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>PageHeight</source>
        <translation>Page height</translation>
    </message>
    <message>
        <source>PageSize</source>
        <translation>Page size</translation>
    </message>
    <message>
        <source>PageWidth</source>
        <translation>Page width</translation>
    </message>
    <message>
        <source>Paint</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Placeholder</source>
        <translation>Insert</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>RemovePage</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>RightMargin</source>
        <translation>Right margin</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>TextArea</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>TextField</source>
        <translation>Field</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>TopMargin</source>
        <translation>Top margin</translation>
    </message>
    <message>
        <source>YouAreSureDeleteCurrentPage</source>
        <translation>Do you really want to remove the current page?</translation>
    </message>
    <message>
        <source>YourFieldText</source>
        <translation>Type the field text</translation>
    </message>
    <message>
        <source>YourTextAreaText</source>
        <translation>Type your text</translation>
    </message>
    <message>
        <source>hCenter</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>vCenter</source>
        <translation>Middle</translation>
    </message>
</context>
<context>
    <name>FormularEditor</name>
    <message>
        <source>ControlBackgroundColor</source>
        <translation>Background colour</translation>
    </message>
    <message>
        <source>ControlBorderColor</source>
        <translation>Border colour</translation>
    </message>
    <message>
        <source>ControlBorderWidthColor</source>
        <translation>Border width</translation>
    </message>
    <message>
        <source>ControlHeight</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>ControlParentName</source>
        <translation>Parent</translation>
    </message>
    <message>
        <source>ControlUuid</source>
        <translation>Identifier</translation>
    </message>
    <message>
        <source>ControlWidth</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>ControlX</source>
        <translation>X</translation>
    </message>
    <message>
        <source>ControlY</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Field</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>SelectorContext</source>
        <translation>Control</translation>
    </message>
    <message>
        <source>TextArea</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>TextAttribute</source>
        <translation>Text attributes</translation>
    </message>
</context>
<context>
    <name>DataSource</name>
    <message>
        <source>Placeholder</source>
        <translation>Placeholder</translation>
    </message>
</context>
<context>
    <name>FormularEditorButton_10</name>
    <message>
        <source>Unkown</source>
        <translation>Unknown</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- A small help catalogue of the page tests: texts with "%1", link texts
     with one and with two "<a>" pairs. -->
<TS version="2.1" language="en_GB">
<context>
    <name>Editor</name>
    <message><source>Editor_AddStations_22</source><translation>Tap %1 now.</translation></message>
    <message><source>Editor_Navigation_25</source><translation>Press %1.</translation></message>
    <message><source>Editor_AddStations_15</source><translation>Choose %1.</translation></message>
    <message><source>Editor_General_10</source><translation>See &lt;a&gt;maps&lt;/a&gt; and &lt;a&gt;more&lt;/a&gt;.</translation></message>
    <message><source>Editor_General_35</source><translation>Save with %1.</translation></message>
</context>
<context>
    <name>Cables</name>
    <message><source>Cables_FilterCables_13</source><translation>Tap %1then.</translation></message>
    <message><source>Cables_FilterCables_45</source><translation>Clear %1here.</translation></message>
    <message><source>Cables_SelectConnected_35</source><translation>Truck %1.</translation></message>
    <message><source>Cables_SelectConnected_38</source><translation>Again %1.</translation></message>
    <message><source>Cables_toClipboard_15</source><translation>Grid %1opens.</translation></message>
    <message><source>Cables_toClipboard_17</source><translation>See &lt;a&gt;measurements&lt;/a&gt;.</translation></message>
    <message><source>Cables_EditCable_30</source><translation>&lt;a&gt;data&lt;/a&gt;</translation></message>
    <message><source>Cables_EnterData_55</source><translation>&lt;a&gt;route&lt;/a&gt;</translation></message>
    <message><source>Cables_NewCable_10</source><translation>Open %1.</translation></message>
    <message><source>Cables_NewCable_15</source><translation>Tap %1.</translation></message>
    <message><source>Cables_DefineSections_22</source><translation>Phases under %1.</translation></message>
    <message><source>Cables_OpenCables_15</source><translation>Open %1.</translation></message>
    <message><source>Cables_SpecifyCableRoute_17</source><translation>Tab %1.</translation></message>
</context>
<context>
    <name>Reports</name>
    <message><source>Reports_OpenReports_20</source><translation>Filter %1then.</translation></message>
    <message><source>Reports_DeleteReports_10</source><translation>Open %1.</translation></message>
</context>
<context>
    <name>Sources</name>
    <message><source>Sources_AddSingleSource_45</source><translation>Tap %1.</translation></message>
    <message><source>Sources_EditSource_40</source><translation>Add %1.</translation></message>
    <message><source>Sources_AddFolder_25</source><translation>Open %1.</translation></message>
    <message><source>Sources_Types_31</source><translation>&lt;a&gt;server&lt;/a&gt;</translation></message>
</context>
<context>
    <name>Measurements</name>
    <message><source>Measurements_CreateReport_15</source><translation>The &lt;a&gt;wizard&lt;/a&gt; opens.</translation></message>
</context>
<context>
    <name>Settings</name>
    <message><source>Settings_MapSettings_25</source><translation>Centre %1on the map.</translation></message>
    <message><source>Settings_MapSettings_130</source><translation>Download %1.</translation></message>
</context>
<context>
    <name>Help</name>
    <message><source>firstSteps_NavigationBarElem1</source><translation>&lt;a&gt;Sources&lt;/a&gt;</translation></message>
    <message><source>firstSteps_NavigationBarElem3_Bullet2</source><translation>&lt;a&gt;sources&lt;/a&gt;</translation></message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>Cables</name>
    <message>
        <source>Cables</source>
        <translation>Cables</translation>
    </message>
    <message>
        <source>Cables_SelectConnected</source>
        <translation>Select the connected cable</translation>
    </message>
    <message>
        <source>Cables_FilterAndSelectCables</source>
        <translation>Search, filter and select cables</translation>
    </message>
    <message>
        <source>Cables_FilterCables</source>
        <translation>Filter cables</translation>
    </message>
    <message>
        <source>Cables_SelectAndView</source>
        <translation>View and select a cable</translation>
    </message>
    <message>
        <source>Cables_AddCable</source>
        <translation>Add a cable</translation>
    </message>
    <message>
        <source>Cables_EditCable</source>
        <translation>Edit a cable</translation>
    </message>
    <message>
        <source>Cables_EnterData</source>
        <translation>Enter cable data</translation>
    </message>
    <message>
        <source>Cables_SpecifyCableRoute</source>
        <translation>Specify the cable route</translation>
    </message>
    <message>
        <source>Cables_DefineSections</source>
        <translation>Define cable sections</translation>
    </message>
    <message>
        <source>Cables_DeleteCable</source>
        <translation>Delete a cable</translation>
    </message>
    <message>
        <source>Cables_EditCable_5</source>
        <translation>You can change the data of every cable in the cable list.</translation>
    </message>
    <message>
        <source>Cables_NewCable_10</source>
        <translation>Open the tab %1.</translation>
    </message>
    <message>
        <source>Cables_EditCable_15</source>
        <translation>Select the cable in the list.</translation>
    </message>
    <message>
        <source>Cables_NewCable_15</source>
        <translation>Tap %1.</translation>
    </message>
    <message>
        <source>Cables_EditCable_20</source>
        <translation>The cable's entry mask opens. There you can:</translation>
    </message>
    <message>
        <source>Cables_EditCable_30</source>
        <translation>&lt;a&gt;enter the cable data&lt;/a&gt;,</translation>
    </message>
    <message>
        <source>Cables_EditCable_35</source>
        <translation>&lt;a&gt;draw the cable route&lt;/a&gt;,</translation>
    </message>
    <message>
        <source>Cables_EditCable_40</source>
        <translation>&lt;a&gt;divide the cable into sections&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Cables_EditCable_50</source>
        <translation>Tap %1 to save your changes.</translation>
    </message>
    <message>
        <source>Cables_DefineSections_10</source>
        <translation>A cable is made of sections: lengths of cable joined by joints. You enter them phase by phase.</translation>
    </message>
    <message>
        <source>Cables_SpecifyCableRoute_15</source>
        <translation>Open the cable for editing, as described under &lt;a&gt;Edit a cable&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Cables_SpecifyCableRoute_17</source>
        <translation>Open the tab %1.</translation>
    </message>
    <message>
        <source>Cables_DefineSections_12</source>
        <translation>The entry row for new sections is shown above the columns of the three phases.</translation>
    </message>
    <message>
        <source>Cables_DefineSections_15</source>
        <translation>Add a section</translation>
    </message>
    <message>
        <source>Cables_DefineSections_20</source>
        <translation>Fill in the entry row from left to right:</translation>
    </message>
    <message>
        <source>Cables_DefineSections_22</source>
        <translation>Under %1 choose how many phases the cable has.</translation>
    </message>
    <message>
        <source>Cables_DefineSections_23</source>
        <translation>Choose the type of the section, for example %1 or joint.</translation>
    </message>
    <message>
        <source>Cables_DefineSections_25</source>
        <translation>Enter the length of the section, counted from %1.</translation>
    </message>
    <message>
        <source>Cables_DefineSections_30</source>
        <translation>Tick %1 if the section ends in a joint.</translation>
    </message>
    <message>
        <source>Cables_DefineSections_35</source>
        <translation>Tick the phases that the section belongs to.</translation>
    </message>
    <message>
        <source>Cables_DefineSections_40</source>
        <translation>Tap %1.</translation>
    </message>
    <message>
        <source>Cables_DefineSections_45</source>
        <translation>The section appears at the end of each chosen phase column.</translation>
    </message>
    <message>
        <source>Cables_DefineSections_50</source>
        <translation>Add the next sections in the same way. With %1 ticked, a joint is added after each section.</translation>
    </message>
    <message>
        <source>Cables_DefineSections_52</source>
        <translation>The phase columns list all sections from station A to station B, and the cable plan below shows them as a drawing.</translation>
    </message>
    <message>
        <source>Cables_DefineSections_55</source>
        <translation>Insert a section</translation>
    </message>
    <message>
        <source>Cables_DefineSections_60</source>
        <translation>Enter the place of the new section in the number field of the entry row and tap Add. The section is inserted at that place; the sections after it move down by one.</translation>
    </message>
    <message>
        <source>Cables_DefineSections_65</source>
        <translation>Delete sections</translation>
    </message>
    <message>
        <source>Cables_DefineSections_70</source>
        <translation>Tap %1 on the bar of the section you want to delete.</translation>
    </message>
    <message>
        <source>Cables_DefineSections_75</source>
        <translation>Move a section</translation>
    </message>
    <message>
        <source>Cables_DefineSections_80</source>
        <translation>Hold a section and drag it up or down within its phase column. To remove it instead, tap %1.</translation>
    </message>
    <message>
        <source>Cables_SpecifyCableRoute_10</source>
        <translation>The route of a cable is drawn on a map in the route editor.</translation>
    </message>
    <message>
        <source>Cables_SpecifyCableRoute_20</source>
        <translation>Draw the route as described under &lt;a&gt;Define the cable route&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Cables_SelectAndView_2</source>
        <translation>Cable list</translation>
    </message>
    <message>
        <source>Cables_SelectAndView_5</source>
        <translation>Tap a cable to select it. Its most important data show below the list; tap %1 to hide them again.</translation>
    </message>
    <message>
        <source>Cables_SelectAndView_10</source>
        <translation>Route</translation>
    </message>
    <message>
        <source>Cables_SelectAndView_15</source>
        <translation>The map shows the route of the selected cable. You can &lt;a&gt;move and zoom the map&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Cables_SelectAndView_19</source>
        <translation>Tap %1 to close the map.</translation>
    </message>
    <message>
        <source>Cables_SelectAndView_20</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Cables_SelectAndView_25</source>
        <translation>The details show all data of the selected cable.</translation>
    </message>
    <message>
        <source>Cables_SelectAndView_17</source>
        <translation>Tap %1 to close the details.</translation>
    </message>
    <message>
        <source>Cables_FilterCables_5</source>
        <translation>Filter cables</translation>
    </message>
    <message>
        <source>Cables_FilterCables_10</source>
        <translation>A filter shows only the cables of the &lt;a&gt;cable list&lt;/a&gt; that match your entries.</translation>
    </message>
    <message>
        <source>Cables_FilterCables_12</source>
        <translation>The filter works on the &lt;a&gt;list&lt;/a&gt; that is open.</translation>
    </message>
    <message>
        <source>Cables_FilterCables_13</source>
        <translation>Tap %1 in the navigation bar.</translation>
    </message>
    <message>
        <source>Cables_FilterCables_14</source>
        <translation>The filter menu opens with one field for each column of the list.</translation>
    </message>
    <message>
        <source>Cables_FilterCables_15</source>
        <translation>Enter what you are looking for in one or more fields.</translation>
    </message>
    <message>
        <source>Cables_FilterCables_20</source>
        <translation>Only entries that match all filled fields will be shown.</translation>
    </message>
    <message>
        <source>Cables_FilterCables_25</source>
        <translation>Tap %1.</translation>
    </message>
    <message>
        <source>Cables_FilterCables_30</source>
        <translation>The list shows the matching entries. The bar above the list shows the active filter.</translation>
    </message>
    <message>
        <source>Cables_FilterCables_35</source>
        <translation>To change the filter, open the filter menu again.</translation>
    </message>
    <message>
        <source>Cables_FilterCables_40</source>
        <translation>Remove a filter</translation>
    </message>
    <message>
        <source>Cables_FilterCables_45</source>
        <translation>Tap %1 in the bar of the active filter. The list shows all entries again.</translation>
    </message>
    <message>
        <source>Cables_FilterCables_50</source>
        <translation>Search cables</translation>
    </message>
    <message>
        <source>Cables_FilterCables_55</source>
        <translation>Type into the search field at the top right; the list shows only the cables that contain the text. Tap %1 to clear the search.</translation>
    </message>
    <message>
        <source>Cables_OpenCables_2</source>
        <translation>Cable list</translation>
    </message>
    <message>
        <source>Cables_OpenCables_5</source>
        <translation>The cable list shows all cables of the opened data sources.</translation>
    </message>
    <message>
        <source>Cables_OpenCables_10</source>
        <translation>Open a data source.</translation>
    </message>
    <message>
        <source>Cables_OpenCables_15</source>
        <translation>Open the tab %1.</translation>
    </message>
    <message>
        <source>Cables_OpenCables_17</source>
        <translation>The list shows all entries of the data source.</translation>
    </message>
    <message>
        <source>Cables_OpenCables_20</source>
        <translation>Tap %1 to show the entries as a list.</translation>
    </message>
    <message>
        <source>Cables_OpenCables_25</source>
        <translation>Tap %1 to show them as tiles.</translation>
    </message>
    <message>
        <source>Cables_DeleteCable_5</source>
        <translation>A deleted cable is removed from the data source together with its route and sections.</translation>
    </message>
    <message>
        <source>Cables_DeleteCable_10</source>
        <translation>Open the &lt;a&gt;cable list&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Cables_DeleteCable_15</source>
        <translation>Select the cable you want to delete.</translation>
    </message>
    <message>
        <source>Cables_DeleteCable_20</source>
        <translation>Tap %1 and confirm the question.</translation>
    </message>
    <message>
        <source>Cables_NewCable_5</source>
        <translation>New cables are entered in the entry mask.</translation>
    </message>
    <message>
        <source>Cables_NewCable_20</source>
        <translation>The entry mask of the new cable opens.</translation>
    </message>
    <message>
        <source>Cables_NewCable_25</source>
        <translation>&lt;a&gt;Enter the cable data&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Cables_NewCable_40</source>
        <translation>Tap %1 to save the new cable.</translation>
    </message>
    <message>
        <source>Cables_NewCable_45</source>
        <translation>You can change the cable later, see &lt;a&gt;Edit a cable&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Cables_SelectConnected_5</source>
        <translation>When the test van is connected to a cable, its data can be taken over into the test.</translation>
    </message>
    <message>
        <source>Cables_SelectConnected_10</source>
        <translation>Open the &lt;a&gt;cable list&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Cables_SelectConnected_15</source>
        <translation>Look for the cable, &lt;a&gt;with a filter&lt;/a&gt; if the list is long.</translation>
    </message>
    <message>
        <source>Cables_SelectConnected_20</source>
        <translation>If it is missing, &lt;a&gt;add the cable&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Cables_SelectConnected_22</source>
        <translation>or &lt;a&gt;import it&lt;/a&gt; from another data source.</translation>
    </message>
    <message>
        <source>Cables_SelectConnected_25</source>
        <translation>Select the cable.</translation>
    </message>
    <message>
        <source>Cables_SelectConnected_30</source>
        <translation>The cable is highlighted in the list.</translation>
    </message>
    <message>
        <source>Cables_SelectConnected_35</source>
        <translation>Tap %1.</translation>
    </message>
    <message>
        <source>Cables_SelectConnected_38</source>
        <translation>The symbol %1 shows which cable the test van is connected to.</translation>
    </message>
    <message>
        <source>Cables_SelectConnected_40</source>
        <translation>Measurements taken now are assigned to this cable.</translation>
    </message>
    <message>
        <source>Cables_toClipboard_5</source>
        <translation>The clipboard collects cables from different lists so that you can export or report them together.</translation>
    </message>
    <message>
        <source>Cables_toClipboard_10</source>
        <translation>Mark the cables in the list by tapping them one after another.</translation>
    </message>
    <message>
        <source>Cables_toClipboard_25</source>
        <translation>Drag the marked cables onto the clipboard. The clipboard shows them as a list of its own.</translation>
    </message>
    <message>
        <source>Cables_toClipboard_15</source>
        <translation>The symbol %1 in the navigation bar opens the clipboard.</translation>
    </message>
    <message>
        <source>Cables_toClipboard_17</source>
        <translation>Measurements are copied the same way, see &lt;a&gt;Filter and search measurements&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Cables_toClipboard_20</source>
        <translation>While the clipboard holds entries, the symbol is filled: %1</translation>
    </message>
    <message>
        <source>Cables_EnterData_10</source>
        <translation>Open the cable's entry mask as described under &lt;a&gt;Edit a cable&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Cables_EnterData_12</source>
        <translation>The cable data are entered on the tab %1.</translation>
    </message>
    <message>
        <source>Cables_EnterData_13</source>
        <translation>The fields of the tab:</translation>
    </message>
    <message>
        <source>Cables_EnterData_15</source>
        <translation>The number or name by which the cable is known.</translation>
    </message>
    <message>
        <source>Cables_EnterData_30</source>
        <translation>The company or person that owns the cable.</translation>
    </message>
    <message>
        <source>Cables_EnterData_35</source>
        <translation>The year in which the cable was laid.</translation>
    </message>
    <message>
        <source>Cables_EnterData_45</source>
        <translation>The rated voltage between conductor and screen.</translation>
    </message>
    <message>
        <source>Cables_EnterData_50</source>
        <translation>The station where the cable starts.</translation>
    </message>
    <message>
        <source>Cables_EnterData_55</source>
        <translation>Where the station lies is set with the &lt;a&gt;cable route&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Cables_EnterData_60</source>
        <translation>The station where the cable ends.</translation>
    </message>
    <message>
        <source>Cables_EnterData_65</source>
        <translation>The kind of termination at the cable's ends.</translation>
    </message>
    <message>
        <source>Cables_EnterData_70</source>
        <translation>The switchgear the cable is connected to.</translation>
    </message>
    <message>
        <source>Cables_EnterData_75</source>
        <translation>A free note on the cable.</translation>
    </message>
    <message>
        <source>Cables_CopyCables_5</source>
        <translation>Data are imported from another data source through the clipboard.</translation>
    </message>
    <message>
        <source>Cables_CopyCables_10</source>
        <translation>Open the data source that holds the data.</translation>
    </message>
    <message>
        <source>Cables_CopyCables_17</source>
        <translation>Put the entries you want onto the &lt;a&gt;clipboard&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Cables_CopyCables_20</source>
        <translation>Tap %1.</translation>
    </message>
    <message>
        <source>Cables_CopyCables_55</source>
        <translation>The entries are copied into the opened data source.</translation>
    </message>
    <message>
        <source>Cables_CopyCables_7</source>
        <translation>Data are exported into another data source through the clipboard.</translation>
    </message>
    <message>
        <source>Cables_CopyCables_12</source>
        <translation>Open your own data source with %1.</translation>
    </message>
    <message>
        <source>Cables_CopyCables_15</source>
        <translation>Put the entries you want onto the &lt;a&gt;clipboard&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Cables_CopyCables_25</source>
        <translation>The export dialog opens.</translation>
    </message>
    <message>
        <source>Cables_CopyCables_30</source>
        <translation>Choose %1 to add the entries to a data source you already have,</translation>
    </message>
    <message>
        <source>Cables_CopyCables_35</source>
        <translation>or %1 to create a new data source file for them.</translation>
    </message>
    <message>
        <source>Cables_CopyCables_40</source>
        <translation>Tap %1 to start the export.</translation>
    </message>
</context>
<context>
    <name>Editor</name>
    <message>
        <source>Editor</source>
        <translation>Route editor</translation>
    </message>
    <message>
        <source>Editor_Navigation</source>
        <translation>Navigating the map</translation>
    </message>
    <message>
        <source>Editor_DefineRoute</source>
        <translation>Define the cable route</translation>
    </message>
    <message>
        <source>Editor_AddStations</source>
        <translation>Place the stations</translation>
    </message>
    <message>
        <source>Editor_AddWaypoints</source>
        <translation>Place waypoints</translation>
    </message>
    <message>
        <source>Editor_EditRoute</source>
        <translation>Change a route</translation>
    </message>
    <message>
        <source>Editor_General_5</source>
        <translation>The route editor shows a cable's route on a street map. The route runs from station A to station B over any number of waypoints; you draw it by tapping the map and change it by moving its points.</translation>
    </message>
    <message>
        <source>Editor_General_10</source>
        <translation>Which map the editor shows, and where its map files come from, is set in the &lt;a&gt;map settings&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Editor_EditRoute_30</source>
        <translation>Select a point of the route</translation>
    </message>
    <message>
        <source>Editor_EditRoute_35</source>
        <translation>Tap a station or a waypoint of the route to select it. The selected point is drawn filled.</translation>
    </message>
    <message>
        <source>Editor_EditRoute_5</source>
        <translation>Move a waypoint</translation>
    </message>
    <message>
        <source>Editor_EditRoute_10</source>
        <translation>Hold a selected waypoint and drag it to its new place. The two lines that meet at the waypoint follow it while you drag.</translation>
    </message>
    <message>
        <source>Editor_EditRoute_15</source>
        <translation>Remove a waypoint</translation>
    </message>
    <message>
        <source>Editor_EditRoute_20</source>
        <translation>Select the waypoint and tap the cross in its tool bar. The route then runs straight from the point before it to the point after it.</translation>
    </message>
    <message>
        <source>Editor_AddWaypoints_5</source>
        <translation>Place the stations first, as described under &lt;a&gt;Place the stations&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Editor_AddWaypoints_10</source>
        <translation>Waypoints then make the route follow the streets between the two stations.</translation>
    </message>
    <message>
        <source>Editor_AddWaypoints_15</source>
        <translation>Start at station A: the first waypoint is joined to it.</translation>
    </message>
    <message>
        <source>Editor_AddWaypoints_20</source>
        <translation>Tap the place on the map where the route turns. A red dot marks the place.</translation>
    </message>
    <message>
        <source>Editor_AddStations_22</source>
        <translation>Tap %1 to set the waypoint at the marked place.</translation>
    </message>
    <message>
        <source>Editor_AddWaypoints_25</source>
        <translation>The waypoint is set and joined to the previous point. A dashed line shows where the next part of the route would run.</translation>
    </message>
    <message>
        <source>Editor_AddWaypoints_30</source>
        <translation>Repeat these steps for every turn of the route until you reach station B.</translation>
    </message>
    <message>
        <source>Editor_AddWaypoints_35</source>
        <translation>The route runs from station A over all waypoints to station B.</translation>
    </message>
    <message>
        <source>Editor_AddStations_10</source>
        <translation>Every cable route starts at station A and ends at station B. Place both stations before you add waypoints.</translation>
    </message>
    <message>
        <source>Editor_AddStations_15</source>
        <translation>Tap %1 in the editor's tool bar.</translation>
    </message>
    <message>
        <source>Editor_AddStations_20</source>
        <translation>Tap the place of the station on the map.</translation>
    </message>
    <message>
        <source>Editor_AddStations_25</source>
        <translation>The station is placed and labelled A. To move it, tap %1 again and tap its new place.</translation>
    </message>
    <message>
        <source>Editor_AddStations_35</source>
        <translation>Tap %1 and then the place of the second station on the map.</translation>
    </message>
    <message>
        <source>Editor_AddStations_40</source>
        <translation>A straight line joins station A and station B.</translation>
    </message>
    <message>
        <source>Editor_AddStations_45</source>
        <translation>Now &lt;a&gt;place waypoints&lt;/a&gt; so that the route follows the streets.</translation>
    </message>
    <message>
        <source>Editor_Navigation_5</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Editor_Navigation_10</source>
        <translation>Spread two fingers on the map to zoom in and pinch them to zoom out. With a mouse, turn the wheel.</translation>
    </message>
    <message>
        <source>Editor_Navigation_15</source>
        <translation>The plus and minus buttons at the right edge zoom in steps.</translation>
    </message>
    <message>
        <source>Editor_Navigation_20</source>
        <translation>Full screen</translation>
    </message>
    <message>
        <source>Editor_Navigation_25</source>
        <translation>Tap %1 to show the map on the whole screen. Tap it again to return to the cable details.</translation>
    </message>
    <message>
        <source>Editor_Navigation_30</source>
        <translation>Move the map</translation>
    </message>
    <message>
        <source>Editor_Navigation_35</source>
        <translation>Drag the map with one finger or with the mouse.</translation>
    </message>
    <message>
        <source>Editor_Navigation_40</source>
        <translation>The route and its points move with the map; they stay where they are on the streets.</translation>
    </message>
    <message>
        <source>Editor_Navigation_45</source>
        <translation>Own position</translation>
    </message>
    <message>
        <source>Editor_Navigation_50</source>
        <translation>Tap %1 to centre the map on your own position. A blue dot shows where you are.</translation>
    </message>
    <message>
        <source>Editor_Navigation_55</source>
        <translation>Centre on the cable</translation>
    </message>
    <message>
        <source>Editor_Navigation_60</source>
        <translation>Tap %1 to fit the whole route of the cable into the map.</translation>
    </message>
    <message>
        <source>Editor_Navigation_65</source>
        <translation>Markers</translation>
    </message>
    <message>
        <source>Editor_Navigation_70</source>
        <translation>Hold a place on the map to set a marker there, for example at a damage or a joint pit.</translation>
    </message>
    <message>
        <source>Editor_Navigation_72</source>
        <translation>Tap %1 to centre the map on the marker again after you have moved the map.</translation>
    </message>
    <message>
        <source>Editor_Navigation_75</source>
        <translation>The marker stays on the map until you set a new one.</translation>
    </message>
    <message>
        <source>Editor_General_15</source>
        <translation>A report is built from a report template. Which templates are offered is set under &lt;a&gt;Report templates&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Editor_General_20</source>
        <translation>On the left you choose the template and fill in the entries of the report; the preview on the right shows the report as it will be printed.</translation>
    </message>
    <message>
        <source>Editor_General_25</source>
        <translation>Entries taken from the cable and the measurements are filled in already. You can change them before you print.</translation>
    </message>
    <message>
        <source>Editor_General_30</source>
        <translation>Each change shows in the preview at once.</translation>
    </message>
    <message>
        <source>Editor_General_35</source>
        <translation>Tap %1 to save the report in the data source.</translation>
    </message>
    <message>
        <source>Editor_General_40</source>
        <translation>Tap %1 to save the report as a PDF file.</translation>
    </message>
    <message>
        <source>Editor_General_45</source>
        <translation>Tap %1 to print the report.</translation>
    </message>
</context>
<context>
    <name>General</name>
    <message>
        <source>Result</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Hint</source>
        <comment>advice/hint</comment>
        <translation>Hint</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Header_GeneralOperation</source>
        <translation>General operation</translation>
    </message>
    <message>
        <source>Header_firstSteps</source>
        <translation>First steps</translation>
    </message>
    <message>
        <source>General_Clipboard</source>
        <translation>Clipboard</translation>
    </message>
    <message>
        <source>firstSteps_NavigationBar5</source>
        <translation>The main window</translation>
    </message>
    <message>
        <source>firstSteps_NavigationBar10</source>
        <translation>The main window shows the data of the opened data sources. The numbers in the picture are explained below.</translation>
    </message>
    <message>
        <source>firstSteps_NavigationBarElem1</source>
        <translation>Data sources: opens the list of &lt;a&gt;data sources&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>firstSteps_NavigationBarElem1_2</source>
        <translation>The list opens beside the navigation bar. Tap a data source to open it.</translation>
    </message>
    <message>
        <source>firstSteps_NavigationBarElem1_3</source>
        <translation>Tap the button again to close the list.</translation>
    </message>
    <message>
        <source>firstSteps_HeaderElem1</source>
        <translation>Filter: shows only the entries that match your entries in the filter menu.</translation>
    </message>
    <message>
        <source>firstSteps_HeaderElem2</source>
        <translation>&lt;a&gt;Cables&lt;/a&gt;: the cables of the opened data source.</translation>
    </message>
    <message>
        <source>firstSteps_HeaderElem3</source>
        <translation>&lt;a&gt;Measurements&lt;/a&gt;: the measurements of the opened data source.</translation>
    </message>
    <message>
        <source>firstSteps_HeaderElem4</source>
        <translation>&lt;a&gt;Reports&lt;/a&gt;: the reports of the opened data source.</translation>
    </message>
    <message>
        <source>firstSteps_NavigationBarElem3</source>
        <translation>Settings: all settings of the program, among them</translation>
    </message>
    <message>
        <source>firstSteps_NavigationBarElem3_Bullet1</source>
        <translation>the &lt;a&gt;general settings&lt;/a&gt;,</translation>
    </message>
    <message>
        <source>firstSteps_NavigationBarElem3_Bullet2</source>
        <translation>the &lt;a&gt;data sources&lt;/a&gt;,</translation>
    </message>
    <message>
        <source>firstSteps_NavigationBarElem3_Bullet3</source>
        <translation>the &lt;a&gt;report templates&lt;/a&gt;,</translation>
    </message>
    <message>
        <source>firstSteps_NavigationBarElem3_Bullet4</source>
        <translation>the &lt;a&gt;map settings&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>firstSteps_NavigationBarElem5</source>
        <translation>Help: opens this help.</translation>
    </message>
    <message>
        <source>firstSteps_NavigationBarElem2</source>
        <translation>Information: the version of the program and its licences.</translation>
    </message>
    <message>
        <source>firstSteps_NavigationBarElem4</source>
        <translation>Shows or hides the texts under the buttons of the navigation bar.</translation>
    </message>
    <message>
        <source>firstSteps_NavigationBarElem10</source>
        <translation>Search: shows only the entries that contain the text you type.</translation>
    </message>
    <message>
        <source>firstSteps_NavigationBarElem11</source>
        <translation>Opens the side panel with the details of the selected entry.</translation>
    </message>
    <message>
        <source>firstSteps_NavigationBarElem12</source>
        <translation>Opens the clipboard with the entries you collected.</translation>
    </message>
    <message>
        <source>firstSteps_NavigationBarElem13</source>
        <translation>Adds a new entry to the list that is open.</translation>
    </message>
</context>
<context>
    <name>Measurements</name>
    <message>
        <source>Measurements</source>
        <translation>Measurements</translation>
    </message>
    <message>
        <source>Measurements_FilterMeasurements</source>
        <translation>Filter and search measurements</translation>
    </message>
    <message>
        <source>Measurements_EvaluateMeasurements</source>
        <translation>Evaluate measurements</translation>
    </message>
    <message>
        <source>Measurements_AssignToCable</source>
        <translation>Assign measurements to a cable</translation>
    </message>
    <message>
        <source>Measurements_AssignToCable_5</source>
        <translation>Measurements that belong to a cable show the symbol %1 and are listed with the cable.</translation>
    </message>
    <message>
        <source>Measurements_AssignToCable_10</source>
        <translation>To assign measurements to a cable:</translation>
    </message>
    <message>
        <source>Measurements_AssignToCable_12</source>
        <translation>Open the tab %1.</translation>
    </message>
    <message>
        <source>Measurements_AssignToCable_20</source>
        <translation>A list of the cables opens.</translation>
    </message>
    <message>
        <source>Measurements_AssignToCable_25</source>
        <translation>Select the cable; a &lt;a&gt;filter&lt;/a&gt; helps in a long list.</translation>
    </message>
    <message>
        <source>Measurements_AssignToCable_30</source>
        <translation>Tap %1.</translation>
    </message>
    <message>
        <source>Measurements_AssignToCable_35</source>
        <translation>The measurements are assigned to the cable.</translation>
    </message>
    <message>
        <source>Measurements_CreateReport_5</source>
        <translation>A report is made from measurements that you choose.</translation>
    </message>
    <message>
        <source>Measurements_CreateReport_7</source>
        <translation>Open the data source with the measurements, or &lt;a&gt;import them&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Measurements_CreateReport_10</source>
        <translation>Put the measurements for the report onto the &lt;a&gt;clipboard&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Measurements_CreateReport_15</source>
        <translation>The &lt;a&gt;report wizard&lt;/a&gt; opens.</translation>
    </message>
    <message>
        <source>Measurements_EvaluateMeasurements_5</source>
        <translation>Tap a measurement to show its diagram and values.</translation>
    </message>
    <message>
        <source>Measurements_EvaluateMeasurements_10</source>
        <translation>The buttons at the left of the diagram change what the mouse or your finger does in it:</translation>
    </message>
    <message>
        <source>Measurements_EvaluateMeasurements_30</source>
        <translation>Marker: tap a place in the diagram to read its values there.</translation>
    </message>
    <message>
        <source>Measurements_EvaluateMeasurements_15</source>
        <translation>Zoom: draw a frame around the part you want to see larger.</translation>
    </message>
    <message>
        <source>Measurements_EvaluateMeasurements_20</source>
        <translation>Move: drag the diagram to see another part of it.</translation>
    </message>
    <message>
        <source>Measurements_EvaluateMeasurements_25</source>
        <translation>Full view: show the whole diagram again.</translation>
    </message>
    <message>
        <source>Measurements_FilterMeasurements_5</source>
        <translation>Filter measurements</translation>
    </message>
    <message>
        <source>Measurements_FilterMeasurements_10</source>
        <translation>A filter shows only the &lt;a&gt;measurements&lt;/a&gt; that match your entries.</translation>
    </message>
    <message>
        <source>Measurements_FilterMeasurements_50</source>
        <translation>Search measurements</translation>
    </message>
    <message>
        <source>Measurements_FilterMeasurements_55</source>
        <translation>Type into the search field at the top right; the list shows only the measurements that contain the text. Tap %1 to clear the search.</translation>
    </message>
    <message>
        <source>Measurements_OpenMeasurements_2</source>
        <translation>Measurement list</translation>
    </message>
    <message>
        <source>Measurements_OpenMeasurements_5</source>
        <translation>The measurement list shows all measurements of the opened data sources.</translation>
    </message>
    <message>
        <source>Measurements_OpenMeasurements_17</source>
        <translation>The list shows all measurements of the data source.</translation>
    </message>
</context>
<context>
    <name>Reports</name>
    <message>
        <source>Reports</source>
        <translation>Reports</translation>
    </message>
    <message>
        <source>Reports_CreateAndOpen</source>
        <translation>Create and open reports</translation>
    </message>
    <message>
        <source>Reports_CreateReport</source>
        <translation>Create a report</translation>
    </message>
    <message>
        <source>Reports_OpenReport</source>
        <translation>Open a report</translation>
    </message>
    <message>
        <source>Reports_AdjustContent</source>
        <translation>Adjust the content of a report</translation>
    </message>
    <message>
        <source>Reports_Templates</source>
        <translation>Report templates</translation>
    </message>
    <message>
        <source>Reports_DeleteReports</source>
        <translation>Delete reports</translation>
    </message>
    <message>
        <source>Reports_DeleteReports_5</source>
        <translation>Reports that you no longer need can be deleted.</translation>
    </message>
    <message>
        <source>Reports_DeleteReports_10</source>
        <translation>Open the tab %1.</translation>
    </message>
    <message>
        <source>Reports_DeleteReports_15</source>
        <translation>Mark the reports to delete, or collect them on the &lt;a&gt;clipboard&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Reports_DeleteReports_20</source>
        <translation>The reports are deleted from the data source.</translation>
    </message>
    <message>
        <source>Reports_OpenReports_5</source>
        <translation>Saved reports are listed on the reports tab.</translation>
    </message>
    <message>
        <source>Reports_OpenReports_17</source>
        <translation>The list shows all reports of the data source.</translation>
    </message>
    <message>
        <source>Reports_OpenReports_20</source>
        <translation>Tap %1 to show only some of them.</translation>
    </message>
    <message>
        <source>Reports_OpenReports_25</source>
        <translation>Tap a report to open it.</translation>
    </message>
    <message>
        <source>ReportTemplates_5</source>
        <translation>Report templates set the layout of reports. They are managed in the settings.</translation>
    </message>
    <message>
        <source>ReportTemplates_20</source>
        <translation>Create a template</translation>
    </message>
    <message>
        <source>ReportTemplates_25</source>
        <translation>A new template is drawn in the template editor.</translation>
    </message>
    <message>
        <source>ReportTemplates_30</source>
        <translation>Tap %1 in the list of templates.</translation>
    </message>
    <message>
        <source>ReportTemplates_35</source>
        <translation>The template editor opens with an empty page.</translation>
    </message>
    <message>
        <source>ReportTemplates_40</source>
        <translation>Tap %1 in the editor's tool bar to add texts, fields, pictures and lines.</translation>
    </message>
    <message>
        <source>ReportTemplates_45</source>
        <translation>Tap %1 to save the template.</translation>
    </message>
    <message>
        <source>ReportTemplates_50</source>
        <translation>Change or delete a template</translation>
    </message>
    <message>
        <source>ReportTemplates_55</source>
        <translation>Tap a template in the list to open it in the editor.</translation>
    </message>
    <message>
        <source>ReportTemplates_60</source>
        <translation>Tap %1 to save your changes.</translation>
    </message>
    <message>
        <source>ReportTemplates_65</source>
        <translation>Tap %1 to delete the template.</translation>
    </message>
    <message>
        <source>Reports_Wizard</source>
        <translation>The report wizard fills a report template with the data of the chosen measurements.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Settings_MapSettings</source>
        <translation>Map settings</translation>
    </message>
    <message>
        <source>Access_Settings_10</source>
        <translation>The settings page opens.</translation>
    </message>
    <message>
        <source>Access_Settings_2</source>
        <translation>Open the settings</translation>
    </message>
    <message>
        <source>Access_Settings_5</source>
        <translation>The settings apply to the whole program.</translation>
    </message>
    <message>
        <source>Access_Settings_15</source>
        <translation>The general settings are grouped as follows:</translation>
    </message>
    <message>
        <source>Access_Settings_28</source>
        <translation>How the program looks:</translation>
    </message>
    <message>
        <source>Access_Settings_30</source>
        <translation>texts under the buttons,</translation>
    </message>
    <message>
        <source>Access_Settings_32</source>
        <translation>size of texts and symbols,</translation>
    </message>
    <message>
        <source>Access_Settings_33</source>
        <translation>the on-screen keyboard.</translation>
    </message>
    <message>
        <source>Access_Settings_20</source>
        <translation>Language of the program and units of measurement.</translation>
    </message>
    <message>
        <source>Access_Settings_25</source>
        <translation>Which maps the route editor uses, see &lt;a&gt;Map settings&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Settings_MapSettings_5</source>
        <translation>The map settings are part of the &lt;a&gt;settings&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Settings_MapSettings_10</source>
        <translation>Default map</translation>
    </message>
    <message>
        <source>Settings_MapSettings_15</source>
        <translation>Choose the map the route editor opens with under %1.</translation>
    </message>
    <message>
        <source>Settings_MapSettings_20</source>
        <translation>Only maps that are stored on this computer can be chosen.</translation>
    </message>
    <message>
        <source>Settings_MapSettings_25</source>
        <translation>The editor's button %1 shows the whole cable on the chosen map.</translation>
    </message>
    <message>
        <source>Settings_MapSettings_100</source>
        <translation>Offline maps</translation>
    </message>
    <message>
        <source>Settings_MapSettings_105</source>
        <translation>Offline maps are map files stored on this computer; the editor needs no network for them.</translation>
    </message>
    <message>
        <source>Settings_MapSettings_110</source>
        <translation>To add offline maps:</translation>
    </message>
    <message>
        <source>Settings_MapSettings_115</source>
        <translation>Connect the drive that holds the map files.</translation>
    </message>
    <message>
        <source>Settings_MapSettings_120</source>
        <translation>Tap %1 and choose the folder with the map files.</translation>
    </message>
    <message>
        <source>Settings_MapSettings_125</source>
        <translation>The maps found in the folder are listed.</translation>
    </message>
    <message>
        <source>Settings_MapSettings_130</source>
        <translation>Tap %1 beside a map to copy it to this computer.</translation>
    </message>
    <message>
        <source>Settings_MapSettings_132</source>
        <translation>Tap %1 to delete a copied map.</translation>
    </message>
    <message>
        <source>Settings_MapSettings_135</source>
        <translation>The copied maps can be chosen under %1.</translation>
    </message>
    <message>
        <source>Settings_MapSettings_200</source>
        <translation>Online maps</translation>
    </message>
    <message>
        <source>Settings_MapSettings_205</source>
        <translation>With %1 switched on, the editor loads the map from the internet.</translation>
    </message>
    <message>
        <source>Settings_MapSettings_235</source>
        <translation>Online maps need a network connection wherever you use the editor.</translation>
    </message>
    <message>
        <source>Settings_MapSettings_300</source>
        <translation>Map cache</translation>
    </message>
    <message>
        <source>Settings_MapSettings_305</source>
        <translation>Map parts loaded from the internet are kept on this computer so that they show faster next time.</translation>
    </message>
    <message>
        <source>Settings_MapSettings_310</source>
        <translation>Tap %1 to free the space they take.</translation>
    </message>
</context>
<context>
    <name>Sources</name>
    <message>
        <source>Sources</source>
        <translation>Data sources</translation>
    </message>
    <message>
        <source>Sources_ImportExport</source>
        <translation>Import and export</translation>
    </message>
    <message>
        <source>Sources_Types</source>
        <translation>Types of data sources</translation>
    </message>
    <message>
        <source>AddRemove_Sources</source>
        <translation>Add and remove data sources</translation>
    </message>
    <message>
        <source>Sources_EditSource_25</source>
        <translation>Add, edit or remove a data source</translation>
    </message>
    <message>
        <source>Sources_ManageLocation</source>
        <translation>Manage storage locations</translation>
    </message>
    <message>
        <source>Sources_EditSource_30</source>
        <translation>When you connect a USB drive, the program asks whether to add it as a data source.</translation>
    </message>
    <message>
        <source>Sources_EditSource_35</source>
        <translation>To add another folder as a data source:</translation>
    </message>
    <message>
        <source>Sources_EditSource_40</source>
        <translation>Tap %1 in the data source list.</translation>
    </message>
    <message>
        <source>Sources_EditSource_45</source>
        <translation>Choose the folder and the type of data it holds.</translation>
    </message>
    <message>
        <source>Sources_EditSource_50</source>
        <translation>To rename a data source, hold it in the list and choose a new name.</translation>
    </message>
    <message>
        <source>Sources_EditSource_55</source>
        <translation>To remove a data source, hold it in the list and choose Remove.</translation>
    </message>
    <message>
        <source>Sources_EditSource_60</source>
        <translation>The data source leaves the list. Its files stay on the drive.</translation>
    </message>
    <message>
        <source>Sources_ImportExport_3</source>
        <translation>Import and export</translation>
    </message>
    <message>
        <source>Sources_ImportExport_5</source>
        <translation>Data travel between the program and its data sources: local folders, USB drives and network archives.</translation>
    </message>
    <message>
        <source>Sources_ImportExport_10</source>
        <translation>Import: data come into the program</translation>
    </message>
    <message>
        <source>Sources_ImportExport_15</source>
        <translation>Export: data go to another data source</translation>
    </message>
    <message>
        <source>Sources_ImportExport_20</source>
        <translation>Both ways work for cables, measurements and reports.</translation>
    </message>
    <message>
        <source>Sources_ImportExport_30</source>
        <translation>Exporting cables takes their data.</translation>
    </message>
    <message>
        <source>Sources_ImportExport_35</source>
        <translation>Exporting measurements also takes their cable data, values, diagrams, pictures and notes.</translation>
    </message>
    <message>
        <source>Sources_ImportExport_40</source>
        <translation>Exporting reports also takes the data they were made from.</translation>
    </message>
    <message>
        <source>Sources_DataImport</source>
        <translation>Import data</translation>
    </message>
    <message>
        <source>Sources_DataExport</source>
        <translation>Export data</translation>
    </message>
    <message>
        <source>Sources_ManageLocation_5</source>
        <translation>The storage locations list where the program finds its data sources.</translation>
    </message>
    <message>
        <source>Sources_ManageLocation_10</source>
        <translation>The list at the left shows the locations and their data sources; tap one to see its folders.</translation>
    </message>
    <message>
        <source>Sources_ManageLocation_15</source>
        <translation>Tap %1 to read the locations again, for example after copying files.</translation>
    </message>
    <message>
        <source>Sources_ManageLocation_20</source>
        <translation>Tap %1 before you unplug a USB drive.</translation>
    </message>
    <message>
        <source>Sources_Types_0</source>
        <translation>Local data sources</translation>
    </message>
    <message>
        <source>Sources_Types_5</source>
        <translation>A local data source is a folder on this computer or on a drive connected to it.</translation>
    </message>
    <message>
        <source>Sources_Types_7</source>
        <translation>Groups</translation>
    </message>
    <message>
        <source>Sources_Types_10</source>
        <translation>The data sources are grouped by where they are stored: local, removable and network.</translation>
    </message>
    <message>
        <source>Sources_Types_13</source>
        <translation>Tap a group to open or close it.</translation>
    </message>
    <message>
        <source>Sources_Types_16</source>
        <translation>The data source you select is opened.</translation>
    </message>
    <message>
        <source>Sources_Types_20</source>
        <translation>The program works with these kinds of data source:</translation>
    </message>
    <message>
        <source>Sources_Types_22</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Sources_Types_23</source>
        <translation>A folder with measurement files, as measuring devices write them.</translation>
    </message>
    <message>
        <source>Sources_Types_26</source>
        <translation>Database file</translation>
    </message>
    <message>
        <source>Sources_Types_27</source>
        <translation>A single file that holds cables, measurements and reports.</translation>
    </message>
    <message>
        <source>Sources_Types_28</source>
        <translation>It can be copied or sent like any other file.</translation>
    </message>
    <message>
        <source>Sources_Types_30</source>
        <translation>Database server</translation>
    </message>
    <message>
        <source>Sources_Types_31</source>
        <translation>A database on a server in your network, shared by several users. Your administrator sets it up.</translation>
    </message>
    <message>
        <source>Sources_AddSingleSource_45</source>
        <translation>Tap %1.</translation>
    </message>
    <message>
        <source>Sources_AddFolder_20</source>
        <translation>Tap %1.</translation>
    </message>
    <message>
        <source>Sources_AddFolder_25</source>
        <translation>Open %1.</translation>
    </message>
</context>
</TS>

import QtQuick 2.8

// The help tree: heads, their optional items and the sub items with the pages.
// Titles are keys of the help catalogue in the context given by "category".
ListModel {
    id: strutureModel
    ListElement {
        ID: "first_steps"
        title: "Header_GeneralOperation"
        category: "Help"
        icon: "Home.png"
        source: "qrc:/Dummy/Dummy.qml"
        optional: true
        optionalItems: [
            ListElement {
                ID: "user_interface"
                title: "Header_firstSteps"
                category: "Help"
                subItems: [
                    ListElement {
                        ID: "user_interface_detail"
                        source: "qrc:/FirstSteps/FirstSteps.qml"
                    }
                ]
            },
            ListElement {
                ID: "clipboard"
                title: "General_Clipboard"
                category: "Help"
                subItems: [
                    ListElement {
                        ID: "clipboard_detail"
                        source: "qrc:/Cables/Cables_to_Clipboard.qml"
                    }
                ]
            },
            ListElement {
                ID: "import_export"
                title: "Sources_ImportExport"
                category: "Sources"
                subItems: [
                    ListElement {
                        ID: "import_export_general"
                        category: "Sources"
                        source: "qrc:/DataSources/Import_export.qml"
                    }
                ]
            }
        ]
    }
    ListElement {
        ID: "data_sources"
        title: "Sources"
        category: "Sources"
        icon: "Folder.png"
        source: "qrc:/Dummy/Dummy.qml"
        optional: true
        optionalItems: [
            ListElement {
                ID: "data_source_types"
                title: "Sources_Types"
                category: "Sources"
                subItems: [
                    ListElement {
                        ID: "data_source_types_detail"
                        source: "qrc:/DataSources/Types.qml"
                    }
                ]
            },
            ListElement {
                ID: "add_remove_sources"
                title: "AddRemove_Sources"
                category: "Sources"
                subItems: [
                    ListElement {
                        ID: "add_remove_sources_detail"
                        title: "Sources_EditSource_25"
                        category: "Sources"
                        source: "qrc:/DataSources/Edit_remove_source.qml"
                    },
                    ListElement {
                        ID: "manage_storage_location"
                        title: "Sources_ManageLocation"
                        category: "Sources"
                        source: "qrc:/DataSources/Manage_Storage_Location.qml"
                    }
                ]
            }
        ]
    }
    ListElement {
        ID: "cable"
        title: "Cables"
        category: "Cables"
        icon: "Cable.png"
        source: "qrc:/Cables/Open_Cables.qml"
        optional: true
        optionalItems: [
            ListElement {
                ID: "select_connected_cable_dummy"
                title: "Cables_SelectConnected"
                category: "Cables"
                os: "windows"
                subItems: [
                    ListElement {
                        ID: "select_connected_cable_detail"
                        source: "qrc:/Cables/Select_connected_Cable.qml"
                    }
                ]
            },
            ListElement {
                ID: "search_filter_cables"
                title: "Cables_FilterAndSelectCables"
                category: "Cables"
                subItems: [
                    ListElement {
                        ID: "filter_cables_detail"
                        title: "Cables_FilterCables"
                        category: "Cables"
                        source: "qrc:/Cables/Filter_cables.qml"
                    },
                    ListElement {
                        ID: "select_and_view_cable"
                        title: "Cables_SelectAndView"
                        category: "Cables"
                        source: "qrc:/Cables/View_and_Select_Cable.qml"
                    }
                ]
            },
            ListElement {
                ID: "add_cable"
                title: "Cables_AddCable"
                category: "Cables"
                subItems: [
                    ListElement {
                        ID: "add_cable_detail"
                        category: "Cables"
                        source: "qrc:/Cables/Access_Entry_Mask.qml"
                    }
                ]
            },
            ListElement {
                ID: "edit_cable"
                title: "Cables_EditCable"
                category: "Cables"
                subItems: [
                    ListElement {
                        ID: "edit_cable_detail"
                        category: "Cables"
                        source: "qrc:/Cables/Edit_Cable.qml"
                    },
                    ListElement {
                        ID: "enter_cable_data"
                        title: "Cables_EnterData"
                        category: "Cables"
                        source: "qrc:/Cables/Enter_Cable_Data.qml"
                    },
                    ListElement {
                        ID: "specify_cable_route"
                        title: "Cables_SpecifyCableRoute"
                        category: "Cables"
                        source: "qrc:/Cables/Specify_Route.qml"
                    },
                    ListElement {
                        ID: "define_sections"
                        title: "Cables_DefineSections"
                        category: "Cables"
                        source: "qrc:/Cables/Define_Sections.qml"
                    }
                ]
            },
            ListElement {
                ID: "delete_cable"
                title: "Cables_DeleteCable"
                category: "Cables"
                subItems: [
                    ListElement {
                        ID: "delete_cable_detail"
                        category: "Cables"
                        source: "qrc:/Cables/Delete_Cable.qml"
                    }
                ]
            }
        ]
    }
    ListElement {
        ID: "measurements"
        title: "Measurements"
        category: "Measurements"
        icon: "Area_Chart.png"
        source: "qrc:/Measurements/Open_Measurements.qml"
        optional: true
        optionalItems: [
            ListElement {
                ID: "filter_measurements_dummy"
                title: "Measurements_FilterMeasurements"
                category: "Measurements"
                subItems: [
                    ListElement {
                        ID: "filter_measurements_detail"
                        source: "qrc:/Measurements/Filter_Measurements.qml"
                    }
                ]
            },
            ListElement {
                ID: "evaluate_measurements_dummy"
                title: "Measurements_EvaluateMeasurements"
                category: "Measurements"
                subItems: [
                    ListElement {
                        ID: "evaluate_measurements_detail"
                        source: "qrc:/Measurements/Evaluate_Measurements.qml"
                    }
                ]
            },
            ListElement {
                ID: "process_measurements"
                title: "Measurements_AssignToCable"
                category: "Measurements"
                subItems: [
                    ListElement {
                        ID: "assign_to_cable"
                        category: "Measurements"
                        source: "qrc:/Measurements/Assign_to_Cable.qml"
                    }
                ]
            }
        ]
    }
    ListElement {
        ID: "reports"
        title: "Reports"
        category: "Reports"
        icon: "PDF.png"
        source: "qrc:/Dummy/Dummy.qml"
        optional: true
        optionalItems: [
            ListElement {
                ID: "create_open_report"
                title: "Reports_CreateAndOpen"
                category: "Reports"
                subItems: [
                    ListElement {
                        ID: "create_report"
                        title: "Reports_CreateReport"
                        category: "Reports"
                        source: "qrc:/Measurements/Create_Report.qml"
                    },
                    ListElement {
                        ID: "open_report"
                        title: "Reports_OpenReport"
                        category: "Reports"
                        source: "qrc:/Reports/Open_Reports.qml"
                    }
                ]
            },
            ListElement {
                ID: "editing_reports"
                title: "Reports_AdjustContent"
                category: "Reports"
                subItems: [
                    ListElement {
                        ID: "report_wizard"
                        category: "Reports"
                        source: "qrc:/Reports/Report_Wizard.qml"
                    }
                ]
            },
            ListElement {
                ID: "report_templates"
                title: "Reports_Templates"
                category: "Reports"
                subItems: [
                    ListElement {
                        ID: "report_templates_details"
                        category: "Reports"
                        source: "qrc:/Reports/Report_Templates.qml"
                    }
                ]
            },
            ListElement {
                ID: "delete_reports"
                title: "Reports_DeleteReports"
                category: "Reports"
                subItems: [
                    ListElement {
                        ID: "delete_reports_detail"
                        category: "Reports"
                        source: "qrc:/Reports/Delete_Reports.qml"
                    }
                ]
            }
        ]
    }
    ListElement {
        ID: "editor"
        title: "Editor"
        category: "Editor"
        icon: "WorldMap.png"
        source: "qrc:/Editor/Editor_General.qml"
        optional: true
        optionalItems: [
            ListElement {
                ID: "general_navigation"
                title: "Editor_Navigation"
                category: "Editor"
                subItems: [
                    ListElement {
                        ID: "general_navigation_details"
                        source: "qrc:/Editor/General_Navigation.qml"
                    }
                ]
            },
            ListElement {
                ID: "define_cable_route"
                title: "Editor_DefineRoute"
                category: "Editor"
                subItems: [
                    ListElement {
                        ID: "add_stations"
                        title: "Editor_AddStations"
                        category: "Editor"
                        source: "qrc:/Editor/Add_Stations.qml"
                    },
                    ListElement {
                        ID: "add_waypoints"
                        title: "Editor_AddWaypoints"
                        category: "Editor"
                        source: "qrc:/Editor/Add_Waypoints.qml"
                    },
                    ListElement {
                        ID: "edit_cable_route"
                        title: "Editor_EditRoute"
                        category: "Editor"
                        source: "qrc:/Editor/Edit_CableRoute.qml"
                    }
                ]
            }
        ]
    }
    ListElement {
        ID: "settings"
        title: "Settings"
        category: "Settings"
        icon: "Settings.png"
        source: "qrc:/Settings/Access_Settings.qml"
        optional: true
        optionalItems: [
            ListElement {
                ID: "maps_settings"
                title: "Settings_MapSettings"
                category: "Settings"
                subItems: [
                    ListElement {
                        ID: "maps_settings_details"
                        source: "qrc:/Settings/Map_Settings.qml"
                    }
                ]
            }
        ]
    }
}

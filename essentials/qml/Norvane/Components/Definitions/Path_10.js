.pragma library

// Resource locations of the shared icons.

function icon(name) {
    return "qrc:///Icons/" + name + ".png"
}

function _mode_icon_(name) {
    return "qrc:///Icons/Modes/" + name + ".svg"
}

// Measurement mode identifier (two digits) to the name of its mode icon.
var modeIconName = {
    "01": "tdr_pulse",
    "02": "tdr_compare",
    "03": "tdr_difference",
    "04": "tdr_memory",
    "05": "arc_reflection",
    "06": "arc_multi_shot",
    "07": "current_impulse",
    "08": "current_decoupling",
    "09": "voltage_decoupling",
    "10": "decay",
    "11": "bridge_murray",
    "12": "bridge_glaser",
    "13": "bridge_three_point",
    "14": "insulation_resistance",
    "15": "polarisation_index",
    "16": "dielectric_absorption",
    "17": "step_voltage",
    "18": "sheath_test",
    "19": "sheath_fault_location",
    "20": "dc_test",
    "21": "vlf_sine",
    "22": "vlf_cosine_rectangular",
    "23": "vlf_truncated",
    "24": "tan_delta",
    "25": "partial_discharge",
    "26": "pd_location",
    "27": "surge_single",
    "28": "surge_continuous",
    "29": "burn_down",
    "30": "acoustic_pinpointing",
    "31": "electromagnetic_pinpointing",
    "32": "step_voltage_pinpointing",
    "33": "cable_route",
    "34": "cable_identification",
    "35": "phase_identification",
    "36": "depth_measure",
    "37": "sheath_pinpointing",
    "38": "voltage_withstand",
    "39": "loop_resistance",
    "40": "capacitance",
    "41": "temperature"
}

function modeIcon(modeId) {
    var key = modeId
    if (typeof key === "number")
        key = (key < 10 ? "0" : "") + key
    var name = modeIconName.hasOwnProperty(key) ? modeIconName[key] : undefined
    if (name === undefined) {
        console.log("Missing modeIcon " + modeId)
        return _mode_icon_("Dummy")
    }
    return _mode_icon_(name)
}

function categoryIcon(categoryName) {
    switch (categoryName) {
    case "TDR": return _mode_icon_("tdr")
    case "Iso": return _mode_icon_("insulationmeasure")
    case "Prelocation": return _mode_icon_("prelocation")
    case "Test": return _mode_icon_("test")
    case "FaultDef": return _mode_icon_("faultdeformation")
    case "Pinpointing": return _mode_icon_("pinpointing")
    case "Diagnosis": return _mode_icon_("diagram")
    case "Cable": return icon("Cable")
    default: return _mode_icon_("list")
    }
}

var Align = {
    topLeft: Qt.AlignTop | Qt.AlignLeft,
    topCenter: Qt.AlignTop | Qt.AlignHCenter,
    topRight: Qt.AlignTop | Qt.AlignRight,
    centerLeft: Qt.AlignVCenter | Qt.AlignLeft,
    centerCenter: Qt.AlignVCenter | Qt.AlignHCenter,
    centerRight: Qt.AlignVCenter | Qt.AlignRight,
    bottomLeft: Qt.AlignBottom | Qt.AlignLeft,
    bottomCenter: Qt.AlignBottom | Qt.AlignHCenter,
    bottomRight: Qt.AlignBottom | Qt.AlignRight
}

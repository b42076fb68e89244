#pragma once

#include "MeasureType.h"

#include <QStringView>

#include <algorithm>
#include <array>

namespace Sparkel::Entities {

// What the plug-in knows of one sensor of the instrument, in one place: every
// layer that walks the sensors of a measure set walks this table.
struct Sensor
{
    Enumerations::MeasureType type;
    // The sensor's key in reports and CSV files ("type" column) and its text key.
    QStringView key;
    // The base name of its icon (Icons/<icon>.png in the plug-in's resources).
    QStringView icon;
    // The unit of its level values in the report.
    QStringView levelUnit;
    // Acoustic sensors share one icon and are counted together on the pages.
    bool acoustic;
    // The CSV export leaves the LRHR sensor out.
    bool exportedToCsv;
    // Where the CSV's device section looks for the instrument's data (serial
    // number, software, calibration): 1 first; 0 never.
    int deviceRank;
};

// In the order the measurement pages take them up: the last present sensor of
// this order supplies a set's primary measure.
// clang-format off
constexpr std::array<Sensor, 7> sensors{{
    // type                        key             icon         unit     acoustic  CSV   device
    {Enumerations::TEV,            u"TEV",          u"TEV",      u"dB",   false,    true,  0},
    {Enumerations::HFCT,           u"HFCT",         u"HFCT",     u"µV",   false,    true,  0},
    {Enumerations::ContactProbe,   u"ContactProbe", u"Acoustic", u"dBµV", true,     true,  3},
    {Enumerations::Parabolic,      u"Parabolic",    u"Acoustic", u"dBµV", true,     true,  4},
    {Enumerations::Flex,           u"Flex",         u"Acoustic", u"dBµV", true,     true,  2},
    {Enumerations::Internal,       u"Internal",     u"Acoustic", u"dBµV", true,     true,  1},
    {Enumerations::LRHR,           u"LRHR",         u"LRHR",     u"µV",   false,    false, 0},
}};
// clang-format on

// The sensors in the order of their keys, as reports and CSV files list them.
inline std::array<Sensor, 7> sensorsByKey()
{
    auto sorted = sensors;
    std::sort(sorted.begin(), sorted.end(), [](Sensor const &a, Sensor const &b) { return a.key < b.key; });
    return sorted;
}

// The entry of a sensor kind; nullptr for a kind outside the table.
inline Sensor const *sensorOf(Enumerations::MeasureType type)
{
    const auto found =
        std::find_if(sensors.begin(), sensors.end(), [type](Sensor const &sensor) { return sensor.type == type; });
    return found != sensors.end() ? &*found : nullptr;
}

// The entry whose key is name, in any case; nullptr for another name.
inline Sensor const *sensorNamed(QStringView name)
{
    const auto found = std::find_if(sensors.begin(), sensors.end(), [name](Sensor const &sensor) {
        return sensor.key.compare(name, Qt::CaseInsensitive) == 0;
    });
    return found != sensors.end() ? &*found : nullptr;
}

} // namespace Sparkel::Entities

#pragma once

#include <QDate>
#include <QString>

namespace Sparkel::Entities::Interfaces {

// The general data of a test (station, switchgear, people), supplied by the
// general-data page and read by the report and the CSV export.
class IBasicData
{
public:
    virtual ~IBasicData() = default;

    virtual QString const &Name() const = 0;
    virtual QString const &Location() const = 0;
    virtual QString const &Number() const = 0;
    virtual QString const &SwitchgearType() const = 0;
    virtual QString const &Manufacturer() const = 0;
    // kV; the most negative double when not set.
    virtual double Voltage() const = 0;
    virtual QDate const &YearOfInstallation() const = 0;
    virtual QString const &Inspector() const = 0;
    virtual QString const &Customer() const = 0;
    virtual QString const &Comment() const = 0;
};

} // namespace Sparkel::Entities::Interfaces

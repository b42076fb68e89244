/*
 * Implements the instrument configuration as a private struct of fields, plus one macro that
 * writes a getter and a change-checked setter for each property. Every setter compares the old and
 * new value through an overloaded sameValue chosen by the field's type. It stores the value only
 * when it differs and then emits the matching signal with the stored value. Doubles start at
 * NotSet, so an untouched double stays distinct from any ordinary stored value.
 */
#include "PdConfig.h"

#include "FuzzyCompare.h"

namespace Sparkel::Entities::Configuration {

namespace {

using DoubleList = QList<double>;

// Known by name from the start, so the about page can receive a configuration in a QVariant.
const int configPointerTypeId = qRegisterMetaType<PdConfig *>();

// Configuration values compare by the relative test alone: a stored 0 is
// replaced by any other value, however small.
bool sameValue(double a, double b)
{
    // Example: 100 against 100.00000000001 differs by 1e-11, which times 1e12 gives 10, not above
    // 100, so the setter does nothing. Against 100.0000001 the product is 1e5, which exceeds 100,
    // so the value is stored and announced. NotSet against 5 overflows to infinity and counts as a
    // change, and NaN never matches, so setting NaN emits every time.
    return relativelyEqual(a, b);
}
bool sameValue(QString const &a, QString const &b)
{
    // Exact comparison, so strings differing only in case or trailing spaces count as a change.
    return a == b;
}
bool sameValue(QDate const &a, QDate const &b)
{
    // Two null dates compare equal, so setting a null date on an unset field emits nothing.
    return a == b;
}
bool sameValue(QList<double> const &a, QList<double> const &b)
{
    // Exact element-wise equality: a step value of 1 off by 1e-15 makes the whole list a change,
    // whereas a single double would pass the relative test.
    return a == b;
}

} // namespace

// Field names match the property names exactly, which the macro relies on to form d->Name, setName
// and NameChanged.
struct PdConfig::Private
{
    QString Hash;
    QString Path;
    double TevThreshold = NotSet;
    double TevHistogram = NotSet;
    double TevPpc = NotSet;
    double TevPrpd = NotSet;
    double TevLevelOk = NotSet;
    double TevLevelBad = NotSet;
    double TevCriticOk = NotSet;
    double TevCriticBad = NotSet;
    double AAFrequency = NotSet;
    double AAVolume = NotSet;
    double AAHistogram = NotSet;
    double AAPpc = NotSet;
    double AAPrpd = NotSet;
    double AALevelOk = NotSet;
    double AALevelBad = NotSet;
    double AACriticOk = NotSet;
    double AACriticBad = NotSet;
    double HfctThreshold = NotSet;
    double HfctHistogram = NotSet;
    double HfctPpc = NotSet;
    double HfctPrpd = NotSet;
    double HfctLevelOk = NotSet;
    double HfctLevelBad = NotSet;
    double HfctCriticOk = NotSet;
    double HfctCriticBad = NotSet;
    double TevLocDefault = NotSet;
    double TevLocHistogram = NotSet;
    double TevSecSteps = NotSet;
    QList<double> TevSecStepValues;
    double PrpdAmplification = NotSet;
    double PrpdQuantity = NotSet;
    double ServiceTemperature = NotSet;
    double ServiceHfct = NotSet;
    double ServiceTevExt = NotSet;
    double ServiceBluetooth = NotSet;
    double ServiceTof = NotSet;
    double Scheme = NotSet;
    double Brightness = NotSet;
    double Language = NotSet;
    double Shutdown = NotSet;
    double Frequency = NotSet;
    QString TemperatureUnit;
    QString Sn;
    QDate Recalib;
};

PdConfig::PdConfig(QObject *parent)
    : QObject(parent)
    , d(std::make_unique<Private>())
{
    // Mentioning the constant silences the unused warning; the registration ran at its static
    // initialisation.
    Q_UNUSED(configPointerTypeId)
}

// Defined out of line so that std::unique_ptr sees Private complete when deleting it.
PdConfig::~PdConfig() = default;

// Getter and setter of one property: store and announce only a changed value.
#define SPARKEL_CONFIG_PROPERTY(Type, Name)                                                                            \
    Type PdConfig::Name() const                                                                                        \
    {                                                                                                                  \
        return d->Name;                                                                                                \
    }                                                                                                                  \
    void PdConfig::set##Name(Type value)                                                                               \
    {                                                                                                                  \
        if (sameValue(d->Name, value))                                                                                 \
            return;                                                                                                    \
        d->Name = std::move(value);                                                                                    \
        emit Name##Changed(d->Name);                                                                                   \
    }

// Each line expands to both functions, and the type picks the sameValue overload: DoubleList picks
// the list one and QDate the date one. A new property needs a Private field, the header
// declarations and a line here, and its type needs a matching sameValue overload.
SPARKEL_CONFIG_PROPERTY(QString, Hash)
SPARKEL_CONFIG_PROPERTY(QString, Path)
SPARKEL_CONFIG_PROPERTY(double, TevThreshold)
SPARKEL_CONFIG_PROPERTY(double, TevHistogram)
SPARKEL_CONFIG_PROPERTY(double, TevPpc)
SPARKEL_CONFIG_PROPERTY(double, TevPrpd)
SPARKEL_CONFIG_PROPERTY(double, TevLevelOk)
SPARKEL_CONFIG_PROPERTY(double, TevLevelBad)
SPARKEL_CONFIG_PROPERTY(double, TevCriticOk)
SPARKEL_CONFIG_PROPERTY(double, TevCriticBad)
SPARKEL_CONFIG_PROPERTY(double, AAFrequency)
SPARKEL_CONFIG_PROPERTY(double, AAVolume)
SPARKEL_CONFIG_PROPERTY(double, AAHistogram)
SPARKEL_CONFIG_PROPERTY(double, AAPpc)
SPARKEL_CONFIG_PROPERTY(double, AAPrpd)
SPARKEL_CONFIG_PROPERTY(double, AALevelOk)
SPARKEL_CONFIG_PROPERTY(double, AALevelBad)
SPARKEL_CONFIG_PROPERTY(double, AACriticOk)
SPARKEL_CONFIG_PROPERTY(double, AACriticBad)
SPARKEL_CONFIG_PROPERTY(double, HfctThreshold)
SPARKEL_CONFIG_PROPERTY(double, HfctHistogram)
SPARKEL_CONFIG_PROPERTY(double, HfctPpc)
SPARKEL_CONFIG_PROPERTY(double, HfctPrpd)
SPARKEL_CONFIG_PROPERTY(double, HfctLevelOk)
SPARKEL_CONFIG_PROPERTY(double, HfctLevelBad)
SPARKEL_CONFIG_PROPERTY(double, HfctCriticOk)
SPARKEL_CONFIG_PROPERTY(double, HfctCriticBad)
SPARKEL_CONFIG_PROPERTY(double, TevLocDefault)
SPARKEL_CONFIG_PROPERTY(double, TevLocHistogram)
SPARKEL_CONFIG_PROPERTY(double, TevSecSteps)
SPARKEL_CONFIG_PROPERTY(DoubleList, TevSecStepValues)
SPARKEL_CONFIG_PROPERTY(double, PrpdAmplification)
SPARKEL_CONFIG_PROPERTY(double, PrpdQuantity)
SPARKEL_CONFIG_PROPERTY(double, ServiceTemperature)
SPARKEL_CONFIG_PROPERTY(double, ServiceHfct)
SPARKEL_CONFIG_PROPERTY(double, ServiceTevExt)
SPARKEL_CONFIG_PROPERTY(double, ServiceBluetooth)
SPARKEL_CONFIG_PROPERTY(double, ServiceTof)
SPARKEL_CONFIG_PROPERTY(double, Scheme)
SPARKEL_CONFIG_PROPERTY(double, Brightness)
SPARKEL_CONFIG_PROPERTY(double, Language)
SPARKEL_CONFIG_PROPERTY(double, Shutdown)
SPARKEL_CONFIG_PROPERTY(double, Frequency)
SPARKEL_CONFIG_PROPERTY(QString, TemperatureUnit)
SPARKEL_CONFIG_PROPERTY(QString, Sn)
SPARKEL_CONFIG_PROPERTY(QDate, Recalib)

#undef SPARKEL_CONFIG_PROPERTY

} // namespace Sparkel::Entities::Configuration

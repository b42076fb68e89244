/*
 * Implements the measure entity around a private record that holds every value, so the header
 * carries only a pointer to it. Getters read the record. Most setters hand the field, the new
 * value and the matching Changed signal to Utils::assignAndNotify, while the hash, QR, histogram
 * and matrix setters only store and emit nothing. The constructor gives the measure two empty
 * diagram entries, which SetHistogramData and SetPrpdData replace and name after the current kind,
 * so SetType should come first. Equality looks at the kind, thirteen statistics, both histograms
 * and the matrix points.
 */
#include "SparkelMeasure.h"

#include "DiagramData.h"
#include "FuzzyCompare.h"
#include "PropertyChange.h"
#include "Sensors.h"

namespace Sparkel::Entities::Measures {

namespace {

// The registration runs once, during static initialization. The stored int exists only to make
// that call, and the constructor names both ints so they raise no unused warnings.
const int listOfDoublesTypeId = qRegisterMetaType<QList<double>>();
// Known by name from the start, so view models can hand measures to QML in a QVariant.
const int measurePointerTypeId = qRegisterMetaType<SparkelMeasure *>();

} // namespace

// Every double starts at NotSet, so isSet reports false for any value no file supplied; strings,
// dates and lists start empty or null.
struct SparkelMeasure::Private
{
    MeasureType type{};
    QString hash;
    QString qr;
    QDate date;
    QTime time;
    double mains_freq = NotSet;
    double minLevel = NotSet;
    double avgLevel = NotSet;
    double maxLevel = NotSet;
    double maxHoldLevel = NotSet;
    double minPulse = NotSet;
    double avgPulse = NotSet;
    double maxPulse = NotSet;
    double maxHoldPulse = NotSet;
    double maxHoldPulsePerCycle = NotSet;
    double criticality = NotSet;
    double maxHoldCriticality = NotSet;
    double histSamples = NotSet;
    double prpdSamples = NotSet;
    double temperature = NotSet;
    double humidity = NotSet;
    double prpdXrange = NotSet;
    double prpdYrange = NotSet;
    double prpdHeight = NotSet;
    double prpdWidth = NotSet;
    double levelOk = NotSet;
    double levelBad = NotSet;
    double criticOk = NotSet;
    double criticBad = NotSet;
    QList<double> histLevel;
    QList<double> histPpC;
    QList<PrpdPoint> prpdPoints;
    // SetHistogramData and SetPrpdData also make these entries QObject children of the measure, so
    // the destructor's order keeps the two owners from both deleting them.
    std::unique_ptr<DiagramData> histogramData;
    std::unique_ptr<DiagramData> prpdData;
    QString sn;
    QDate recalib;
    QString swVersion;
};

// Both entries exist from construction, and the two setters ignore null, so HistogramData and
// PrpdData return non-null for the measure's whole life.
SparkelMeasure::SparkelMeasure(QObject *parent)
    : QObject(parent)
    , d(std::make_unique<Private>())
{
    Q_UNUSED(listOfDoublesTypeId)
    Q_UNUSED(measurePointerTypeId)
    d->histogramData = std::make_unique<DiagramData>(this);
    d->prpdData = std::make_unique<DiagramData>(this);
}

// The record goes first, so the two entries are deleted while the measure is
// still whole; QObject then finds no children left to delete.
SparkelMeasure::~SparkelMeasure()
{
    d.reset();
}

// Looks the kind up in the Sensors table and returns its key, e.g. TEV gives "TEV"; a kind with no
// table row gives "Unknown".
QString SparkelMeasure::NameOf(MeasureType type)
{
    const auto *sensor = Entities::sensorOf(type);
    return sensor ? sensor->key.toString() : QStringLiteral("Unknown");
}

SparkelMeasure::MeasureType SparkelMeasure::Type() const
{
    return d->type;
}
// The name is read when a diagram entry is handed in. SetType does not rename entries already
// held, so a type change after SetHistogramData leaves the old name on the entry.
QString SparkelMeasure::Name() const
{
    return NameOf(d->type);
}
QString const &SparkelMeasure::Hash() const
{
    return d->hash;
}
QString const &SparkelMeasure::Qr() const
{
    return d->qr;
}
QDate const &SparkelMeasure::Date() const
{
    return d->date;
}
QTime const &SparkelMeasure::Time() const
{
    return d->time;
}
QList<double> SparkelMeasure::HistLevel() const
{
    return d->histLevel;
}
QList<double> SparkelMeasure::HistPpC() const
{
    return d->histPpC;
}
QList<PrpdPoint> SparkelMeasure::PrpdPoints() const
{
    return d->prpdPoints;
}
DiagramData *SparkelMeasure::HistogramData() const
{
    return d->histogramData.get();
}
DiagramData *SparkelMeasure::PrpdData() const
{
    return d->prpdData.get();
}
QString SparkelMeasure::Sn() const
{
    return d->sn;
}
QString SparkelMeasure::SwVersion() const
{
    return d->swVersion;
}
QDate SparkelMeasure::Recalib() const
{
    return d->recalib;
}

// Getter and setter of one double field. EQUAL decides whether a new value differs.
#define SPARKEL_MEASURE_DOUBLE(Getter, Setter, field, EQUAL)                                                           \
    double SparkelMeasure::Getter() const                                                                              \
    {                                                                                                                  \
        return d->field;                                                                                               \
    }                                                                                                                  \
    void SparkelMeasure::Setter(double value)                                                                          \
    {                                                                                                                  \
        Utils::assignAndNotify(this, &SparkelMeasure::Getter##Changed, d->field, value, EQUAL);                        \
    }

// Each line expands to a getter returning the field and a setter that passes the field, the value
// and the comparison function to assignAndNotify. The signal is the getter's name plus Changed,
// e.g. Temperature gives TemperatureChanged, so getter names must match the declared signals,
// including for the lower-case setPrpd group.
SPARKEL_MEASURE_DOUBLE(Temperature, SetTemperature, temperature, fuzzyEqualNearZero)
SPARKEL_MEASURE_DOUBLE(Humidity, SetHumidity, humidity, fuzzyEqualNearZero)
SPARKEL_MEASURE_DOUBLE(Mains_freq, SetMains_freq, mains_freq, fuzzyEqualNearZero)
SPARKEL_MEASURE_DOUBLE(MinLevel, SetMinLevel, minLevel, fuzzyEqualNearZero)
SPARKEL_MEASURE_DOUBLE(AvgLevel, SetAvgLevel, avgLevel, fuzzyEqualNearZero)
SPARKEL_MEASURE_DOUBLE(MaxLevel, SetMaxLevel, maxLevel, fuzzyEqualNearZero)
SPARKEL_MEASURE_DOUBLE(MaxHoldLevel, SetMaxHoldLevel, maxHoldLevel, fuzzyEqualNearZero)
SPARKEL_MEASURE_DOUBLE(MinPulse, SetMinPulse, minPulse, fuzzyEqualNearZero)
SPARKEL_MEASURE_DOUBLE(AvgPulse, SetAvgPulse, avgPulse, fuzzyEqualNearZero)
SPARKEL_MEASURE_DOUBLE(MaxPulse, SetMaxPulse, maxPulse, fuzzyEqualNearZero)
SPARKEL_MEASURE_DOUBLE(MaxHoldPulse, SetMaxHoldPulse, maxHoldPulse, fuzzyEqualNearZero)
SPARKEL_MEASURE_DOUBLE(MaxHoldPulsePerCycle, SetMaxHoldPulsePerCycle, maxHoldPulsePerCycle, fuzzyEqualNearZero)
SPARKEL_MEASURE_DOUBLE(Criticality, SetCriticality, criticality, fuzzyEqualNearZero)
SPARKEL_MEASURE_DOUBLE(MaxHoldCriticality, SetMaxHoldCriticality, maxHoldCriticality, fuzzyEqualNearZero)
SPARKEL_MEASURE_DOUBLE(HistSamples, SetHistSamples, histSamples, fuzzyEqualNearZero)
SPARKEL_MEASURE_DOUBLE(PrpdSamples, SetPrpdSamples, prpdSamples, fuzzyEqualNearZero)
SPARKEL_MEASURE_DOUBLE(CriticOk, SetCriticOk, criticOk, fuzzyEqualNearZero)
// The limits and the matrix geometry compare without the near-zero rule.
SPARKEL_MEASURE_DOUBLE(LevelOk, SetLevelOk, levelOk, relativelyEqual)
SPARKEL_MEASURE_DOUBLE(LevelBad, SetLevelBad, levelBad, relativelyEqual)
SPARKEL_MEASURE_DOUBLE(CriticBad, SetCriticBad, criticBad, relativelyEqual)
SPARKEL_MEASURE_DOUBLE(PrpdXrange, setPrpdXrange, prpdXrange, relativelyEqual)
SPARKEL_MEASURE_DOUBLE(PrpdYrange, setPrpdYrange, prpdYrange, relativelyEqual)
SPARKEL_MEASURE_DOUBLE(PrpdHeight, setPrpdHeight, prpdHeight, relativelyEqual)
SPARKEL_MEASURE_DOUBLE(PrpdWidth, setPrpdWidth, prpdWidth, relativelyEqual)

#undef SPARKEL_MEASURE_DOUBLE

void SparkelMeasure::SetHash(QString const &hash)
{
    // Hash and QR have no change signal, so their setters only store; the inequality test merely
    // skips an equal assignment.
    if (d->hash != hash)
        d->hash = hash;
}

void SparkelMeasure::SetQr(QString const &qr)
{
    if (d->qr != qr)
        d->qr = qr;
}

void SparkelMeasure::SetDate(QDate const &date)
{
    // Unlike the double setters, no comparison function is passed, so equality for dates and times
    // is left to assignAndNotify's own rule.
    Utils::assignAndNotify(this, &SparkelMeasure::DateChanged, d->date, date);
}

void SparkelMeasure::SetTime(QTime const &time)
{
    Utils::assignAndNotify(this, &SparkelMeasure::TimeChanged, d->time, time);
}

// compareDoubleLists is exact, so any element difference, even in the last bit, replaces the list;
// no signal follows.
void SparkelMeasure::SetHistLevel(QList<double> values)
{
    if (!compareDoubleLists(d->histLevel, values))
        d->histLevel = std::move(values);
}

void SparkelMeasure::SetHistPpC(QList<double> values)
{
    if (!compareDoubleLists(d->histPpC, values))
        d->histPpC = std::move(values);
}

// Replaces the matrix unconditionally and silently; PrpdSamples and the matrix geometry stay as
// they were, so callers set those separately.
void SparkelMeasure::SetPrpdPoints(QList<PrpdPoint> points)
{
    d->prpdPoints = std::move(points);
}

void SparkelMeasure::SetType(MeasureType const &type)
{
    Utils::assignAndNotify(this, &SparkelMeasure::TypeChanged, d->type, type);
}

void SparkelMeasure::SetSn(QString sn)
{
    if (d->sn == sn)
        return;
    d->sn = std::move(sn);
    // Emits the stored string, since sn is left moved-from by the line above.
    emit SnChanged(d->sn);
}

void SparkelMeasure::SetRecalib(QDate recalib)
{
    Utils::assignAndNotify(this, &SparkelMeasure::RecalibChanged, d->recalib, std::move(recalib));
}

void SparkelMeasure::SetSwVersion(QString version)
{
    if (d->swVersion == version)
        return;
    d->swVersion = std::move(version);
    emit SwVersionChanged(d->swVersion);
}

void SparkelMeasure::SetHistogramData(std::unique_ptr<DiagramData> entry)
{
    if (!entry)
        return;
    if (entry.get() == d->histogramData.get()) {
        // Already ours: the caller's handle must not delete it a second time.
        entry.release();
        return;
    }
    d->histogramData = std::move(entry);
    // setParent keeps the entry in the measure's QObject tree, while the unique_ptr decides when
    // it is deleted.
    d->histogramData->setParent(this);
    d->histogramData->SetName(Name());
    // Only the histogram entry is marked selected; the PRPD entry keeps whatever selection it came
    // with.
    d->histogramData->SetSelected(true);
    d->histogramData->SetCategory(QStringLiteral("Histogram"));
}

void SparkelMeasure::SetPrpdData(std::unique_ptr<DiagramData> entry)
{
    if (!entry)
        return;
    // Same guard as for the histogram: a handle to the entry already held is released rather than
    // allowed to delete it.
    if (entry.get() == d->prpdData.get()) {
        entry.release();
        return;
    }
    d->prpdData = std::move(entry);
    d->prpdData->setParent(this);
    d->prpdData->SetName(Name());
    d->prpdData->SetCategory(QStringLiteral("PRPD"));
}

// Checks the kind first, then the statistics with the near-zero rule, then both histograms
// exactly, then the matrix cell by cell. Temperature, humidity, mains frequency, the limits, the
// matrix geometry, hash, QR and the diagram entries are not compared.
bool SparkelMeasure::operator==(SparkelMeasure const &other) const
{
    if (d->type != other.d->type)
        return false;
    const Private &a = *d;
    const Private &b = *other.d;
    // A new statistic has to be added to this table, or equality ignores it.
    const double Private::*statistics[] = {
        &Private::minLevel,     &Private::avgLevel,           &Private::maxLevel,
        &Private::maxHoldLevel, &Private::minPulse,           &Private::avgPulse,
        &Private::maxPulse,     &Private::maxHoldPulse,       &Private::maxHoldPulsePerCycle,
        &Private::criticality,  &Private::maxHoldCriticality, &Private::histSamples,
        &Private::prpdSamples};
    for (auto field : statistics) {
        if (!doublesAreEqual(a.*field, b.*field))
            return false;
    }
    // Exact and order-sensitive: [1, 2] and [2, 1] differ.
    if (!compareDoubleLists(a.histLevel, b.histLevel) || !compareDoubleLists(a.histPpC, b.histPpC))
        return false;
    // Points must appear in the same order; the same cells listed in another order compare
    // unequal.
    return comparePrpdPointLists(a.prpdPoints, b.prpdPoints);
}

bool SparkelMeasure::doublesAreEqual(double const &a, double const &b) const
{
    return fuzzyEqualNearZero(a, b);
}

// Element-wise == with no tolerance: unlike the scalar statistics, 0.1 and 0.1 + 1e-15 differ, and
// a list holding NaN never equals even itself.
bool SparkelMeasure::compareDoubleLists(QList<double> const &a, QList<double> const &b) const
{
    return a == b;
}

bool SparkelMeasure::comparePrpdPointLists(QList<PrpdPoint> const &a, QList<PrpdPoint> const &b) const
{
    // Sizes are checked first, so the loop's b.at(i) stays in range.
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        if (!comparePrpdPoints(a.at(i), b.at(i)))
            return false;
    }
    return true;
}

bool SparkelMeasure::comparePrpdPoints(PrpdPoint const &a, PrpdPoint const &b) const
{
    // All three bytes must match exactly.
    return a.x == b.x && a.y == b.y && a.value == b.value;
}

} // namespace Sparkel::Entities::Measures

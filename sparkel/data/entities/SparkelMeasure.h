#pragma once

#include "MeasureType.h"

#include <QDate>
#include <QList>
#include <QObject>
#include <QString>
#include <QTime>

#include <limits>
#include <memory>

namespace Sparkel::Entities::Measures {

class DiagramData;

// One cell of the phase-resolved (PRPD) matrix.
struct PrpdPoint
{
    quint8 x = 0; // column
    quint8 y = 0; // row
    quint8 value = 0; // pulse count in that cell
};

} // namespace Sparkel::Entities::Measures

// Plain bytes: lets QList keep the matrix cells inline instead of one allocation each.
Q_DECLARE_TYPEINFO(Sparkel::Entities::Measures::PrpdPoint, Q_PRIMITIVE_TYPE);

namespace Sparkel::Entities::Measures {

// One sensor's measurement: the values of one measure file, completed by the
// phase-resolved matrix of one data file. Double values that a file does not give
// stay at NotSet (the most negative finite double).
class SparkelMeasure : public QObject
{
    Q_OBJECT
    Q_PROPERTY(double Temperature READ Temperature WRITE SetTemperature NOTIFY TemperatureChanged)
    Q_PROPERTY(double Humidity READ Humidity WRITE SetHumidity NOTIFY HumidityChanged)
    Q_PROPERTY(QDate Date READ Date WRITE SetDate NOTIFY DateChanged)
    Q_PROPERTY(QTime Time READ Time WRITE SetTime NOTIFY TimeChanged)
    Q_PROPERTY(double Mains_freq READ Mains_freq WRITE SetMains_freq NOTIFY Mains_freqChanged)
    Q_PROPERTY(double MinLevel READ MinLevel WRITE SetMinLevel NOTIFY MinLevelChanged)
    Q_PROPERTY(double AvgLevel READ AvgLevel WRITE SetAvgLevel NOTIFY AvgLevelChanged)
    Q_PROPERTY(double MaxLevel READ MaxLevel WRITE SetMaxLevel NOTIFY MaxLevelChanged)
    Q_PROPERTY(double MaxHoldLevel READ MaxHoldLevel WRITE SetMaxHoldLevel NOTIFY MaxHoldLevelChanged)
    Q_PROPERTY(double MinPulse READ MinPulse WRITE SetMinPulse NOTIFY MinPulseChanged)
    Q_PROPERTY(double AvgPulse READ AvgPulse WRITE SetAvgPulse NOTIFY AvgPulseChanged)
    Q_PROPERTY(double MaxPulse READ MaxPulse WRITE SetMaxPulse NOTIFY MaxPulseChanged)
    Q_PROPERTY(double MaxHoldPulse READ MaxHoldPulse WRITE SetMaxHoldPulse NOTIFY MaxHoldPulseChanged)
    Q_PROPERTY(double MaxHoldPulsePerCycle READ MaxHoldPulsePerCycle WRITE SetMaxHoldPulsePerCycle NOTIFY
                   MaxHoldPulsePerCycleChanged)
    Q_PROPERTY(double Criticality READ Criticality WRITE SetCriticality NOTIFY CriticalityChanged)
    Q_PROPERTY(
        double MaxHoldCriticality READ MaxHoldCriticality WRITE SetMaxHoldCriticality NOTIFY MaxHoldCriticalityChanged)
    Q_PROPERTY(double HistSamples READ HistSamples WRITE SetHistSamples NOTIFY HistSamplesChanged)
    Q_PROPERTY(QString Sn READ Sn WRITE SetSn NOTIFY SnChanged)
    Q_PROPERTY(double LevelOk READ LevelOk WRITE SetLevelOk NOTIFY LevelOkChanged)
    Q_PROPERTY(double LevelBad READ LevelBad WRITE SetLevelBad NOTIFY LevelBadChanged)
    Q_PROPERTY(double CriticOk READ CriticOk WRITE SetCriticOk NOTIFY CriticOkChanged)
    Q_PROPERTY(double CriticBad READ CriticBad WRITE SetCriticBad NOTIFY CriticBadChanged)
    Q_PROPERTY(double PrpdXrange READ PrpdXrange WRITE setPrpdXrange NOTIFY PrpdXrangeChanged)
    Q_PROPERTY(double PrpdYrange READ PrpdYrange WRITE setPrpdYrange NOTIFY PrpdYrangeChanged)
    Q_PROPERTY(double PrpdHeight READ PrpdHeight WRITE setPrpdHeight NOTIFY PrpdHeightChanged)
    Q_PROPERTY(double PrpdWidth READ PrpdWidth WRITE setPrpdWidth NOTIFY PrpdWidthChanged)
    Q_PROPERTY(QDate Recalib READ Recalib WRITE SetRecalib NOTIFY RecalibChanged)
    Q_PROPERTY(QString SwVersion READ SwVersion WRITE SetSwVersion NOTIFY SwVersionChanged)

public:
    using MeasureType = Sparkel::Entities::Enumerations::MeasureType;
    using PrpdPoint = Sparkel::Entities::Measures::PrpdPoint;

    // The value of every double that was not read from a file.
    static constexpr double NotSet = -1.7976931348623157e308;

    // True for a value that was measured: finite and not NotSet. Anything in the
    // lower half of the double range counts as NotSet, so that NotSet written to
    // text and read back (rounded) still reads "not set".
    static constexpr bool isSet(double value)
    {
        return value > NotSet / 2 && value <= std::numeric_limits<double>::max();
    }

    explicit SparkelMeasure(QObject *parent = nullptr);
    ~SparkelMeasure() override;

    MeasureType Type() const;
    QString Name() const;
    QString const &Hash() const;
    QString const &Qr() const;
    QDate const &Date() const;
    QTime const &Time() const;

    double Temperature() const;
    double Humidity() const;
    double Mains_freq() const;
    double MinLevel() const;
    double AvgLevel() const;
    double MaxLevel() const;
    double MaxHoldLevel() const;
    double MinPulse() const;
    double AvgPulse() const;
    double MaxPulse() const;
    double MaxHoldPulse() const;
    double MaxHoldPulsePerCycle() const;
    double Criticality() const;
    double MaxHoldCriticality() const;
    double HistSamples() const;
    double PrpdSamples() const;
    double LevelOk() const;
    double LevelBad() const;
    double CriticOk() const;
    double CriticBad() const;
    double PrpdXrange() const;
    double PrpdYrange() const;
    double PrpdHeight() const;
    double PrpdWidth() const;

    QList<double> HistLevel() const;
    QList<double> HistPpC() const;
    QList<PrpdPoint> PrpdPoints() const;

    DiagramData *HistogramData() const;
    DiagramData *PrpdData() const;

    QString Sn() const;
    QString SwVersion() const;
    QDate Recalib() const;

    // Take over the entry, delete the one held before and name the new one after
    // this measure's kind.
    void SetHistogramData(std::unique_ptr<DiagramData> entry);
    void SetPrpdData(std::unique_ptr<DiagramData> entry);

    // Equal in kind, statistics, histograms and matrix; when and by which
    // instrument the measure was taken does not count.
    bool operator==(SparkelMeasure const &other) const;

    // The kind's display text ("Unknown" for anything outside 1 to 7).
    static QString NameOf(MeasureType type);

public slots:
    void SetHash(QString const &hash);
    void SetQr(QString const &qr);
    void SetHumidity(double value);
    void SetTemperature(double value);
    void SetDate(QDate const &date);
    void SetTime(QTime const &time);
    void SetMains_freq(double value);
    void SetMinLevel(double value);
    void SetAvgLevel(double value);
    void SetMaxLevel(double value);
    void SetMaxHoldLevel(double value);
    void SetMinPulse(double value);
    void SetAvgPulse(double value);
    void SetMaxPulse(double value);
    void SetMaxHoldPulse(double value);
    void SetMaxHoldPulsePerCycle(double value);
    void SetCriticality(double value);
    void SetMaxHoldCriticality(double value);
    void SetHistSamples(double value);
    void SetHistLevel(QList<double> values);
    void SetHistPpC(QList<double> values);
    void SetPrpdSamples(double value);
    void SetPrpdPoints(QList<Sparkel::Entities::Measures::PrpdPoint> points);
    void SetType(Sparkel::Entities::Enumerations::MeasureType const &type);
    void SetSn(QString sn);
    void SetRecalib(QDate recalib);
    void SetSwVersion(QString version);
    void SetLevelOk(double value);
    void SetLevelBad(double value);
    void SetCriticOk(double value);
    void SetCriticBad(double value);
    void setPrpdXrange(double value);
    void setPrpdYrange(double value);
    void setPrpdHeight(double value);
    void setPrpdWidth(double value);

signals:
    void TemperatureChanged(double value);
    void HumidityChanged(double value);
    void DateChanged(QDate value);
    void TimeChanged(QTime value);
    void Mains_freqChanged(double value);
    void MinLevelChanged(double value);
    void AvgLevelChanged(double value);
    void MaxLevelChanged(double value);
    void MaxHoldLevelChanged(double value);
    void MinPulseChanged(double value);
    void AvgPulseChanged(double value);
    void MaxPulseChanged(double value);
    void MaxHoldPulseChanged(double value);
    void MaxHoldPulsePerCycleChanged(double value);
    void CriticalityChanged(double value);
    void MaxHoldCriticalityChanged(double value);
    void HistSamplesChanged(double value);
    void PrpdSamplesChanged(double value);
    void TypeChanged(Sparkel::Entities::Enumerations::MeasureType value);
    void SnChanged(QString value);
    void RecalibChanged(QDate value);
    void SwVersionChanged(QString value);
    void LevelOkChanged(double value);
    void LevelBadChanged(double value);
    void CriticOkChanged(double value);
    void CriticBadChanged(double value);
    void PrpdXrangeChanged(double value);
    void PrpdYrangeChanged(double value);
    void PrpdHeightChanged(double value);
    void PrpdWidthChanged(double value);

private:
    bool doublesAreEqual(double const &a, double const &b) const;
    bool compareDoubleLists(QList<double> const &a, QList<double> const &b) const;
    bool comparePrpdPointLists(QList<PrpdPoint> const &a, QList<PrpdPoint> const &b) const;
    bool comparePrpdPoints(PrpdPoint const &a, PrpdPoint const &b) const;

    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace Sparkel::Entities::Measures

Q_DECLARE_METATYPE(Sparkel::Entities::Measures::PrpdPoint)

/*
 * Declares the instrument configuration as a QObject in which every value is a Qt property, with a
 * getter, a setter slot and a change signal of the same name, so QML can bind to each one. The
 * values fall into TEV, AA and HFCT groups with matching level and critic pairs, TEV location and
 * step settings, PRPD settings, service values, a run of single values from Scheme to Frequency,
 * and the serial number and recalibration date. Setters ignore a value equal to the stored one and
 * emit only after storing, so a slot reading the getter sees the new value.
 */
#pragma once

#include <QDate>
#include <QList>
#include <QObject>
#include <QString>

#include <memory>

namespace Sparkel::Entities::Configuration {

// The settings of one partial-discharge instrument as its configuration file
// records them. Doubles not in the file stay at the most negative double.
class PdConfig : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString Hash READ Hash WRITE setHash NOTIFY HashChanged)
    Q_PROPERTY(QString Path READ Path WRITE setPath NOTIFY PathChanged)
    Q_PROPERTY(double TevThreshold READ TevThreshold WRITE setTevThreshold NOTIFY TevThresholdChanged)
    Q_PROPERTY(double TevHistogram READ TevHistogram WRITE setTevHistogram NOTIFY TevHistogramChanged)
    Q_PROPERTY(double TevPpc READ TevPpc WRITE setTevPpc NOTIFY TevPpcChanged)
    Q_PROPERTY(double TevPrpd READ TevPrpd WRITE setTevPrpd NOTIFY TevPrpdChanged)
    Q_PROPERTY(double TevLevelOk READ TevLevelOk WRITE setTevLevelOk NOTIFY TevLevelOkChanged)
    Q_PROPERTY(double TevLevelBad READ TevLevelBad WRITE setTevLevelBad NOTIFY TevLevelBadChanged)
    Q_PROPERTY(double TevCriticOk READ TevCriticOk WRITE setTevCriticOk NOTIFY TevCriticOkChanged)
    Q_PROPERTY(double TevCriticBad READ TevCriticBad WRITE setTevCriticBad NOTIFY TevCriticBadChanged)
    Q_PROPERTY(double AAFrequency READ AAFrequency WRITE setAAFrequency NOTIFY AAFrequencyChanged)
    Q_PROPERTY(double AAVolume READ AAVolume WRITE setAAVolume NOTIFY AAVolumeChanged)
    Q_PROPERTY(double AAHistogram READ AAHistogram WRITE setAAHistogram NOTIFY AAHistogramChanged)
    Q_PROPERTY(double AAPpc READ AAPpc WRITE setAAPpc NOTIFY AAPpcChanged)
    Q_PROPERTY(double AAPrpd READ AAPrpd WRITE setAAPrpd NOTIFY AAPrpdChanged)
    Q_PROPERTY(double AALevelOk READ AALevelOk WRITE setAALevelOk NOTIFY AALevelOkChanged)
    Q_PROPERTY(double AALevelBad READ AALevelBad WRITE setAALevelBad NOTIFY AALevelBadChanged)
    Q_PROPERTY(double AACriticOk READ AACriticOk WRITE setAACriticOk NOTIFY AACriticOkChanged)
    Q_PROPERTY(double AACriticBad READ AACriticBad WRITE setAACriticBad NOTIFY AACriticBadChanged)
    Q_PROPERTY(double HfctThreshold READ HfctThreshold WRITE setHfctThreshold NOTIFY HfctThresholdChanged)
    Q_PROPERTY(double HfctHistogram READ HfctHistogram WRITE setHfctHistogram NOTIFY HfctHistogramChanged)
    Q_PROPERTY(double HfctPpc READ HfctPpc WRITE setHfctPpc NOTIFY HfctPpcChanged)
    Q_PROPERTY(double HfctPrpd READ HfctPrpd WRITE setHfctPrpd NOTIFY HfctPrpdChanged)
    Q_PROPERTY(double HfctLevelOk READ HfctLevelOk WRITE setHfctLevelOk NOTIFY HfctLevelOkChanged)
    Q_PROPERTY(double HfctLevelBad READ HfctLevelBad WRITE setHfctLevelBad NOTIFY HfctLevelBadChanged)
    Q_PROPERTY(double HfctCriticOk READ HfctCriticOk WRITE setHfctCriticOk NOTIFY HfctCriticOkChanged)
    Q_PROPERTY(double HfctCriticBad READ HfctCriticBad WRITE setHfctCriticBad NOTIFY HfctCriticBadChanged)
    Q_PROPERTY(double TevLocDefault READ TevLocDefault WRITE setTevLocDefault NOTIFY TevLocDefaultChanged)
    Q_PROPERTY(double TevLocHistogram READ TevLocHistogram WRITE setTevLocHistogram NOTIFY TevLocHistogramChanged)
    Q_PROPERTY(double TevSecSteps READ TevSecSteps WRITE setTevSecSteps NOTIFY TevSecStepsChanged)
    Q_PROPERTY(
        QList<double> TevSecStepValues READ TevSecStepValues WRITE setTevSecStepValues NOTIFY TevSecStepValuesChanged)
    Q_PROPERTY(
        double PrpdAmplification READ PrpdAmplification WRITE setPrpdAmplification NOTIFY PrpdAmplificationChanged)
    Q_PROPERTY(double PrpdQuantity READ PrpdQuantity WRITE setPrpdQuantity NOTIFY PrpdQuantityChanged)
    Q_PROPERTY(
        double ServiceTemperature READ ServiceTemperature WRITE setServiceTemperature NOTIFY ServiceTemperatureChanged)
    Q_PROPERTY(double ServiceHfct READ ServiceHfct WRITE setServiceHfct NOTIFY ServiceHfctChanged)
    Q_PROPERTY(double ServiceTevExt READ ServiceTevExt WRITE setServiceTevExt NOTIFY ServiceTevExtChanged)
    Q_PROPERTY(double ServiceBluetooth READ ServiceBluetooth WRITE setServiceBluetooth NOTIFY ServiceBluetoothChanged)
    Q_PROPERTY(double ServiceTof READ ServiceTof WRITE setServiceTof NOTIFY ServiceTofChanged)
    Q_PROPERTY(double Scheme READ Scheme WRITE setScheme NOTIFY SchemeChanged)
    Q_PROPERTY(double Brightness READ Brightness WRITE setBrightness NOTIFY BrightnessChanged)
    Q_PROPERTY(double Language READ Language WRITE setLanguage NOTIFY LanguageChanged)
    Q_PROPERTY(double Shutdown READ Shutdown WRITE setShutdown NOTIFY ShutdownChanged)
    Q_PROPERTY(double Frequency READ Frequency WRITE setFrequency NOTIFY FrequencyChanged)
    Q_PROPERTY(QString TemperatureUnit READ TemperatureUnit WRITE setTemperatureUnit NOTIFY TemperatureUnitChanged)
    Q_PROPERTY(QString Sn READ Sn WRITE setSn NOTIFY SnChanged)
    Q_PROPERTY(QDate Recalib READ Recalib WRITE setRecalib NOTIFY RecalibChanged)

public:
    // Equal to std::numeric_limits<double>::lowest(). Two NotSet values compare equal under the
    // relative test, so setting NotSet on an unset field emits nothing, while any real value
    // against it counts as a change.
    static constexpr double NotSet = -1.7976931348623157e308;

    // Every field starts unset: doubles at NotSet, strings and the list empty, and Recalib a null
    // date.
    explicit PdConfig(QObject *parent = nullptr);
    // Defined in the source file, where Private is complete.
    ~PdConfig() override;

    // Getters return by value, so callers get copies of strings, the list and the date rather than
    // references into the object.
    QString Hash() const;
    QString Path() const;
    // The eight TEV values, like the AA and HFCT groups after them, are plain stored numbers;
    // nothing here checks ranges or relations between them.
    double TevThreshold() const;
    double TevHistogram() const;
    double TevPpc() const;
    double TevPrpd() const;
    double TevLevelOk() const;
    double TevLevelBad() const;
    double TevCriticOk() const;
    double TevCriticBad() const;
    // AA has nine values, with AAFrequency and AAVolume where TEV and HFCT each have a single
    // threshold.
    double AAFrequency() const;
    double AAVolume() const;
    double AAHistogram() const;
    double AAPpc() const;
    double AAPrpd() const;
    double AALevelOk() const;
    double AALevelBad() const;
    double AACriticOk() const;
    double AACriticBad() const;
    double HfctThreshold() const;
    double HfctHistogram() const;
    double HfctPpc() const;
    double HfctPrpd() const;
    double HfctLevelOk() const;
    double HfctLevelBad() const;
    double HfctCriticOk() const;
    double HfctCriticBad() const;
    double TevLocDefault() const;
    double TevLocHistogram() const;
    // Stored independently of TevSecStepValues: setting one never changes the other or checks the
    // list length against it.
    double TevSecSteps() const;
    // The only list property; its setter compares element by element with exact equality, not the
    // relative test.
    QList<double> TevSecStepValues() const;
    double PrpdAmplification() const;
    double PrpdQuantity() const;
    double ServiceTemperature() const;
    double ServiceHfct() const;
    double ServiceTevExt() const;
    double ServiceBluetooth() const;
    double ServiceTof() const;
    // Held as doubles like the rest, so they take the relative test: a stored 3 ignores
    // 3.000000000001 but takes 3.00000001.
    double Scheme() const;
    double Brightness() const;
    double Language() const;
    double Shutdown() const;
    double Frequency() const;
    // Empty until set; unlike the doubles, strings have no NotSet marker.
    QString TemperatureUnit() const;
    QString Sn() const;
    // A null QDate until set; isNull tells an unset date apart.
    QDate Recalib() const;

signals:
    // Each signal carries the value as stored after the move, and it is emitted once per accepted
    // change and never for a rejected one.
    void HashChanged(QString Hash);
    void PathChanged(QString Path);
    void TevThresholdChanged(double TevThreshold);
    void TevHistogramChanged(double TevHistogram);
    void TevPpcChanged(double TevPpc);
    void TevPrpdChanged(double TevPrpd);
    void TevLevelOkChanged(double TevLevelOk);
    void TevLevelBadChanged(double TevLevelBad);
    void TevCriticOkChanged(double TevCriticOk);
    void TevCriticBadChanged(double TevCriticBad);
    void AAFrequencyChanged(double AAFrequency);
    void AAVolumeChanged(double AAVolume);
    void AAHistogramChanged(double AAHistogram);
    void AAPpcChanged(double AAPpc);
    void AAPrpdChanged(double AAPrpd);
    void AALevelOkChanged(double AALevelOk);
    void AALevelBadChanged(double AALevelBad);
    void AACriticOkChanged(double AACriticOk);
    void AACriticBadChanged(double AACriticBad);
    void HfctThresholdChanged(double HfctThreshold);
    void HfctHistogramChanged(double HfctHistogram);
    void HfctPpcChanged(double HfctPpc);
    void HfctPrpdChanged(double HfctPrpd);
    void HfctLevelOkChanged(double HfctLevelOk);
    void HfctLevelBadChanged(double HfctLevelBad);
    void HfctCriticOkChanged(double HfctCriticOk);
    void HfctCriticBadChanged(double HfctCriticBad);
    void TevLocDefaultChanged(double TevLocDefault);
    void TevLocHistogramChanged(double TevLocHistogram);
    void TevSecStepsChanged(double TevSecSteps);
    // Sent with the whole list, even when only one element changed.
    void TevSecStepValuesChanged(QList<double> TevSecStepValues);
    void PrpdAmplificationChanged(double PrpdAmplification);
    void PrpdQuantityChanged(double PrpdQuantity);
    void ServiceTemperatureChanged(double ServiceTemperature);
    void ServiceHfctChanged(double ServiceHfct);
    void ServiceTevExtChanged(double ServiceTevExt);
    void ServiceBluetoothChanged(double ServiceBluetooth);
    void ServiceTofChanged(double ServiceTof);
    void SchemeChanged(double Scheme);
    void BrightnessChanged(double Brightness);
    void LanguageChanged(double Language);
    void ShutdownChanged(double Shutdown);
    void FrequencyChanged(double Frequency);
    void TemperatureUnitChanged(QString TemperatureUnit);
    void SnChanged(QString Sn);
    // Two null dates are equal, so no RecalibChanged fires when a null date is set on an unset
    // field.
    void RecalibChanged(QDate Recalib);

public slots:
    // Slots take their argument by value and move it into the field only after sameValue reports a
    // difference.
    void setHash(QString value);
    void setPath(QString value);
    // Relative test: a stored 0 is replaced by 1e-300 and announced, while a stored 1000 ignores
    // 1000.0000000001.
    void setTevThreshold(double value);
    void setTevHistogram(double value);
    void setTevPpc(double value);
    void setTevPrpd(double value);
    void setTevLevelOk(double value);
    void setTevLevelBad(double value);
    void setTevCriticOk(double value);
    void setTevCriticBad(double value);
    void setAAFrequency(double value);
    void setAAVolume(double value);
    void setAAHistogram(double value);
    void setAAPpc(double value);
    void setAAPrpd(double value);
    void setAALevelOk(double value);
    void setAALevelBad(double value);
    void setAACriticOk(double value);
    void setAACriticBad(double value);
    void setHfctThreshold(double value);
    void setHfctHistogram(double value);
    void setHfctPpc(double value);
    void setHfctPrpd(double value);
    void setHfctLevelOk(double value);
    void setHfctLevelBad(double value);
    void setHfctCriticOk(double value);
    void setHfctCriticBad(double value);
    void setTevLocDefault(double value);
    void setTevLocHistogram(double value);
    void setTevSecSteps(double value);
    // Example: [1, 2] against a list whose second entry is 2 plus 1e-15 counts as a change here,
    // although the relative test would call those doubles equal.
    void setTevSecStepValues(QList<double> value);
    void setPrpdAmplification(double value);
    void setPrpdQuantity(double value);
    void setServiceTemperature(double value);
    void setServiceHfct(double value);
    void setServiceTevExt(double value);
    void setServiceBluetooth(double value);
    void setServiceTof(double value);
    void setScheme(double value);
    void setBrightness(double value);
    void setLanguage(double value);
    void setShutdown(double value);
    void setFrequency(double value);
    // Exact string comparison, so a change of case alone is stored and announced.
    void setTemperatureUnit(QString value);
    void setSn(QString value);
    // Compared with QDate equality, so setting the same day again does nothing.
    void setRecalib(QDate value);

private:
    // Holds every field; the macro-generated members in the source file reach them through d.
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace Sparkel::Entities::Configuration

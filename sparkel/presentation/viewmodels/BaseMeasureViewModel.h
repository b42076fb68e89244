/*
 * Declares a Qt view model that publishes one measure set to bound pages as properties. Each
 * property pairs a getter, a public setter slot and a change signal that carries a value, so a
 * page can both read and write it; measures travel as QVariant. loadMeasures takes a folder URL,
 * optionally with a flag about loading data, and measureSetLoaded receives a set together with a
 * sender object. SetMeasureSet and CurrentMeasureSet let derived models install and query the
 * shown set directly, and Loaded is the property the derived measurement model reacts to.
 */
#pragma once

#include "data/manager/IMeasureSet.h"

#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariant>

#include <memory>

namespace Sparkel::ViewModels {

// Reads one measurement folder and shows the measure set read from it: which
// sensors it holds, one measure per sensor, the primary measure (the one that
// supplies temperature and humidity) and the number of acoustic sensors.
// A measure property never holds null: a sensor the set lacks shows an empty
// measure whose values are all not set.
class BaseMeasureViewModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool HasFlex READ HasFlex WRITE setHasFlex NOTIFY HasFlexChanged)
    Q_PROPERTY(bool HasInt READ HasInt WRITE setHasInt NOTIFY HasIntChanged)
    Q_PROPERTY(bool HasParabol READ HasParabol WRITE setHasParabol NOTIFY HasParabolChanged)
    Q_PROPERTY(bool HasCP READ HasCP WRITE setHasCP NOTIFY HasCPChanged)
    Q_PROPERTY(bool HasHfct READ HasHfct WRITE setHasHfct NOTIFY HasHfctChanged)
    Q_PROPERTY(bool HasTev READ HasTev WRITE setHasTev NOTIFY HasTevChanged)
    Q_PROPERTY(bool HasLRHR READ HasLRHR WRITE setHasLRHR NOTIFY HasLRHRChanged)
    Q_PROPERTY(QVariant PrimaryMeasure READ PrimaryMeasure WRITE setPrimaryMeasure NOTIFY PrimaryMeasureChanged)
    Q_PROPERTY(QVariant AcousticFlexMeasure READ AcousticFlexMeasure WRITE setAcousticFlexMeasure NOTIFY
                   AcousticFlexMeasureChanged)
    Q_PROPERTY(QVariant AcousticIntMeasure READ AcousticIntMeasure WRITE setAcousticIntMeasure NOTIFY
                   AcousticIntMeasureChanged)
    Q_PROPERTY(QVariant AcousticParabolMeasure READ AcousticParabolMeasure WRITE setAcousticParabolMeasure NOTIFY
                   AcousticParabolMeasureChanged)
    Q_PROPERTY(
        QVariant AcousticCPMeasure READ AcousticCPMeasure WRITE setAcousticCPMeasure NOTIFY AcousticCPMeasureChanged)
    Q_PROPERTY(QVariant HfctMeasure READ HfctMeasure WRITE setHfctMeasure NOTIFY HfctMeasureChanged)
    Q_PROPERTY(QVariant TevMeasure READ TevMeasure WRITE setTevMeasure NOTIFY TevMeasureChanged)
    Q_PROPERTY(QVariant LRHRMeasure READ LRHRMeasure WRITE setLRHRMeasure NOTIFY LRHRMeasureChanged)
    Q_PROPERTY(bool Loaded READ Loaded WRITE setLoaded NOTIFY LoadedChanged)
    Q_PROPERTY(QString Folder READ Folder WRITE SetFolder NOTIFY FolderChanged)
    Q_PROPERTY(uint AcousticCount READ AcousticCount WRITE setAcousticCount NOTIFY AcousticCountChanged)

public:
    using IMeasureSet = Sparkel::Manager::Interfaces::IMeasureSet;

    explicit BaseMeasureViewModel(QObject *parent = nullptr);
    // Has no inline body, so it is defined where Private is complete; std::unique_ptr<Private>
    // needs the complete type to delete it.
    ~BaseMeasureViewModel() override;

    bool HasFlex() const;
    bool HasInt() const;
    bool HasParabol() const;
    bool HasCP() const;
    bool HasHfct() const;
    bool HasTev() const;
    bool HasLRHR() const;
    QVariant PrimaryMeasure() const;
    QVariant AcousticFlexMeasure() const;
    QVariant AcousticIntMeasure() const;
    QVariant AcousticParabolMeasure() const;
    QVariant AcousticCPMeasure() const;
    QVariant HfctMeasure() const;
    QVariant TevMeasure() const;
    QVariant LRHRMeasure() const;
    bool Loaded() const;
    QString Folder() const;
    uint AcousticCount() const;

    // A plain public method, not a slot. MeasurementDataViewModel connects LoadedChanged to the
    // handler that rebuilds its graph list from CurrentMeasureSet, so a set must already be
    // current when Loaded turns true.
    void setLoaded(bool loaded);

    // The set shown, empty before the first one.
    std::shared_ptr<IMeasureSet> CurrentMeasureSet() const;
    // Makes a set current and shows it; a set with the current set's id, and
    // an empty pointer, change nothing.
    void SetMeasureSet(std::shared_ptr<IMeasureSet> measureSet);

signals:
    // Every change signal passes a value as its argument, so a connected slot need not call the
    // getter back.
    void FolderChanged(QString folder);
    void AcousticFlexMeasureChanged(QVariant measure);
    void AcousticIntMeasureChanged(QVariant measure);
    void AcousticParabolMeasureChanged(QVariant measure);
    void AcousticCPMeasureChanged(QVariant measure);
    void HfctMeasureChanged(QVariant measure);
    void TevMeasureChanged(QVariant measure);
    void PrimaryMeasureChanged(QVariant measure);
    void HasFlexChanged(bool hasFlex);
    void HasIntChanged(bool hasInt);
    void HasParabolChanged(bool hasParabol);
    void HasCPChanged(bool hasCP);
    void HasHfctChanged(bool hasHfct);
    void HasTevChanged(bool hasTev);
    void AcousticCountChanged(uint acousticCount);
    void LoadedChanged(bool loaded);
    void HasLRHRChanged(bool hasLRHR);
    void LRHRMeasureChanged(QVariant measure);

public slots:
    void SetFolder(QString folder);
    // Overloaded slot: a connection made by member pointer must pick one overload, for instance
    // with qOverload<QUrl, bool>, or it does not compile.
    void loadMeasures(QUrl measurePath, bool loadData);
    void loadMeasures(QUrl measurePath);
    // The sender arrives as a plain QObject pointer next to the set, so the slot has the sending
    // object at hand.
    void measureSetLoaded(QObject *sender, std::shared_ptr<Sparkel::Manager::Interfaces::IMeasureSet> measureSet);
    void setAcousticFlexMeasure(QVariant measure);
    void setAcousticIntMeasure(QVariant measure);
    void setAcousticParabolMeasure(QVariant measure);
    void setAcousticCPMeasure(QVariant measure);
    void setHfctMeasure(QVariant measure);
    void setTevMeasure(QVariant measure);
    void setPrimaryMeasure(QVariant measure);
    void setLRHRMeasure(QVariant measure);
    void setHasFlex(bool hasFlex);
    void setHasInt(bool hasInt);
    void setHasParabol(bool hasParabol);
    void setHasCP(bool hasCP);
    void setHasHfct(bool hasHfct);
    void setHasTev(bool hasTev);
    void setHasLRHR(bool hasLRHR);
    void setAcousticCount(uint acousticCount);
    // Not virtual: MeasurementDataViewModel's resetData hides it, so a call through a
    // BaseMeasureViewModel pointer or reference runs only this one.
    void resetData();

private:
    QVariant emptyMeasure();

    struct Private;
    // All state sits behind this pointer, so members can change without changing this class's
    // layout.
    std::unique_ptr<Private> d;
};

} // namespace Sparkel::ViewModels

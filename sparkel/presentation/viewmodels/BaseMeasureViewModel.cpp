#include "BaseMeasureViewModel.h"

#include "SparkelLog.h"
#include "data/entities/MeasureSet.h"
#include "data/entities/SparkelMeasure.h"
#include "data/parsers/MeasureLoader.h"

#include <exception>

namespace Sparkel::ViewModels {

using Sparkel::Entities::Measures::MeasureSet;
using Sparkel::Entities::Measures::SparkelMeasure;

namespace {

QVariant measureVariant(std::shared_ptr<SparkelMeasure> const &measure)
{
    return QVariant::fromValue(measure.get());
}

} // namespace

struct BaseMeasureViewModel::Private
{
    Parsers::MeasureLoader loader;
    QString folder;
    bool hasFlex = false;
    bool hasInt = false;
    bool hasParabol = false;
    bool hasCP = false;
    bool hasTev = false;
    bool hasHfct = false;
    bool hasLRHR = false;
    QVariant primaryMeasure;
    QVariant acousticFlexMeasure;
    QVariant acousticIntMeasure;
    QVariant acousticParabolMeasure;
    QVariant acousticCPMeasure;
    QVariant tevMeasure;
    QVariant hfctMeasure;
    QVariant lrhrMeasure;
    std::shared_ptr<IMeasureSet> currentSet;
    uint acousticCount = 0;
    bool loaded = false;
};

BaseMeasureViewModel::BaseMeasureViewModel(QObject *parent)
    : QObject(parent)
    , d(std::make_unique<Private>())
{
    d->primaryMeasure = emptyMeasure();
    d->acousticFlexMeasure = emptyMeasure();
    d->acousticIntMeasure = emptyMeasure();
    d->acousticParabolMeasure = emptyMeasure();
    d->acousticCPMeasure = emptyMeasure();
    d->tevMeasure = emptyMeasure();
    d->hfctMeasure = emptyMeasure();
    d->lrhrMeasure = emptyMeasure();
    connect(&d->loader, &Parsers::MeasureLoader::MeasureSetLoaded, this, &BaseMeasureViewModel::measureSetLoaded,
            Qt::DirectConnection);
}

BaseMeasureViewModel::~BaseMeasureViewModel() = default;

// Empty measures are children of the view model and live as long as it does: a
// QML binding may still hold one that was replaced without a change signal.
QVariant BaseMeasureViewModel::emptyMeasure()
{
    return QVariant::fromValue(new SparkelMeasure(this));
}

bool BaseMeasureViewModel::HasFlex() const
{
    return d->hasFlex;
}
bool BaseMeasureViewModel::HasInt() const
{
    return d->hasInt;
}
bool BaseMeasureViewModel::HasParabol() const
{
    return d->hasParabol;
}
bool BaseMeasureViewModel::HasCP() const
{
    return d->hasCP;
}
bool BaseMeasureViewModel::HasHfct() const
{
    return d->hasHfct;
}
bool BaseMeasureViewModel::HasTev() const
{
    return d->hasTev;
}
bool BaseMeasureViewModel::HasLRHR() const
{
    return d->hasLRHR;
}
QVariant BaseMeasureViewModel::PrimaryMeasure() const
{
    return d->primaryMeasure;
}
QVariant BaseMeasureViewModel::AcousticFlexMeasure() const
{
    return d->acousticFlexMeasure;
}
QVariant BaseMeasureViewModel::AcousticIntMeasure() const
{
    return d->acousticIntMeasure;
}
QVariant BaseMeasureViewModel::AcousticParabolMeasure() const
{
    return d->acousticParabolMeasure;
}
QVariant BaseMeasureViewModel::AcousticCPMeasure() const
{
    return d->acousticCPMeasure;
}
QVariant BaseMeasureViewModel::HfctMeasure() const
{
    return d->hfctMeasure;
}
QVariant BaseMeasureViewModel::TevMeasure() const
{
    return d->tevMeasure;
}
QVariant BaseMeasureViewModel::LRHRMeasure() const
{
    return d->lrhrMeasure;
}
bool BaseMeasureViewModel::Loaded() const
{
    return d->loaded;
}
QString BaseMeasureViewModel::Folder() const
{
    return d->folder;
}
uint BaseMeasureViewModel::AcousticCount() const
{
    return d->acousticCount;
}

std::shared_ptr<BaseMeasureViewModel::IMeasureSet> BaseMeasureViewModel::CurrentMeasureSet() const
{
    return d->currentSet;
}

void BaseMeasureViewModel::SetFolder(QString folder)
{
    if (folder == d->folder)
        return;
    d->folder = folder;
    emit FolderChanged(d->folder);
}

// The plain setters below announce every call, also an unchanged value: a page
// re-reads the whole measure on each.
void BaseMeasureViewModel::setLoaded(bool loaded)
{
    d->loaded = loaded;
    emit LoadedChanged(d->loaded);
}

void BaseMeasureViewModel::setAcousticFlexMeasure(QVariant measure)
{
    d->acousticFlexMeasure = measure;
    emit AcousticFlexMeasureChanged(d->acousticFlexMeasure);
}

void BaseMeasureViewModel::setAcousticIntMeasure(QVariant measure)
{
    d->acousticIntMeasure = measure;
    emit AcousticIntMeasureChanged(d->acousticIntMeasure);
}

void BaseMeasureViewModel::setAcousticParabolMeasure(QVariant measure)
{
    d->acousticParabolMeasure = measure;
    emit AcousticParabolMeasureChanged(d->acousticParabolMeasure);
}

void BaseMeasureViewModel::setAcousticCPMeasure(QVariant measure)
{
    d->acousticCPMeasure = measure;
    emit AcousticCPMeasureChanged(d->acousticCPMeasure);
}

void BaseMeasureViewModel::setHfctMeasure(QVariant measure)
{
    d->hfctMeasure = measure;
    emit HfctMeasureChanged(d->hfctMeasure);
}

void BaseMeasureViewModel::setTevMeasure(QVariant measure)
{
    d->tevMeasure = measure;
    emit TevMeasureChanged(d->tevMeasure);
}

void BaseMeasureViewModel::setPrimaryMeasure(QVariant measure)
{
    d->primaryMeasure = measure;
    emit PrimaryMeasureChanged(d->primaryMeasure);
}

void BaseMeasureViewModel::setLRHRMeasure(QVariant measure)
{
    d->lrhrMeasure = measure;
    emit LRHRMeasureChanged(d->lrhrMeasure);
}

void BaseMeasureViewModel::setHasFlex(bool hasFlex)
{
    d->hasFlex = hasFlex;
    emit HasFlexChanged(d->hasFlex);
}

void BaseMeasureViewModel::setHasInt(bool hasInt)
{
    d->hasInt = hasInt;
    emit HasIntChanged(d->hasInt);
}

void BaseMeasureViewModel::setHasParabol(bool hasParabol)
{
    d->hasParabol = hasParabol;
    emit HasParabolChanged(d->hasParabol);
}

void BaseMeasureViewModel::setHasCP(bool hasCP)
{
    d->hasCP = hasCP;
    emit HasCPChanged(d->hasCP);
}

void BaseMeasureViewModel::setHasHfct(bool hasHfct)
{
    d->hasHfct = hasHfct;
    emit HasHfctChanged(d->hasHfct);
}

void BaseMeasureViewModel::setHasTev(bool hasTev)
{
    d->hasTev = hasTev;
    emit HasTevChanged(d->hasTev);
}

void BaseMeasureViewModel::setHasLRHR(bool hasLRHR)
{
    d->hasLRHR = hasLRHR;
    emit HasLRHRChanged(d->hasLRHR);
}

void BaseMeasureViewModel::setAcousticCount(uint acousticCount)
{
    d->acousticCount = acousticCount;
    emit AcousticCountChanged(d->acousticCount);
}

void BaseMeasureViewModel::loadMeasures(QUrl measurePath, bool loadData)
{
    SetFolder(measurePath.toLocalFile());
    try {
        // A readable folder ends in measureSetLoaded before this call returns.
        d->loader.loadMeasure(measurePath, loadData);
    } catch (std::exception const &error) {
        qCWarning(lcSparkel) << "Reading the measurement folder" << measurePath << "failed:" << error.what();
    } catch (...) {
        qCWarning(lcSparkel) << "Reading the measurement folder" << measurePath << "failed";
    }
}

void BaseMeasureViewModel::loadMeasures(QUrl measurePath)
{
    loadMeasures(measurePath, true);
}

void BaseMeasureViewModel::SetMeasureSet(std::shared_ptr<IMeasureSet> measureSet)
{
    if (!measureSet)
        return;
    if (d->currentSet && d->currentSet->Id() == measureSet->Id())
        return;
    d->currentSet = measureSet;
    measureSetLoaded(nullptr, std::move(measureSet));
}

void BaseMeasureViewModel::measureSetLoaded(QObject *, std::shared_ptr<IMeasureSet> measureSet)
{
    if (!measureSet)
        return;

    // Nothing of the previous set survives.
    setAcousticCount(0);
    setHasCP(false);
    setHasFlex(false);
    setHasHfct(false);
    setHasInt(false);
    setHasParabol(false);
    setHasTev(false);
    setHasLRHR(false);
    d->primaryMeasure = emptyMeasure();
    d->acousticFlexMeasure = emptyMeasure();
    d->acousticIntMeasure = emptyMeasure();
    d->acousticParabolMeasure = emptyMeasure();
    d->acousticCPMeasure = emptyMeasure();
    d->tevMeasure = emptyMeasure();
    d->hfctMeasure = emptyMeasure();
    d->lrhrMeasure = emptyMeasure();

    // The last present sensor of this order supplies the primary measure.
    if (const auto tev = measureSet->TEV()) {
        setTevMeasure(measureVariant(tev));
        setHasTev(true);
        setPrimaryMeasure(measureVariant(tev));
    }
    if (const auto hfct = measureSet->HFCT()) {
        setHfctMeasure(measureVariant(hfct));
        setHasHfct(true);
        setPrimaryMeasure(measureVariant(hfct));
    }
    if (const auto contactProbe = measureSet->ContactProbe()) {
        setAcousticCPMeasure(measureVariant(contactProbe));
        setHasCP(true);
        setAcousticCount(d->acousticCount + 1);
        setPrimaryMeasure(measureVariant(contactProbe));
    }
    if (const auto parabolic = measureSet->Parabolic()) {
        setAcousticParabolMeasure(measureVariant(parabolic));
        setHasParabol(true);
        setAcousticCount(d->acousticCount + 1);
        setPrimaryMeasure(measureVariant(parabolic));
    }
    if (const auto flex = measureSet->Flex()) {
        setAcousticFlexMeasure(measureVariant(flex));
        setHasFlex(true);
        setAcousticCount(d->acousticCount + 1);
        setPrimaryMeasure(measureVariant(flex));
    }
    if (const auto internal = measureSet->Internal()) {
        setAcousticIntMeasure(measureVariant(internal));
        setHasInt(true);
        setAcousticCount(d->acousticCount + 1);
        setPrimaryMeasure(measureVariant(internal));
    }
    if (const auto lrhr = measureSet->LRHR()) {
        setLRHRMeasure(measureVariant(lrhr));
        setHasLRHR(true);
        setPrimaryMeasure(measureVariant(lrhr));
    }

    // A set that is not current yet becomes current and is shown once more.
    SetMeasureSet(measureSet);
    setLoaded(true);
}

void BaseMeasureViewModel::resetData()
{
    SetFolder(QString());
    setHasCP(false);
    setHasFlex(false);
    setHasHfct(false);
    setHasInt(false);
    setHasParabol(false);
    setHasTev(false);
    setHasLRHR(false);
    setPrimaryMeasure(emptyMeasure());
    setAcousticFlexMeasure(emptyMeasure());
    setAcousticIntMeasure(emptyMeasure());
    setAcousticParabolMeasure(emptyMeasure());
    setAcousticCPMeasure(emptyMeasure());
    setTevMeasure(emptyMeasure());
    setHfctMeasure(emptyMeasure());
    setLRHRMeasure(emptyMeasure());
    d->currentSet = std::make_shared<MeasureSet>();
    setAcousticCount(0);
    setLoaded(false);
}

} // namespace Sparkel::ViewModels

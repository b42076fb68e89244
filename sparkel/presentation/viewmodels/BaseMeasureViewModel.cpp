/*
 * Exposes one measure set to the pages as a primary measure, one measure and one presence flag per
 * sensor type, and a count of acoustic sensors. loadMeasures hands a folder to MeasureLoader,
 * whose MeasureSetLoaded signal reaches measureSetLoaded directly. SetMeasureSet takes a set from
 * elsewhere and skips one that has the current id. measureSetLoaded clears every sensor, then
 * fills those the set contains, while resetData clears everything with a signal for each property.
 * The Private table ties each MeasureType to its field and setters, so these loops cover all
 * sensors without per-type code.
 */
#include "BaseMeasureViewModel.h"

#include "PropertyChange.h"
#include "SparkelLog.h"
#include "data/entities/MeasureSet.h"
#include "data/entities/Sensors.h"
#include "data/entities/SparkelMeasure.h"
#include "data/parsers/MeasureLoader.h"

#include <exception>

namespace Sparkel::ViewModels {

using Sparkel::Entities::Enumerations::MeasureType;
using Sparkel::Entities::Measures::MeasureSet;
using Sparkel::Entities::Measures::SparkelMeasure;

namespace {

// The QVariant carries only the raw pointer; the measure set's shared pointer keeps the measure
// alive, not this value.
QVariant measureVariant(std::shared_ptr<SparkelMeasure> const &measure)
{
    return QVariant::fromValue(measure.get());
}

// The order in which a reset announces the sensors' properties; the pages and
// their tests see exactly this sequence.
constexpr MeasureType presenceResetOrder[] = {MeasureType::ContactProbe, MeasureType::Flex,      MeasureType::HFCT,
                                              MeasureType::Internal,     MeasureType::Parabolic, MeasureType::TEV,
                                              MeasureType::LRHR};
// Used only by resetData for the measure setters; its order differs from the presence order.
constexpr MeasureType measureResetOrder[] = {MeasureType::Flex,         MeasureType::Internal, MeasureType::Parabolic,
                                             MeasureType::ContactProbe, MeasureType::TEV,      MeasureType::HFCT,
                                             MeasureType::LRHR};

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
    // The set shown last; its Id() lets SetMeasureSet skip a repeat.
    std::shared_ptr<IMeasureSet> currentSet;
    // Number of present sensors whose entry in Entities::sensors is marked acoustic, raised one at
    // a time while a set is shown.
    uint acousticCount = 0;
    bool loaded = false;

    // The properties that show one sensor.
    struct SensorProperties
    {
        MeasureType type;
        // Pointer to the Private field that holds this sensor's measure, applied as (*d).*measure.
        QVariant Private::*measure;
        void (BaseMeasureViewModel::*setPresent)(bool);
        void (BaseMeasureViewModel::*setMeasure)(QVariant);
    };

    // Linear search over the seven entries. Every type passed in, including each type in
    // Entities::sensors, must be in the table; otherwise the end is marked unreachable and
    // behaviour is undefined.
    static SensorProperties const &propertiesOf(MeasureType type)
    {
        using Model = BaseMeasureViewModel;
        static const SensorProperties all[] = {
            {MeasureType::ContactProbe, &Private::acousticCPMeasure, &Model::setHasCP, &Model::setAcousticCPMeasure},
            {MeasureType::Flex, &Private::acousticFlexMeasure, &Model::setHasFlex, &Model::setAcousticFlexMeasure},
            {MeasureType::HFCT, &Private::hfctMeasure, &Model::setHasHfct, &Model::setHfctMeasure},
            {MeasureType::Internal, &Private::acousticIntMeasure, &Model::setHasInt, &Model::setAcousticIntMeasure},
            {MeasureType::Parabolic, &Private::acousticParabolMeasure, &Model::setHasParabol,
             &Model::setAcousticParabolMeasure},
            {MeasureType::TEV, &Private::tevMeasure, &Model::setHasTev, &Model::setTevMeasure},
            {MeasureType::LRHR, &Private::lrhrMeasure, &Model::setHasLRHR, &Model::setLRHRMeasure},
        };
        for (auto const &properties : all) {
            if (properties.type == type)
                return properties;
        }
        Q_UNREACHABLE();
    }
};

BaseMeasureViewModel::BaseMeasureViewModel(QObject *parent)
    : QObject(parent)
    , d(std::make_unique<Private>())
{
    // Every measure property starts at an empty measure rather than an invalid QVariant, so pages
    // can read it before any load.
    d->primaryMeasure = emptyMeasure();
    for (const auto &sensor : Entities::sensors)
        (*d).*Private::propertiesOf(sensor.type).measure = emptyMeasure();
    // Direct connection: measureSetLoaded runs inside the loader's emit, on the same thread,
    // without going through the event loop.
    connect(&d->loader, &Parsers::MeasureLoader::MeasureSetLoaded, this, &BaseMeasureViewModel::measureSetLoaded,
            Qt::DirectConnection);
}

BaseMeasureViewModel::~BaseMeasureViewModel() = default;

// Empty measures are children of the view model and live as long as it does: a
// QML binding may still hold one that was replaced without a change signal.
QVariant BaseMeasureViewModel::emptyMeasure()
{
    // Each call allocates a new measure. resetData makes eight of them per call, and they all stay
    // until the view model is destroyed.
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
    Utils::assignAndNotify(this, &BaseMeasureViewModel::FolderChanged, d->folder, std::move(folder));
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
    // The folder is stored before reading, so it stays set even if the loader throws or loads
    // nothing.
    SetFolder(measurePath.toLocalFile());
    try {
        // A readable folder ends in measureSetLoaded before this call returns.
        d->loader.loadMeasure(measurePath, loadData);
    } catch (std::exception const &error) {
        // A failure is only logged: unless the loader had already emitted, the properties of the
        // previous set stay as they were.
        qCWarning(lcSparkel) << "Reading the measurement folder" << measurePath << "failed:" << error.what();
    } catch (...) {
        qCWarning(lcSparkel) << "Reading the measurement folder" << measurePath << "failed";
    }
}

void BaseMeasureViewModel::loadMeasures(QUrl measurePath)
{
    // Single-argument form: loads the data too, with loadData set to true.
    loadMeasures(measurePath, true);
}

void BaseMeasureViewModel::SetMeasureSet(std::shared_ptr<IMeasureSet> measureSet)
{
    // Null is ignored, and so is a set with the current set's id, even when it is a different
    // object.
    if (!measureSet)
        return;
    if (d->currentSet && d->currentSet->Id() == measureSet->Id())
        return;
    // Made current before measureSetLoaded, so that call's own SetMeasureSet hits the id check and
    // returns instead of recursing.
    d->currentSet = measureSet;
    measureSetLoaded(nullptr, std::move(measureSet));
}

// The QObject argument is not used; SetMeasureSet passes nullptr for it.
void BaseMeasureViewModel::measureSetLoaded(QObject *, std::shared_ptr<IMeasureSet> measureSet)
{
    if (!measureSet)
        return;

    // Nothing of the previous set survives.
    setAcousticCount(0);
    for (const MeasureType type : presenceResetOrder)
        (this->*Private::propertiesOf(type).setPresent)(false);
    // The measure fields are replaced without change signals; pages learn of absent sensors from
    // their presence flags turning false.
    d->primaryMeasure = emptyMeasure();
    for (const auto &sensor : Entities::sensors)
        (*d).*Private::propertiesOf(sensor.type).measure = emptyMeasure();

    // The last present sensor of the table's order supplies the primary measure.
    for (const auto &sensor : Entities::sensors) {
        // Sensors the set lacks keep the empty measure and their false flag.
        const auto measure = measureSet->MeasureByType(sensor.type);
        if (!measure)
            continue;
        const auto &properties = Private::propertiesOf(sensor.type);
        (this->*properties.setMeasure)(measureVariant(measure));
        (this->*properties.setPresent)(true);
        // Example: a set with two acoustic sensors and one other ends with AcousticCount 2,
        // announced as 0, then 1, then 2.
        if (sensor.acoustic)
            setAcousticCount(d->acousticCount + 1);
        // Emitted once per present sensor: with three present sensors the pages see three
        // PrimaryMeasureChanged signals and keep the last.
        setPrimaryMeasure(measureVariant(measure));
    }

    // A set that is not current yet becomes current and is shown once more.
    SetMeasureSet(measureSet);
    // Loaded is announced last, so LoadedChanged listeners see every sensor property already
    // filled.
    setLoaded(true);
}

// Unlike measureSetLoaded, every property is announced, present or not, in the fixed orders above,
// and Loaded goes false last.
void BaseMeasureViewModel::resetData()
{
    SetFolder(QString());
    for (const MeasureType type : presenceResetOrder)
        (this->*Private::propertiesOf(type).setPresent)(false);
    setPrimaryMeasure(emptyMeasure());
    for (const MeasureType type : measureResetOrder)
        (this->*Private::propertiesOf(type).setMeasure)(emptyMeasure());
    // After a reset, CurrentMeasureSet holds an empty set, not null.
    d->currentSet = std::make_shared<MeasureSet>();
    setAcousticCount(0);
    setLoaded(false);
}

} // namespace Sparkel::ViewModels

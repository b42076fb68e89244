/*
 * Implements the measurement-data page model on top of BaseMeasureViewModel. When Loaded turns
 * true, it gathers the current set's graphs and pictures into a list of non-owning pointers, hands
 * a copy to a child DiagramDataListModel, and pulls the set's texts into its own fields. Each text
 * setter writes back into the current set and, for texts with a pick list, into the shared
 * repository. Manager signals drive the rest: selecting another set resets the page and shows that
 * set, and removing the shown set clears the page.
 */
#include "MeasurementDataViewModel.h"

#include "DiagramDataListModel.h"
#include "data/entities/DiagramData.h"
#include "data/entities/MeasureSet.h"
#include "data/entities/SparkelMeasure.h"
#include "data/manager/MeasureManager.h"
#include "data/repository/SparkelRepository.h"

namespace Sparkel::ViewModels {

using Sparkel::Entities::Measures::DiagramData;
using Sparkel::Entities::Measures::MeasureSet;
using Sparkel::Entities::Measures::SparkelMeasure;
using Sparkel::Repositories::SparkelRepository;

namespace {

// The concrete set behind the interface, to write the texts into it.
MeasureSet *writableSet(std::shared_ptr<Sparkel::Manager::Interfaces::IMeasureSet> const &set)
{
    // Null for an empty pointer or for a set of another type; the setters then keep the text only
    // in this model.
    return dynamic_cast<MeasureSet *>(set.get());
}

} // namespace

struct MeasurementDataViewModel::Private
{
    QString objectType;
    QString termination;
    QString description;
    QString cable;
    QString recommentation;
    // In insertion order, sensor by sensor and then pictures; the list model keeps its own sorted
    // copy.
    std::vector<DiagramData *> diagramList;
    DiagramDataListModel *listModel = nullptr;
    std::shared_ptr<Manager::MeasureManager> manager;
    bool allElapsed = false;
    // Starts true, the value resetData sets again.
    bool allSelected = true;
};

MeasurementDataViewModel::MeasurementDataViewModel(QObject *parent)
    : BaseMeasureViewModel(parent)
    , d(std::make_unique<Private>())
{
    d->manager = Manager::MeasureManager::Instance();
    d->listModel = new DiagramDataListModel(this);
    // Connected to this object's own inherited signal, so a change of Loaded in the base class
    // drives HandleLoaded.
    connect(this, &BaseMeasureViewModel::LoadedChanged, this, &MeasurementDataViewModel::HandleLoaded);
    connect(d->manager.get(), &Manager::MeasureManager::MeasureRemoved, this,
            &MeasurementDataViewModel::HandleMeasureRemoved);
    connect(d->manager.get(), &Manager::MeasureManager::MeasureSelected, this,
            &MeasurementDataViewModel::HandleMeasureSelected);
    auto *repository = SparkelRepository::Instance().get();
    connect(repository, &SparkelRepository::terminationschanged, this, &MeasurementDataViewModel::TerminationsChanged);
    connect(repository, &SparkelRepository::cablesChanged, this, &MeasurementDataViewModel::CablesChanged);
    connect(repository, &SparkelRepository::testObjectsChanged, this, &MeasurementDataViewModel::ObjectTypesChanged);
}

MeasurementDataViewModel::~MeasurementDataViewModel()
{
    // The list model is a child and would outlive the record: empty it first so
    // it never holds entries of a set that is gone.
    d->listModel->SetDiagramData({});
}

QString MeasurementDataViewModel::ObjectType() const
{
    return d->objectType;
}
QString MeasurementDataViewModel::Termination() const
{
    return d->termination;
}
QString MeasurementDataViewModel::Description() const
{
    return d->description;
}
QString MeasurementDataViewModel::Cable() const
{
    return d->cable;
}
QString MeasurementDataViewModel::Recommentation() const
{
    return d->recommentation;
}
QStringList MeasurementDataViewModel::ObjectTypes() const
{
    return SparkelRepository::Instance()->TestObjectTypes();
}
QStringList MeasurementDataViewModel::Terminations() const
{
    return SparkelRepository::Instance()->Terminations();
}
QStringList MeasurementDataViewModel::Cables() const
{
    return SparkelRepository::Instance()->Cables();
}
QAbstractListModel *MeasurementDataViewModel::DiagramDataList() const
{
    return d->listModel;
}
bool MeasurementDataViewModel::allElapsed() const
{
    return d->allElapsed;
}

// Null entries count as selected, so an empty list yields true; the result is also stored through
// setAllSelected, which is why this getter is not const.
bool MeasurementDataViewModel::allSelected()
{
    const bool all = std::all_of(d->diagramList.begin(), d->diagramList.end(),
                                 [](DiagramData const *entry) { return !entry || entry->Selected(); });
    setAllSelected(all);
    return all;
}

void MeasurementDataViewModel::setObjectType(QString objectType)
{
    if (objectType == d->objectType)
        return;
    d->objectType = objectType;
    // Order: store the text, announce the list change, announce the value, then write the text
    // into the current set if that set is a MeasureSet.
    SparkelRepository::Instance()->AddTestObjectType(d->objectType);
    emit ObjectTypesChanged();
    emit objectTypeChanged();
    if (auto *set = writableSet(CurrentMeasureSet()))
        set->SetObjectType(d->objectType);
}

void MeasurementDataViewModel::setTermination(QString termination)
{
    if (termination == d->termination)
        return;
    d->termination = termination;
    SparkelRepository::Instance()->AddTermination(d->termination);
    emit TerminationsChanged();
    emit terminationChanged();
    if (auto *set = writableSet(CurrentMeasureSet()))
        set->SetTermination(d->termination);
}

void MeasurementDataViewModel::setDescription(QString description)
{
    if (description == d->description)
        return;
    d->description = description;
    emit descriptionChanged();
    if (auto *set = writableSet(CurrentMeasureSet()))
        set->SetDescription(d->description);
}

void MeasurementDataViewModel::setCable(QString cable)
{
    if (cable == d->cable)
        return;
    d->cable = cable;
    SparkelRepository::Instance()->AddCables(d->cable);
    emit CablesChanged();
    emit cableChanged();
    if (auto *set = writableSet(CurrentMeasureSet()))
        set->SetCable(d->cable);
}

void MeasurementDataViewModel::SetRecommentation(QString recommentation)
{
    if (recommentation == d->recommentation)
        return;
    d->recommentation = recommentation;
    emit recommentationChanged();
    if (auto *set = writableSet(CurrentMeasureSet()))
        set->SetRecommendation(d->recommentation);
}

void MeasurementDataViewModel::publishDiagramList()
{
    // SetDiagramData takes its vector by value, so the model sorts a copy and diagramList keeps
    // its own order.
    d->listModel->SetDiagramData(d->diagramList);
}

void MeasurementDataViewModel::HandleLoaded(bool loaded)
{
    // Cleared first, so a change to false, or having no set, empties the shown rows.
    d->diagramList.clear();
    const auto set = CurrentMeasureSet();
    if (!loaded || !set) {
        publishDiagramList();
        return;
    }

    // This order fixes the row order within each category. Example: Flex with PRPD points and TEV
    // without give [Flex histogram, Flex PRPD, TEV histogram], shown as Histogram: Flex, TEV, then
    // PRPD: Flex.
    const std::shared_ptr<SparkelMeasure> measures[] = {
        set->Internal(), set->Flex(), set->ContactProbe(), set->Parabolic(), set->TEV(), set->HFCT(), set->LRHR()};
    for (const auto &measure : measures) {
        if (!measure)
            continue;
        d->diagramList.push_back(measure->HistogramData());
        // A PRPD graph is listed only when the measure has points to draw.
        if (!measure->PrpdPoints().isEmpty())
            d->diagramList.push_back(measure->PrpdData());
    }
    for (DiagramData *picture : set->Pictures())
        d->diagramList.push_back(picture);
    publishDiagramList();

    // Joins the manager's sets once, when it is first shown.
    d->manager->AddMeasureSet(set);

    // Copies taken first: each setter writes its text back into the set.
    const QString objectType = set->ObjectType();
    const QString termination = set->Termination();
    const QString cable = set->Cable();
    const QString description = set->Description();
    const QString recommendation = set->Recommendation();
    // A text equal to the held one changes nothing; any other text is stored in the repository
    // where it has a list and is written back into the set.
    setObjectType(objectType);
    setTermination(termination);
    setCable(cable);
    setDescription(description);
    SetRecommentation(recommendation);
}

void MeasurementDataViewModel::HandleMeasureRemoved(
    std::shared_ptr<Sparkel::Manager::Interfaces::IMeasureSet> measureSet)
{
    // Null is ignored, and removing another set leaves the page as it is.
    if (measureSet && measureSet == CurrentMeasureSet())
        resetData();
}

void MeasurementDataViewModel::HandleMeasureSelected(
    std::shared_ptr<Sparkel::Manager::Interfaces::IMeasureSet> measureSet)
{
    // Reselecting the shown set does nothing, so its texts and graph list stay.
    if (!measureSet || measureSet == CurrentMeasureSet())
        return;
    resetData();
    SetFolder(measureSet->Folder());
    SetMeasureSet(measureSet);
    // Applied after SetMeasureSet so that, once the set is current, each setter's write-back goes
    // to the selected set with the value it already holds.
    setObjectType(measureSet->ObjectType());
    setTermination(measureSet->Termination());
    setCable(measureSet->Cable());
    setDescription(measureSet->Description());
}

void MeasurementDataViewModel::resetData()
{
    // Each text goes through its setter, so every change signal fires and bound fields clear.
    // setAllSelected(true) acts only when the flag was false, and then marks each listed entry
    // selected.
    BaseMeasureViewModel::resetData();
    setObjectType(QString());
    setTermination(QString());
    setDescription(QString());
    setCable(QString());
    SetRecommentation(QString());
    setAllSelected(true);
}

void MeasurementDataViewModel::addPicture(QUrl url)
{
    const auto set = CurrentMeasureSet();
    // Without a set there is nowhere to keep the picture, so nothing happens.
    if (!set)
        return;
    auto *picture = new DiagramData();
    picture->SetImage(url.toString());
    picture->SetName(url.fileName(QUrl::FullyDecoded));
    picture->SetCategory(QStringLiteral("Pictures"));
    picture->SetSelected(true);
    set->AddPicture(picture);
    // Appended after the sensor graphs; the stable sort then puts it last within Pictures, after
    // earlier pictures.
    d->diagramList.push_back(picture);
    publishDiagramList();
}

void MeasurementDataViewModel::expandAllDiagramData()
{
    for (DiagramData *entry : d->diagramList) {
        if (entry)
            entry->SetExpanded(true);
    }
    // The flag is set and the signal is sent even when nothing changed.
    d->allElapsed = true;
    emit allElapsedChanged(d->allElapsed);
}

void MeasurementDataViewModel::collapseAllDiagramData()
{
    for (DiagramData *entry : d->diagramList) {
        if (entry)
            entry->SetExpanded(false);
    }
    d->allElapsed = false;
    emit allElapsedChanged(d->allElapsed);
}

void MeasurementDataViewModel::setAllSelected(bool allSelected)
{
    // The guard looks only at the kept flag. Example: with the flag true and one entry deselected
    // by hand, setAllSelected(true) returns here, and that entry stays deselected.
    if (allSelected == d->allSelected)
        return;
    for (DiagramData *entry : d->diagramList) {
        if (entry)
            entry->SetSelected(allSelected);
    }
    d->allSelected = allSelected;
    emit allSelectedChanged(d->allSelected);
}

} // namespace Sparkel::ViewModels

/*
 * Implements a list model over a copy of the measure manager's set list, taken at construction and
 * taken again in a full reset whenever the manager signals MeasureSetsChanged. Rows read straight
 * from the shared sets, and the Name role is built from the sensors each set holds.
 */
#include "MeasureSetListModel.h"

#include "data/entities/MeasureSet.h"
#include "data/manager/MeasureManager.h"

namespace Sparkel::ViewModels {

using Sparkel::Entities::Measures::MeasureSet;
using Sparkel::Manager::Interfaces::IMeasureSet;

namespace {

// The sensors a set holds, as the results list has always named them: the
// last two carry no blank.
QString sensorNames(IMeasureSet const &set)
{
    // Example: a set with ContactProbe and TEV gives "AACP TEV"; one with TEV and LRHR gives
    // "TEVLRHR"; one with only Flex keeps its trailing blank, "AAFlex ".
    QString name;
    if (set.ContactProbe())
        name += QStringLiteral("AACP ");
    if (set.Flex())
        name += QStringLiteral("AAFlex ");
    if (set.Internal())
        name += QStringLiteral("AAInt ");
    if (set.Parabolic())
        name += QStringLiteral("AAPara ");
    if (set.HFCT())
        name += QStringLiteral("HFCT ");
    if (set.TEV())
        name += QStringLiteral("TEV");
    if (set.LRHR())
        name += QStringLiteral("LRHR");
    return name;
}

} // namespace

struct MeasureSetListModel::Private
{
    // Shared owners, so a set the manager drops stays alive here until the next reset.
    std::vector<std::shared_ptr<IMeasureSet>> sets;
    std::shared_ptr<Manager::MeasureManager> manager;
};

MeasureSetListModel::MeasureSetListModel(QObject *parent)
    : QAbstractListModel(parent)
    , d(std::make_unique<Private>())
{
    d->manager = Manager::MeasureManager::Instance();
    d->sets = d->manager->MeasureSets();
    connect(d->manager.get(), &Manager::MeasureManager::MeasureSetsChanged, this,
            &MeasureSetListModel::handleMeasuresChanged);
}

MeasureSetListModel::~MeasureSetListModel() = default;

int MeasureSetListModel::rowCount(QModelIndex const &parent) const
{
    if (parent.isValid())
        return 0;
    return int(d->sets.size());
}

QVariant MeasureSetListModel::data(QModelIndex const &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= rowCount())
        return {};
    const auto &set = d->sets[size_t(index.row())];
    // A null set in the manager's list becomes a row whose roles are all empty.
    if (!set)
        return {};
    switch (role) {
    case IdRole:
        return set->Id().toString();
    case NameRole:
        return sensorNames(*set);
    case CommentRole:
        return set->Recommendation();
    case FolderPathRole:
        return set->Folder();
    case EntityRole:
        // The QVariant holds a null pointer when the set is not a MeasureSet, since dynamic_cast
        // then yields nullptr.
        return QVariant::fromValue(dynamic_cast<MeasureSet *>(set.get()));
    default:
        return {};
    }
}

QHash<int, QByteArray> MeasureSetListModel::roleNames() const
{
    return {{IdRole, "Id"},
            {NameRole, "Name"},
            {CommentRole, "Comment"},
            {EntityRole, "Entity"},
            {FolderPathRole, "FolderPath"}};
}

void MeasureSetListModel::handleMeasuresChanged()
{
    // Every row is rebuilt, not only the ones that changed.
    beginResetModel();
    d->sets = d->manager->MeasureSets();
    endResetModel();
}

} // namespace Sparkel::ViewModels

/*
 * Implements a flat list model over raw DiagramData pointers: SetDiagramData sorts and stores them
 * inside a full model reset, and data reads each role straight from the entry, so the model copies
 * no values.
 */
#include "DiagramDataListModel.h"

#include "data/entities/DiagramData.h"

#include <algorithm>

namespace Sparkel::ViewModels {

using Sparkel::Entities::Measures::DiagramData;

struct DiagramDataListModel::Private
{
    // Non-owning; nothing in this model deletes an entry.
    std::vector<DiagramData *> entries;
};

DiagramDataListModel::DiagramDataListModel(QObject *parent)
    : QAbstractListModel(parent)
    , d(std::make_unique<Private>())
{
}

DiagramDataListModel::~DiagramDataListModel() = default;

int DiagramDataListModel::rowCount(QModelIndex const &parent) const
{
    if (parent.isValid())
        return 0;
    return int(d->entries.size());
}

QVariant DiagramDataListModel::data(QModelIndex const &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= rowCount())
        return {};
    DiagramData *entry = d->entries[size_t(index.row())];
    if (!entry)
        return {};
    switch (role) {
    case IdRole:
        return entry->Id();
    case NameRole:
        return entry->Name();
    case CategoryRole:
        return entry->Category();
    case ImageRole:
        return entry->Image();
    case CommentRole:
        return entry->Comment();
    case ExpandedRole:
        return entry->Expanded();
    case SelectedRole:
        return entry->Selected();
    case EntityRole:
        // The entry itself, for pages that call into it directly.
        return QVariant::fromValue(entry);
    default:
        return {};
    }
}

QHash<int, QByteArray> DiagramDataListModel::roleNames() const
{
    return {{IdRole, "Id"},           {NameRole, "Name"},         {CategoryRole, "Category"}, {ImageRole, "Image"},
            {CommentRole, "Comment"}, {ExpandedRole, "Expanded"}, {SelectedRole, "Selected"}, {EntityRole, "Entity"}};
}

void DiagramDataListModel::SetDiagramData(std::vector<DiagramData *> entries)
{
    beginResetModel();
    // Stable, so each category keeps the order in which its entries were listed
    // (sensor order, then pictures as added). Null entries go last.
    std::stable_sort(entries.begin(), entries.end(), [](DiagramData const *a, DiagramData const *b) {
        // Nulls go last: (entry, null) gives true, (null, entry) false, and two nulls compare
        // equal. Categories compare as QString by UTF-16 code units: "Histogram" < "PRPD" since
        // 'H' < 'P', and "PRPD" < "Pictures" since 'R' < 'i'.
        if (!a || !b)
            return a && !b;
        return a->Category() < b->Category();
    });
    d->entries = std::move(entries);
    endResetModel();
}

} // namespace Sparkel::ViewModels

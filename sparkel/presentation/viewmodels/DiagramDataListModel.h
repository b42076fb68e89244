#pragma once

#include <QAbstractListModel>

#include <memory>
#include <vector>

namespace Sparkel::Entities::Measures {
class DiagramData;
}

namespace Sparkel::ViewModels {

// The graphs and pictures of the shown test object, one row per entry, grouped
// by category. The entries belong to their measures and set, not to the model.
class DiagramDataListModel : public QAbstractListModel
{
public:
    using DiagramData = Sparkel::Entities::Measures::DiagramData;

    // Role numbers as the pages use them (not offset from Qt::UserRole).
    enum Role {
        IdRole = 0,
        NameRole,
        CategoryRole,
        ImageRole,
        CommentRole,
        ExpandedRole,
        SelectedRole,
        EntityRole
    };

    explicit DiagramDataListModel(QObject *parent = nullptr);
    ~DiagramDataListModel() override;

    int rowCount(QModelIndex const &parent = QModelIndex()) const override;
    QVariant data(QModelIndex const &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Replaces every row: the entries sorted by category ("Histogram", "PRPD",
    // "Pictures"), keeping their given order within a category.
    void SetDiagramData(std::vector<DiagramData *> entries);

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace Sparkel::ViewModels

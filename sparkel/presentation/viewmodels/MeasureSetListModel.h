#pragma once

#include "data/manager/IMeasureSet.h"

#include <QAbstractListModel>

#include <memory>

namespace Sparkel::ViewModels {

// The measure manager's sets in the manager's order, reset on every change of
// that list.
class MeasureSetListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role {
        IdRole = 0,
        NameRole = 1,
        CommentRole = 2,
        FolderPathRole = 3,
        EntityRole = 4
    };

    explicit MeasureSetListModel(QObject *parent = nullptr);
    ~MeasureSetListModel() override;

    int rowCount(QModelIndex const &parent = QModelIndex()) const override;
    QVariant data(QModelIndex const &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private slots:
    void handleMeasuresChanged();

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace Sparkel::ViewModels

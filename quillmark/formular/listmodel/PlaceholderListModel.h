#pragma once

#include <QAbstractListModel>
#include <QHash>
#include <QString>

#include <memory>

namespace Report::Formular::ListModel {

// One placeholder category for QML: role "key" is the name, "value" the token.
// Owned by the form engine manager, never by QML.
class PlaceholderListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role {
        KeyRole = 0,
        ValueRole = 1
    };

    explicit PlaceholderListModel(QObject *parent = nullptr);
    ~PlaceholderListModel() override;

    // Resets the model unless the map equals the one held.
    void setPlaceholderMap(const QHash<QString, QString> &map);
    QHash<QString, QString> placeholderMap() const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace Report::Formular::ListModel

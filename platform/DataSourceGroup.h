#pragma once

#include <QObject>
#include <QStringList>
#include <QVariantMap>

namespace QZV {
namespace Platform {

class DataSource;

// A named group of data sources in the order they were added, with the one the
// user selected. The group owns its data sources.
class DataSourceGroup : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(QObject *currentItem READ currentItem NOTIFY currentItemChanged)
    Q_PROPERTY(QStringList sourceList READ sourceList NOTIFY sourceListChanged)
    Q_PROPERTY(QString icon READ icon NOTIFY iconChanged)

public:
    explicit DataSourceGroup(const QString &name, QObject *parent = nullptr);

    QString name() const;
    int count() const;
    QObject *currentItem() const;
    QStringList sourceList() const;
    QString icon() const;

    // The data source of that row of sourceList, null out of range.
    Q_INVOKABLE QObject *getOffspringObjectByIndex(int index) const;

    // Appends a data source built from the record as the last row; the
    // selection does not change.
    DataSource *append(const QVariantMap &config);
    // Selects the data source of that row; -1 or a row out of range selects none.
    void setCurrentIndex(int index);
    void setIcon(const QString &icon);

signals:
    void countChanged();
    void currentItemChanged();
    void sourceListChanged();
    void iconChanged();

private:
    QString m_name;
    QString m_icon;
    QList<DataSource *> m_sources;
    DataSource *m_current = nullptr;
};

} // namespace Platform
} // namespace QZV

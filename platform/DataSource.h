#pragma once

#include <QObject>
#include <QVariantMap>

namespace QZV {
namespace Platform {

// One registered data source: its display name and its configuration record
// (databaseDriver, databaseName, sourceName, sourceUUID, ...).
class DataSource : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QVariantMap config READ config CONSTANT)

public:
    explicit DataSource(const QVariantMap &config, QObject *parent = nullptr);

    QString name() const;
    QVariantMap config() const;

private:
    QVariantMap m_config;
};

} // namespace Platform
} // namespace QZV

/*
 * Keeps the configuration record given at construction and reads the name from its sourceName
 * entry.
 */
#include "DataSource.h"

namespace QZV {
namespace Platform {

DataSource::DataSource(const QVariantMap &config, QObject *parent)
    : QObject(parent)
    , m_config(config)
{
}

QString DataSource::name() const
{
    // An absent sourceName key gives an empty name.
    return m_config.value(QStringLiteral("sourceName")).toString();
}

QVariantMap DataSource::config() const
{
    return m_config;
}

} // namespace Platform
} // namespace QZV

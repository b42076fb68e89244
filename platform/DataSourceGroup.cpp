/*
 * Holds a group's data sources in a list, exposed to QML by row through sourceList and
 * getOffspringObjectByIndex. append creates each source as a child of the group and emits the list
 * and count change signals. setCurrentIndex and setIcon go through Utils::assignAndNotify, which
 * is passed the matching change signal together with the field and the new value.
 */
#include "DataSourceGroup.h"

#include "DataSource.h"
#include "PropertyChange.h"

#include <QQmlEngine>

namespace QZV {
namespace Platform {

DataSourceGroup::DataSourceGroup(const QString &name, QObject *parent)
    : QObject(parent)
    , m_name(name)
{
}

QString DataSourceGroup::name() const
{
    return m_name;
}

int DataSourceGroup::count() const
{
    return m_sources.size();
}

QObject *DataSourceGroup::currentItem() const
{
    return m_current;
}

QStringList DataSourceGroup::sourceList() const
{
    QStringList names;
    names.reserve(m_sources.size());
    for (const DataSource *source : m_sources)
        names.append(source->name());
    return names;
}

QString DataSourceGroup::icon() const
{
    return m_icon;
}

QObject *DataSourceGroup::getOffspringObjectByIndex(int index) const
{
    // Negative or too-large rows return null instead of reaching at().
    if (index < 0 || index >= m_sources.size())
        return nullptr;
    return m_sources.at(index);
}

DataSource *DataSourceGroup::append(const QVariantMap &config)
{
    // Parented to the group, so deleting the group deletes its sources.
    auto *source = new DataSource(config, this);
    // Handed to QML by invokable methods: QML must never collect it.
    QQmlEngine::setObjectOwnership(source, QQmlEngine::CppOwnership);
    m_sources.append(source);
    emit sourceListChanged();
    emit countChanged();
    return source;
}

void DataSourceGroup::setCurrentIndex(int index)
{
    // With two sources, index 2 or -1 gives null, which clears the selection.
    DataSource *current = (index >= 0 && index < m_sources.size()) ? m_sources.at(index) : nullptr;
    Utils::assignAndNotify(this, &DataSourceGroup::currentItemChanged, m_current, current);
}

void DataSourceGroup::setIcon(const QString &icon)
{
    Utils::assignAndNotify(this, &DataSourceGroup::iconChanged, m_icon, icon);
}

} // namespace Platform
} // namespace QZV

/*
 * Gives QML tests a handle on a data-source manager and a scratch folder. The data-source calls
 * forward to the manager as they are. The file calls build and read paths under a QTemporaryDir
 * that lives and is removed with the host.
 */
#include "IntegrationHost.h"

#include "DataSourceManager.h"

#include <QDir>
#include <QFile>
#include <QUrl>

IntegrationHost::IntegrationHost(QZV::Platform::DataSourceManager *manager, QObject *parent)
    : QObject(parent)
    , m_manager(manager)
{
}

void IntegrationHost::addDataSource(const QString &group, const QString &name, const QString &uuid)
{
    // The record carries only name, UUID and the type Database, with no driver or database file
    // settings.
    m_manager->addDataSource(group, {{QStringLiteral("sourceName"), name},
                                     {QStringLiteral("sourceUUID"), uuid},
                                     {QStringLiteral("sourceType"), QStringLiteral("Database")}});
}

void IntegrationHost::setCurrent(const QString &group, int index)
{
    m_manager->setCurrent(group, index);
}

QString IntegrationHost::tempPath() const
{
    return m_temp.path();
}

QString IntegrationHost::makeFolder(const QString &name) const
{
    const QString path = m_temp.path() + QLatin1Char('/') + name;
    // An empty string means the folder could not be made; a folder that already exists still
    // counts as made.
    return QDir().mkpath(path) ? path : QString();
}

QString IntegrationHost::pathToUrl(const QString &path) const
{
    return QUrl::fromLocalFile(path).toString();
}

QStringList IntegrationHost::files(const QString &folder) const
{
    return QDir(folder).entryList(QDir::Files);
}

QString IntegrationHost::header(const QString &path) const
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    const QByteArray bytes = file.read(16);
    // Latin-1 maps each byte to one character. NUL bytes become the two characters backslash and
    // zero, so they stay visible in the returned text.
    return QString::fromLatin1(bytes.constData(), bytes.size()).replace(QChar(0), QStringLiteral("\\0"));
}

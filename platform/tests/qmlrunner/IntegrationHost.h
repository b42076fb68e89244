#pragma once

#include <QObject>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariantMap>

namespace QZV {
namespace Platform {
class DataSourceManager;
}
} // namespace QZV

// Published as `testHost` in the platform's QML tests: fills the real
// data-source manager as the host does and looks at the files it wrote.
class IntegrationHost : public QObject
{
    Q_OBJECT
public:
    explicit IntegrationHost(QZV::Platform::DataSourceManager *manager, QObject *parent = nullptr);

    // Registers existing data sources (no file is written) and the current one.
    Q_INVOKABLE void addDataSource(const QString &group, const QString &name, const QString &uuid);
    Q_INVOKABLE void setCurrent(const QString &group, int index);

    // A scratch folder of this process (no closing slash) and folders below it.
    Q_INVOKABLE QString tempPath() const;
    Q_INVOKABLE QString makeFolder(const QString &name) const;
    Q_INVOKABLE QString pathToUrl(const QString &path) const;
    // The files in a folder, and the first 16 bytes of a file as text.
    Q_INVOKABLE QStringList files(const QString &folder) const;
    Q_INVOKABLE QString header(const QString &path) const;

private:
    QZV::Platform::DataSourceManager *m_manager;
    QTemporaryDir m_temp;
};

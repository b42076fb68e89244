#pragma once

#include <QObject>
#include <QVariant>

// What the shared components use of the main window, published as
// `applicationWindow` for tests that do not declare their own.
class ApplicationWindowStandIn : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariant lastFolder READ lastFolder WRITE setLastFolder NOTIFY lastFolderChanged)
public:
    using QObject::QObject;

    QVariant lastFolder() const { return m_lastFolder; }
    void setLastFolder(const QVariant &folder)
    {
        if (folder == m_lastFolder)
            return;
        m_lastFolder = folder;
        emit lastFolderChanged();
    }

signals:
    void lastFolderChanged();
    void closePopups();
    void workflowSelected();

private:
    QVariant m_lastFolder;
};

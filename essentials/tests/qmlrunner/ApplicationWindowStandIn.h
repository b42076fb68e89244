#pragma once

#include <QObject>
#include <QVariant>

// What the shared components use of the main window, published as
// `applicationWindow` for tests that do not declare their own.
class ApplicationWindowStandIn : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariant lastFolder READ lastFolder WRITE setLastFolder NOTIFY lastFolderChanged)
    // The main window's size and title (1400 x 900 in the program).
    Q_PROPERTY(int width MEMBER m_width NOTIFY widthChanged)
    Q_PROPERTY(int height MEMBER m_height NOTIFY heightChanged)
    Q_PROPERTY(QString title MEMBER m_title NOTIFY titleChanged)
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
    void widthChanged();
    void heightChanged();
    void titleChanged();
    void closePopups();
    void workflowSelected();

private:
    QVariant m_lastFolder;
    int m_width = 1400;
    int m_height = 900;
    QString m_title = QStringLiteral("QZ Paperline");
};

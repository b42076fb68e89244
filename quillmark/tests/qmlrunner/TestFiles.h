#pragma once

#include <QDir>
#include <QFile>
#include <QObject>

// Published to the QML tests as `testFiles`: what the editor's commands wrote
// into the working directory (the runner makes that a fresh temporary folder).
class TestFiles : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    Q_INVOKABLE QString workingDirectory() const { return QDir::currentPath(); }
    Q_INVOKABLE bool exists(const QString &name) const { return QFile::exists(name); }
    Q_INVOKABLE bool remove(const QString &name) const { return QFile::remove(name); }
    Q_INVOKABLE QString read(const QString &name) const
    {
        QFile file(name);
        if (!file.open(QIODevice::ReadOnly))
            return QString();
        return QString::fromUtf8(file.readAll());
    }
};

#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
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
    // Writes a fixture file (UTF-8), creating its folder; false when it cannot.
    Q_INVOKABLE bool write(const QString &name, const QString &text) const
    {
        if (!QDir().mkpath(QFileInfo(name).absolutePath()))
            return false;
        QFile file(name);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return false;
        const QByteArray bytes = text.toUtf8();
        return file.write(bytes) == bytes.size();
    }
    Q_INVOKABLE QString read(const QString &name) const
    {
        QFile file(name);
        if (!file.open(QIODevice::ReadOnly))
            return QString();
        return QString::fromUtf8(file.readAll());
    }
};

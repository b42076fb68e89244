#pragma once

// Shared set-up of the reader fuzz targets: the readers take files, so each
// input is written to one scratch file in a folder that lives for the run.

#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QtGlobal>

#include <cstddef>
#include <cstdint>

namespace FuzzFile {

inline QTemporaryDir &folder()
{
    static QTemporaryDir dir;
    return dir;
}

// Writes the input as `name` in the scratch folder and returns its path.
inline QString write(QString const &name, const uint8_t *data, size_t size)
{
    const QString path = folder().filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(reinterpret_cast<const char *>(data), qint64(size));
    return path;
}

// The readers log every refused file; thousands of lines a second only slow the run.
inline void silenceLogging()
{
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
}

} // namespace FuzzFile

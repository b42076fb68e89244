#pragma once

#include <QByteArray>
#include <QFile>
#include <QStringList>
#include <QXmlStreamReader>

// The floor of a folder load: read every file whole and run the XML files
// through a bare tokenizer. False when a file cannot be read.
inline bool readAndTokenize(QStringList const &files, qint64 *bytes, qint64 *tokens)
{
    for (const QString &path : files) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        const QByteArray content = file.readAll();
        *bytes += content.size();
        if (path.endsWith(QLatin1String(".xml"))) {
            QXmlStreamReader xml(content);
            while (!xml.atEnd()) {
                xml.readNext();
                ++*tokens;
            }
        }
    }
    return true;
}

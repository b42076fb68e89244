#pragma once

// Small generators of the instrument's files for the tests: measure XML files,
// phase-resolved data files and whole measurement folders.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QPair>
#include <QString>
#include <QVector>

namespace Fixtures {

// One child of a measure element as written in the file (`raw` is pasted as is,
// so a test can write nested or broken XML).
struct Child
{
    QString name;
    QString text;
};

inline QByteArray element(QString const &name, QString const &text)
{
    return QStringLiteral("<%1>%2</%1>").arg(name, text).toUtf8();
}

// A complete measure file: root element `root` (with type="..." when `type` is
// not null) holding the children in order.
inline QByteArray measureXml(QString const &root, QString const &type, QVector<Child> const &children)
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<" + root.toUtf8();
    if (!type.isNull())
        xml += " type=\"" + type.toUtf8() + "\"";
    xml += ">\n";
    for (const Child &child : children)
        xml += "  " + element(child.name, child.text) + "\n";
    xml += "</" + root.toUtf8() + ">\n";
    return xml;
}

// The usual children of a measurement, with distinct values per field.
inline QVector<Child> typicalChildren()
{
    return {{"hash", "abc123"},      {"qr", "QR-1"},
            {"temperature", "21.5"}, {"humidity", "40"},
            {"date", "03.05.2018"},  {"time", "13:45:10"},
            {"mains_freq", "50"},    {"minLevel", "-70.5"},
            {"avgLevel", "-60.25"},  {"maxLevel", "-40"},
            {"maxHoldLevel", "-35"}, {"minPulse", "1"},
            {"avgPulse", "2.5"},     {"maxPulse", "7"},
            {"maxHoldPulse", "9"},   {"maxHoldPulsePerCycle", "3"},
            {"criticality", "0.42"}, {"maxHoldCriticality", "0.8"},
            {"histSamples", "4"},    {"histLevel", "1 2.5 -3"},
            {"histPpC", "0 1 0 4"},  {"prpdSamples", "1000"}};
}

// A phase-resolved data file: six header bytes, then `counts` (which may be
// shorter or longer than width x height).
inline QByteArray prpdBytes(quint8 code, quint8 version, quint8 xRange, quint8 yRange, quint8 width, quint8 height,
                            QByteArray const &counts)
{
    QByteArray bytes;
    bytes.append(char(code)).append(char(version)).append(char(xRange)).append(char(yRange));
    bytes.append(char(width)).append(char(height));
    return bytes + counts;
}

inline bool writeFile(QString const &path, QByteArray const &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return file.write(bytes) == bytes.size();
}

} // namespace Fixtures

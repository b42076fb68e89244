#pragma once

// Whole measurement folders as the instrument writes them, built from the file
// generators of Fixtures.h: one measure XML file per sensor with values,
// criticality limits and instrument data, one phase-resolved data file per
// sensor, and optionally a picture. Used by the page tests and by the generator
// of the sample folders under examples/.

#include "Fixtures.h"

#include <QColor>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QStringList>
#include <QtMath>

namespace SampleFolders {

// A sensor of the instrument: the measure file's root element and type, the
// data file's sensor code and the file names the instrument uses.
struct Sensor
{
    QString key; // "flex", "int", "cp", "para", "hfct", "tev", "lrhr"
    QString root; // "AA", "HFCT", "TEV", "LRHR"
    QString type; // acoustic kind, null for the others
    quint8 code; // sensor code of the data file
};

inline bool sensorByKey(QString const &key, Sensor &sensor)
{
    static const Sensor sensors[] = {{"int", "AA", "int", 1},        {"flex", "AA", "flex", 2},
                                     {"cp", "AA", "cp", 3},          {"para", "AA", "para", 4},
                                     {"hfct", "HFCT", QString(), 5}, {"tev", "TEV", QString(), 6},
                                     {"lrhr", "LRHR", QString(), 7}};
    for (const Sensor &s : sensors) {
        if (s.key == key) {
            sensor = s;
            return true;
        }
    }
    return false;
}

// Values of one sensor's measurement; `level` shifts every level so that the
// sets of a folder differ (background noise is low, a discharge is high).
inline QByteArray measureFile(Sensor const &sensor, double level, double criticality)
{
    const auto n = [](double v) { return QString::number(v, 'g', 6); };
    QVector<Fixtures::Child> children{
        {"hash", "a1b2c3"},
        {"qr", "QR-" + sensor.key.toUpper()},
        {"temperature", "21.5"},
        {"humidity", "48"},
        {"date", "03.05.2018"},
        {"time", "13:45:10"},
        {"mains_freq", "50"},
        {"minLevel", n(level - 20)},
        {"avgLevel", n(level - 8.5)},
        {"maxLevel", n(level)},
        {"maxHoldLevel", n(level + 3)},
        {"minPulse", "1"},
        {"avgPulse", n(qMax(1.0, (level + 70) / 8))},
        {"maxPulse", n(qMax(2.0, (level + 70) / 3))},
        {"maxHoldPulse", n(qMax(3.0, (level + 70) / 2))},
        {"maxHoldPulsePerCycle", "3"},
        {"criticality", n(criticality)},
        {"maxHoldCriticality", n(criticality + 1)},
        {"histSamples", "8"},
        {"histLevel", n(level - 12) + " " + n(level - 9) + " " + n(level - 5) + " " + n(level - 4) + " " + n(level - 2)
                          + " " + n(level - 6) + " " + n(level - 1) + " " + n(level)},
        {"histPpC", "1 2 4 3 6 5 2 7"},
        {"prpdSamples", "1000"},
        {"LEVEL", "<ok>-40</ok><bad>-20</bad>"},
        {"CRITIC", "<ok>10</ok><bad>20</bad>"},
        {"INFO", "<sn>PD-0815</sn><recalib>2024-06-30</recalib><version>3.2.1</version>"}};
    return Fixtures::measureXml(sensor.root, sensor.type, children);
}

// A phase-resolved pattern: two discharge clusters at the rising flanks.
inline QByteArray prpdFile(Sensor const &sensor, int intensity)
{
    const int width = 36, height = 16;
    QByteArray counts(width * height, '\0');
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            const double a = qExp(-qPow((column - 8) / 3.0, 2) - qPow((row - 10) / 3.0, 2));
            const double b = qExp(-qPow((column - 26) / 3.0, 2) - qPow((row - 6) / 3.0, 2));
            counts[row * width + column] = char(qBound(0, int(intensity * (a + 0.8 * b)), 255));
        }
    }
    return Fixtures::prpdBytes(sensor.code, 1, 36, 16, width, height, counts);
}

// A small photograph stand-in: a cable termination drawn on a plain background.
inline bool writePicture(QString const &path, QColor const &colour)
{
    QImage image(320, 240, QImage::Format_RGB32);
    image.fill(QColor("#dfe6e9"));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor("#636e72"));
    painter.drawRect(0, 180, 320, 60);
    painter.setBrush(colour);
    painter.drawRoundedRect(140, 40, 40, 150, 10, 10);
    painter.setBrush(QColor("#2d3436"));
    for (int i = 0; i < 4; ++i)
        painter.drawEllipse(QPointF(160, 70 + i * 25), 30, 8);
    painter.end();
    return image.save(path);
}

// Writes one measurement folder at `path` with a measure file and a data file
// per sensor key. False when a file could not be written.
inline bool writeFolder(QString const &path, QStringList const &sensors, double level, double criticality,
                        bool withData = true)
{
    if (!QDir().mkpath(path))
        return false;
    int index = 0;
    for (const QString &key : sensors) {
        Sensor sensor;
        if (!sensorByKey(key, sensor))
            return false;
        const QString base = QStringLiteral("%1/%2_%3").arg(path).arg(++index, 2, 10, QLatin1Char('0')).arg(key);
        if (!Fixtures::writeFile(base + ".xml", measureFile(sensor, level, criticality)))
            return false;
        if (withData && !Fixtures::writeFile(base + ".data", prpdFile(sensor, int(qBound(20.0, level + 120, 250.0)))))
            return false;
    }
    return true;
}

} // namespace SampleFolders

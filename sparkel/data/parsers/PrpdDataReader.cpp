/*
 * Attaches phase-resolved pulse matrices to the measures of a set. ReadDataFiles walks the .data
 * files of the set's folder in name order and reads a sensor code and a format version from each
 * file's first two bytes. It passes files whose kind has a measure in the set to ReadData, which
 * dispatches version 1 to ReadVersion1. A file that cannot be opened, names an unknown or absent
 * sensor, or has an unsupported version is skipped; an exception while reading loses only that
 * file's matrix.
 */
#include "PrpdDataReader.h"

#include "SparkelLog.h"
#include "data/entities/DiagramData.h"
#include "data/entities/MeasureSet.h"
#include "data/entities/SparkelMeasure.h"

#include <QDataStream>
#include <QDir>
#include <QFile>

#include <cstring>

namespace Sparkel::Parsers {

namespace Kind = Sparkel::Entities::Enumerations;
using Sparkel::Entities::Measures::PrpdPoint;

namespace {

// The data files number their sensors differently from the measure kinds.
bool kindOfSensorCode(quint8 code, Kind::MeasureType &kind)
{
    // For example, code 5 in a file's first byte selects the HFCT measure; codes outside 1 to 7
    // make the file be skipped.
    switch (code) {
    case 1:
        kind = Kind::Internal;
        return true;
    case 2:
        kind = Kind::Flex;
        return true;
    case 3:
        kind = Kind::ContactProbe;
        return true;
    case 4:
        kind = Kind::Parabolic;
        return true;
    case 5:
        kind = Kind::HFCT;
        return true;
    case 6:
        kind = Kind::TEV;
        return true;
    case 7:
        kind = Kind::LRHR;
        return true;
    default:
        return false;
    }
}

// One byte; 0 once the file has ended, as the format's readers always did.
quint8 readByte(QDataStream &stream)
{
    quint8 value = 0;
    stream >> value;
    return value;
}

} // namespace

PrpdDataReader::PrpdDataReader() = default;
PrpdDataReader::~PrpdDataReader() = default;

void PrpdDataReader::ReadDataFiles(MeasureSet *measureSet)
{
    // A set without a folder has no data files; QDir would list the working directory.
    if (!measureSet || measureSet->Folder().isEmpty())
        return;
    QDir folder(measureSet->Folder());
    const QFileInfoList files = folder.entryInfoList({QStringLiteral("*.data"), QStringLiteral("*.DATA")}, QDir::Files,
                                                     QDir::Name | QDir::IgnoreCase);

    for (const QFileInfo &info : files) {
        QFile file(info.absoluteFilePath());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        QDataStream stream(&file);

        Kind::MeasureType kind{};
        // The sensor byte is read first and the version byte second; this order is the file layout
        // that ReadVersion1 continues from.
        if (!kindOfSensorCode(readByte(stream), kind) || !measureSet->MeasureByType(kind))
            continue;

        const quint8 version = readByte(stream);
        // Version 0 also covers a file shorter than two bytes, since readByte then gives 0.
        if (version == 0 || version > MaxSupportedVersion) {
            qCWarning(lcSparkel) << "Datafile " << info.absoluteFilePath() << " skipped. Version is " << uint(version)
                                 << " - max supported version is " << uint(MaxSupportedVersion);
            continue;
        }
        try {
            ReadData(stream, measureSet, kind, version);
        } catch (const std::exception &e) {
            // The matrix of this file is lost; the others are still read.
            qCWarning(lcSparkel) << "Datafile" << info.absoluteFilePath() << "not read:" << e.what();
        }
    }
}

void PrpdDataReader::ReadData(QDataStream &stream, MeasureSet *measureSet, MeasureType type, quint8 version)
{
    const auto measure = measureSet->MeasureByType(type);
    if (!measure)
        return;
    if (version == 1)
        ReadVersion1(stream, *measure);
}

void PrpdDataReader::ReadVersion1(QDataStream &stream, SparkelMeasure &measure)
{
    // The header after sensor and version holds four bytes: x range, y range, matrix width and
    // height, each 0 to 255.
    const quint8 xRange = readByte(stream);
    const quint8 yRange = readByte(stream);
    const quint8 width = readByte(stream);
    const quint8 height = readByte(stream);
    measure.setPrpdXrange(xRange);
    measure.setPrpdYrange(yRange);
    measure.setPrpdWidth(width);
    measure.setPrpdHeight(height);

    // Read the whole matrix in one go; a short file leaves zero counts behind its end.
    const int cells = int(width) * int(height);
    QByteArray counts(cells, '\0');
    if (cells > 0) {
        const int got = stream.readRawData(counts.data(), cells);
        // readRawData returns -1 on a stream error, hence the clamp to 0 when zeroing the unread
        // tail.
        if (got < cells)
            std::memset(counts.data() + qMax(got, 0), 0, size_t(cells - qMax(got, 0)));
    }

    // New points are appended after any the measure already holds.
    QList<PrpdPoint> points = measure.PrpdPoints();
    points.reserve(points.size() + cells);
    const auto *count = reinterpret_cast<const quint8 *>(counts.constData());
    // Row-major order: with width 3 and height 2, the fourth count byte becomes the point at
    // column 0, row 1.
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column)
            points.append(PrpdPoint{quint8(column), quint8(row), *count++});
    }
    measure.SetPrpdPoints(std::move(points));

    // The measure's PRPD entry, when present, is marked selected once its matrix is read.
    if (auto *entry = measure.PrpdData())
        entry->SetSelected(true);
}

} // namespace Sparkel::Parsers

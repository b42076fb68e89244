/*
 * Builds the CSV text in content() from the shared measure manager: a "sep=," line, then titled
 * sections, each written as a line of translated keys followed by a line of values, with blank
 * lines between sections. Every section is a QMap, so its columns come out in key order and not in
 * the order they are listed. Measurements are written per sensor in the order of
 * Entities::sensorsByKey(), only for sensors marked for export and only where the set has that
 * measure. write() stores the text as UTF-8 through QSaveFile and keeps the last error for
 * errorString().
 */
#include "CsvExporter.h"

#include "SparkelLog.h"
#include "data/entities/IBasicData.h"
#include "data/entities/Sensors.h"
#include "data/entities/SparkelMeasure.h"
#include "data/manager/MeasureManager.h"

#include <QCoreApplication>
#include <QLocale>
#include <QMap>
#include <QSaveFile>

#include <cmath>
#include <utility>
#include <vector>

namespace Sparkel::Csv {

using Sparkel::Entities::Measures::SparkelMeasure;
using Sparkel::Manager::Interfaces::IMeasureSet;

namespace {

// One section's fields; the key order (QString order) is the column order.
using Section = QMap<QString, QString>;
using SensorMeasures = std::vector<std::pair<QString, std::shared_ptr<SparkelMeasure>>>;

// The text mode that write() opens the file with turns each "\n" into the platform's line end,
// which is "\r\n" on Windows.
const QString NL = QStringLiteral("\n");

QString translated(QString const &text)
{
    // The key is the source text; when no translation exists, it comes back unchanged.
    return QCoreApplication::translate("SparkelPlugin", text.toLocal8Bit().constData());
}

bool isSet(double value)
{
    return SparkelMeasure::isSet(value);
}

// Locale-independent, six significant digits; "-" for a value not measured.
QString number(double value)
{
    // For example, 0.5 gives "0.5" and 1234567 gives "1.23457e+06".
    return isSet(value) ? QString::number(value, 'g', 6) : QStringLiteral("-");
}

QString headerLine(Section const &section)
{
    QString line;
    for (auto it = section.cbegin(); it != section.cend(); ++it)
        line += CsvExporter::field(translated(it.key())) + QLatin1Char(',');
    return line;
}

QString valueLine(Section const &section)
{
    QString line;
    for (auto it = section.cbegin(); it != section.cend(); ++it)
        line += CsvExporter::field(it.value()) + QLatin1Char(',');
    return line;
}

// A set's exported measurements by sensor key, in key order.
SensorMeasures sensorMeasures(IMeasureSet const &set)
{
    SensorMeasures present;
    // The order of sensorsByKey() is the row order of each measurement block.
    for (const auto &sensor : Entities::sensorsByKey()) {
        if (!sensor.exportedToCsv)
            continue;
        // A sensor the set has no measure for gets no row.
        if (auto measure = set.MeasureByType(sensor.type))
            present.emplace_back(sensor.key.toString(), std::move(measure));
    }
    return present;
}

Section generalSection(Sparkel::Entities::Interfaces::IBasicData const &basic)
{
    const double voltage = basic.Voltage();
    // A negative or non-finite voltage prints "-"; 12000 prints "12000".
    return {{QStringLiteral("comment"), basic.Comment()},
            {QStringLiteral("costumer"), basic.Customer()},
            {QStringLiteral("inspector"), basic.Inspector()},
            {QStringLiteral("installationYear"), basic.YearOfInstallation().toString(QStringLiteral("yyyy"))},
            {QStringLiteral("location"), basic.Location()},
            {QStringLiteral("manufacturer"), basic.Manufacturer()},
            {QStringLiteral("name"), basic.Name()},
            {QStringLiteral("number"), basic.Number()},
            {QStringLiteral("type"), basic.SwitchgearType()},
            {QStringLiteral("voltage"),
             (voltage < 0 || !std::isfinite(voltage)) ? QStringLiteral("-") : QString::number(voltage, 'g', 6)}};
}

Section deviceSection(std::shared_ptr<IMeasureSet> const &set)
{
    if (!set)
        return {};
    std::shared_ptr<SparkelMeasure> measure;
    int rank = 0;
    // Picks the present measure with the smallest nonzero deviceRank; once one is found, sensors
    // of higher rank are skipped, but a later sensor of equal or lower rank replaces it. For ranks
    // 2 then 1, both present, the result is rank 1; for two sensors of rank 1, the later one wins.
    for (const auto &sensor : Entities::sensors) {
        if (sensor.deviceRank == 0 || (measure && sensor.deviceRank > rank))
            continue;
        if (auto candidate = set->MeasureByType(sensor.type)) {
            measure = std::move(candidate);
            rank = sensor.deviceRank;
        }
    }
    // With no ranked measure the section is empty, and only its title and two empty lines are
    // written.
    if (!measure)
        return {};
    // Dates follow the system locale's short format, while the numbers in this section do not
    // depend on the locale.
    const QLocale system = QLocale::system();
    return {{QStringLiteral("calibrationDate"), system.toString(measure->Recalib(), QLocale::ShortFormat)},
            {QStringLiteral("humidity"), number(measure->Humidity())},
            {QStringLiteral("measureDate"), system.toString(measure->Date(), QLocale::ShortFormat)},
            {QStringLiteral("serialNumber"), measure->Sn()},
            {QStringLiteral("software"), measure->SwVersion()},
            {QStringLiteral("temperature"), number(measure->Temperature())}};
}

Section setSection(IMeasureSet const &set)
{
    return {{QStringLiteral("cable"), set.Cable()},
            {QStringLiteral("comment"), set.Recommendation()},
            {QStringLiteral("description"), set.Description()},
            {QStringLiteral("termination"), set.Termination()},
            {QStringLiteral("testObject"), set.ObjectType()}};
}

Section measurementSection(QString const &sensor, SparkelMeasure const &measure)
{
    const double ok = measure.CriticOk();
    const double bad = measure.CriticBad();
    // The moderate band needs both limits; each single limit can still be shown on its own.
    const bool limits = isSet(ok) && isSet(bad);
    // With ok 10 and bad 20 the row shows good "<=10", moderate "11-19" and bad ">=20".
    return {{QStringLiteral("avgLevel"), number(measure.AvgLevel())},
            {QStringLiteral("avgPpc"), number(measure.AvgPulse())},
            {QStringLiteral("bad"), isSet(bad) ? QStringLiteral(">=%1").arg(number(bad)) : QStringLiteral("-")},
            {QStringLiteral("critically"), number(measure.Criticality())},
            {QStringLiteral("good"), isSet(ok) ? QStringLiteral("<=%1").arg(number(ok)) : QStringLiteral("-")},
            {QStringLiteral("maxLevel"), number(measure.MaxLevel())},
            {QStringLiteral("maxPpc"), number(measure.MaxPulse())},
            {QStringLiteral("moderate"),
             limits ? QStringLiteral("%1-%2").arg(number(ok + 1), number(bad - 1)) : QStringLiteral("-")},
            {QStringLiteral("type"), sensor}};
}

} // namespace

struct CsvExporter::Private
{
    std::shared_ptr<Manager::MeasureManager> manager;
    // Captured when the writer is built, so a later change of the default locale does not affect
    // this writer.
    QLocale locale;
    QString errorString;

    // The background-noise rows in the writer's locale, without digit grouping
    // so that a value of 1000 or more stays one field.
    QString localeNumber(double value) const
    {
        if (!isSet(value))
            return QStringLiteral("-");
        QLocale plain = locale;
        plain.setNumberOptions(plain.numberOptions() | QLocale::OmitGroupSeparator);
        // With no decimals and no grouping, 1234.6 gives "1235" in any locale, so no separator can
        // split the field.
        return plain.toString(value, 'f', 0);
    }

    Section noiseSection(QString const &sensor, SparkelMeasure const &measure) const
    {
        return {{QStringLiteral("level"), localeNumber(measure.MaxLevel())},
                {QStringLiteral("ppc"), localeNumber(measure.MaxPulse())},
                {QStringLiteral("type"), sensor}};
    }
};

CsvExporter::CsvExporter()
    : d(std::make_unique<Private>())
{
    d->manager = Manager::MeasureManager::Instance();
    d->locale = QLocale();
}

CsvExporter::~CsvExporter() = default;

QString CsvExporter::field(QString const &text)
{
    // A field containing any of these four characters is quoted.
    static const QString special = QStringLiteral(",\"\n\r");
    bool needsQuotes = false;
    for (const QChar c : text) {
        if (special.contains(c)) {
            needsQuotes = true;
            break;
        }
    }
    if (!needsQuotes)
        return text;
    QString quoted = text;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    // For example, the text a "b", c becomes "a ""b"", c" with the outer quotes added.
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString CsvExporter::content() const
{
    // Spreadsheet programs read the "sep=," line as the name of the separator, whatever their
    // locale.
    QString out = QStringLiteral("sep=,") + NL;
    const auto *basic = d->manager->BasicData();
    // Without basic data only this line is written, and every other section is left out.
    if (!basic)
        return out;

    const Section general = generalSection(*basic);
    out += translated(QStringLiteral("GeneralInformation")) + NL + headerLine(general) + NL + valueLine(general);

    const auto noise = d->manager->BackgroundNoiseLevel();
    const auto sets = d->manager->MeasureSets();
    // The device details come from the noise set, or else from the first set, whether it is
    // selected or not.
    std::shared_ptr<IMeasureSet> deviceSet = noise;
    if (!deviceSet && !sets.empty())
        deviceSet = sets.front();
    const Section device = deviceSection(deviceSet);
    out += NL + NL + translated(QStringLiteral("DeviceInformation")) + NL + headerLine(device) + NL + valueLine(device);

    out += NL + NL + translated(QStringLiteral("GroundNoise")) + NL;
    // The header is written once, before the first row, and each row starts on a new line; without
    // a noise set only the title is written.
    if (noise) {
        bool first = true;
        for (const auto &[sensor, measure] : sensorMeasures(*noise)) {
            const Section row = d->noiseSection(sensor, *measure);
            if (first)
                out += headerLine(row);
            first = false;
            out += NL + valueLine(row);
        }
    }

    for (const auto &set : sets) {
        // Null and unselected sets are left out of the file.
        if (!set || !set->Selected())
            continue;
        const Section lines = setSection(*set);
        out += NL + NL + translated(QStringLiteral("MeasurementData")) + NL + headerLine(lines) + NL + valueLine(lines)
               + NL + NL;
        bool first = true;
        for (const auto &[sensor, measure] : sensorMeasures(*set)) {
            const Section row = measurementSection(sensor, *measure);
            if (first)
                out += headerLine(row) + NL;
            first = false;
            out += valueLine(row) + NL;
        }
    }
    return out;
}

bool CsvExporter::write(QUrl const &path)
{
    d->errorString.clear();
    // This is empty for a URL that is not a local file, which the next check reports.
    const QString fileName = path.toLocalFile();
    // Written beside the target and renamed over it only when complete.
    QSaveFile file(fileName);
    if (fileName.isEmpty() || !file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        d->errorString = fileName.isEmpty() ? QStringLiteral("Not a local file") : file.errorString();
        qCWarning(lcSparkel) << "Couldn't open" << path << d->errorString;
        return false;
    }
    // The text is encoded as UTF-8 with no byte-order mark.
    const QByteArray bytes = content().toUtf8();
    // Flushed by hand: Qt 5.15's commit() misses a failure of its own final
    // flush (a full disk) and would put a truncated file in place of the old one.
    if (file.write(bytes) != bytes.size() || !file.flush() || !file.commit()) {
        // If commit() is never reached, QSaveFile drops its temporary file when it is destroyed,
        // so the target stays untouched.
        d->errorString = file.errorString();
        qCWarning(lcSparkel) << "Couldn't write" << path << d->errorString;
        return false;
    }
    return true;
}

QString CsvExporter::errorString() const
{
    return d->errorString;
}

} // namespace Sparkel::Csv

/*
 * Reads an instrument configuration XML into a PdConfig through lookup tables. ParseXmlFile scans
 * start elements, reads a hash element met outside any section, and hands each known section
 * element to readSection. readSection maps child names to PdConfig setters and delegates level and
 * critic blocks to readLimits and TEV_SEQ to readStepSequence. All readers share one
 * QXmlStreamReader and normally return positioned on the end element they consumed, so the
 * caller's next readNext continues after it. Conversion errors throw ParseException up to
 * ParseXmlFile, which logs it and returns false; a document that breaks only stops reading.
 */
#include "PdConfigParser.h"

#include "NumberText.h"
#include "ParseException.h"
#include "SparkelLog.h"
#include "data/entities/PdConfig.h"

#include <QFile>
#include <QHash>
#include <QXmlStreamReader>

#include <optional>

namespace Sparkel::Parsers {

using Sparkel::Entities::Configuration::PdConfig;

namespace {

using NumberSetter = void (PdConfig::*)(double);
using TextSetter = void (PdConfig::*)(QString);

// Number elements of each section, looked up by section and element name.
const QHash<QString, QHash<QString, NumberSetter>> &numberVocabulary()
{
    // Built once on first call. Its keys double as the list of section names ParseXmlFile
    // recognises, which is why INFO and TEV_SEQ are present with empty maps: their children are
    // handled by name in readSection and readStepSequence.
    static const QHash<QString, QHash<QString, NumberSetter>> vocabulary = {
        {QStringLiteral("SYSTEM"),
         {{QStringLiteral("scheme"), &PdConfig::setScheme},
          {QStringLiteral("brightness"), &PdConfig::setBrightness},
          {QStringLiteral("language"), &PdConfig::setLanguage},
          {QStringLiteral("shutdown"), &PdConfig::setShutdown},
          {QStringLiteral("frequency"), &PdConfig::setFrequency}}},
        {QStringLiteral("INFO"), {}},
        {QStringLiteral("SERVICE"),
         {{QStringLiteral("temperature"), &PdConfig::setServiceTemperature},
          {QStringLiteral("hfct"), &PdConfig::setServiceHfct},
          {QStringLiteral("tevext"), &PdConfig::setServiceTevExt},
          {QStringLiteral("bluetooth"), &PdConfig::setServiceBluetooth},
          {QStringLiteral("tof"), &PdConfig::setServiceTof}}},
        {QStringLiteral("TEV"),
         {{QStringLiteral("threshold"), &PdConfig::setTevThreshold},
          {QStringLiteral("histogram"), &PdConfig::setTevHistogram},
          {QStringLiteral("pulsepercycle"), &PdConfig::setTevPpc},
          {QStringLiteral("prpd"), &PdConfig::setTevPrpd}}},
        {QStringLiteral("AA"),
         {{QStringLiteral("frequency"), &PdConfig::setAAFrequency},
          {QStringLiteral("volume"), &PdConfig::setAAVolume},
          {QStringLiteral("histogram"), &PdConfig::setAAHistogram},
          {QStringLiteral("pulsepercycle"), &PdConfig::setAAPpc},
          {QStringLiteral("prpd"), &PdConfig::setAAPrpd}}},
        {QStringLiteral("HFCT"),
         {{QStringLiteral("threshold"), &PdConfig::setHfctThreshold},
          {QStringLiteral("histogram"), &PdConfig::setHfctHistogram},
          {QStringLiteral("pulsepercycle"), &PdConfig::setHfctPpc},
          {QStringLiteral("prpd"), &PdConfig::setHfctPrpd}}},
        {QStringLiteral("TEV_LOC"),
         {{QStringLiteral("default"), &PdConfig::setTevLocDefault},
          {QStringLiteral("histogram"), &PdConfig::setTevLocHistogram}}},
        {QStringLiteral("TEV_SEQ"), {}},
        {QStringLiteral("PRPD"),
         {{QStringLiteral("amplification"), &PdConfig::setPrpdAmplification},
          {QStringLiteral("quantity"), &PdConfig::setPrpdQuantity}}},
    };
    return vocabulary;
}

// The ok and bad limits of the level and critic elements of the three sensor sections.
struct LimitSetters
{
    // Member pointers into PdConfig; readLimits picks the level pair or the critic pair by element
    // name.
    NumberSetter levelOk, levelBad, criticOk, criticBad;
};

const QHash<QString, LimitSetters> &limitVocabulary()
{
    // Only these three sections carry level and critic blocks; readSection checks membership here
    // before calling readLimits, so such elements in other sections are ignored.
    static const QHash<QString, LimitSetters> vocabulary = {
        {QStringLiteral("TEV"),
         {&PdConfig::setTevLevelOk, &PdConfig::setTevLevelBad, &PdConfig::setTevCriticOk, &PdConfig::setTevCriticBad}},
        {QStringLiteral("AA"),
         {&PdConfig::setAALevelOk, &PdConfig::setAALevelBad, &PdConfig::setAACriticOk, &PdConfig::setAACriticBad}},
        {QStringLiteral("HFCT"),
         {&PdConfig::setHfctLevelOk, &PdConfig::setHfctLevelBad, &PdConfig::setHfctCriticOk,
          &PdConfig::setHfctCriticBad}},
    };
    return vocabulary;
}

// The text of the current element, or nothing when the document breaks inside
// it: a broken document only ends reading, it is no conversion error.
std::optional<QString> valueText(QXmlStreamReader &xml)
{
    QString text = xml.readElementText();
    if (xml.hasError())
        return std::nullopt;
    return text;
}

} // namespace

PdConfigParser::PdConfigParser() = default;

bool PdConfigParser::ParseXmlFile(QFileInfo const &file, std::shared_ptr<PdConfig> config)
{
    // A null configuration is refused before any file access.
    if (!config)
        return false;
    QFile input;
    try {
        // The path is known even when the file cannot be read.
        config->setPath(file.absoluteFilePath());
        if (!file.isReadable())
            throw ParseException(QStringLiteral("File not readable: ") + file.absoluteFilePath());

        input.setFileName(file.absoluteFilePath());
        input.open(QIODevice::ReadOnly);
        QXmlStreamReader xml(&input);
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            // A hash element is taken only where it appears outside a known section, since
            // readSection consumes everything up to its section's end tag.
            if (xml.name() == QLatin1String("hash")) {
                if (const auto text = valueText(xml))
                    config->setHash(*text);
            } else if (numberVocabulary().contains(xml.name().toString()))
                readSection(xml, *config);
        }
        input.close();
        // Returns whether the serial number and hash were both found; other values may be partly
        // set either way.
        return essentialValuesSet(*config);
    } catch (const std::exception &e) {
        // Any exception, including conversion errors thrown deep in the section readers, ends the
        // whole parse here; an empty what() is logged as Unknown exception.
        if (input.isOpen())
            input.close();
        const char *message = e.what();
        qCDebug(lcSparkel) << "Error occured: " << (message && *message ? message : "Unknown exception");
    }
    return false;
}

// Reads one section up to its end tag; names of other sections mean nothing here.
void PdConfigParser::readSection(QXmlStreamReader &xml, PdConfig &config) const
{
    const QString section = xml.name().toString();
    if (section == QLatin1String("TEV_SEQ")) {
        readStepSequence(xml, config);
        return;
    }
    // The section's setter table is copied once; for INFO it is empty, so every child falls
    // through to the name checks below.
    const QHash<QString, NumberSetter> numbers = numberVocabulary().value(section);
    const bool hasLimits = limitVocabulary().contains(section);

    // Steps past the section's own start element so the end test below only meets its children and
    // its closing tag.
    xml.readNext();
    while (!xml.atEnd()) {
        if (xml.isEndElement() && xml.name() == section)
            return;
        if (xml.isStartElement()) {
            const QString name = xml.name().toString();
            const auto number = numbers.constFind(name);
            if (number != numbers.constEnd()) {
                // A text that is not a C-locale number throws, ending the parse in ParseXmlFile.
                if (const auto text = valueText(xml))
                    (config.*(number.value()))(getDoubleVal(*text));
            } else if (hasLimits && (name == QLatin1String("level") || name == QLatin1String("critic"))) {
                readLimits(xml, config, section);
            } else if (section == QLatin1String("SYSTEM") && name == QLatin1String("temperatureunit")) {
                if (const auto text = valueText(xml))
                    config.setTemperatureUnit(*text);
            } else if (section == QLatin1String("INFO") && name == QLatin1String("sn")) {
                if (const auto text = valueText(xml))
                    config.setSn(*text);
            } else if (section == QLatin1String("INFO") && name == QLatin1String("recalib")) {
                // An unreadable document makes getDateValue return an invalid date without
                // throwing, so hasError is checked before storing it.
                const QDate date = getDateValue(xml);
                if (!xml.hasError())
                    config.setRecalib(date);
            }
        }
        // After a value is read the reader sits on the child's end element; this moves past it.
        xml.readNext();
    }
}

// level or critic inside TEV, AA or HFCT: its ok and bad values.
void PdConfigParser::readLimits(QXmlStreamReader &xml, PdConfig &config, QString const &section) const
{
    const QString element = xml.name().toString();
    // For TEV with a level element, ok and bad map to setTevLevelOk and setTevLevelBad; a critic
    // element picks the critic pair.
    const LimitSetters family = limitVocabulary().value(section);
    const bool isLevel = element == QLatin1String("level");
    const NumberSetter ok = isLevel ? family.levelOk : family.criticOk;
    const NumberSetter bad = isLevel ? family.levelBad : family.criticBad;

    // Entered on the level or critic start element, so the first iteration does not match the end
    // test and advances.
    while (!xml.atEnd()) {
        if (xml.isEndElement() && xml.name() == element)
            return;
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        // Children other than ok and bad are skipped by mapping them to no setter.
        const NumberSetter setter = xml.name() == QLatin1String("ok")    ? ok
                                    : xml.name() == QLatin1String("bad") ? bad
                                                                         : nullptr;
        if (!setter)
            continue;
        if (const auto text = valueText(xml))
            (config.*setter)(getDoubleVal(*text));
    }
}

// TEV_SEQ: the step count and the values of step1, step2, ... placed by the
// last character of their name.
void PdConfigParser::readStepSequence(QXmlStreamReader &xml, PdConfig &config) const
{
    const QString section = xml.name().toString();
    QList<double> steps;
    xml.readNext();
    while (!xml.atEnd()) {
        if (xml.isEndElement() && xml.name() == section)
            break;
        if (xml.isStartElement()) {
            const QString name = xml.name().toString();
            // steps must be tested before the step prefix: its last character is a letter, which
            // getIntValue would reject with a ParseException.
            if (name == QLatin1String("steps")) {
                if (const auto text = valueText(xml))
                    config.setTevSecSteps(getDoubleVal(*text));
            } else if (name.startsWith(QLatin1String("step"))) {
                if (const auto text = valueText(xml)) {
                    const double value = getDoubleVal(*text);
                    // The digit from the name places the value, and the index is clamped to the
                    // list size so no gap appears. For example, step1, step2 and step3 in that
                    // order give positions 1, 2 and 3, clamped to 0, 1 and 2, so the list holds
                    // their values in order.
                    const int position = getIntValue(name.back());
                    steps.insert(qMin(position, steps.size()), value);
                }
            }
        }
        xml.readNext();
    }
    // A sequence cut off by a broken document keeps the steps read so far.
    config.setTevSecStepValues(steps);
}

bool PdConfigParser::essentialValuesSet(PdConfig const &config) const
{
    // Both texts are set only from the hash element and INFO/sn, so a file missing either fails
    // even when every other value was read.
    return !config.Sn().isEmpty() && !config.Hash().isEmpty();
}

double PdConfigParser::getDoubleVal(QString const &text) const
{
    return toDouble(text);
}

int PdConfigParser::getIntValue(QChar digit) const
{
    // Only the ASCII digits 0 to 9 are accepted; '7' gives 7.
    if (digit < QLatin1Char('0') || digit > QLatin1Char('9'))
        throw ParseException(QStringLiteral("Conversion error: value '%1' is not of type 'int'").arg(digit));
    return digit.unicode() - '0';
}

QDate PdConfigParser::getDateValue(QXmlStreamReader &xml) const
{
    const QString element = xml.name().toString();
    const auto read = valueText(xml);
    if (!read)
        return {};
    const QString text = read->trimmed();
    // The trimmed text must be a four-digit year, two-digit month and two-digit day joined by
    // hyphens; anything else throws, naming the element and the text.
    const QDate date = QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
    if (!date.isValid())
        throw ParseException(
            QStringLiteral("Could not get valid date from entry: %1 with value: %2").arg(element, text));
    return date;
}

} // namespace Sparkel::Parsers

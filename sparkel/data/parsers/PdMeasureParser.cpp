/*
 * Reads one sensor's measure XML into a SparkelMeasure in two loops over a single
 * QXmlStreamReader. ParseXmlFile first scans to the AA, HFCT, TEV or LRHR element, whose name
 * (and, for AA, the type attribute) fixes the measure kind. It then feeds each later start element
 * to readChild until that element closes. readChild maps names to setters or to the list, date and
 * time readers, and hands INFO, LEVEL and CRITIC to readBlock. Any conversion failure throws a
 * ParseException that ParseXmlFile logs and turns into false.
 */
#include "PdMeasureParser.h"

#include "NumberText.h"
#include "ParseException.h"
#include "SparkelLog.h"
#include "data/entities/DiagramData.h"
#include "data/entities/SparkelMeasure.h"

#include <QFile>
#include <QHash>
#include <QXmlStreamReader>

namespace Sparkel::Parsers {

using Sparkel::Entities::Measures::DiagramData;
using Sparkel::Entities::Measures::SparkelMeasure;
namespace Kind = Sparkel::Entities::Enumerations;

namespace {

using DoubleSetter = void (SparkelMeasure::*)(double);

// Children of the measure element that hold one number.
const QHash<QString, DoubleSetter> &numberElements()
{
    // Built once on first call; every listed value goes through readElementText, trimming and the
    // C-locale conversion, and a non-number throws.
    static const QHash<QString, DoubleSetter> elements = {
        {QStringLiteral("temperature"), &SparkelMeasure::SetTemperature},
        {QStringLiteral("humidity"), &SparkelMeasure::SetHumidity},
        {QStringLiteral("mains_freq"), &SparkelMeasure::SetMains_freq},
        {QStringLiteral("minLevel"), &SparkelMeasure::SetMinLevel},
        {QStringLiteral("avgLevel"), &SparkelMeasure::SetAvgLevel},
        {QStringLiteral("maxLevel"), &SparkelMeasure::SetMaxLevel},
        {QStringLiteral("maxHoldLevel"), &SparkelMeasure::SetMaxHoldLevel},
        {QStringLiteral("minPulse"), &SparkelMeasure::SetMinPulse},
        {QStringLiteral("avgPulse"), &SparkelMeasure::SetAvgPulse},
        {QStringLiteral("maxPulse"), &SparkelMeasure::SetMaxPulse},
        {QStringLiteral("maxHoldPulse"), &SparkelMeasure::SetMaxHoldPulse},
        {QStringLiteral("maxHoldPulsePerCycle"), &SparkelMeasure::SetMaxHoldPulsePerCycle},
        {QStringLiteral("criticality"), &SparkelMeasure::SetCriticality},
        {QStringLiteral("maxHoldCriticality"), &SparkelMeasure::SetMaxHoldCriticality},
        {QStringLiteral("histSamples"), &SparkelMeasure::SetHistSamples},
        {QStringLiteral("prpdSamples"), &SparkelMeasure::SetPrpdSamples},
    };
    return elements;
}

// The ok and bad limits of a LEVEL or CRITIC block.
struct LimitSetters
{
    // Member pointers into SparkelMeasure; readBlock picks the level or the critic pair.
    DoubleSetter ok;
    DoubleSetter bad;
};

// AA is the only one of these whose kind also depends on an attribute.
bool isMeasureElement(QStringRef name)
{
    return name == QLatin1String("AA") || name == QLatin1String("HFCT") || name == QLatin1String("TEV")
           || name == QLatin1String("LRHR");
}

} // namespace

PdMeasureParser::PdMeasureParser() = default;
PdMeasureParser::~PdMeasureParser() = default;

bool PdMeasureParser::ParseXmlFile(QFileInfo &file, std::shared_ptr<SparkelMeasure> measure)
{
    QFile input;
    try {
        if (!measure)
            return false;
        // An unreadable file throws here and reaches the catch below, which logs it and returns
        // false.
        if (!file.isReadable())
            throw ParseException(QStringLiteral("File not readable: ") + file.absoluteFilePath());

        input.setFileName(file.absoluteFilePath());
        input.open(QIODevice::ReadOnly);
        QXmlStreamReader xml(&input);

        // Search for the measure element; its name gives the sensor kind.
        QString measureName;
        for (;;) {
            // A document without any measure element ends here with false.
            if (xml.atEnd()) {
                input.close();
                return false;
            }
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            const QStringRef name = xml.name();
            // Further measure elements before the first child only overwrite the kind; the first
            // other start element ends the search, with the reader left on it.
            if (isMeasureElement(name)) {
                measureName = name.toString();
                if (name == QLatin1String("HFCT")) {
                    measure->SetType(Kind::HFCT);
                } else if (name == QLatin1String("TEV")) {
                    measure->SetType(Kind::TEV);
                } else if (name == QLatin1String("LRHR")) {
                    measure->SetType(Kind::LRHR);
                } else {
                    // For AA, "flex", "int", "cp" and "para" select the four acoustic kinds; a
                    // missing type attribute throws.
                    const QXmlStreamAttributes attributes = xml.attributes();
                    if (!attributes.hasAttribute(QLatin1String("type")))
                        throw ParseException("Type for AA measure not set.");
                    const QStringRef type = attributes.value(QLatin1String("type"));
                    if (type == QLatin1String("flex"))
                        measure->SetType(Kind::Flex);
                    else if (type == QLatin1String("int"))
                        measure->SetType(Kind::Internal);
                    else if (type == QLatin1String("cp"))
                        measure->SetType(Kind::ContactProbe);
                    else if (type == QLatin1String("para"))
                        measure->SetType(Kind::Parabolic);
                    else
                        break; // an unknown acoustic sensor: read on, the kind stays unset
                }
                continue;
            }
            if (!measureName.isEmpty())
                break;
        }

        // The measure's children, in any order, until the measure element closes.
        for (;;) {
            // The first iteration meets the start element the search stopped on, so that child is
            // read before advancing. At the end of a broken or truncated document readChild is
            // called once more and does nothing, since the name is then empty.
            if (xml.isStartElement() || xml.atEnd()) {
                readChild(xml, *measure);
                if (xml.atEnd())
                    break;
            }
            // Each child reader leaves the reader on its child's end element; advancing from there
            // can reach the measure's closing tag, which ends the loop.
            xml.readNext();
            if (xml.isEndElement() && xml.name() == measureName)
                break;
        }
        input.close();

        // Both diagram entries start empty and carry the measure element's name, for example TEV.
        auto histogram = std::make_unique<DiagramData>();
        histogram->SetName(measureName);
        measure->SetHistogramData(std::move(histogram));
        auto prpd = std::make_unique<DiagramData>();
        prpd->SetName(measureName);
        measure->SetPrpdData(std::move(prpd));

        return essentialValuesSet(measure);
    } catch (const ParseException &e) {
        qCDebug(lcSparkel) << "Error occured: " << e.what();
    } catch (const std::exception &e) {
        qCDebug(lcSparkel) << "Error occured: " << e.what();
    }
    // Reached only after an exception; the file may still be open from the try block.
    if (input.isOpen())
        input.close();
    return false;
}

void PdMeasureParser::readChild(QXmlStreamReader &xml, SparkelMeasure &measure) const
{
    const QStringRef name = xml.name();
    // An empty name means the reader is at document end or in error, not on an element.
    if (name.isEmpty())
        return;

    const auto number = numberElements().constFind(name.toString());
    if (number != numberElements().constEnd()) {
        (measure.*(number.value()))(getDoubleVal(xml.readElementText().trimmed()));
    } else if (name == QLatin1String("hash")) {
        measure.SetHash(xml.readElementText().trimmed());
    } else if (name == QLatin1String("qr")) {
        measure.SetQr(xml.readElementText().trimmed());
    } else if (name == QLatin1String("date")) {
        // Two-digit day and month and a four-digit year separated by dots; getDateValue throws on
        // any other form.
        QString format = QStringLiteral("dd.MM.yyyy");
        measure.SetDate(getDateValue(xml, format));
    } else if (name == QLatin1String("time")) {
        measure.SetTime(getTimeValue(xml));
    } else if (name == QLatin1String("histLevel")) {
        measure.SetHistLevel(getListOfDoubles(xml));
    } else if (name == QLatin1String("histPpC")) {
        measure.SetHistPpC(getListOfDoubles(xml));
    } else if (name == QLatin1String("LEVEL") || name == QLatin1String("CRITIC") || name == QLatin1String("INFO")) {
        readBlock(xml, measure);
    }
}

// INFO, LEVEL and CRITIC: read the block's own children up to its end element.
void PdMeasureParser::readBlock(QXmlStreamReader &xml, SparkelMeasure &measure) const
{
    const QString block = xml.name().toString();
    const bool isInfo = block == QLatin1String("INFO");
    // LEVEL selects the level setters; any other block name takes the critic setters.
    const LimitSetters limits = block == QLatin1String("LEVEL")
                                    ? LimitSetters{&SparkelMeasure::SetLevelOk, &SparkelMeasure::SetLevelBad}
                                    : LimitSetters{&SparkelMeasure::SetCriticOk, &SparkelMeasure::SetCriticBad};

    for (;;) {
        xml.readNext();
        // Returns at the block's own end tag or when the document ends or breaks, leaving values
        // read so far in place.
        if (xml.atEnd() || (xml.isEndElement() && xml.name() == block))
            return;
        if (!xml.isStartElement())
            continue;
        const QStringRef name = xml.name();
        if (isInfo) {
            if (name == QLatin1String("sn")) {
                // Unlike the top-level children, sn and version are stored untrimmed.
                measure.SetSn(xml.readElementText());
            } else if (name == QLatin1String("recalib")) {
                QString format = QStringLiteral("yyyy-MM-dd");
                measure.SetRecalib(getDateValue(xml, format));
            } else if (name == QLatin1String("version")) {
                measure.SetSwVersion(xml.readElementText());
            }
        } else if (name == QLatin1String("ok")) {
            (measure.*limits.ok)(getDoubleVal(xml.readElementText()));
        } else if (name == QLatin1String("bad")) {
            (measure.*limits.bad)(getDoubleVal(xml.readElementText()));
        }
    }
}

double PdMeasureParser::getDoubleVal(QString const &text) const
{
    return toDouble(text);
}

QList<double> PdMeasureParser::getListOfDoubles(QXmlStreamReader &xml) const
{
    const QString text = xml.readElementText().trimmed();
    // Split at every single space: a doubled space leaves an empty part, which
    // then fails to convert instead of shifting the bars.
    const QVector<QStringRef> parts = text.splitRef(QLatin1Char(' '), Qt::KeepEmptyParts);
    // For example, "1 2.5 3" gives {1, 2.5, 3}; an empty element gives one empty part, so it
    // throws rather than returning an empty list.
    QList<double> values;
    values.reserve(parts.size());
    for (const QStringRef &part : parts)
        values.append(getDoubleVal(part.toString()));
    return values;
}

QDate PdMeasureParser::getDateValue(QXmlStreamReader &xml, QString &format) const
{
    // Taken before readElementText moves the reader, so the error message can name the element.
    const QString element = xml.name().toString();
    const QString text = xml.readElementText().trimmed();
    const QDate date = QDate::fromString(text, format);
    if (!date.isValid())
        throw ParseException(
            QStringLiteral("Could not get valid date from entry: %1 with value: %2").arg(element, text));
    return date;
}

QTime PdMeasureParser::getTimeValue(QXmlStreamReader &xml) const
{
    const QString element = xml.name().toString();
    const QString text = xml.readElementText().trimmed();
    // Hours, minutes and seconds as two digits each on a 24-hour clock; any other form throws with
    // the element name.
    const QTime time = QTime::fromString(text, QStringLiteral("hh:mm:ss"));
    if (!time.isValid())
        throw ParseException(
            QStringLiteral("Could not get valid time from entry: %1 with value: %2").arg(element, text));
    return time;
}

bool PdMeasureParser::essentialValuesSet(std::shared_ptr<SparkelMeasure> measure) const
{
    // A value-initialised MeasureType means no kind was assigned, as after an AA element with an
    // unlisted type attribute.
    return measure && measure->Type() != Sparkel::Entities::Enumerations::MeasureType{};
}

} // namespace Sparkel::Parsers

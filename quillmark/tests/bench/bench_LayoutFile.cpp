// Reading and writing a layout of 200 pages with 50 controls each, against a
// bare QXmlStreamReader pass over the same bytes and a bare QXmlStreamWriter
// pass over the same elements. Prints each time and the two ratios. A read that
// misses a page or a control, or a bare pass that writes other bytes than the
// layout writer, fails the run: no ratio.
#include "decorator/construction/LayoutReader.h"
#include "decorator/construction/LayoutWriter.h"
#include "decorator/entities/DetailNode.h"
#include "decorator/entities/LayoutNode.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <benchmark/benchmark.h>

#include "RatioReporter.h"
#include "RunLength.h"

#include <cstdio>
#include <map>
#include <string>

using Report::Decorator::Construction::LayoutReader;
using Report::Decorator::Construction::LayoutWriter;

namespace {

// The file holds 200 × 50 = 10000 controls; missingItems demands exactly these counts.
constexpr int pageCount = 200;
constexpr int controlsPerPage = 50;

QByteArray generatedLayout()
{
    // Built on the first call only, so every benchmark and main's size line see the same bytes.
    static const QByteArray bytes = [] {
        QString xml = QStringLiteral(
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<Quenlo version=\"1.0.0\" name=\"Bench\" type=\"report\"><datasources/>"
            "<header autoHeight=\"true\" height=\"30\"/><footer autoHeight=\"true\" height=\"20\"/><pages>");
        for (int page = 0; page < pageCount; ++page) {
            xml += QStringLiteral("<page datasource=\"p%1\" autoHeight=\"true\" height=\"227\"><items>").arg(page);
            for (int i = 0; i < controlsPerPage; ++i) {
                // The column comes from i % 4 and the row from i: i = 5 gives posX 42, posY 22.5.
                // Columns 42 mm apart, each 40.5 mm wide, never overlap.
                const QString geometry =
                    QStringLiteral("posX=\"%1\" posY=\"%2\" width=\"40.5\" height=\"6\"").arg(i % 4 * 42).arg(i * 4.5);
                // Kinds cycle text, field, line, image, so a page holds 13 texts, 13 fields, 12
                // lines and 12 images.
                switch (i % 4) {
                case 0:
                    // The escaped ampersand makes the reader decode an entity in every text
                    // control.
                    xml += QStringLiteral(
                               "<text key=\"t%1\" %2 fontName=\"Arial\" fontSize=\"9\">Text %1 &amp; more</text>")
                               .arg(i)
                               .arg(geometry);
                    break;
                case 1:
                    xml += QStringLiteral("<field key=\"{F%1}\" formular=\"true\" %2 alignment=\"129\" "
                                          "fontName=\"Arial\" fontSize=\"9\" fontWeight=\"bold\">value %1</field>")
                               .arg(i)
                               .arg(geometry);
                    break;
                case 2:
                    // A line carries its own end points in place of the geometry attributes: a
                    // horizontal 170 mm rule at the row of i.
                    xml += QStringLiteral("<line fromX=\"0\" fromY=\"%1\" toX=\"170\" toY=\"%1\" lineColor=\"#000000\" "
                                          "lineStyle=\"solid\" lineWidth=\"0.2\"/>")
                               .arg(i * 4.5);
                    break;
                default:
                    xml += QStringLiteral("<image %1 alignment=\"0\" "
                                          "aspectRatio=\"keep\">"
                                          "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR4nGNgYGD4DwABBAEAcCBl"
                                          "CwAAAABJRU5ErkJggg==</image>")
                               .arg(geometry);
                    break;
                }
            }
            xml += QStringLiteral("</items></page>");
        }
        xml += QStringLiteral("</pages></Quenlo>");
        return xml.toUtf8();
    }();
    return bytes;
}

LayoutReader::LayoutPtr readLayout(const QByteArray &bytes)
{
    // QBuffer needs a non-const array. The copy shares the static bytes until written, so building
    // it costs little.
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    LayoutReader reader;
    reader.setForCustom(true);
    return reader.read(&buffer);
}

// Empty when the layout holds every page and every control of the file.
std::string missingItems(const LayoutReader::LayoutPtr &layout)
{
    // A null layout is reported as its own failure rather than as zero pages.
    if (!layout)
        return "the layout reader read no layout";
    const auto pages = layout->details();
    size_t controls = 0;
    // Only direct children of each page are counted; a null page counts as zero.
    for (const auto &page : pages)
        controls += page ? page->childs().size() : 0;
    // Both counts must match exactly, so extra pages or controls fail as well.
    if (pages.size() == size_t(pageCount) && controls == size_t(pageCount * controlsPerPage))
        return std::string();
    return "the layout reader read " + std::to_string(pages.size()) + " pages with " + std::to_string(controls)
           + " controls of " + std::to_string(pageCount) + " with " + std::to_string(pageCount * controlsPerPage);
}

// The elements of a written layout as plain events, for the bare writer.
struct Event
{
    // Text events keep their characters in name. End needs no name because the writer closes the
    // innermost open element.
    enum Kind {
        Start,
        End,
        Text,
        Declaration
    } kind;
    QString name;
    QXmlStreamAttributes attributes;
};

std::vector<Event> eventsOf(const QByteArray &bytes)
{
    std::vector<Event> events;
    QXmlStreamReader reader(bytes);
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartDocument:
            events.push_back({Event::Declaration, {}, {}});
            break;
        case QXmlStreamReader::StartElement:
            events.push_back({Event::Start, reader.name().toString(), reader.attributes()});
            break;
        case QXmlStreamReader::EndElement:
            events.push_back({Event::End, {}, {}});
            break;
        case QXmlStreamReader::Characters:
            // Whitespace-only runs are dropped because the bare writer's auto-formatting writes
            // its own indentation. Comments and other token kinds fall to the default case and are
            // dropped too.
            if (!reader.isWhitespace())
                events.push_back({Event::Text, reader.text().toString(), {}});
            break;
        default:
            break;
        }
    }
    return events;
}

void readWithLayoutReader(benchmark::State &state)
{
    // Fetched before the loop, so building the document is never timed.
    const QByteArray bytes = generatedLayout();
    for (auto _ : state) {
        auto layout = readLayout(bytes);
        benchmark::DoNotOptimize(layout);
        // Checking and releasing the document are not part of reading it.
        state.PauseTiming();
        const std::string missing = missingItems(layout);
        layout.reset();
        state.ResumeTiming();
        // The error is raised after timing resumes, so the skipped iteration leaves the timer
        // running as the library expects.
        if (!missing.empty()) {
            state.SkipWithError(missing.c_str());
            return;
        }
    }
    // Lets the report show throughput next to the time.
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes.size());
}

void readWithBareTokenizer(benchmark::State &state)
{
    const QByteArray bytes = generatedLayout();
    for (auto _ : state) {
        // Copies and wraps the bytes each pass, as readLayout does, so both readers pay the same
        // setup.
        QByteArray copy = bytes;
        QBuffer buffer(&copy);
        buffer.open(QIODevice::ReadOnly);
        QXmlStreamReader reader(&buffer);
        int tokens = 0;
        // atEnd also turns true after an error, so a truncated parse would end the loop early;
        // hasError below catches that case.
        while (!reader.atEnd()) {
            reader.readNext();
            ++tokens;
        }
        if (reader.hasError()) {
            state.SkipWithError("the bare tokenizer stopped at an error");
            return;
        }
        benchmark::DoNotOptimize(tokens);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes.size());
}

void writeWithLayoutWriter(benchmark::State &state)
{
    // The layout is read and checked once; only writing is timed.
    const auto layout = readLayout(generatedLayout());
    const std::string missing = missingItems(layout);
    if (!missing.empty()) {
        state.SkipWithError(missing.c_str());
        return;
    }
    for (auto _ : state) {
        QByteArray written = LayoutWriter::toBytes(layout);
        if (written.isEmpty()) {
            state.SkipWithError("the layout writer wrote nothing");
            return;
        }
        benchmark::DoNotOptimize(written);
    }
}

// The events written back with a bare QXmlStreamWriter.
QByteArray writeEvents(const std::vector<Event> &events)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QXmlStreamWriter writer(&buffer);
    // UTF-8 and auto-formatting are chosen so the output can equal the layout writer's bytes; the
    // check in writeWithBareWriter refuses any difference.
    writer.setCodec("UTF-8");
    writer.setAutoFormatting(true);
    for (const Event &event : events) {
        switch (event.kind) {
        case Event::Declaration:
            writer.writeStartDocument();
            break;
        case Event::Start:
            writer.writeStartElement(event.name);
            writer.writeAttributes(event.attributes);
            break;
        case Event::End:
            writer.writeEndElement();
            break;
        case Event::Text:
            writer.writeCharacters(event.name);
            break;
        }
    }
    return bytes;
}

void writeWithBareWriter(benchmark::State &state)
{
    // The events come from the layout writer's own output, so the bare writer replays the same
    // elements, attributes and texts.
    const QByteArray written = LayoutWriter::toBytes(readLayout(generatedLayout()));
    const auto events = eventsOf(written);
    // The floor must give the same file, else it is the floor of something else.
    if (writeEvents(events) != written) {
        state.SkipWithError("the bare writer writes other bytes than the layout writer");
        return;
    }
    for (auto _ : state) {
        QByteArray bytes = writeEvents(events);
        benchmark::DoNotOptimize(bytes);
    }
}

BENCHMARK(readWithLayoutReader)->Unit(benchmark::kMillisecond)->Apply(RunLength::standard);
BENCHMARK(readWithBareTokenizer)->Unit(benchmark::kMillisecond)->Apply(RunLength::standard);
BENCHMARK(writeWithLayoutWriter)->Unit(benchmark::kMillisecond)->Apply(RunLength::standard);
BENCHMARK(writeWithBareWriter)->Unit(benchmark::kMillisecond)->Apply(RunLength::standard);

} // namespace

int main(int argc, char **argv)
{
    // Overrides any platform already set, so the run needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    double read = 0, tokenize = 0, write = 0, bareWrite = 0;
    // A failed run, or any of the four times missing, ends with status 1 and no ratios.
    if (reporter.failed() || !reporter.time("readWithLayoutReader", &read)
        || !reporter.time("readWithBareTokenizer", &tokenize) || !reporter.time("writeWithLayoutWriter", &write)
        || !reporter.time("writeWithBareWriter", &bareWrite))
        return 1;
    std::printf("\nlayout: %d bytes, %d pages x %d controls\n", int(generatedLayout().size()), pageCount,
                controlsPerPage);
    // Above 1 means the layout reader is slower: 120 ms against 30 ms prints 4.00.
    std::printf("read  / bare tokenizer: %.2f\n", read / tokenize);
    std::printf("write / bare writer:    %.2f\n", write / bareWrite);
    return 0;
}

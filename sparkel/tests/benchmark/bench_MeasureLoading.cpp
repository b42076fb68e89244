// Loading a full measurement folder (seven sensors, a 255 x 255 phase-resolved
// matrix each) against the least any reader must do with the same files: read
// their bytes and tokenize the XML. Prints both times and their ratio.

#include "data/entities/MeasureSet.h"
#include "data/entities/SparkelMeasure.h"
#include "data/parsers/MeasureLoader.h"
#include "support/Fixtures.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>

namespace {

QTemporaryDir &folder()
{
    static QTemporaryDir dir;
    return dir;
}

QString histogram(int bars, int seed)
{
    QStringList values;
    for (int i = 0; i < bars; ++i)
        values << QString::number((i * 37 + seed) % 1000 / 10.0);
    return values.join(QLatin1Char(' '));
}

// The seven sensors' measure files and data files.
void writeFolder(QString const &path)
{
    struct Sensor
    {
        const char *root;
        const char *type;
        quint8 code;
    };
    const Sensor sensors[] = {{"AA", "flex", 2},    {"AA", "int", 1},    {"AA", "para", 4},   {"AA", "cp", 3},
                              {"HFCT", nullptr, 5}, {"TEV", nullptr, 6}, {"LRHR", nullptr, 7}};
    QByteArray counts(255 * 255, '\0');
    for (int i = 0; i < counts.size(); ++i)
        counts[i] = char((i * 7) % 256);
    int n = 0;
    for (const Sensor &sensor : sensors) {
        ++n;
        auto children = Fixtures::typicalChildren();
        children.append({"histLevel", histogram(100, n)});
        children.append({"histPpC", histogram(100, n + 1)});
        const QString type = sensor.type ? QString::fromLatin1(sensor.type) : QString();
        Fixtures::writeFile(QStringLiteral("%1/sensor%2.xml").arg(path).arg(n),
                            Fixtures::measureXml(QString::fromLatin1(sensor.root), type, children));
        Fixtures::writeFile(QStringLiteral("%1/sensor%2.data").arg(path).arg(n),
                            Fixtures::prpdBytes(sensor.code, 1, 100, 80, 255, 255, counts));
    }
}

// Measure files and data files (the measurement step); with the argument 0 the
// measure files alone (the background-noise step).
void BM_LoadMeasurementFolder(benchmark::State &state)
{
    const bool withData = state.range(0) != 0;
    Sparkel::Parsers::MeasureLoader loader;
    std::shared_ptr<Sparkel::Manager::Interfaces::IMeasureSet> loaded;
    QObject::connect(&loader, &Sparkel::Parsers::MeasureLoader::MeasureSetLoaded,
                     [&loaded](QObject *, std::shared_ptr<Sparkel::Manager::Interfaces::IMeasureSet> set) {
                         loaded = std::move(set);
                     });
    const QUrl url = QUrl::fromLocalFile(folder().path());
    for (auto _ : state) {
        loader.loadMeasure(url, withData);
        if (!loaded || !loaded->LRHR() || loaded->LRHR()->PrpdPoints().size() != (withData ? 255 * 255 : 0))
            state.SkipWithError("folder not loaded");
        loaded.reset();
    }
}

void BM_ReadAndTokenize(benchmark::State &state)
{
    const QFileInfoList files = QDir(folder().path()).entryInfoList(QDir::Files, QDir::Name);
    for (auto _ : state) {
        qint64 tokens = 0;
        qint64 bytes = 0;
        for (const QFileInfo &info : files) {
            QFile file(info.absoluteFilePath());
            file.open(QIODevice::ReadOnly);
            const QByteArray content = file.readAll();
            bytes += content.size();
            if (info.suffix() == QLatin1String("xml")) {
                QXmlStreamReader xml(content);
                while (!xml.atEnd()) {
                    xml.readNext();
                    ++tokens;
                }
            }
        }
        benchmark::DoNotOptimize(tokens);
        benchmark::DoNotOptimize(bytes);
    }
}

BENCHMARK(BM_LoadMeasurementFolder)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadAndTokenize)->Unit(benchmark::kMicrosecond);

// Console output as usual, and the mean time per benchmark kept for the ratio.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            if (!run.error_occurred && run.iterations > 0)
                times[run.benchmark_name()] = run.GetAdjustedRealTime();
        }
    }
    std::map<std::string, double> times;
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (!folder().isValid())
        return 1;
    writeFolder(folder().path());

    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    const auto load = reporter.times.find("BM_LoadMeasurementFolder/1");
    const auto bare = reporter.times.find("BM_ReadAndTokenize");
    if (load != reporter.times.end() && bare != reporter.times.end() && bare->second > 0) {
        std::printf("\nload folder: %.1f us, read + tokenize: %.1f us, ratio: %.2f (target <= 3)\n", load->second,
                    bare->second, load->second / bare->second);
    }
    return 0;
}

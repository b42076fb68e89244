// libFuzzer target of the layout reader: any bytes must give an error record
// and a (partial) document, never a crash or a hang; what was written must
// read and write back to the same text.
#include "decorator/construction/LayoutReader.h"
#include "decorator/construction/LayoutWriter.h"
#include "decorator/entities/LayoutNode.h"

#include <QBuffer>
#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

using Report::Decorator::Construction::LayoutReader;
using Report::Decorator::Construction::LayoutWriter;

namespace {

void quiet(QtMsgType, const QMessageLogContext &, const QString &) { }

LayoutReader::LayoutPtr readBytes(const QByteArray &bytes, bool forCustom)
{
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    LayoutReader reader;
    reader.setForCustom(forCustom);
    return reader.read(&buffer);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz_LayoutReader";
    static char *argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
    qInstallMessageHandler(quiet);
    static QTemporaryDir scratch;
    QDir::setCurrent(scratch.path());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    const bool forCustom = size % 2 == 0;

    const auto layout = readBytes(bytes, forCustom);
    if (!layout)
        std::abort(); // read() of a device never gives up on a document
    // What the writer gives is a fixed point of reading and writing. The first
    // pass may still settle things (a control with an empty id is written
    // without one and gets its own uuid when read again), so compare the second
    // and the third generation.
    const QByteArray first = LayoutWriter::toBytes(layout);
    const QByteArray second = LayoutWriter::toBytes(readBytes(first, forCustom));
    const QByteArray third = LayoutWriter::toBytes(readBytes(second, forCustom));
    if (second != third)
        std::abort();

    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    LayoutReader fragments;
    fragments.setForCustom(forCustom);
    fragments.readDetailsDevice(&buffer);
    return 0;
}

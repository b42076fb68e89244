/*
 * Serialises a layout document, or one of its parts (options, header, footer, data sources,
 * details, detail children), into XML bytes and sends them to a scratch file or to the standard
 * output. Every public write method follows the same path: render runs a writer callback against
 * an in-memory text, sets the declaration's encoding and trims the leading line break, and sendOut
 * hands the bytes to the output picked by chooseScratchFile or chooseStdout. One QFile in the
 * private state serves every call and is reopened each time. A failure to open is recorded in the
 * shared error record; nothing is thrown.
 */
#include "decorator/construction/LayoutWriter.h"

#include "decorator/entities/DataSourceNode.h"
#include "decorator/entities/DetailNode.h"
#include "decorator/entities/LayoutNode.h"
#include "decorator/entities/OptionNode.h"
#include "decorator/entities/PageHeaderFooterNode.h"

#include <QXmlStreamWriter>

#include <cstdio>

namespace Report::Decorator::Construction {

namespace {
// A relative name, so it resolves against the process's current directory, and every writer run
// there overwrites the same file.
const QString scratchFileName = QStringLiteral("outputFile.xml");
}

// The output file starts out named after the scratch file but unopened; the error record collects
// open failures from every write.
struct LayoutWriter::Private
{
    QFile output{scratchFileName};
    HandleError error;
};

LayoutWriter::LayoutWriter(QObject *parent)
    : QObject(parent)
    , d(std::make_unique<Private>())
{
}

LayoutWriter::~LayoutWriter() = default;

HandleError *LayoutWriter::writerError() const
{
    // Points into the private state, so the pointer is valid only while this writer lives.
    return &d->error;
}

QByteArray LayoutWriter::render(const std::function<void(QXmlStreamWriter &)> &write)
{
    // Documents are put together in memory first, so that the text handed back
    // is always the text written, whatever happens to the output file. They are
    // collected as text and encoded afterwards: the stream writer's own UTF-8
    // encoder loses everything after a lone surrogate in a value, while the
    // conversion of the whole text replaces just that one character.
    QString text;
    // Writing into a QString means no encoding happens here; the UTF-8 conversion happens once, at
    // the end.
    QXmlStreamWriter writer(&text);
    // Auto-formatting with a four-space indent is what puts the line break before a part's first
    // element, which is trimmed below.
    writer.setAutoFormatting(true);
    writer.setAutoFormattingIndent(4);
    write(writer);
    // Written to text, the declaration names no encoding; the file is UTF-8.
    const QString bareDeclaration = QStringLiteral("<?xml version=\"1.0\"?>");
    if (text.startsWith(bareDeclaration))
        text.replace(0, bareDeclaration.size(), QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    // A part written without a declaration starts with the formatter's line break.
    if (text.startsWith(QLatin1Char('\n')))
        text.remove(0, 1);
    // A callback that writes nothing leaves the text empty, so the result is an empty byte array.
    return text.toUtf8();
}

QByteArray LayoutWriter::toBytes(const LayoutPtr &layout)
{
    // A null layout writes nothing, giving empty bytes; the callback holds the layout by
    // reference, which is fine because render calls it before returning.
    return render([&layout](QXmlStreamWriter &writer) {
        if (layout)
            layout->write(writer);
    });
}

bool LayoutWriter::chooseScratchFile()
{
    // Any earlier target, including a standard-output handle, is closed first, because QFile
    // refuses to open while it is already open.
    if (d->output.isOpen())
        d->output.close();
    d->output.setFileName(scratchFileName);
    // Truncate empties a previous run's contents. Text mode turns each line break into the
    // platform's line ending on write.
    if (!d->output.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        d->error.setErrorStream(QStringLiteral("Failed to open outputFile"));
        d->error.setError(HandleError::OutputError);
        return false;
    }
    return true;
}

bool LayoutWriter::chooseStdout()
{
    if (d->output.isOpen())
        d->output.close();
    // DontCloseHandle means a later close of this QFile releases only the wrapper and leaves the
    // process's standard output usable. The file name is not changed here.
    if (!d->output.open(stdout, QIODevice::WriteOnly, QFileDevice::DontCloseHandle)) {
        d->error.setErrorStream(QStringLiteral("Failed to open stdout."));
        d->error.setError(HandleError::OutputError);
        return false;
    }
    return true;
}

// The result reports only whether an output could be opened, and the public callers ignore it, so
// failures show up only in writerError. The number of bytes written is not checked.
bool LayoutWriter::sendOut(const QByteArray &bytes, bool toStdout)
{
    if (toStdout) {
        if (!chooseStdout())
            return false;
        d->output.write(bytes);
        // Standard output is flushed but stays open until the next call closes it.
        d->output.flush();
        return true;
    }
    if (!chooseScratchFile())
        return false;
    d->output.write(bytes);
    // Closing the scratch file puts the complete text on disk before outputFileToString or another
    // reader opens it.
    d->output.close();
    return true;
}

QFile &LayoutWriter::writeToQFile(const LayoutPtr &layout)
{
    // The returned reference is the shared member: closed after a successful write, or unopened
    // when opening failed.
    sendOut(toBytes(layout), false);
    return d->output;
}

void LayoutWriter::writeToStdout(const LayoutPtr &layout)
{
    sendOut(toBytes(layout), true);
}

QString LayoutWriter::writeToString(const LayoutPtr &layout)
{
    const QByteArray bytes = toBytes(layout);
    sendOut(bytes, false);
    // The text comes from the rendered bytes, not from the file, so it is returned even when the
    // scratch file could not be written.
    return QString::fromUtf8(bytes);
}

const QFile &LayoutWriter::outputFile() const
{
    return d->output;
}

QString LayoutWriter::outputFileToString()
{
    // A separate QFile reads the file back, leaving the writer's own output object alone. A file
    // that cannot be opened gives an empty string, the same as an empty file.
    QFile file(d->output.fileName().isEmpty() ? scratchFileName : d->output.fileName());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    return QString::fromUtf8(file.readAll());
}

void LayoutWriter::writeOptions(const LayoutPtr &layout, bool toStdout)
{
    // With no layout or no options, empty bytes are still sent, so the scratch file is truncated
    // to nothing.
    sendOut(render([&layout](QXmlStreamWriter &writer) {
                if (layout && layout->optionen())
                    layout->optionen()->write(writer);
            }),
            toStdout);
}

void LayoutWriter::writeHeader(const LayoutPtr &layout, bool toStdout)
{
    sendOut(render([&layout](QXmlStreamWriter &writer) {
                // The page header is written under the element name "header"; writeFooter uses
                // "footer" the same way.
                if (layout && layout->pageheader())
                    layout->pageheader()->writeAs(writer, QStringLiteral("header"));
            }),
            toStdout);
}

void LayoutWriter::writeFooter(const LayoutPtr &layout, bool toStdout)
{
    sendOut(render([&layout](QXmlStreamWriter &writer) {
                if (layout && layout->pagefooter())
                    layout->pagefooter()->writeAs(writer, QStringLiteral("footer"));
            }),
            toStdout);
}

void LayoutWriter::writeDataSources(const LayoutPtr &layout, bool toStdout)
{
    sendOut(render([&layout](QXmlStreamWriter &writer) {
                if (!layout)
                    return;
                // Null entries in the list are skipped; each remaining source is written in list
                // order, one after another.
                for (const auto &source : layout->datasources()) {
                    if (source)
                        source->write(writer);
                }
            }),
            toStdout);
}

void LayoutWriter::writeDataSource(const LayoutPtr &layout, const QString &id, bool toStdout)
{
    sendOut(render([&layout, &id](QXmlStreamWriter &writer) {
                if (!layout)
                    return;
                std::shared_ptr<Entities::DataSourceNode> found;
                // The loop does not stop at a match, so when ids repeat, the last matching source
                // is the one written.
                for (const auto &source : layout->datasources()) {
                    if (source && source->idN() == id)
                        found = source;
                }
                if (found)
                    found->write(writer);
            }),
            toStdout);
}

void LayoutWriter::writeDetails(const LayoutPtr &layout, bool toStdout)
{
    sendOut(render([&layout](QXmlStreamWriter &writer) {
                if (!layout)
                    return;
                for (const auto &detail : layout->details()) {
                    if (detail)
                        detail->write(writer);
                }
            }),
            toStdout);
}

void LayoutWriter::writeDetail(const LayoutPtr &layout, const QString &id, bool toStdout)
{
    sendOut(render([&layout, &id](QXmlStreamWriter &writer) {
                if (!layout)
                    return;
                DetailPtr found;
                for (const auto &detail : layout->details()) {
                    // Details are matched by their data source, not by an id of their own; with
                    // repeats, the last match wins.
                    if (detail && detail->dataSource() == id)
                        found = detail;
                }
                if (found)
                    found->write(writer);
            }),
            toStdout);
}

void LayoutWriter::writeItemsFromDetail(const std::vector<DetailPtr> &details, bool toStdout)
{
    // Only each detail's children are written, one after another with no enclosing element, so
    // several details give several top-level elements.
    sendOut(render([&details](QXmlStreamWriter &writer) {
                for (const auto &detail : details) {
                    if (detail)
                        detail->writeChilds(writer);
                }
            }),
            toStdout);
}

} // namespace Report::Decorator::Construction

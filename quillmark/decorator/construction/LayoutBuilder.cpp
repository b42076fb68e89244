/*
 * Gives one reader and one writer, created with the builder, to all builds and writes; the
 * accessors return those same objects, so a caller can read the reader's errors after a build.
 * Building sets the reader's path and custom flag and then reads. Merging reads two files and
 * appends the second layout's data sources and pages to the first layout's lists. Each write
 * method forwards to the writer.
 */
#include "decorator/construction/LayoutBuilder.h"

#include "decorator/construction/LayoutReader.h"
#include "decorator/construction/LayoutWriter.h"
#include "decorator/entities/LayoutNode.h"

namespace Report::Decorator::Construction {

struct LayoutBuilder::Private
{
    std::shared_ptr<LayoutReader> reader = std::make_shared<LayoutReader>();
    std::shared_ptr<LayoutWriter> writer = std::make_shared<LayoutWriter>();
};

LayoutBuilder::LayoutBuilder(QObject *parent)
    : QObject(parent)
    , d(std::make_unique<Private>())
{
}

LayoutBuilder::~LayoutBuilder() = default;

LayoutBuilder::LayoutPtr LayoutBuilder::buildLayout(const QString &path, bool forCustom)
{
    d->reader->setInputFilePath(path);
    d->reader->setForCustom(forCustom);
    return d->reader->read();
}

LayoutBuilder::LayoutPtr LayoutBuilder::mergeLayout(const QString &path1, const QString &path2, bool forCustom)
{
    // Both files are read before either result is checked, so the second read runs and records its
    // messages even when the first yields nothing.
    const LayoutPtr first = buildLayout(path1, forCustom);
    const LayoutPtr second = buildLayout(path2, forCustom);
    if (!first)
        return nullptr;
    if (!second)
        return first;
    // Copies of the lists are extended and set back with the first layout's entries ahead, e.g.
    // pages A,B merged with C give A,B,C.
    auto sources = first->datasources();
    for (const auto &source : second->datasources())
        sources.push_back(source);
    first->setDataSources(sources);
    auto pages = first->details();
    for (const auto &page : second->details())
        pages.push_back(page);
    first->setDetails(pages);
    return first;
}

std::shared_ptr<LayoutReader> LayoutBuilder::layoutReader() const
{
    return d->reader;
}

std::shared_ptr<LayoutWriter> LayoutBuilder::layoutWriter() const
{
    return d->writer;
}

QFile &LayoutBuilder::writeLayoutToQFile(const LayoutPtr &layout)
{
    return d->writer->writeToQFile(layout);
}

void LayoutBuilder::writeLayoutToStdout(const LayoutPtr &layout)
{
    d->writer->writeToStdout(layout);
}

QString LayoutBuilder::writeLayoutToString(const LayoutPtr &layout)
{
    return d->writer->writeToString(layout);
}

} // namespace Report::Decorator::Construction

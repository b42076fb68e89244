/*
 * Holds a whole layout document and moves it between XML, the layout manager and the screen or
 * printer. readMySelf walks the token stream, building options, data sources, header, footer and
 * pages as shared nodes, and write emits them in the same order under one root. paint asks the
 * engine's layout manager for the state and current page and draws header, page and footer through
 * internalPaint. componentComplete hands this node to the layout manager, and loadLayout pulls a
 * loaded layout's parts back in.
 */
#include "decorator/entities/LayoutNode.h"

#include "QuillmarkLog.h"
#include "decorator/entities/DataSourceNode.h"
#include "decorator/entities/DetailNode.h"
#include "decorator/entities/OptionNode.h"
#include "decorator/entities/PageHeaderFooterNode.h"
#include "formular/manager/FEManager.h"
#include "formular/manager/LayoutManager.h"

#include <QMouseEvent>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QQmlEngine>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace Report::Decorator::Entities {

// Options, header and footer stay null until read or set; write and paint skip a null part and any
// null list entry.
struct LayoutNode::Private
{
    QString version = QStringLiteral("");
    QString name = QStringLiteral("");
    ReportTyp reportType = Enumerations::ReportType::REPORT;
    std::shared_ptr<OptionNode> options;
    DataSources datasources;
    std::shared_ptr<PageHeaderFooterNode> pageheader;
    std::shared_ptr<PageHeaderFooterNode> pagefooter;
    Details details;
};

LayoutNode::LayoutNode(QQuickItem *parent)
    : Node(parent)
    , d(std::make_unique<Private>())
{
    // C++ ownership keeps the QML engine's garbage collector from deleting the node when QML drops
    // its references.
    QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
    setFlag(QQuickItem::ItemHasContents, true);
    setAcceptedMouseButtons(Qt::AllButtons);
}

// Copying Private copies the shared pointers, so the copy shares the same option, data-source,
// band and page objects with the original.
LayoutNode::LayoutNode(const LayoutNode &other)
    : Node(other)
    , Interfaces::ILayoutNode()
    , d(std::make_unique<Private>(*other.d))
{
}

LayoutNode::LayoutNode(LayoutNode &&other) noexcept
    : Node(std::move(other))
    , d(std::move(other.d))
{
}

LayoutNode::~LayoutNode() = default;

QString LayoutNode::version() const
{
    return d->version;
}
QString LayoutNode::name() const
{
    return d->name;
}
LayoutNode::ReportTyp LayoutNode::reportType() const
{
    return d->reportType;
}
std::shared_ptr<OptionNode> LayoutNode::optionen() const
{
    return d->options;
}
LayoutNode::DataSources LayoutNode::datasources() const
{
    return d->datasources;
}
std::shared_ptr<PageHeaderFooterNode> LayoutNode::pageheader() const
{
    return d->pageheader;
}
std::shared_ptr<PageHeaderFooterNode> LayoutNode::pagefooter() const
{
    return d->pagefooter;
}
// Returns a copy of the list. To add a page use addDetail, since pushing into the returned vector
// leaves the layout unchanged.
LayoutNode::Details LayoutNode::details() const
{
    return d->details;
}

void LayoutNode::setVersion(const QString &version)
{
    d->version = version;
}
void LayoutNode::setName(const QString &name)
{
    d->name = name;
}
void LayoutNode::setReportType(ReportTyp reportType)
{
    d->reportType = reportType;
}
void LayoutNode::setOptions(std::shared_ptr<OptionNode> options)
{
    d->options = std::move(options);
}
void LayoutNode::setDataSources(DataSources dataSources)
{
    d->datasources = std::move(dataSources);
}
void LayoutNode::setPageheader(std::shared_ptr<PageHeaderFooterNode> header)
{
    d->pageheader = std::move(header);
}
void LayoutNode::setPagefooter(std::shared_ptr<PageHeaderFooterNode> footer)
{
    d->pagefooter = std::move(footer);
}
void LayoutNode::setDetails(Details details)
{
    d->details = std::move(details);
}
void LayoutNode::addDetail(std::shared_ptr<DetailNode> detail)
{
    d->details.push_back(std::move(detail));
}

void LayoutNode::paint(QPainter *painter)
{
    // Nothing is drawn without the engine, its layout manager or a painter.
    auto *fe = manager();
    auto *layoutManager = fe ? fe->layoutManager() : nullptr;
    if (!fe || !layoutManager || !painter)
        return;

    // The page index runs from 1 and is advanced after every page, painted or not, so while page i
    // draws the layout manager reports index i. It is reset to 1 afterwards.
    layoutManager->setPageIndex(1);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);

    const auto state = fe->formularState();
    const int pages = int(d->details.size());
    int i = 1;
    for (const auto &detail : d->details) {
        switch (state) {
        case FormularState::DESIGN:
        case FormularState::FORMULAR:
        case FormularState::PREVIEW:
            // In the interactive states only the page matching currentIndex is drawn, and its
            // data-source id becomes the current detail. With currentIndex 2 of 3 pages, only the
            // second is painted.
            if (i == layoutManager->currentIndex()) {
                layoutManager->setCurrentDetail(detail ? detail->dataSource() : QString());
                internalPaint(painter, detail);
            }
            break;
        case FormularState::RENDER:
            // Rendering draws every page. With 3 pages the device gets page 1, newPage, page 2,
            // newPage, page 3, so no blank sheet follows the last. On a device that is not a
            // QPagedPaintDevice, no new page is started.
            internalPaint(painter, detail);
            // The renderer paints on its printer: a new sheet between pages.
            if (i != pages) {
                if (auto *device = dynamic_cast<QPagedPaintDevice *>(painter->device()))
                    device->newPage();
            }
            break;
        default:
            break;
        }
        ++i;
        layoutManager->setPageIndex(i);
    }

    painter->restore();
    layoutManager->setPageIndex(1);
}

void LayoutNode::internalPaint(QPainter *painter, const std::shared_ptr<DetailNode> &detail)
{
    // The header draws first, then the page, then the footer, so the footer paints over both where
    // they overlap.
    if (d->pageheader)
        d->pageheader->paint(painter);
    if (detail)
        detail->paint(painter);
    if (d->pagefooter)
        d->pagefooter->paint(painter);
}

void LayoutNode::write(QXmlStreamWriter &writer)
{
    writer.writeStartDocument();
    // A document built in memory has no kind yet: it is written as a layout.
    const auto kind = type();
    writer.writeStartElement(kind == Enumerations::NodeType::UNKOWN ? QStringLiteral("Quenlo")
                                                                    : Enumerations::NodeType::toString(kind));
    // Version, name and type are always written, even when empty.
    writer.writeAttribute(QStringLiteral("version"), d->version);
    writer.writeAttribute(QStringLiteral("name"), d->name);
    writer.writeAttribute(QStringLiteral("type"), Enumerations::ReportType::toString(d->reportType));
    if (d->options)
        d->options->write(writer);
    // The datasources and pages wrappers are emitted even when the lists are empty.
    writer.writeStartElement(QStringLiteral("datasources"));
    for (const auto &source : d->datasources) {
        if (source)
            source->write(writer);
    }
    writer.writeEndElement();
    // Header and footer are written under the tag names readMySelf looks for.
    if (d->pageheader)
        d->pageheader->writeAs(writer, QStringLiteral("header"));
    if (d->pagefooter)
        d->pagefooter->writeAs(writer, QStringLiteral("footer"));
    writer.writeStartElement(QStringLiteral("pages"));
    for (const auto &detail : d->details) {
        if (detail)
            detail->write(writer);
    }
    writer.writeEndElement();
    // No writeEndDocument(): the file ends with the root's end tag, no line break.
    writer.writeEndElement();
}

void LayoutNode::readMySelf(QXmlStreamReader &reader, bool forCustom)
{
    setControlState(Enumerations::ControlState::READED);
    // The lambdas test only the element name, not its namespace or depth.
    const auto startOf = [&reader](const char *name) {
        return reader.isStartElement() && reader.name() == QLatin1String(name);
    };
    const auto endOf = [&reader](const char *name) {
        return reader.isEndElement() && reader.name() == QLatin1String(name);
    };

    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement())
            continue;
        // Each test sees the token the previous step left the reader on.
        if (startOf("Quenlo")) {
            setType(Enumerations::NodeType::QUENLO);
            setVersion(attributeValue(reader, QStringLiteral("version")));
            setName(attributeValue(reader, QStringLiteral("name")));
            setReportType(Enumerations::ReportType::toReportTyp(attributeValue(reader, QStringLiteral("type"))));
        }
        // Options, header and footer each replace the held node, and each node's read is given the
        // reader on its start element.
        if (startOf("options")) {
            auto options = std::make_shared<OptionNode>();
            setOptions(options);
            options->read(reader, forCustom);
        }
        if (startOf("datasources")) {
            // Tokens are consumed until the datasources end tag, and each datasource start element
            // found on the way becomes a node appended to the list.
            while (!reader.atEnd() && !endOf("datasources")) {
                reader.readNext();
                if (startOf("datasource")) {
                    auto source = std::make_shared<DataSourceNode>();
                    source->read(reader, forCustom);
                    // Sources and pages are appended, not replaced, so reading into a node that
                    // already holds some adds to them.
                    d->datasources.push_back(source);
                }
            }
        }
        if (startOf("header")) {
            auto header = std::make_shared<PageHeaderFooterNode>();
            setPageheader(header);
            header->read(reader, forCustom);
        }
        if (startOf("footer")) {
            auto footer = std::make_shared<PageHeaderFooterNode>();
            setPagefooter(footer);
            footer->read(reader, forCustom);
        }
        if (startOf("pages")) {
            while (!reader.atEnd() && !endOf("pages")) {
                reader.readNext();
                if (startOf("page")) {
                    auto detail = std::make_shared<DetailNode>();
                    detail->read(reader, forCustom);
                    d->details.push_back(detail);
                }
            }
        }
    }
    // Collects every band, header and footer first and then the pages in file order, and hands
    // them to giveControlsOwnUuids in one call. A missing header or footer goes in as a null
    // pointer.
    std::vector<ChildItems *> bands{d->pageheader.get(), d->pagefooter.get()};
    for (const auto &detail : d->details)
        bands.push_back(detail.get());
    ChildItems::giveControlsOwnUuids(bands);
}

void LayoutNode::componentComplete()
{
    QQuickPaintedItem::componentComplete();
    // Once QML completes the item, it registers itself with the layout manager if one exists and
    // schedules a repaint.
    if (auto *layoutManager = manager() ? manager()->layoutManager() : nullptr)
        layoutManager->setLayoutNodeHandler(this);
    update();
}

void LayoutNode::classBegin()
{
    QQuickPaintedItem::classBegin();
}

void LayoutNode::loadLayout()
{
    // Takes version, name, kind and all parts from the layout manager's layout, sharing its nodes
    // rather than copying them. With no layout the current content stays, but a repaint is still
    // scheduled.
    auto *layoutManager = manager() ? manager()->layoutManager() : nullptr;
    const auto layout = layoutManager ? layoutManager->layout() : nullptr;
    if (layout) {
        d->version = layout->version();
        d->name = layout->name();
        d->reportType = layout->reportType();
        d->datasources = layout->datasources();
        d->options = layout->optionen();
        d->details = layout->details();
        d->pageheader = layout->pageheader();
        d->pagefooter = layout->pagefooter();
    }
    update();
}

void LayoutNode::mousePressEvent(QMouseEvent *event)
{
    // Accepting the press keeps it on the layout; the press is only logged with the node's uuid.
    event->accept();
    qCDebug(lcQuillmark) << "layout preesed : " << uuid();
}

} // namespace Report::Decorator::Entities

/*
 * Implements the page header and footer band: reading takes the band's kind from its element name
 * plus the id, autoHeight, height and width attributes, then hands its children to readChilds();
 * writing reverses this through writeAs(). Painting fills the {SPT} page-number control in render
 * and preview before drawing each child.
 */
#include "decorator/entities/PageHeaderFooterNode.h"

#include "QuillmarkLog.h"
#include "decorator/entities/PlaceholderFiller.h"
#include "decorator/entities/XmlText.h"
#include "formular/manager/FEManager.h"
#include "formular/manager/LayoutManager.h"

#include <QMouseEvent>
#include <QQmlEngine>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace Report::Decorator::Entities {

PageHeaderFooterNode::PageHeaderFooterNode(QQuickItem *parent)
    : HeightAttribute(parent)
{
    // C++ keeps ownership, so the QML engine does not delete the band when collecting JavaScript
    // references.
    QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
    setFlag(QQuickItem::ItemHasContents, true);
    // Lets the band receive press and move events for every mouse button.
    setAcceptedMouseButtons(Qt::AllButtons);
}

// Copies the Node and height parts; the ChildItems part is default-built, not copied from other.
PageHeaderFooterNode::PageHeaderFooterNode(const PageHeaderFooterNode &other)
    : HeightAttribute(other)
    , ChildItems()
{
}

PageHeaderFooterNode::PageHeaderFooterNode(PageHeaderFooterNode &&other) noexcept
    : HeightAttribute(std::move(other))
{
}

PageHeaderFooterNode::~PageHeaderFooterNode() = default;

void PageHeaderFooterNode::paint(QPainter *painter)
{
    auto *fe = manager();
    auto *layoutManager = fe ? fe->layoutManager() : nullptr;
    if (fe && layoutManager) {
        const auto state = fe->formularState();
        const int count = layoutManager->pageCount();
        // Only render and preview fill the token: render counts by pageIndex(), preview by
        // currentIndex(); e.g. page 2 of 5 sets the first {SPT} control's value to "2/5".
        if (state == FormularState::RENDER || state == FormularState::PREVIEW) {
            const int page =
                state == FormularState::RENDER ? layoutManager->pageIndex() : layoutManager->currentIndex();
            PlaceholderFiller::replacePlaceholderWithValue(childs(), QStringLiteral("{SPT}"),
                                                           QStringLiteral("%1/%2").arg(page).arg(count));
        }
    }
    // Null children are skipped.
    for (const auto &child : childs()) {
        if (child)
            child->paint(painter);
    }
}

void PageHeaderFooterNode::write(QXmlStreamWriter &writer)
{
    writeAs(writer, type() == Enumerations::NodeType::FOOTER ? QStringLiteral("footer") : QStringLiteral("header"));
}

void PageHeaderFooterNode::writeAs(QXmlStreamWriter &writer, const QString &elementName)
{
    writer.writeStartElement(elementName);
    // An empty id is left out; height and width are written only when positive.
    if (!idN().isEmpty())
        writer.writeAttribute(QStringLiteral("id"), idN());
    writer.writeAttribute(QStringLiteral("autoHeight"), boolToString(autoHeight()));
    if (height() > 0)
        writer.writeAttribute(QStringLiteral("height"), XmlText::number(height()));
    if (QQuickItem::width() > 0)
        writer.writeAttribute(QStringLiteral("width"), XmlText::number(QQuickItem::width()));
    writeChilds(writer);
    writer.writeEndElement();
}

void PageHeaderFooterNode::readMySelf(QXmlStreamReader &reader, bool forCustom)
{
    setControlState(Enumerations::ControlState::READED);
    {
        const QXmlStreamAttributes attributes = reader.attributes();
        QString value;
        const QString name = reader.name().toString();
        // The kind follows the element name, and later decides header against footer in write()
        // and readChilds().
        setType(Enumerations::NodeType::toNodeTyp(name));
        if (takeAttribute(attributes, QLatin1String("id"), &value))
            setIdN(value);
        if (takeAttribute(attributes, QLatin1String("autoHeight"), &value))
            setAutoHeight(stringToBool(value));
        if (takeAttribute(attributes, QLatin1String("height"), &value))
            setHeight(XmlText::toNumber(value));
        if (takeAttribute(attributes, QLatin1String("width"), &value))
            QQuickItem::setWidth(XmlText::toNumber(value));
    }
    // Placed at its parent's origin after reading.
    setPosition(QPointF(0, 0));
    const bool isHeader = type() == Enumerations::NodeType::HEADER;
    const bool isFooter = type() == Enumerations::NodeType::FOOTER;
    // Header and footer flags are worked out from the kind just set from the element name.
    readChilds(reader, forCustom, isHeader, isFooter, this);
}

void PageHeaderFooterNode::componentComplete()
{
    QQuickPaintedItem::componentComplete();
}

void PageHeaderFooterNode::classBegin()
{
    QQuickPaintedItem::classBegin();
}

void PageHeaderFooterNode::mousePressEvent(QMouseEvent *event)
{
    // Accepting the press is what lets Qt deliver the following move events to this item.
    event->accept();
    qCDebug(lcQuillmark) << "header preesed : " << uuid();
}

void PageHeaderFooterNode::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
    // Moves the band by the pointer's position in its own coordinates.
    setPosition(position() + event->localPos());
}

} // namespace Report::Decorator::Entities

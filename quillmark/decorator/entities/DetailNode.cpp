/*
 * Implements a page band: it stores the id of the data source it shows, draws its child controls,
 * and reads and writes a page element with its children nested in an items element. Height and
 * auto-height come from HeightAttribute, and children are read and written through ChildItems.
 */
#include "decorator/entities/DetailNode.h"

#include "decorator/entities/XmlText.h"

#include <QMouseEvent>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace Report::Decorator::Entities {

struct DetailNode::Private
{
    QString dataSource = QStringLiteral("");
};

DetailNode::DetailNode(QQuickItem *parent)
    : HeightAttribute(parent)
    , d(std::make_unique<Private>())
{
    // ItemHasContents lets the painted item draw at all, and accepting the left button routes
    // presses to mousePressEvent.
    setFlag(QQuickItem::ItemHasContents, true);
    setAcceptedMouseButtons(Qt::LeftButton);
    setType(Enumerations::NodeType::PAGE);
}

DetailNode::DetailNode(const DetailNode &other)
    : HeightAttribute(other)
    , ChildItems()
    , Interfaces::IDetailNode()
    , d(std::make_unique<Private>(*other.d))
{
}

DetailNode::DetailNode(DetailNode &&other) noexcept
    : HeightAttribute(std::move(other))
    , d(std::move(other.d))
{
}

DetailNode::~DetailNode() = default;

QString DetailNode::dataSource() const
{
    return d->dataSource;
}

void DetailNode::setDataSource(const QString &dataSource)
{
    d->dataSource = dataSource;
}

void DetailNode::paint(QPainter *painter)
{
    // Children draw in list order, so a later child paints over an earlier one; null entries are
    // skipped.
    for (const auto &child : childs()) {
        if (child)
            child->paint(painter);
    }
}

void DetailNode::write(QXmlStreamWriter &writer)
{
    writer.writeStartElement(QStringLiteral("page"));
    // The id is optional on write and height is written only when positive, so a band with height
    // 0 reads back with the default 0.
    if (!idN().isEmpty())
        writer.writeAttribute(QStringLiteral("id"), idN());
    writer.writeAttribute(QStringLiteral("datasource"), d->dataSource);
    writer.writeAttribute(QStringLiteral("autoHeight"), boolToString(autoHeight()));
    if (height() > 0)
        writer.writeAttribute(QStringLiteral("height"), XmlText::number(height()));
    writer.writeStartElement(QStringLiteral("items"));
    writeChilds(writer);
    writer.writeEndElement();
    writer.writeEndElement();
}

void DetailNode::readMySelf(QXmlStreamReader &reader, bool forCustom)
{
    setControlState(Enumerations::ControlState::READED);
    {
        const QXmlStreamAttributes attributes = reader.attributes();
        QString value;
        // The node type is taken from the element name rather than fixed, so it follows whatever
        // the element is called.
        setType(Enumerations::NodeType::toNodeTyp(reader.name().toString()));
        if (takeAttribute(attributes, QLatin1String("id"), &value))
            setIdN(value);
        if (takeAttribute(attributes, QLatin1String("datasource"), &value))
            setDataSource(value);
        if (takeAttribute(attributes, QLatin1String("autoHeight"), &value))
            setAutoHeight(stringToBool(value));
        if (takeAttribute(attributes, QLatin1String("height"), &value))
            setHeight(XmlText::toNumber(value));
        // Width is read but never written back; it goes straight to the QQuickItem geometry.
        if (takeAttribute(attributes, QLatin1String("width"), &value))
            QQuickItem::setWidth(XmlText::toNumber(value));
    }
    readChilds(reader, forCustom, false, false, this);
}

void DetailNode::componentComplete()
{
    QQuickPaintedItem::componentComplete();
}

void DetailNode::classBegin()
{
    QQuickPaintedItem::classBegin();
}

void DetailNode::mousePressEvent(QMouseEvent *event)
{
    // Accepting the press stops it from reaching items beneath the page.
    event->accept();
}

} // namespace Report::Decorator::Entities

/*
 * Holds one data-source entry of a layout and moves it to and from a datasource XML element. The
 * reader fills fields from the element's attributes; in custom mode it replaces kind and origin
 * with fixed values and uses the id as the value. The writer emits either the delimiter and
 * encoding attributes or the value as element text. Painting does nothing, because the node has no
 * visible form.
 */
#include "decorator/entities/DataSourceNode.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace Report::Decorator::Entities {

struct DataSourceNode::Private
{
    // Kind and source are the creator's to set; the neutral start is what the
    // layout factory and every reader in custom mode give.
    DataSourceTyp dsType = Enumerations::DataSourceType::CUSTOM;
    // openRole starts as "begin" and is replaced only when the element carries an openRole
    // attribute.
    QString openRole = QStringLiteral("begin");
    SourceTyp source = Enumerations::SourceType::STATIC;
    // Delimiter and encoding start empty and are written back only when value is empty.
    QString columnDelimeter;
    QString encoding;
    QString value = QStringLiteral("");
};

DataSourceNode::DataSourceNode(QQuickItem *parent)
    : Node(parent)
    , d(std::make_unique<Private>())
{
    setType(Enumerations::NodeType::DATASOURCE);
}

DataSourceNode::DataSourceNode(const DataSourceNode &other)
    : Node(other)
    , Interfaces::IDataSourceNode()
    , d(std::make_unique<Private>(*other.d))
{
}

DataSourceNode::DataSourceNode(DataSourceNode &&other) noexcept
    : Node(std::move(other))
    , d(std::move(other.d))
{
}

DataSourceNode::~DataSourceNode() = default;

DataSourceNode::DataSourceTyp DataSourceNode::dsType() const
{
    return d->dsType;
}
QString DataSourceNode::openRole() const
{
    return d->openRole;
}
DataSourceNode::SourceTyp DataSourceNode::source() const
{
    return d->source;
}
QString DataSourceNode::columnDelimeter() const
{
    return d->columnDelimeter;
}
QString DataSourceNode::encoding() const
{
    return d->encoding;
}
QString DataSourceNode::value() const
{
    return d->value;
}

void DataSourceNode::setDsType(DataSourceTyp dsType)
{
    d->dsType = dsType;
}
void DataSourceNode::setOpenRole(const QString &openRole)
{
    d->openRole = openRole;
}
void DataSourceNode::setSource(SourceTyp source)
{
    d->source = source;
}
void DataSourceNode::setColumnDelimeter(const QString &columnDelimeter)
{
    d->columnDelimeter = columnDelimeter;
}
void DataSourceNode::setEncoding(const QString &encoding)
{
    d->encoding = encoding;
}
void DataSourceNode::setValue(const QString &value)
{
    d->value = value;
}

void DataSourceNode::write(QXmlStreamWriter &writer)
{
    writer.writeStartElement(QStringLiteral("datasource"));
    writer.writeAttribute(QStringLiteral("id"), idN());
    writer.writeAttribute(QStringLiteral("type"), Enumerations::DataSourceType::toString(d->dsType));
    writer.writeAttribute(QStringLiteral("openRole"), d->openRole);
    writer.writeAttribute(QStringLiteral("source"), Enumerations::SourceType::toString(d->source));
    // An empty value selects the attribute form. Any non-empty value is written as element text
    // and the delimiter and encoding are dropped, so reading that element back sets value but
    // leaves those two fields at their defaults on a fresh node.
    if (d->value.isEmpty()) {
        writer.writeAttribute(QStringLiteral("columnDelimiter"), d->columnDelimeter);
        writer.writeAttribute(QStringLiteral("encoding"), d->encoding);
    } else {
        writer.writeCharacters(d->value);
    }
    writer.writeEndElement();
}

void DataSourceNode::readMySelf(QXmlStreamReader &reader, bool forCustom)
{
    setControlState(Enumerations::ControlState::READED);
    {
        const QXmlStreamAttributes attributes = reader.attributes();
        QString value;
        setIdN(attributeValue(reader, QStringLiteral("id")));
        // Outside custom mode, type and source come from the file and keep their current values
        // when the attributes are absent. In custom mode they are forced to CUSTOM and STATIC
        // whatever the file says.
        if (!forCustom) {
            if (takeAttribute(attributes, QLatin1String("type"), &value))
                setDsType(Enumerations::DataSourceType::toDataSourceTyp(value));
            if (takeAttribute(attributes, QLatin1String("source"), &value))
                setSource(Enumerations::SourceType::toSourceTyp(value));
        } else {
            setDsType(Enumerations::DataSourceType::CUSTOM);
            setSource(Enumerations::SourceType::STATIC);
        }
        if (takeAttribute(attributes, QLatin1String("openRole"), &value))
            setOpenRole(value);
        if (takeAttribute(attributes, QLatin1String("columnDelimiter"), &value))
            setColumnDelimeter(value);
        if (takeAttribute(attributes, QLatin1String("encoding"), &value))
            setEncoding(value);
    }
    // readElementText consumes the element up to its end tag, so the reader is left on the
    // datasource end element. In custom mode the body is not read and the id doubles as the value.
    if (forCustom)
        setValue(idN());
    else
        setValue(reader.readElementText());
}

void DataSourceNode::paint(QPainter *) { }

void DataSourceNode::componentComplete()
{
    QQuickPaintedItem::componentComplete();
}

void DataSourceNode::classBegin()
{
    QQuickPaintedItem::classBegin();
}

} // namespace Report::Decorator::Entities

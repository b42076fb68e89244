/*
 * Base for report controls: it keeps the head of the attribute chain, the text value, key,
 * placeholder and some flags. It writes and reads them as one XML element whose name comes from
 * the item type. Subclasses build the chain in readChain, and lookups by uuid or attribute type
 * are forwarded to it. Registration with the layout manager happens on QML completion or in the
 * chain constructor. Geometry and pens for painting come from the position attribute, the layout's
 * BandGeometry and the manager's formular state.
 */
#include "decorator/entities/ControlItem.h"

#include "PropertyChange.h"
#include "QuillmarkLog.h"
#include "decorator/attributes/AlignmentAttribute.h"
#include "decorator/attributes/FontAttribute.h"
#include "decorator/attributes/PositionAttribute.h"
#include "decorator/entities/BandGeometry.h"
#include "decorator/entities/FuzzyCompare.h"
#include "decorator/entities/LayoutNode.h"
#include "decorator/entities/OptionNode.h"
#include "decorator/entities/PageHeaderFooterNode.h"
#include "decorator/entities/XmlText.h"
#include "formular/manager/FEManager.h"
#include "formular/manager/LayoutManager.h"

#include <QMouseEvent>
#include <QPainter>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace Report::Decorator::Entities {

using Enumerations::AttributeType;
using Enumerations::ControlState;
using Formular::Manager::LayoutManager;

struct ControlItem::Private
{
    // Head of the attribute chain; while it is null, every handBack returns null.
    std::shared_ptr<Item> attributes;
    // Decides the element name that write uses.
    ItemType::ItemTyp itemType = ItemType::UNKOWN;
    QString value;
    QString key;
    QString placeholder;
    QString placeholderValue;
    bool hasChilds = false;
    bool isHeader = false;
    bool isFooter = false;
    bool isFormularField = false;
    // write omits the attribute only for -1; the pens draw a solid border only when it is above 0.
    double borderWidth = 0.0;
    bool isQmlInstance = false;
    // Registered with the layout manager (from QML or from the chain constructor):
    // whatever was registered is unregistered again on destruction.
    bool registered = false;
};

ControlItem::ControlItem(QQuickItem *parent)
    : Item(parent)
    , d(std::make_unique<Private>())
{
    setAcceptedMouseButtons(Qt::LeftButton);
    setType(Enumerations::NodeType::ITEM);
}

// Registers as soon as the chain is in place, unless no layout manager exists or a file is being
// read.
ControlItem::ControlItem(std::shared_ptr<Item> attributes, QQuickItem *parent)
    : ControlItem(parent)
{
    d->attributes = std::move(attributes);
    registerWithLayoutManager();
}

ControlItem::ControlItem(const ControlItem &other)
    : Item(other)
    , ChildItems()
    , Interfaces::IControlItem()
    , d(std::make_unique<Private>(*other.d))
{
    // The copy is not in the layout manager's registry, so its destructor must not unregister it.
    d->registered = false;
    setAcceptedMouseButtons(Qt::LeftButton);
}

ControlItem::ControlItem(ControlItem &&other) noexcept
    : Item(std::move(other))
    , d(std::move(other.d))
{
    setAcceptedMouseButtons(Qt::LeftButton);
    // The registry holds the moved-from object: put this one in its place.
    if (d && d->registered) {
        if (auto *layoutManager = manager() ? manager()->layoutManager() : nullptr)
            layoutManager->registerControlItemHandler(this);
    }
}

ControlItem::~ControlItem()
{
    // A moved-from control has no Private left, so it skips unregistering.
    if (!d)
        return;
    if (d->isQmlInstance || d->registered) {
        if (auto *layoutManager = manager() ? manager()->layoutManager() : nullptr)
            layoutManager->unRegisterControlItemHandler(this);
    }
}

void ControlItem::registerWithLayoutManager()
{
    auto *layoutManager = manager() ? manager()->layoutManager() : nullptr;
    // Controls created while a file is being read are not registered here.
    if (!layoutManager || layoutManager->reading() || ControlState() == ControlState::ADDED)
        return;
    layoutManager->registerControlItemHandler(this);
    d->registered = true;
}

std::shared_ptr<Item> ControlItem::attributes() const
{
    return d->attributes;
}

void ControlItem::setAttributes(std::shared_ptr<Item> attributes)
{
    d->attributes = std::move(attributes);
}

ItemType::ItemTyp ControlItem::itemType() const
{
    return d->itemType;
}

void ControlItem::setItemType(ItemType::ItemTyp itemType)
{
    Utils::assignAndNotify(this, &ControlItem::itemTypeChanged, d->itemType, itemType);
}

QString ControlItem::value() const
{
    return d->value;
}

void ControlItem::setValue(const QString &value)
{
    // The string setters return early on an equal value, so the state change and the signal follow
    // only a real change.
    if (d->value == value)
        return;
    d->value = value;
    // The control state changes before the signal, so listeners already see the new state.
    changeControlState();
    emit valueChanged();
}

QString ControlItem::key() const
{
    return d->key;
}

void ControlItem::setKey(const QString &key)
{
    if (d->key == key)
        return;
    d->key = key;
    changeControlState();
    emit keyChanged();
}

QString ControlItem::placeholder() const
{
    return d->placeholder;
}

void ControlItem::setPlaceholder(const QString &placeholder)
{
    if (d->placeholder == placeholder)
        return;
    d->placeholder = placeholder;
    changeControlState();
    emit placeholderChanged();
}

QString ControlItem::placeholderValue() const
{
    return d->placeholderValue;
}

void ControlItem::setPlaceholderValue(const QString &placeholderValue)
{
    // changeControlState runs only when assignAndNotify returns true.
    if (Utils::assignAndNotify(this, &ControlItem::placeholderValueChanged, d->placeholderValue, placeholderValue))
        changeControlState();
}

bool ControlItem::hasChilds() const
{
    return d->hasChilds;
}

void ControlItem::setHasChilds(bool hasChilds)
{
    d->hasChilds = hasChilds;
}

bool ControlItem::isHeader() const
{
    return d->isHeader;
}

void ControlItem::setIsHeader(bool isHeader)
{
    Utils::assignAndNotify(this, &ControlItem::isHeaderChanged, d->isHeader, isHeader);
}

bool ControlItem::isFooter() const
{
    return d->isFooter;
}

void ControlItem::setIsFooter(bool isFooter)
{
    Utils::assignAndNotify(this, &ControlItem::isFooterChanged, d->isFooter, isFooter);
}

bool ControlItem::isFormularField() const
{
    return d->isFormularField;
}

void ControlItem::setIsFormularField(bool isFormularField)
{
    if (Utils::assignAndNotify(this, &ControlItem::isFormularFieldChanged, d->isFormularField, isFormularField))
        changeControlState();
}

double ControlItem::borderWidth() const
{
    return d->borderWidth;
}

void ControlItem::setBorderWidth(double borderWidth)
{
    // fuzzyEqual is the comparison, so a width differing only by rounding counts as unchanged.
    if (Utils::assignAndNotify(this, &ControlItem::borderWidthChanged, d->borderWidth, borderWidth, fuzzyEqual))
        changeControlState();
}

bool ControlItem::isQmlInstance() const
{
    return d->isQmlInstance;
}

void ControlItem::setIsQmlInstance(bool isQmlInstance)
{
    Utils::assignAndNotify(this, &ControlItem::isQmlInstanceChanged, d->isQmlInstance, isQmlInstance);
}

// Both overloads and their const twins forward to the chain head, so const painting helpers can
// look up attributes too.
std::shared_ptr<Interfaces::IItem> ControlItem::handBack(const QUuid &uuid)
{
    return d->attributes ? d->attributes->handBack(uuid) : nullptr;
}

std::shared_ptr<Interfaces::IItem> ControlItem::handBack(AttributeType::AttributeTyp type)
{
    return d->attributes ? d->attributes->handBack(type) : nullptr;
}

std::shared_ptr<Interfaces::IItem> ControlItem::handBack(const QUuid &uuid) const
{
    return d->attributes ? d->attributes->handBack(uuid) : nullptr;
}

std::shared_ptr<Interfaces::IItem> ControlItem::handBack(AttributeType::AttributeTyp type) const
{
    return d->attributes ? d->attributes->handBack(type) : nullptr;
}

void ControlItem::write(QXmlStreamWriter &writer)
{
    // QXmlStreamWriter takes attributes only right after the start element, so all attributes, the
    // chain's included, come before the children and the text.
    writer.writeStartElement(ItemType::toString(d->itemType));
    if (!idN().isEmpty())
        writer.writeAttribute(QStringLiteral("id"), idN());
    if (!d->key.isEmpty())
        writer.writeAttribute(QStringLiteral("key"), d->key);
    if (!d->placeholder.isEmpty())
        writer.writeAttribute(QStringLiteral("placeholder"), d->placeholder);
    if (d->isFormularField)
        writer.writeAttribute(QStringLiteral("formular"), boolToString(true));
    // The default width of 0 is written as well; only -1 is left out.
    if (!fuzzyEqual(d->borderWidth, -1.0))
        writer.writeAttribute(QStringLiteral("borderWidth"), XmlText::number(d->borderWidth));
    if (d->attributes)
        d->attributes->write(writer);
    if (d->hasChilds)
        writeChilds(writer);
    if (!d->value.isEmpty())
        writer.writeCharacters(d->value);
    writer.writeEndElement();
}

// The base reads no chain; subclasses such as TextControl return their own chain head.
std::shared_ptr<Item> ControlItem::readChain(QXmlStreamReader &, bool)
{
    return nullptr;
}

void ControlItem::readMySelf(QXmlStreamReader &reader, bool forCustom)
{
    setControlState(ControlState::READED);
    setItemType(ItemType::toItemTyp(reader.name().toString()));
    {
        // Released before the element text is read: a copy still held while the
        // reader moves on would make it copy its attribute list.
        const QXmlStreamAttributes attributes = reader.attributes();
        QString value;
        // An id that is not a uuid string leaves the uuid null; giveControlsOwnUuids replaces it,
        // while idN keeps the text.
        if (takeAttribute(attributes, QLatin1String("id"), &value)) {
            setIdN(value);
            setUuid(QUuid(value));
        } else {
            // Without an id, the current uuid's text becomes the id, so write emits one.
            setIdN(uuid().toString());
        }
        if (takeAttribute(attributes, QLatin1String("key"), &value))
            setKey(value);
        if (takeAttribute(attributes, QLatin1String("placeholder"), &value))
            setPlaceholder(value);
        if (takeAttribute(attributes, QLatin1String("formular"), &value))
            setIsFormularField(stringToBool(value));
        if (takeAttribute(attributes, QLatin1String("borderWidth"), &value))
            setBorderWidth(XmlText::toNumber(value));
    }

    // Must come before the position lookup below, since handBack searches this chain.
    d->attributes = readChain(reader, forCustom);

    // Only text and field controls take their item geometry from the position rectangle; a rect at
    // (5,10) sized 30 x 8 gives a 30 x 8 item at (5,10).
    if (d->itemType == ItemType::TEXT || d->itemType == ItemType::FIELD) {
        if (auto position = std::dynamic_pointer_cast<PositionAttribute>(handBack(AttributeType::POS))) {
            const QRectF rect = position->rect();
            QQuickItem::setWidth(rect.width());
            QQuickItem::setHeight(rect.height());
            QQuickItem::setPosition(rect.topLeft());
        }
    }

    // Read last, after the attributes; this leaves the reader on the control's end element.
    const QString text = reader.readElementText();
    if (!text.isEmpty())
        setValue(text);
}

void ControlItem::paint(QPainter *) { }

void ControlItem::componentComplete()
{
    QQuickPaintedItem::componentComplete();
    if (ControlState() != ControlState::ADDED)
        registerAsQmlInstance();
}

void ControlItem::registerAsQmlInstance()
{
    auto *layoutManager = manager() ? manager()->layoutManager() : nullptr;
    // Like registerWithLayoutManager, this does nothing without a layout manager or while a file
    // is read; setting isQmlInstance lets the destructor unregister the item.
    if (!layoutManager || layoutManager->reading())
        return;
    layoutManager->registerControlItemHandler(this);
    d->registered = true;
    setIsQmlInstance(true);
}

void ControlItem::classBegin()
{
    QQuickPaintedItem::classBegin();
}

// The geometry of the layout being edited; a missing layout places bands at 0.
static BandGeometry geometryOf(const Formular::Manager::FEManager *fe)
{
    auto *layoutManager = fe ? fe->layoutManager() : nullptr;
    const auto layout = layoutManager ? layoutManager->layout() : nullptr;
    return BandGeometry(layout.get());
}

static AreaState::AreaStat bandOf(const ControlItem &control)
{
    // Header wins if both flags are set; a control with neither lies in the page band.
    if (control.isHeader())
        return AreaState::HEADER;
    if (control.isFooter())
        return AreaState::FOOTER;
    return AreaState::PAGE;
}

QRectF ControlItem::calculateRectangle() const
{
    // Example: leftMargin 10, topMargin 15, headerHeight 20, 4 dots per millimetre and a page-band
    // rect at (5,10) sized 30 x 8 give pixels (60,180) sized 120 x 32.
    auto position = std::dynamic_pointer_cast<PositionAttribute>(handBack(AttributeType::POS));
    if (!position)
        return QRectF();
    // Without a manager the scale is 0, so the rectangle collapses to an empty one at 0,0.
    const double dpm = manager() ? manager()->dotsPerMilimeter() : 0.0;
    return geometryOf(manager()).toPaperPixels(position->rect(), bandOf(*this), dpm);
}

QLineF ControlItem::calculateLine() const
{
    // Same mapping, applied to both endpoints of the position's line.
    auto position = std::dynamic_pointer_cast<PositionAttribute>(handBack(AttributeType::POS));
    if (!position)
        return QLineF();
    const double dpm = manager() ? manager()->dotsPerMilimeter() : 0.0;
    return geometryOf(manager()).toPaperPixels(position->line(), bandOf(*this), dpm);
}

Qt::Alignment ControlItem::alignmentFlag() const
{
    auto alignment = std::dynamic_pointer_cast<AlignmentAttribute>(handBack(AttributeType::ALIGMENT));
    // A chain with no alignment link gives empty flags.
    return alignment ? alignment->alignmentFlag() : Qt::Alignment();
}

QPainter *ControlItem::setPenDependenceOnState(QPainter *painter) const
{
    // Without a manager the state counts as UNKOWN, and the pen stays as it is.
    switch (manager() ? manager()->formularState() : FormularState::UNKOWN) {
    case FormularState::DESIGN:
        return setPen4Design(painter);
    case FormularState::FORMULAR:
        return setPen4Formular(painter);
    default:
        return painter;
    }
}

QPainter *ControlItem::setPen4Design(QPainter *painter) const
{
    QPen pen = painter->pen();
    pen.setColor(Qt::darkGray);
    // A positive width draws a solid border that wide; otherwise a dashed 1-pixel outline marks
    // the control's bounds in design view.
    if (d->borderWidth > 0) {
        pen.setStyle(Qt::SolidLine);
        pen.setWidthF(d->borderWidth);
    } else {
        pen.setStyle(Qt::DashLine);
        pen.setWidth(1);
    }
    painter->setPen(pen);
    return painter;
}

QPainter *ControlItem::setPen4Formular(QPainter *painter) const
{
    QPen pen = painter->pen();
    // In formular view a positive width shows a solid 1-pixel border whatever its value; otherwise
    // the outline is transparent.
    if (d->borderWidth > 0) {
        pen.setColor(Qt::darkGray);
        pen.setStyle(Qt::SolidLine);
        pen.setWidth(1);
    } else {
        pen.setColor(Qt::transparent);
        pen.setWidth(0);
    }
    painter->setPen(pen);
    return painter;
}

QPainter *ControlItem::setPen4Text(QPainter *painter) const
{
    // Without a font link the painter's current font is kept; the colour is set to black either
    // way.
    auto font = std::dynamic_pointer_cast<FontAttribute>(handBack(AttributeType::FONT));
    if (font)
        painter->setFont(font->font());
    QPen pen = painter->pen();
    pen.setColor(Qt::black);
    painter->setPen(pen);
    return painter;
}

void ControlItem::mousePressEvent(QMouseEvent *event)
{
    // Accepting the press makes this item the receiver of the following move and release events.
    event->accept();
    qCDebug(lcQuillmark) << "omg i am preesed my id is : " << uuid();
}

} // namespace Report::Decorator::Entities

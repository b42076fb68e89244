/*
 * Draws a line segment from calculateLine with the pen of the line attribute found in the
 * control's attribute chain, scaling the pen width to device dots. Reading from a file builds a
 * line attribute wrapped by a position attribute marked as a line. The attribute pointers in the
 * private state are only what QML binds; paint ignores them. Drawing is the same in every formular
 * state, and presses are ignored.
 */
#include "decorator/controls/LineControl.h"

#include "PropertyChange.h"
#include "QuillmarkLog.h"
#include "decorator/controls/ControlPainting.h"
#include "formular/manager/FEManager.h"
#include "formular/manager/color/FormularColor.h"

#include <QMouseEvent>
#include <QPainter>

namespace Report::Decorator::Controls {

struct LineControl::Private
{
    // Non-owning pointers, null until QML assigns them.
    Entities::LineAttribute *lineAttribute = nullptr;
    Entities::PositionAttribute *positionAttribute = nullptr;
};

LineControl::LineControl(QQuickItem *parent)
    : ControlItem(parent)
    , d(std::make_unique<Private>())
{
    setItemType(ItemType::LINE);
}

// The copy shares the original's QML-owned attribute objects and, like a moved control, accepts
// the left button.
LineControl::LineControl(const LineControl &other)
    : ControlItem(other)
    , Interfaces::ILineControl()
    , d(std::make_unique<Private>(*other.d))
{
    setAcceptedMouseButtons(Qt::LeftButton);
}

LineControl::LineControl(LineControl &&other) noexcept
    : ControlItem(std::move(other))
    , d(std::move(other.d))
{
    setAcceptedMouseButtons(Qt::LeftButton);
}

LineControl::~LineControl() = default;

Entities::LineAttribute *LineControl::lineAttribute() const
{
    return d->lineAttribute;
}

Entities::PositionAttribute *LineControl::positionAttribute() const
{
    return d->positionAttribute;
}

void LineControl::setLineAttribute(Entities::LineAttribute *lineAttribute)
{
    Utils::assignAndNotify(this, &LineControl::lineAttributeChanged, d->lineAttribute, lineAttribute);
}

void LineControl::setPositionAttribute(Entities::PositionAttribute *positionAttribute)
{
    Utils::assignAndNotify(this, &LineControl::positionAttributeChanged, d->positionAttribute, positionAttribute);
}

// Base completion first, then registration as a QML instance.
void LineControl::componentComplete()
{
    QQuickPaintedItem::componentComplete();
    registerAsQmlInstance();
}

std::shared_ptr<Entities::Item> LineControl::readChain(QXmlStreamReader &reader, bool forCustom)
{
    auto line = std::make_shared<Entities::LineAttribute>();
    line->readMySelf(reader, forCustom);
    auto position = std::make_shared<Entities::PositionAttribute>();
    position->setCore(line);
    // The line flag is set before readMySelf, so it is already in place while the position
    // attribute reads.
    position->setIsLine(true);
    position->readMySelf(reader, forCustom);
    return position;
}

void LineControl::paint(QPainter *painter)
{
    const QLineF line = calculateLine();
    // Dots per millimetre; the pen width is multiplied by it below.
    const double k = manager()->dotsPerMilimeter();
    auto attribute =
        std::dynamic_pointer_cast<Entities::LineAttribute>(handBack(Entities::Enumerations::AttributeType::LINEEXT));
    // A chain without a line attribute has no pen to draw with: nothing is drawn.
    if (!attribute)
        return;
    QPen pen = attribute->pen();
    // Example: a width of 0.5 with 4 dots per millimetre is drawn 2 dots wide.
    pen.setWidthF(pen.widthF() * k);
    painter->setPen(pen);
    painter->drawLine(line);
}

// Unlike the other controls, it neither accepts nor logs the press.
void LineControl::mousePressEvent(QMouseEvent *) { }
} // namespace Report::Decorator::Controls

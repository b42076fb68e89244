/*
 * Paints a text value and a frame whose look depends on the manager's formular state. Reading from
 * a layout file builds a font, alignment and position attribute chain, each attribute wrapping the
 * previous one as its core, and returns the outermost. The three attribute pointers in the private
 * state are only what QML binds through the setters; painting never reads them. Copies and moves
 * carry those pointers over and accept left-button presses, which are only logged.
 */
#include "decorator/controls/FieldControl.h"

#include "PropertyChange.h"
#include "QuillmarkLog.h"
#include "decorator/controls/ControlPainting.h"
#include "formular/manager/FEManager.h"
#include "formular/manager/color/FormularColor.h"

#include <QMouseEvent>
#include <QPainter>

namespace Report::Decorator::Controls {

// Non-owning pointers that start null and stay null until QML assigns them.
struct FieldControl::Private
{
    Entities::FontAttribute *fontAttribute = nullptr;
    Entities::PositionAttribute *positionAttribute = nullptr;
    Entities::AlignmentAttribute *alignmentAttribute = nullptr;
};

FieldControl::FieldControl(QQuickItem *parent)
    : ControlItem(parent)
    , d(std::make_unique<Private>())
{
    setItemType(ItemType::FIELD);
}

// The private state is copied member by member, so the copy points at the same QML-owned attribute
// objects rather than duplicates.
FieldControl::FieldControl(const FieldControl &other)
    : ControlItem(other)
    , Interfaces::IFieldControl()
    , d(std::make_unique<Private>(*other.d))
{
    // Only copied and moved controls set the accepted buttons here; the plain constructor does
    // not.
    setAcceptedMouseButtons(Qt::LeftButton);
}

// Moving takes the private pointer, leaving other.d null, so the moved-from control's getters and
// setters must not be called afterwards.
FieldControl::FieldControl(FieldControl &&other) noexcept
    : ControlItem(std::move(other))
    , d(std::move(other.d))
{
    setAcceptedMouseButtons(Qt::LeftButton);
}

FieldControl::~FieldControl() = default;

Entities::FontAttribute *FieldControl::fontAttribute() const
{
    return d->fontAttribute;
}

Entities::PositionAttribute *FieldControl::positionAttribute() const
{
    return d->positionAttribute;
}

Entities::AlignmentAttribute *FieldControl::alignmentAttribute() const
{
    return d->alignmentAttribute;
}

void FieldControl::setFontAttribute(Entities::FontAttribute *fontAttribute)
{
    Utils::assignAndNotify(this, &FieldControl::fontAttributeChanged, d->fontAttribute, fontAttribute);
}

void FieldControl::setPositionAttribute(Entities::PositionAttribute *positionAttribute)
{
    Utils::assignAndNotify(this, &FieldControl::positionAttributeChanged, d->positionAttribute, positionAttribute);
}

void FieldControl::setAlignmentAttribute(Entities::AlignmentAttribute *alignmentAttribute)
{
    Utils::assignAndNotify(this, &FieldControl::alignmentAttributeChanged, d->alignmentAttribute, alignmentAttribute);
}

void FieldControl::componentComplete()
{
    // The base completion runs first; registration as a QML instance follows only after it.
    QQuickPaintedItem::componentComplete();
    registerAsQmlInstance();
}

std::shared_ptr<Entities::Item> FieldControl::readChain(QXmlStreamReader &reader, bool forCustom)
{
    // All three attributes read from the same stream in turn, so the order font, alignment,
    // position must match the order the file holds them in. The result is the position attribute,
    // whose core is the alignment, whose core is the font.
    auto font = std::make_shared<Entities::FontAttribute>();
    font->readMySelf(reader, forCustom);
    auto alignment = std::make_shared<Entities::AlignmentAttribute>();
    alignment->setCore(font);
    alignment->readMySelf(reader, forCustom);
    auto position = std::make_shared<Entities::PositionAttribute>();
    position->setCore(alignment);
    position->readMySelf(reader, forCustom);
    return position;
}

void FieldControl::paint(QPainter *painter)
{
    const auto state = manager()->formularState();
    // Captured before any setPen call below, so the frame inset comes from the painter's pen on
    // entry. Example: a pen width of 1.4 rounds to 1, so the frame is 1 unit narrower and 1 unit
    // shorter than the rectangle.
    const QPen entryPen = painter->pen();
    const QRectF rect = calculateRectangle();
    const QRectF frame = ControlPainting::frameRectangle(rect, entryPen);

    // The text is drawn before any frame or fill, so those are painted over it.
    setPen4Text(painter);
    painter->drawText(rect, int(alignmentFlag()), value());
    setPenDependenceOnState(painter);

    // The border is drawn only when the border width is positive; the selector background is
    // filled either way.
    const auto fillField = [&] {
        if (borderWidth() > 0) {
            setPen4Formular(painter);
            painter->drawRects(&frame, 1);
        }
        painter->fillRect(frame, manager()->formularColor()->selectorBackground());
    };

    switch (state) {
    case FormularState::DESIGN:
        if (isFormularField()) {
            fillField();
        } else {
            setPen4Design(painter);
            painter->drawRects(&frame, 1);
            // A design-mode field with no value shows a half-transparent 24 by 24 icon, offset 3
            // up and 3 left of the rectangle; opacity is reset so later drawing is opaque.
            if (value().isEmpty()) {
                painter->setOpacity(0.5);
                painter->drawImage(QRectF(rect.left() - 3, rect.top() - 3, 24, 24),
                                   ControlPainting::icon(QStringLiteral(":/Icons/TextField.png")));
                painter->setOpacity(1.0);
            }
        }
        break;
    case FormularState::FORMULAR:
        if (isFormularField()) {
            fillField();
        } else {
            setPen4Formular(painter);
            painter->drawRects(&frame, 1);
        }
        break;
    // These states always draw the plain frame, whether or not the control is a formular field.
    case FormularState::PREVIEW:
    case FormularState::RENDER:
    case FormularState::NCREPORT:
        setPen4Formular(painter);
        painter->drawRects(&frame, 1);
        break;
    // Any other state leaves just the text drawn above.
    default:
        break;
    }
}

void FieldControl::mousePressEvent(QMouseEvent *event)
{
    // Accepting keeps the press from going on to items underneath; nothing else happens beyond the
    // debug log.
    event->accept();
    qCDebug(lcQuillmark) << "i am preesed my id is : " << uuid();
}
} // namespace Report::Decorator::Controls

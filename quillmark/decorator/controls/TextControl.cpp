/*
 * Draws a control's value as word-wrapped text and then a frame whose look depends on the formular
 * state. It also builds the control's attribute chain from XML, with the position link in front of
 * the font link. The font and position pointers kept in Private are the ones QML binds through the
 * properties. Painting and reading use the chain through handBack instead, so the two can point at
 * different objects.
 */
#include "decorator/controls/TextControl.h"

#include "PropertyChange.h"
#include "QuillmarkLog.h"
#include "decorator/controls/ControlPainting.h"
#include "formular/manager/FEManager.h"
#include "formular/manager/color/FormularColor.h"

#include <QMouseEvent>
#include <QPainter>

namespace Report::Decorator::Controls {

struct TextControl::Private
{
    Entities::FontAttribute *fontAttribute = nullptr;
    Entities::PositionAttribute *positionAttribute = nullptr;
};

TextControl::TextControl(QQuickItem *parent)
    : ControlItem(parent)
    , d(std::make_unique<Private>())
{
    setItemType(ItemType::TEXT);
}

// Copying Private copies the two raw pointers, so the copy binds the same attribute objects as the
// original.
TextControl::TextControl(const TextControl &other)
    : ControlItem(other)
    , Interfaces::ITextControl()
    , d(std::make_unique<Private>(*other.d))
{
    setAcceptedMouseButtons(Qt::LeftButton);
}

TextControl::TextControl(TextControl &&other) noexcept
    : ControlItem(std::move(other))
    , d(std::move(other.d))
{
    setAcceptedMouseButtons(Qt::LeftButton);
}

TextControl::~TextControl() = default;

Entities::FontAttribute *TextControl::fontAttribute() const
{
    return d->fontAttribute;
}

Entities::PositionAttribute *TextControl::positionAttribute() const
{
    return d->positionAttribute;
}

void TextControl::setFontAttribute(Entities::FontAttribute *fontAttribute)
{
    Utils::assignAndNotify(this, &TextControl::fontAttributeChanged, d->fontAttribute, fontAttribute);
}

void TextControl::setPositionAttribute(Entities::PositionAttribute *positionAttribute)
{
    Utils::assignAndNotify(this, &TextControl::positionAttributeChanged, d->positionAttribute, positionAttribute);
}

void TextControl::componentComplete()
{
    QQuickPaintedItem::componentComplete();
    // Unlike ControlItem::componentComplete, this registers with the layout manager without any
    // control state check.
    registerAsQmlInstance();
}

// The position link becomes the head and the font link its core, so lookups start at position and
// go on to font; both links read from the element the reader stands on.
std::shared_ptr<Entities::Item> TextControl::readChain(QXmlStreamReader &reader, bool forCustom)
{
    auto font = std::make_shared<Entities::FontAttribute>();
    font->readMySelf(reader, forCustom);
    auto position = std::make_shared<Entities::PositionAttribute>();
    position->setCore(font);
    position->readMySelf(reader, forCustom);
    return position;
}

void TextControl::paint(QPainter *painter)
{
    const auto state = manager()->formularState();
    const QPen entryPen = painter->pen();
    const QRectF rect = calculateRectangle();
    // The frame is derived from the pen in place on entry, before the text and state pens replace
    // it.
    const QRectF frame = ControlPainting::frameRectangle(rect, entryPen);

    setPen4Text(painter);
    // Text is drawn first, in black and with the chain's font, before any pen for the frame is
    // set.
    painter->drawText(rect, Qt::TextWordWrap, value());
    setPenDependenceOnState(painter);

    switch (state) {
    case FormularState::DESIGN:
        if (isFormularField()) {
            painter->fillRect(frame, manager()->formularColor()->selectorBackground());
        } else {
            setPen4Design(painter);
            painter->drawRects(&frame, 1);
            // Empty text would leave nothing visible in design view, so an icon 24 pixels square
            // marks the control, placed 3 pixels up and left of its corner.
            if (value().isEmpty())
                painter->drawImage(QRectF(rect.left() - 3, rect.top() - 3, 24, 24),
                                   ControlPainting::icon(QStringLiteral(":/Icons/TextArea.png")));
        }
        break;
    case FormularState::FORMULAR:
        if (isFormularField()) {
            painter->fillRect(frame, manager()->formularColor()->selectorBackground());
        } else {
            setPen4Formular(painter);
            painter->drawRects(&frame, 1);
        }
        break;
    case FormularState::PREVIEW:
    case FormularState::RENDER:
    case FormularState::NCREPORT:
        setPen4Formular(painter);
        painter->drawRects(&frame, 1);
        break;
    default:
        break;
    }
}

void TextControl::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    qCDebug(lcQuillmark) << "i am preesed my id is : " << uuid();
}
} // namespace Report::Decorator::Controls

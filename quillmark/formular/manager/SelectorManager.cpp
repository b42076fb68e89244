/*
 * Backs the selection frame around a text, field or image control, keeping its rectangle,
 * visibility, selector state and the selected control, and emits a notify signal only on a real
 * change. setItem copies the control's type and its header and footer flags into ControlManager
 * before it requests the editing component for that type, and defaultReset undoes this. value
 * reads and writes straight through the held control.
 */
#include "formular/manager/SelectorManager.h"

#include "PropertyChange.h"
#include "decorator/construction/LayoutFactory.h"
#include "decorator/entities/ControlItem.h"
#include "decorator/entities/FuzzyCompare.h"
#include "formular/manager/ControlManager.h"
#include "formular/manager/FEManager.h"
#include "formular/manager/LayoutManager.h"
#include "formular/manager/SingleInstance.h"

#include <algorithm>
#include <cmath>

namespace Report::Formular::Manager {

using Decorator::Entities::fuzzyEqual;

struct SelectorManager::Private
{
    Facade::QuillmarkFacade *facade = nullptr;
    Handler::SelectorHandler *selectorHandler = nullptr;
    bool visible = false;
    QRectF rect;
    SelectorState::SelectorStat selectorState = SelectorState::UNKOWN;
    ControlPtr item;
};

SelectorManager *SelectorManager::getInstance(QObject *parent)
{
    return SingleInstance<SelectorManager>::get([parent] { return new SelectorManager(parent); });
}

SelectorManager::SelectorManager(QObject *parent)
    : QObject(parent)
    , d(std::make_unique<Private>())
{
    // loadComponent carries the item type: QML handlers and queued connections need it known.
    qRegisterMetaType<ItemType::ItemTyp>("ItemType::ItemTyp");
}

SelectorManager::~SelectorManager()
{
    SingleInstance<SelectorManager>::forget();
}

Facade::QuillmarkFacade *SelectorManager::facade() const
{
    return d->facade;
}
void SelectorManager::setFacade(Facade::QuillmarkFacade *facade)
{
    d->facade = facade;
}
Handler::SelectorHandler *SelectorManager::selectorHandler() const
{
    return d->selectorHandler;
}
void SelectorManager::setSelectorHandler(Handler::SelectorHandler *handler)
{
    d->selectorHandler = handler;
}

bool SelectorManager::visible() const
{
    return d->visible;
}

void SelectorManager::setVisible(bool visible)
{
    Utils::assignAndNotify(this, &SelectorManager::visibleChanged, d->visible, visible);
}

double SelectorManager::x() const
{
    return d->rect.x();
}
double SelectorManager::y() const
{
    return d->rect.y();
}
double SelectorManager::width() const
{
    return d->rect.width();
}
double SelectorManager::height() const
{
    return d->rect.height();
}

void SelectorManager::setX(double x)
{
    if (fuzzyEqual(d->rect.x(), x))
        return;
    // moveLeft keeps the width, so the whole frame shifts: (10,10,50,20) with x 30 becomes
    // (30,10,50,20), and its right edge goes from 60 to 80.
    d->rect.moveLeft(x);
    emit xChanged();
}

void SelectorManager::setY(double y)
{
    if (fuzzyEqual(d->rect.y(), y))
        return;
    d->rect.moveTop(y);
    emit yChanged();
}

void SelectorManager::setWidth(double width)
{
    if (fuzzyEqual(d->rect.width(), width))
        return;
    // The left edge stays put, and only the right edge follows the new width.
    d->rect.setWidth(width);
    emit widthChanged();
}

void SelectorManager::setHeight(double height)
{
    if (fuzzyEqual(d->rect.height(), height))
        return;
    d->rect.setHeight(height);
    emit heightChanged();
}

QRectF SelectorManager::position() const
{
    return d->rect;
}

void SelectorManager::setPosition(const QRectF &position)
{
    // Replacing the whole rectangle emits all four geometry signals, even for the parts that did
    // not move.
    if (d->rect == position)
        return;
    d->rect = position;
    emit xChanged();
    emit yChanged();
    emit widthChanged();
    emit heightChanged();
}

SelectorState::SelectorStat SelectorManager::selectorState() const
{
    return d->selectorState;
}

void SelectorManager::setSelectorState(SelectorState::SelectorStat state)
{
    Utils::assignAndNotify(this, &SelectorManager::selectorStateChanged, d->selectorState, state);
}

QString SelectorManager::value() const
{
    return d->item ? d->item->value() : QString();
}

void SelectorManager::setValue(const QString &value)
{
    if (!d->item || d->item->value() == value)
        return;
    // Writes into the held control object itself; with no control, or with an equal value, nothing
    // happens and no signal goes out.
    d->item->setValue(value);
    emit valueChanged();
}

QUuid SelectorManager::uuid() const
{
    // Without an item each call yields a different uuid, so two reads do not compare equal.
    return d->item ? d->item->uuid() : QUuid::createUuid();
}

SelectorManager::ControlPtr SelectorManager::item() const
{
    return d->item;
}

void SelectorManager::setItem(const ControlPtr &item)
{
    d->item = item;
    // itemChanged goes out even for null; only a real control updates ControlManager's type,
    // selection and header and footer flags, and then requests its component by type.
    emit itemChanged();
    if (!item)
        return;
    auto *controls = ControlManager::getInstance();
    controls->setCurrentType(item->itemType());
    controls->setSelected(true);
    controls->setIsHeader(item->isHeader());
    controls->setIsFooter(item->isFooter());
    emit loadComponent(item->itemType());
}

void SelectorManager::registerSelectorHandler(Handler::SelectorHandler *selectorHandler)
{
    if (!selectorHandler || d->selectorHandler == selectorHandler)
        return;
    d->selectorHandler = selectorHandler;
    // visible is unchanged; the signal makes listeners read it again now that a handler is
    // attached.
    emit visibleChanged();
}

void SelectorManager::unRegisterSelectorHandler(Handler::SelectorHandler *selectorHandler)
{
    // A late unregister from a replaced handler leaves the newer one in place.
    if (d->selectorHandler == selectorHandler)
        d->selectorHandler = nullptr;
}

void SelectorManager::handlePosition(double x, double y, double width, double height)
{
    // Each setter emits only its own signal, so a move without a resize emits just xChanged and
    // yChanged.
    setX(x);
    setY(y);
    setWidth(width);
    setHeight(height);
}

void SelectorManager::reset()
{
    // Emits no signal, neither itemChanged nor a geometry signal, so views keep the old frame
    // until refresh or a setter runs.
    d->item.reset();
    d->rect = QRectF(0, 0, 0, 0);
}

void SelectorManager::refresh()
{
    // Re-announces the geometry without changing it, so views read the rectangle again, for
    // example after the silent reset.
    emit xChanged();
    emit yChanged();
    emit widthChanged();
    emit heightChanged();
}

void SelectorManager::defaultReset()
{
    // removeComponent goes out while the item is still held, so its handlers can still read it.
    emit removeComponent();
    reset();
    ControlManager::getInstance()->setSelected(false);
    setSelectorState(SelectorState::UNKOWN);
    setVisible(false);
}

bool SelectorManager::removeControl()
{
    if (!d->item)
        return false;
    auto *layoutManager = FEManager::getInstance()->layoutManager();
    auto factory = layoutManager->factory();
    const auto found = factory->findItemByUuid(d->item->uuid(), layoutManager->currentDetail());
    // The control is looked up again by uuid under the data-source name of the page shown; the
    // selector state and the held item are left as they are.
    const bool removed = found && factory->removeRegisteredItem(found, layoutManager->currentDetail());
    FEManager::getInstance()->update();
    return removed;
}

} // namespace Report::Formular::Manager

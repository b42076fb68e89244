/*
 * Backs the line tool: it holds the two end points, the pen, the hit-test margin and the selected
 * line control, and turns each change into a notify signal. Setters compare before they assign,
 * fuzzily for points and doubles, so an unchanged value emits nothing. handlePosition draws from
 * pointer moves, setItem takes up a line control and copies its header and footer flags to
 * ControlManager, and defaultReset drops it again.
 */
#include "formular/manager/LineManager.h"

#include "PropertyChange.h"
#include "decorator/construction/LayoutFactory.h"
#include "decorator/entities/ControlItem.h"
#include "decorator/entities/FuzzyCompare.h"
#include "formular/manager/ControlManager.h"
#include "formular/manager/FEManager.h"
#include "formular/manager/LayoutManager.h"
#include "formular/manager/SelectorManager.h"
#include "formular/manager/SingleInstance.h"

#include <algorithm>
#include <cmath>

namespace Report::Formular::Manager {

using Decorator::Entities::fuzzyEqual;

namespace {

// Two points count as one when each coordinate differs by no more than qFuzzyIsNull's tolerance,
// so rounding noise from repeated pointer moves fires no change signals.
bool samePoint(const QPointF &a, const QPointF &b)
{
    return qFuzzyIsNull(a.x() - b.x()) && qFuzzyIsNull(a.y() - b.y());
}
} // namespace

struct LineManager::Private
{
    Facade::QuillmarkFacade *facade = nullptr;
    Handler::LineHandler *lineHandler = nullptr;
    bool visible = false;
    QLineF line;
    QPen pen;
    double clickMargin = 2.0;
    QPointF intersectPoint;
    bool selected = false;
    ControlPtr item;
};

LineManager *LineManager::getInstance(QObject *parent)
{
    return SingleInstance<LineManager>::get([parent] { return new LineManager(parent); });
}

LineManager::LineManager(QObject *parent)
    : QObject(parent)
    , d(std::make_unique<Private>())
{
}

LineManager::~LineManager()
{
    SingleInstance<LineManager>::forget();
}

Facade::QuillmarkFacade *LineManager::facade() const
{
    return d->facade;
}
void LineManager::setFacade(Facade::QuillmarkFacade *facade)
{
    d->facade = facade;
}
Handler::LineHandler *LineManager::lineHandler() const
{
    return d->lineHandler;
}
void LineManager::setLineHandler(Handler::LineHandler *handler)
{
    d->lineHandler = handler;
}

bool LineManager::visible() const
{
    return d->visible;
}

void LineManager::setVisible(bool visible)
{
    Utils::assignAndNotify(this, &LineManager::visibleChanged, d->visible, visible);
}

QPointF LineManager::p1() const
{
    return d->line.p1();
}

void LineManager::setP1(const QPointF &p1)
{
    if (samePoint(d->line.p1(), p1))
        return;
    d->line.setP1(p1);
    emit p1Changed();
}

QPointF LineManager::p2() const
{
    return d->line.p2();
}

void LineManager::setP2(const QPointF &p2)
{
    if (samePoint(d->line.p2(), p2))
        return;
    d->line.setP2(p2);
    emit p2Changed();
}

QLineF LineManager::position() const
{
    return d->line;
}

void LineManager::setPosition(const QLineF &line)
{
    // assignAndNotify raises only p1Changed, so p2Changed is emitted here for the same change;
    // both end points are replaced together.
    if (Utils::assignAndNotify(this, &LineManager::p1Changed, d->line, line))
        emit p2Changed();
}

QPen LineManager::pen() const
{
    return d->pen;
}

void LineManager::setPen(const QPen &pen)
{
    Utils::assignAndNotify(this, &LineManager::penChanged, d->pen, pen);
}

double LineManager::lineWidth() const
{
    return d->pen.widthF();
}

void LineManager::setLineWidth(double width)
{
    // The width is kept inside the pen, and this setter announces it through lineWidthChanged.
    if (fuzzyEqual(d->pen.widthF(), width))
        return;
    d->pen.setWidthF(width);
    emit lineWidthChanged();
}

double LineManager::clickMargin() const
{
    return d->clickMargin;
}

void LineManager::setClickMargin(double margin)
{
    Utils::assignAndNotify(this, &LineManager::clickMarginChanged, d->clickMargin, margin, fuzzyEqual);
}

QPointF LineManager::intersectPoint() const
{
    return d->intersectPoint;
}

void LineManager::setIntersectPoint(const QPointF &point)
{
    Utils::assignAndNotify(this, &LineManager::intersectPointChanged, d->intersectPoint, point, samePoint);
}

bool LineManager::selected() const
{
    return d->selected;
}

void LineManager::setSelected(bool selected)
{
    Utils::assignAndNotify(this, &LineManager::selectedChanged, d->selected, selected);
}

QUuid LineManager::uuid() const
{
    // Without an item each call yields a different uuid, so two reads do not compare equal.
    return d->item ? d->item->uuid() : QUuid::createUuid();
}

LineManager::ControlPtr LineManager::item() const
{
    return d->item;
}

void LineManager::setItem(const ControlPtr &item)
{
    // The item is stored before any signal, so handlers of itemChanged, selectedChanged and
    // loadComponent already read the new one through item(); a null item still marks the line
    // selected and asks for the component.
    d->item = item;
    if (item) {
        auto *controls = ControlManager::getInstance();
        controls->setIsHeader(item->isHeader());
        controls->setIsFooter(item->isFooter());
    }
    emit itemChanged();
    setSelected(true);
    emit loadComponent();
    FEManager::getInstance()->update();
}

void LineManager::registerLineHandler(Handler::LineHandler *lineHandler)
{
    if (!lineHandler || d->lineHandler == lineHandler)
        return;
    d->lineHandler = lineHandler;
    // visible itself is unchanged; the signal makes listeners read it again now that a handler is
    // attached.
    emit visibleChanged();
}

void LineManager::unRegisterLineHandler(Handler::LineHandler *lineHandler)
{
    // Only the held handler is cleared, so a late unregister from a replaced handler leaves the
    // newer one in place.
    if (d->lineHandler == lineHandler)
        d->lineHandler = nullptr;
}

void LineManager::handlePosition(QPointF p1, QPointF p2)
{
    // There are three cases: both points unchanged does nothing, an unchanged start moves only the
    // end, and a new start restarts the line and ignores p2. From (0,0)-(0,0), a call with
    // (5,5),(9,9) gives (5,5)-(5,5), and repeating it gives (5,5)-(9,9).
    const bool sameStart = samePoint(d->line.p1(), p1);
    if (sameStart && samePoint(d->line.p2(), p2))
        return;
    if (sameStart) {
        d->line.setP2(p2);
        emit p2Changed();
        return;
    }
    // A new start: the line begins as a single point that later moves extend.
    d->line = QLineF(p1, p1);
    emit p1Changed();
    emit p2Changed();
}

void LineManager::defaultReset()
{
    // removeComponent goes out while the item is still held, so its handlers can still read it;
    // the line is then zeroed without p1Changed or p2Changed.
    emit removeComponent();
    d->item.reset();
    d->line = QLineF(0, 0, 0, 0);
    setSelected(false);
    setVisible(false);
}

void LineManager::refresh()
{
    emit lineWidthChanged();
}

bool LineManager::removeControl()
{
    if (!d->item)
        return false;
    auto *layoutManager = FEManager::getInstance()->layoutManager();
    auto factory = layoutManager->factory();
    // The control is looked up again by uuid under the data-source name of the page shown; when it
    // is not found, nothing is removed and false comes back.
    const auto found = factory->findItemByUuid(d->item->uuid(), layoutManager->currentDetail());
    const bool removed = found && factory->removeRegisteredItem(found, layoutManager->currentDetail());
    // The selector state is cleared and the page repainted whether or not the removal succeeded,
    // and the held item is kept.
    SelectorManager::getInstance()->setSelectorState(SelectorState::UNKOWN);
    FEManager::getInstance()->update();
    return removed;
}

} // namespace Report::Formular::Manager

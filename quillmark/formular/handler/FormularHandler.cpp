#include "formular/handler/FormularHandler.h"

#include "QuillmarkLog.h"
#include "decorator/entities/ControlItem.h"
#include "decorator/entities/LayoutNode.h"
#include "formular/handler/GridCache.h"
#include "formular/handler/PrivateFormularHandler.h"
#include "formular/manager/FEManager.h"
#include "formular/manager/LayoutManager.h"
#include "formular/manager/LineManager.h"
#include "formular/manager/SelectorManager.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace Report::Formular::Handler {

using Manager::FEManager;

struct FormularHandler::Private
{
    QPointF pressPosition;
    FEManager *manager = FEManager::getInstance();
    std::unique_ptr<PrivateFormularHandler> companion = std::make_unique<PrivateFormularHandler>();
    GridCache grid;
    bool moveActive = false;
};

FormularHandler::FormularHandler(QQuickItem *parent)
    : QQuickPaintedItem(parent)
    , d(std::make_unique<Private>())
{
    setAcceptedMouseButtons(Qt::LeftButton);
    d->manager->registerFormularHandler(this);
    connect(d->manager, &FEManager::formularStateChanged, this, &FormularHandler::handleMode);
    connect(d->manager, &FEManager::zoomFactorChanged, this, &FormularHandler::handleMode);
}

FormularHandler::~FormularHandler()
{
    d->manager->unRegisterFormularHandler(this);
}

double FormularHandler::gridWidth() const
{
    return d->companion->gridWidth();
}

bool FormularHandler::moveActive() const
{
    return d->moveActive;
}

QPoint FormularHandler::snapToGrid(double x, double y)
{
    return d->companion->snapToGrid(x, y);
}

void FormularHandler::handleMode()
{
    update();
}

void FormularHandler::componentComplete()
{
    QQuickPaintedItem::componentComplete();
    d->manager->registerFormularHandler(this);
}

void FormularHandler::paint(QPainter *painter)
{
    painter->save();
    const double zoom = d->manager->zoomFactor();
    painter->scale(zoom, zoom);
    QPen pen = painter->pen();
    pen.setColor(Qt::lightGray);
    pen.setWidthF(0.5);
    painter->setPen(pen);

    const auto layout = d->manager->layoutManager()->layout();
    const auto state = d->manager->formularState();
    if (state == FormularState::DESIGN)
        d->grid.draw(painter, QSizeF(width(), height()), gridWidth());
    if ((state == FormularState::DESIGN || state == FormularState::FORMULAR || state == FormularState::PREVIEW)
        && layout)
        layout->paint(painter);
    painter->restore();
}

void FormularHandler::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    d->pressPosition = event->localPos();
    const auto control = d->manager->layoutManager()->searchControlItemHandler(d->pressPosition);
    d->moveActive = !control;
    emit moveActiveChanged();
    update();
}

void FormularHandler::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
    if (!d->moveActive || d->manager->formularState() != FormularState::DESIGN)
        return;
    // The pointer is in zoomed canvas pixels; the selection frame and the line
    // editor hold pixels at zoom 1 (they draw themselves scaled by the zoom).
    const double zoom = d->manager->zoomFactor() > 0.0 ? d->manager->zoomFactor() : 1.0;
    const Points points = d->companion->fromToPoint(d->pressPosition / zoom, event->localPos() / zoom);
    auto *selector = d->manager->selectorManager();
    auto *lines = d->manager->lineManager();
    // Both ends snap to the grid: a drag within one step spans nothing, and a
    // control or line of no size would go into the form where nothing shows
    // or prints it. Until the drag spans a step nothing is drawn; a drag that
    // comes back keeps the last rectangle or line it spanned.
    const double least = d->companion->gridWidth() / 2;
    const double width = std::abs(points.toX - points.fromX);
    const double height = std::abs(points.toY - points.fromY);
    if (d->manager->mode() == ModeState::PAINT) {
        if (!(width > least) && !(height > least))
            return;
        lines->setVisible(true);
        selector->setVisible(false);
        // A new start gives a line of a single point; the second call moves its
        // end at once, so that a drag of one move already has its length.
        const QPointF from(points.fromX, points.fromY);
        const QPointF to(points.toX, points.toY);
        lines->handlePosition(from, to);
        lines->handlePosition(from, to);
    } else {
        if (!(width > least) || !(height > least))
            return;
        selector->setVisible(true);
        lines->setVisible(false);
        // The rectangle between the two points, whichever way the drag went.
        selector->handlePosition(std::min(points.fromX, points.toX), std::min(points.fromY, points.toY), width, height);
    }
}

void FormularHandler::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    qCDebug(lcQuillmark) << "release true";
    d->manager->layoutManager()->setIsLoaded(true);
}

} // namespace Report::Formular::Handler

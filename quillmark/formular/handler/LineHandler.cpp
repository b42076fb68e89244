/*
 * A transparent Qt Quick item for line drawing that paints nothing. It registers with the
 * LineManager singleton for its whole lifetime. It accepts left and right presses and moves,
 * keeping only the latest local position, so the items below do not receive them.
 */
#include "formular/handler/LineHandler.h"

#include "formular/manager/LineManager.h"

#include <QMouseEvent>

namespace Report::Formular::Handler {

struct LineHandler::Private
{
    QPointF position;
    Manager::LineManager *manager = Manager::LineManager::getInstance();
};

LineHandler::LineHandler(QQuickItem *parent)
    : QQuickPaintedItem(parent)
    , d(std::make_unique<Private>())
{
    setAcceptedMouseButtons(Qt::LeftButton | Qt::RightButton);
    d->manager->registerLineHandler(this);
}

LineHandler::~LineHandler()
{
    d->manager->unRegisterLineHandler(this);
}

void LineHandler::paint(QPainter *) { }

void LineHandler::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    d->position = event->localPos();
}

void LineHandler::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
    d->position = event->localPos();
}

} // namespace Report::Formular::Handler

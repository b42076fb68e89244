/*
 * The selection frame's input item. It registers itself with the SelectorManager singleton from
 * construction to destruction and paints nothing. It accepts left and right button presses and
 * moves, keeping the latest local position so those events stop at this item.
 */
#include "formular/handler/SelectorHandler.h"

#include "formular/manager/SelectorManager.h"

#include <QMouseEvent>

namespace Report::Formular::Handler {

struct SelectorHandler::Private
{
    QPointF position;
    Manager::SelectorManager *manager = Manager::SelectorManager::getInstance();
};

SelectorHandler::SelectorHandler(QQuickItem *parent)
    : QQuickPaintedItem(parent)
    , d(std::make_unique<Private>())
{
    setAcceptedMouseButtons(Qt::LeftButton | Qt::RightButton);
    d->manager->registerSelectorHandler(this);
}

SelectorHandler::~SelectorHandler()
{
    d->manager->unRegisterSelectorHandler(this);
}

void SelectorHandler::paint(QPainter *) { }

void SelectorHandler::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    d->position = event->localPos();
}

void SelectorHandler::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
    d->position = event->localPos();
}

} // namespace Report::Formular::Handler

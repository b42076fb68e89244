/*
 * Snaps canvas coordinates to a grid whose step is the form engine's dots per millimetre. The step
 * is read from the FEManager singleton on every call, so it follows the focused screen or the
 * printer. Both point helpers round each coordinate through snap.
 */
#include "formular/handler/PrivateFormularHandler.h"

#include "formular/manager/FEManager.h"

#include <cmath>

namespace Report::Formular::Handler {

struct PrivateFormularHandler::Private
{
    Manager::FEManager *manager = Manager::FEManager::getInstance();
};

PrivateFormularHandler::PrivateFormularHandler(QObject *parent)
    : QObject(parent)
    , d(std::make_unique<Private>())
{
}

PrivateFormularHandler::~PrivateFormularHandler() = default;

double PrivateFormularHandler::gridWidth() const
{
    return d->manager->pixelDensity() / d->manager->inch();
}

double PrivateFormularHandler::snap(double v, double grid)
{
    // A density of 0 (no window has the focus) gives no grid: dividing by it
    // would turn every coordinate into NaN.
    if (!(grid > 0.0) || !std::isfinite(grid))
        return v;
    return std::floor(v / grid + 0.5) * grid;
}

QPoint PrivateFormularHandler::snapToGrid(double x, double y) const
{
    const double grid = gridWidth();
    // int() truncates the snapped value: at 96 dpi the step is about 3.78, so x = 10 snaps to
    // 11.34 and becomes 11.
    return QPoint(int(snap(x, grid)), int(snap(y, grid)));
}

Points PrivateFormularHandler::fromToPoint(const QPointF &from, const QPointF &to) const
{
    const double grid = gridWidth();
    return Points{snap(from.x(), grid), snap(from.y(), grid), snap(to.x(), grid), snap(to.y(), grid)};
}

} // namespace Report::Formular::Handler

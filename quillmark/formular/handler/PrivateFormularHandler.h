#pragma once

#include "formular/handler/Points.h"

#include <QObject>
#include <QPoint>
#include <QPointF>

#include <memory>

namespace Report::Formular::Handler {

// The canvas's grid: one step is one layout millimetre at zoom 1.
class PrivateFormularHandler : public QObject
{
    Q_OBJECT

public:
    explicit PrivateFormularHandler(QObject *parent = nullptr);
    ~PrivateFormularHandler() override;

    double gridWidth() const;
    // v to the nearest multiple of the grid width (halves upward); v itself
    // while there is no grid (no focused screen yet).
    static double snap(double v, double grid);
    QPoint snapToGrid(double x, double y) const;
    Points fromToPoint(const QPointF &from, const QPointF &to) const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace Report::Formular::Handler

#pragma once

namespace Report::Formular::Handler {

// The two end points of a drag, snapped to the grid.
struct Points
{
    double fromX = 0.0;
    double fromY = 0.0;
    double toX = 0.0;
    double toY = 0.0;
};

} // namespace Report::Formular::Handler

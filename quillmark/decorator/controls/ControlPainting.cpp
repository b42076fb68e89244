/*
 * Loads each editor icon once per resource path and keeps it for the rest of the process; a path
 * that fails to load caches a null image.
 */
#include "decorator/controls/ControlPainting.h"

#include <QHash>

namespace Report::Decorator::Controls {

QImage ControlPainting::icon(const QString &path)
{
    static QHash<QString, QImage> cache;
    auto found = cache.find(path);
    if (found == cache.end())
        found = cache.insert(path, QImage(path));
    return found.value();
}

} // namespace Report::Decorator::Controls

#pragma once

#include <QImage>
#include <QSize>

// Draws the program's splash picture and window icon (a report sheet with a
// discharge trace, in the product family's colours) and the flag picture that
// the language list shows for English.
class ArtworkPainter
{
public:
    static QImage splash(const QSize &size);
    static QImage icon(int side);
    static QImage englishFlag(const QSize &size);
};

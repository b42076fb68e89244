#pragma once

#include <QByteArray>
#include <QStringList>

class QPainter;

// The pictograms of the shared icon set: one drawing per icon name.
namespace IconPainter {
constexpr int Size = 64;

// Names of the PNG icons (without ".png"), case-sensitive, some with blanks.
QStringList pngNames();
// Draws the named icon on a transparent Size x Size canvas.
void paint(const QString &name, QPainter &painter);

// The category icons and the fallback among the measurement-mode icons.
QStringList modeCategoryNames();
// SVG text of a measurement-mode icon.
QByteArray modeSvg(const QString &name);
} // namespace IconPainter

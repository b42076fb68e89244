#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <QVector>

// The pictures of the help pages: list markers, inline symbols and mock-ups of
// the product's screens, drawn from code so that every build gives the same files.
namespace HelpPictures {

struct Picture
{
    QString name; // file name without ".png", case-sensitive
    QSize size; // pixels
};

// Every picture the help pages name, with its size.
QVector<Picture> pictures();

// Draws one picture of the table at its size; a null image for an unknown name.
QImage draw(const QString &name);
} // namespace HelpPictures

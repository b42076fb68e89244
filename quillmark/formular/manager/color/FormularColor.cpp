/*
 * Keeps two editor colours, the selection tint and the line colour, in one shared object.
 * getInstance builds that object through SingleInstance on its first call only. The destructor
 * empties the slot, so a later getInstance builds a fresh object with the default colours. Each
 * setter hands its field and matching change signal to Utils::assignAndNotify.
 */
#include "formular/manager/color/FormularColor.h"

#include "PropertyChange.h"
#include "formular/manager/SingleInstance.h"

namespace Report::Formular::Manager::Color {

struct FormularColor::Private
{
    // Eight hex digits read as alpha, red, green, blue: a light steel-blue tint.
    QColor selectorBackground = QColor(QStringLiteral("#354682B4"));
    QColor lineColor = QColor(Qt::black);
};

FormularColor *FormularColor::getInstance(QObject *parent)
{
    // The lambda runs only when no object exists yet, so the parent passed on any later call is
    // ignored.
    return SingleInstance<FormularColor>::get([parent] { return new FormularColor(parent); });
}

FormularColor::FormularColor(QObject *parent)
    : QObject(parent)
    , d(std::make_unique<Private>())
{
}

FormularColor::~FormularColor()
{
    // Without this, the slot would keep pointing at the destroyed object and the next getInstance
    // would return it.
    SingleInstance<FormularColor>::forget();
}

QColor FormularColor::selectorBackground() const
{
    return d->selectorBackground;
}

void FormularColor::setSelectorBackground(const QColor &color)
{
    Utils::assignAndNotify(this, &FormularColor::selectorBackgroundChanged, d->selectorBackground, color);
}

QColor FormularColor::lineColor() const
{
    return d->lineColor;
}

void FormularColor::setLineColor(const QColor &color)
{
    Utils::assignAndNotify(this, &FormularColor::lineColorChanged, d->lineColor, color);
}

} // namespace Report::Formular::Manager::Color

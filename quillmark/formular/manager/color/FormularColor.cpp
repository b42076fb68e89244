#include "formular/manager/color/FormularColor.h"

#include <mutex>

namespace Report::Formular::Manager::Color {

namespace {
std::mutex instanceMutex;
FormularColor *instance = nullptr;
} // namespace

struct FormularColor::Private
{
    // Eight hex digits read as alpha, red, green, blue: a light steel-blue tint.
    QColor selectorBackground = QColor(QStringLiteral("#354682B4"));
    QColor lineColor = QColor(Qt::black);
};

FormularColor *FormularColor::getInstance(QObject *parent)
{
    std::lock_guard<std::mutex> lock(instanceMutex);
    if (!instance)
        instance = new FormularColor(parent);
    return instance;
}

FormularColor::FormularColor(QObject *parent)
    : QObject(parent)
    , d(std::make_unique<Private>())
{
}

FormularColor::~FormularColor()
{
    instance = nullptr;
}

QColor FormularColor::selectorBackground() const
{
    return d->selectorBackground;
}

void FormularColor::setSelectorBackground(const QColor &color)
{
    if (d->selectorBackground == color)
        return;
    d->selectorBackground = color;
    emit selectorBackgroundChanged();
}

QColor FormularColor::lineColor() const
{
    return d->lineColor;
}

void FormularColor::setLineColor(const QColor &color)
{
    if (d->lineColor == color)
        return;
    d->lineColor = color;
    emit lineColorChanged();
}

} // namespace Report::Formular::Manager::Color

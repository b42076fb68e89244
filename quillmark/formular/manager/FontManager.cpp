/*
 * Keeps one QFont for the editor toolbar and exposes its family, size, bold, underline and italic
 * as separate notifying properties. Each part setter edits only its own part and emits only that
 * part's signal, while setFont replaces the whole font and announces every part. refresh
 * re-announces the parts without changing anything, and defaultReset restores the starting size
 * and weight.
 */
#include "formular/manager/FontManager.h"

#include "formular/manager/SingleInstance.h"

namespace Report::Formular::Manager {

namespace {
constexpr int defaultPointSize = 11;
} // namespace

struct FontManager::Private
{
    QFont font;
};

FontManager *FontManager::getInstance(QObject *parent)
{
    return SingleInstance<FontManager>::get([parent] { return new FontManager(parent); });
}

FontManager::FontManager(QObject *parent)
    : QObject(parent)
    , d(std::make_unique<Private>())
{
}

FontManager::~FontManager()
{
    SingleInstance<FontManager>::forget();
}

QFont FontManager::font() const
{
    return d->font;
}

void FontManager::setFont(const QFont &font)
{
    // An equal font sends nothing; a different one sends every part signal, even for the parts
    // that still match.
    if (d->font == font)
        return;
    d->font = font;
    emit fontChanged();
    emit familyChanged();
    emit pointSizeChanged();
    emit boldChanged();
    emit underlineChanged();
    emit italicChanged();
}

QString FontManager::family() const
{
    return d->font.family();
}

void FontManager::setFamily(const QString &family)
{
    if (d->font.family() == family)
        return;
    d->font.setFamily(family);
    emit familyChanged();
}

int FontManager::pointSize() const
{
    return d->font.pointSize();
}

void FontManager::setPointSize(int pointSize)
{
    if (d->font.pointSize() == pointSize)
        return;
    d->font.setPointSize(pointSize);
    emit pointSizeChanged();
}

bool FontManager::bold() const
{
    return d->font.weight() == QFont::Bold;
}

void FontManager::setBold(bool bold)
{
    const int weight = bold ? QFont::Bold : QFont::Normal;
    if (d->font.weight() == weight)
        return;
    d->font.setWeight(weight);
    emit boldChanged();
}

bool FontManager::underline() const
{
    return d->font.underline();
}

void FontManager::setUnderline(bool underline)
{
    if (d->font.underline() == underline)
        return;
    d->font.setUnderline(underline);
    emit underlineChanged();
}

bool FontManager::italic() const
{
    // Any style other than normal, oblique included, reads as italic, so setItalic(true) on an
    // oblique font changes nothing.
    return d->font.style() != QFont::StyleNormal;
}

void FontManager::setItalic(bool italic)
{
    if (this->italic() == italic)
        return;
    d->font.setStyle(italic ? QFont::StyleItalic : QFont::StyleNormal);
    emit italicChanged();
}

// Sends every part signal even when nothing changed, so bindings re-read a font that setFont found
// equal and did not announce; fontChanged is not sent.
void FontManager::refresh()
{
    emit familyChanged();
    emit pointSizeChanged();
    emit boldChanged();
    emit underlineChanged();
    emit italicChanged();
}

void FontManager::defaultReset()
{
    // Only size and weight are restored: size 14 and bold become size 11 and normal weight, while
    // family, underline and italic are kept.
    if (d->font.pointSize() != defaultPointSize) {
        d->font.setPointSize(defaultPointSize);
        emit pointSizeChanged();
    }
    if (d->font.weight() != QFont::Normal) {
        d->font.setWeight(QFont::Normal);
        emit boldChanged();
    }
}

} // namespace Report::Formular::Manager

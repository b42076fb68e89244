/*
 * Keeps the interface language in the settings store under one group and key. Each read goes to
 * the store again, and a write happens only for a non-empty value that differs from what reads
 * back.
 */
#include "TavoraLib.h"

#include <QSettings>

namespace QZV {
namespace Platform {

namespace {
// The group name is spelled so in every existing settings store.
const QString settingsGroup = QStringLiteral("Tranlations");
const QString settingsKey = QStringLiteral("current");
const QString defaultLanguage = QStringLiteral("English");
} // namespace

TavoraLib::TavoraLib(QObject *parent)
    : QObject(parent)
{
}

QString TavoraLib::language() const
{
    QSettings settings;
    settings.beginGroup(settingsGroup);
    const QString stored = settings.value(settingsKey).toString();
    return stored.isEmpty() ? defaultLanguage : stored;
}

void TavoraLib::setLanguage(const QString &language)
{
    // Because the comparison uses language(), setting English on a fresh store writes nothing and
    // emits no signal.
    if (language.isEmpty() || language == this->language())
        return;
    QSettings settings;
    settings.beginGroup(settingsGroup);
    settings.setValue(settingsKey, language);
    emit languageChanged();
}

} // namespace Platform
} // namespace QZV

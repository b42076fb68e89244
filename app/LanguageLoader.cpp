/*
 * Keeps the interface language in the settings store and installs its catalogues. Every read of
 * the language goes back to the store, with "English" as the fallback when the group is absent, so
 * separate loaders agree. A change writes the store and signals, but reloads nothing. Catalogues
 * come from the languages folder beside the program and its plugins subfolder, and languages()
 * lists that same folder.
 */
#include "LanguageLoader.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTranslator>

namespace {
// The group name is spelled so in every existing settings store.
const QString settingsGroup = QStringLiteral("Tranlations");
const QString settingsKey = QStringLiteral("current");
} // namespace

// The settings object is built along with the loader, so the organisation and application names
// must already be set by then, or a different store is opened.
struct LanguageLoader::Private
{
    QDir languagesFolder{QCoreApplication::applicationDirPath() + QStringLiteral("/languages")};
    QSettings settings;
    QString currentLanguage = QStringLiteral("English");
    QTranslator applicationTranslator;
    QTranslator pluginTranslator;
};

LanguageLoader::LanguageLoader(QObject *parent)
    : QObject(parent)
    , d(std::make_unique<Private>())
{
}

LanguageLoader::~LanguageLoader() = default;

void LanguageLoader::refreshCurrentLanguage()
{
    // With no group, the cached value stays, which is "English" on a fresh loader. A group without
    // the key yields an invalid value, which reads as an empty string.
    if (!d->settings.childGroups().contains(settingsGroup, Qt::CaseSensitive))
        return;
    d->settings.beginGroup(settingsGroup);
    d->currentLanguage = d->settings.value(settingsKey).toString();
    d->settings.endGroup();
}

void LanguageLoader::loadTranslations()
{
    refreshCurrentLanguage();
    qDebug() << "Loading language" << d->currentLanguage << "from" << d->languagesFolder.path();

    // Installed even when nothing was found: an empty translator translates nothing.
    d->applicationTranslator.load(d->currentLanguage, d->languagesFolder.path());
    QCoreApplication::installTranslator(&d->applicationTranslator);

    QDir pluginFolder = d->languagesFolder;
    // With no plugins folder, cd fails and leaves the copy unchanged, so the plug-in translator
    // loads the main catalogue a second time. Because it is installed last, it is searched first.
    pluginFolder.cd(QStringLiteral("plugins"));
    d->pluginTranslator.load(d->currentLanguage, pluginFolder.path());
    QCoreApplication::installTranslator(&d->pluginTranslator);
}

QString LanguageLoader::currentLanguage()
{
    refreshCurrentLanguage();
    return d->currentLanguage;
}

void LanguageLoader::setCurrentLanguage(const QString &language)
{
    if (language == d->currentLanguage)
        return;
    d->currentLanguage = language;
    d->settings.beginGroup(settingsGroup);
    d->settings.setValue(settingsKey, language);
    d->settings.endGroup();
    emit currentLanguageChanged();
}

QVariantList LanguageLoader::languages() const
{
    QVariantList result;
    const QString folder = d->languagesFolder.path();
    const QStringList catalogues = d->languagesFolder.entryList({QStringLiteral("*.qm")});
    for (QString name : catalogues) {
        // The name filter matches any case, but this removal is case-sensitive, so "Svenska.QM"
        // stays whole and its display-name file is "Svenska.QM.utf8".
        name.remove(QStringLiteral(".qm"), Qt::CaseSensitive);
        QFile displayName(folder + QDir::separator() + name + QStringLiteral(".utf8"));
        if (!displayName.open(QIODevice::ReadOnly | QIODevice::Text))
            continue;
        // Only the first line of the display-name file is used, and its line ending is kept, e.g.
        // "English\n".
        result.append(QVariantMap{
            {QStringLiteral("utf8"), QString::fromUtf8(displayName.readLine())},
            {QStringLiteral("name"), name},
            {QStringLiteral("icon"), QStringLiteral("file:///%1/%2.png").arg(folder, name)},
        });
    }
    return result;
}

/*
 * Keeps three translators owned by the selector and moves them in and out of the application's
 * translator list. An empty help language removes them; any other language loads the help, English
 * and application catalogues and installs them. The stand-alone flag decides whether the
 * application catalogue is installed and removed as well. Each selection ends with
 * languageChanged, which makes bindings re-read emptyString so bound texts are translated again.
 */
#include "TranslationSelect.h"

#include <QCoreApplication>
#include <QDebug>
#include <QTranslator>

#include <exception>

struct TranslationSelect::Private
{
    explicit Private(QObject *owner)
        : englishTranslator(new QTranslator(owner))
        , helpTranslator(new QTranslator(owner))
        , applicationTranslator(new QTranslator(owner))
    {
    }

    bool standAlone = false;
    // Children of the owner: they leave the application's list when it dies.
    QTranslator *englishTranslator;
    QTranslator *helpTranslator;
    QTranslator *applicationTranslator;
};

TranslationSelect::TranslationSelect(QObject *parent)
    : QObject(parent)
    , d(std::make_unique<Private>(this))
{
}

TranslationSelect::~TranslationSelect() = default;

void TranslationSelect::selectLanguage(const QString &languageHelp, const QString &languageCable)
{
    try {
        // An empty help language turns the help back to its source texts. The application
        // translator is removed only in stand-alone mode, which is also the only mode that
        // installs it.
        if (languageHelp.isEmpty()) {
            QCoreApplication::removeTranslator(d->englishTranslator);
            QCoreApplication::removeTranslator(d->helpTranslator);
            if (d->standAlone)
                QCoreApplication::removeTranslator(d->applicationTranslator);
        } else {
            // Relative to the application folder, which the help entry made current.
            // A catalogue that cannot be loaded leaves its translator empty.
            d->helpTranslator->load(QStringLiteral("translations/") + languageHelp);
            d->englishTranslator->load(QStringLiteral("translations/English.qm"));
            // languageCable is looked up under "languages/", not the help's "translations/"
            // folder.
            d->applicationTranslator->load(QStringLiteral("languages/") + languageCable);
            if (d->standAlone) {
                QCoreApplication::installTranslator(d->applicationTranslator);
                QCoreApplication::installTranslator(d->englishTranslator);
            }
            // Installed last, asked first: help language, then English.
            QCoreApplication::installTranslator(d->englishTranslator);
            QCoreApplication::installTranslator(d->helpTranslator);
        }
    } catch (const std::exception &e) {
        qCritical() << "Error language can't load: " << e.what();
    }
    // Emitted after both branches, and also after a caught exception.
    emit languageChanged();
}

void TranslationSelect::setGuidebayStandAlone(bool alone)
{
    if (d->standAlone == alone)
        return;
    d->standAlone = alone;
    emit guidebayStandAloneChanged();
}

bool TranslationSelect::guidebayStandAlone()
{
    return d->standAlone;
}

QString TranslationSelect::emptyString() const
{
    return QString();
}

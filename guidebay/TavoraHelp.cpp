#include "TavoraHelp.h"

#include "ComponentCacheManager.h"
#include "CssHelper.h"
#include "TranslationSelect.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QVariantMap>

static void initGuidebayResources()
{
    // Idempotent: the library registers the same bundle when it is loaded.
    Q_INIT_RESOURCE(guidebay_qml);
}

struct TavoraHelp::Private
{
    explicit Private(QQmlContext *context)
        : context(context)
        , translationSelect(std::make_unique<TranslationSelect>())
        , cssHelper(std::make_unique<CssHelper>())
        , componentCache(std::make_unique<ComponentCacheManager>(context->engine()))
    {
    }

    QQmlContext *context;
    std::unique_ptr<TranslationSelect> translationSelect;
    std::unique_ptr<CssHelper> cssHelper;
    std::unique_ptr<ComponentCacheManager> componentCache;
};

TavoraHelp::TavoraHelp(QQmlContext *context, QObject *parent)
    : QObject(parent)
{
    initGuidebayResources();

    const QString applicationFolder = QCoreApplication::applicationDirPath();
    QDir current;
    // A missing folder leaves the lists to whatever the current folder holds.
    QDir::setCurrent(applicationFolder + QStringLiteral("/translations"));
    current.setNameFilters({QStringLiteral("*.qm")});
    const QStringList translations = current.entryList();
    current.setNameFilters({});
    current.setNameFilters({QStringLiteral("*.png")});
    const QStringList flags = current.entryList();

    d = std::make_unique<Private>(context);
    init();

    context->setContextProperty(
        QStringLiteral("GlobalConfig"),
        QVariantMap{{QStringLiteral("applicationName"), QGuiApplication::applicationDisplayName()}});
    context->setContextProperty(QStringLiteral("translationModel"), translations);
    context->setContextProperty(QStringLiteral("flagModel"), flags);

    // Help catalogues are loaded by paths relative to the application folder.
    QDir::setCurrent(applicationFolder);
    context->engine()->addImportPath(QDir::currentPath() + QDir::separator() + QStringLiteral("helpstructure"));
}

// The helpers go in reverse order of their creation; the translators leave the
// application together with their selector.
TavoraHelp::~TavoraHelp()
{
    d->componentCache.reset();
    d->cssHelper.reset();
    d->translationSelect.reset();
}

void TavoraHelp::init()
{
    d->context->setContextProperty(QStringLiteral("rootItemHelp"), d->translationSelect.get());
    d->context->setContextProperty(QStringLiteral("csshelper"), d->cssHelper.get());
    d->context->setContextProperty(QStringLiteral("componentCache"), d->componentCache.get());
}

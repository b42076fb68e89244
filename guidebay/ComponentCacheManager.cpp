/*
 * Lets QML ask the engine to trim its component cache. The engine is held by a guarded pointer, so
 * trim does nothing once that engine is destroyed.
 */
#include "ComponentCacheManager.h"

#include <QPointer>
#include <QQmlEngine>

struct ComponentCacheManager::Private
{
    QPointer<QQmlEngine> engine;
};

ComponentCacheManager::ComponentCacheManager(QQmlEngine *engine, QObject *parent)
    : QObject(parent)
    , d(std::make_unique<Private>())
{
    d->engine = engine;
}

ComponentCacheManager::~ComponentCacheManager() = default;

void ComponentCacheManager::trim()
{
    if (d->engine)
        d->engine->trimComponentCache();
}

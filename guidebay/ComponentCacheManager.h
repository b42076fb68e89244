#pragma once

#include <QObject>

#include <memory>

class QQmlEngine;

// Lets the help drop components no longer in use, so a page loaded again is
// built afresh (published as `componentCache`).
class ComponentCacheManager : public QObject
{
    Q_OBJECT

public:
    explicit ComponentCacheManager(QQmlEngine *engine, QObject *parent = nullptr);
    ~ComponentCacheManager() override;

    Q_INVOKABLE void trim();

private:
    struct Private;
    std::unique_ptr<Private> d;
};

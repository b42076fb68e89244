#pragma once

#include <QObject>

#include <memory>

class QQmlContext;

// Entry of the help library: publishes the help viewer's context objects and
// catalogue lists on the given context and makes the help's QML available.
// Construct it after the QML engine, destroy it before the engine.
class TavoraHelp : public QObject
{
    Q_OBJECT

public:
    TavoraHelp(QQmlContext *context, QObject *parent);
    ~TavoraHelp() override;

private:
    void init();

    struct Private;
    std::unique_ptr<Private> d;
};

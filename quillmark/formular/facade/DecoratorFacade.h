#pragma once

#include <QObject>

#include <memory>

class QQmlContext;

namespace Report::Decorator {

namespace Construction {
class LayoutBuilder;
class LayoutFactory;
class LayoutReader;
class LayoutWriter;
} // namespace Construction
namespace Entities {
class OptionNode;
}

// The layout document services (builder, reader, writer, factory) and the
// shared options node; registers the layout model's QML types.
class DecoratorFacade : public QObject
{
    Q_OBJECT

public:
    explicit DecoratorFacade(QObject *parent = nullptr);
    ~DecoratorFacade() override;

    std::shared_ptr<Construction::LayoutBuilder> builder() const;
    std::shared_ptr<Construction::LayoutReader> reader() const;
    std::shared_ptr<Construction::LayoutWriter> writer() const;
    std::shared_ptr<Construction::LayoutFactory> factory() const;
    std::shared_ptr<Entities::OptionNode> optionen() const;

    QQmlContext *context() const;
    // Registers the model's QML types and enumerations and publishes the
    // options node as "OptionenHandler" in the context.
    void initQml(QQmlContext *context);

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace Report::Decorator

/*
 * Creates and holds the layout services (builder, reader, writer, factory) and one options node,
 * and hands each out as a shared pointer so every caller shares the same instance. initQml stores
 * the context and registers the layout entity, control and attribute types under "Report.Formular"
 * and "Report.Decorator" 1.0. It also registers six decorator enumerations and exposes the options
 * node to QML. The destructor releases the members in the reverse order of their creation.
 */
#include "formular/facade/DecoratorFacade.h"

#include "decorator/attributes/AlignmentAttribute.h"
#include "decorator/attributes/FontAttribute.h"
#include "decorator/attributes/ImageAttribute.h"
#include "decorator/attributes/LineAttribute.h"
#include "decorator/attributes/PositionAttribute.h"
#include "decorator/construction/LayoutBuilder.h"
#include "decorator/construction/LayoutFactory.h"
#include "decorator/construction/LayoutReader.h"
#include "decorator/construction/LayoutWriter.h"
#include "decorator/controls/FieldControl.h"
#include "decorator/controls/ImageControl.h"
#include "decorator/controls/LineControl.h"
#include "decorator/controls/TextControl.h"
#include "decorator/entities/ControlItem.h"
#include "decorator/entities/LayoutNode.h"
#include "decorator/entities/OptionNode.h"
#include "decorator/entities/enumerations/AttributeType.h"
#include "decorator/entities/enumerations/ControlState.h"
#include "decorator/entities/enumerations/FieldType.h"
#include "decorator/entities/enumerations/ItemType.h"
#include "decorator/entities/enumerations/NodeType.h"
#include "decorator/entities/enumerations/PageType.h"

#include <QQmlContext>
#include <QtQml>

namespace Report::Decorator {

struct DecoratorFacade::Private
{
    // Not owned; null until initQml, and null again after initQml is given a null context.
    QQmlContext *context = nullptr;
    std::shared_ptr<Construction::LayoutBuilder> builder;
    std::shared_ptr<Construction::LayoutReader> reader;
    std::shared_ptr<Construction::LayoutWriter> writer;
    std::shared_ptr<Construction::LayoutFactory> factory;
    std::shared_ptr<Entities::OptionNode> options;
};

DecoratorFacade::DecoratorFacade(QObject *parent)
    : QObject(parent)
    , d(std::make_unique<Private>())
{
    d->builder = std::make_shared<Construction::LayoutBuilder>();
    d->reader = std::make_shared<Construction::LayoutReader>();
    d->writer = std::make_shared<Construction::LayoutWriter>();
    d->factory = std::make_shared<Construction::LayoutFactory>();
    d->options = std::shared_ptr<Entities::OptionNode>(new Entities::OptionNode(nullptr));
}

// Releases in reverse of construction order; any copy already taken through the getters keeps its
// object alive past this call.
DecoratorFacade::~DecoratorFacade()
{
    d->options.reset();
    d->factory.reset();
    d->writer.reset();
    d->reader.reset();
    d->builder.reset();
}

std::shared_ptr<Construction::LayoutBuilder> DecoratorFacade::builder() const
{
    return d->builder;
}

std::shared_ptr<Construction::LayoutReader> DecoratorFacade::reader() const
{
    return d->reader;
}

std::shared_ptr<Construction::LayoutWriter> DecoratorFacade::writer() const
{
    return d->writer;
}

std::shared_ptr<Construction::LayoutFactory> DecoratorFacade::factory() const
{
    return d->factory;
}

// The same node published to QML as OptionenHandler, so C++ and QML work on one object.
std::shared_ptr<Entities::OptionNode> DecoratorFacade::optionen() const
{
    return d->options;
}

QQmlContext *DecoratorFacade::context() const
{
    return d->context;
}

void DecoratorFacade::initQml(QQmlContext *context)
{
    // Stored even when null, and replaced on every call.
    d->context = context;

    // LayoutNode alone goes under Report.Formular; every other type goes under Report.Decorator,
    // each with a Handler-suffixed QML name.
    const char *formular = "Report.Formular";
    const char *decorator = "Report.Decorator";
    qmlRegisterType<Entities::LayoutNode>(formular, 1, 0, "LayoutHandler");
    qmlRegisterType<Entities::ControlItem>(decorator, 1, 0, "ControlItemHandler");
    qmlRegisterType<Controls::TextControl>(decorator, 1, 0, "TextControlHandler");
    qmlRegisterType<Controls::FieldControl>(decorator, 1, 0, "FieldControlHandler");
    qmlRegisterType<Controls::ImageControl>(decorator, 1, 0, "ImageControlHandler");
    qmlRegisterType<Controls::LineControl>(decorator, 1, 0, "LineControlHandler");
    qmlRegisterType<Entities::FontAttribute>(decorator, 1, 0, "FontAttributeHandler");
    qmlRegisterType<Entities::PositionAttribute>(decorator, 1, 0, "PositionAttributeHandler");
    qmlRegisterType<Entities::ImageAttribute>(decorator, 1, 0, "ImageAttributeHandler");
    qmlRegisterType<Entities::AlignmentAttribute>(decorator, 1, 0, "AlignmentAttributeHandler");
    qmlRegisterType<Entities::LineAttribute>(decorator, 1, 0, "LineAttributeHandler");
    qmlRegisterType<Entities::OptionNode>(decorator, 1, 0, "OptionenNodeHandler");

    using namespace Entities::Enumerations;
    // The decorator's own enumerations, separate from the form-state enumerations that
    // PrivateQuillmarkFacade registers.
    AttributeType::registerQMLEnum();
    FieldType::registerQMLEnum();
    ItemType::registerQMLEnum();
    NodeType::registerQMLEnum();
    PageType::registerQMLEnum();
    ControlState::registerQMLEnum();

    // Types and enumerations are registered even without a context; only the context property
    // needs one. The QVariant carries the raw pointer, so QML sees this facade's node itself, kept
    // alive by the shared pointer.
    if (context)
        context->setContextProperty(QStringLiteral("OptionenHandler"), QVariant::fromValue(d->options.get()));
}

} // namespace Report::Decorator

/*
 * Declares the image attribute item. QML sees aspect and transform only as the text properties,
 * while C++ callers also get the raw Qt enums through aspect() and transform().
 */
#pragma once

#include "decorator/entities/AttributeItem.h"
#include "decorator/entities/interfaces/IImageAttribute.h"

namespace Report::Decorator::Entities {

// Picture options of an image control, carried through the file and the editor.
class ImageAttribute : public AttributeItem, public Interfaces::IImageAttribute
{
    Q_OBJECT
    Q_PROPERTY(QString aspectRatio READ aspectRatio WRITE setAspectRatio NOTIFY aspectRatioChanged)
    Q_PROPERTY(QString transformMode READ transformMode WRITE setTransformMode NOTIFY transformModeChanged)

public:
    explicit ImageAttribute(QQuickItem *parent = nullptr);
    explicit ImageAttribute(std::shared_ptr<Item> core);
    ImageAttribute(const ImageAttribute &other);
    ImageAttribute(ImageAttribute &&other) noexcept;
    ~ImageAttribute() override;

    bool scaling() const override;
    int format() const override;
    QString aspectRatio() const override;
    QString transformMode() const override;
    // Raw enum views of the same stored ints, cast without a range check.
    Qt::AspectRatioMode aspect() const;
    Qt::TransformationMode transform() const;

    void setAspectRatio(const QString &aspectRatio);
    void setTransformMode(const QString &transformMode);
    // These two are not QML properties; each only updates the control state when its value
    // changes.
    void setFormat(int format);
    void setScaling(bool scaling);

    std::shared_ptr<Item> core() const override;

    void write(QXmlStreamWriter &writer) override;
    void readMySelf(QXmlStreamReader &reader, bool forCustom) override;

signals:
    void aspectRatioChanged();
    void transformModeChanged();

private:
    struct Private;
    // Pimpl state; copies deep-copy it, and a move leaves the source with a null d.
    std::unique_ptr<Private> d;
};

} // namespace Report::Decorator::Entities

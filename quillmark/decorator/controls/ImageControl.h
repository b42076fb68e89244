/*
 * Declares a control item that shows a Base64-encoded picture from its value and publishes its
 * image, alignment and position attribute objects to QML as notifying properties. The getters
 * implement the image-control interface; the setters and change signals belong to this class.
 * Reading from a file goes through readChain and drawing through paint, neither of which uses the
 * published pointers.
 */
#pragma once

#include "decorator/attributes/AlignmentAttribute.h"
#include "decorator/attributes/ImageAttribute.h"
#include "decorator/attributes/PositionAttribute.h"
#include "decorator/controls/interfaces/IImageControl.h"
#include "decorator/entities/ControlItem.h"

namespace Report::Decorator::Controls {

// A picture stored as base64 PNG text in the value.
// The attribute pointers are the objects a QML instance binds (owned by QML);
// painting and the file use the attribute chain only.
class ImageControl : public Entities::ControlItem, public Interfaces::IImageControl
{
    Q_OBJECT
    Q_PROPERTY(Report::Decorator::Entities::ImageAttribute *imageAttribute READ imageAttribute WRITE setImageAttribute
                   NOTIFY imageAttributeChanged)
    Q_PROPERTY(Report::Decorator::Entities::AlignmentAttribute *alignmentAttribute READ alignmentAttribute WRITE
                   setAlignmentAttribute NOTIFY alignmentAttributeChanged)
    Q_PROPERTY(Report::Decorator::Entities::PositionAttribute *positionAttribute READ positionAttribute WRITE
                   setPositionAttribute NOTIFY positionAttributeChanged)

public:
    explicit ImageControl(QQuickItem *parent = nullptr);
    ImageControl(const ImageControl &other);
    ImageControl(ImageControl &&other) noexcept;
    ~ImageControl() override;

    // Interface getters; each returns null until QML has set the matching property.
    Entities::ImageAttribute *imageAttribute() const override;
    Entities::AlignmentAttribute *alignmentAttribute() const override;
    Entities::PositionAttribute *positionAttribute() const override;
    // Called by QML bindings; the NOTIFY entries above name the signal for each one.
    void setImageAttribute(Entities::ImageAttribute *imageAttribute);
    void setAlignmentAttribute(Entities::AlignmentAttribute *alignmentAttribute);
    void setPositionAttribute(Entities::PositionAttribute *positionAttribute);

    // Draws the decoded value stretched to the control rectangle, or a placeholder in design mode
    // when the value is empty.
    void paint(QPainter *painter) override;
    void componentComplete() override;

signals:
    void imageAttributeChanged();
    void alignmentAttributeChanged();
    void positionAttributeChanged();

protected:
    // Builds the image, alignment and position chain from the reader's current position.
    std::shared_ptr<Entities::Item> readChain(QXmlStreamReader &reader, bool forCustom) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    // Copied member by member by the copy constructor, so copies point at the same attribute
    // objects.
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace Report::Decorator::Controls

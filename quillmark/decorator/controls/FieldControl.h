/*
 * Declares a control item that shows its value as one line of text and publishes its font,
 * position and alignment attribute objects to QML as notifying properties. The getters implement
 * the field-control interface; the setters and change signals belong to this class. Reading from a
 * file goes through readChain and drawing through paint, neither of which uses the published
 * pointers. The private pointer keeps the attribute storage out of the header.
 */
#pragma once

#include "decorator/attributes/AlignmentAttribute.h"
#include "decorator/attributes/FontAttribute.h"
#include "decorator/attributes/PositionAttribute.h"
#include "decorator/controls/interfaces/IFieldControl.h"
#include "decorator/entities/ControlItem.h"

namespace Report::Decorator::Controls {

// A single line of text placed by its alignment.
// The attribute pointers are the objects a QML instance binds (owned by QML);
// painting and the file use the attribute chain only.
class FieldControl : public Entities::ControlItem, public Interfaces::IFieldControl
{
    Q_OBJECT
    Q_PROPERTY(Report::Decorator::Entities::FontAttribute *fontAttribute READ fontAttribute WRITE setFontAttribute
                   NOTIFY fontAttributeChanged)
    Q_PROPERTY(Report::Decorator::Entities::PositionAttribute *positionAttribute READ positionAttribute WRITE
                   setPositionAttribute NOTIFY positionAttributeChanged)
    Q_PROPERTY(Report::Decorator::Entities::AlignmentAttribute *alignmentAttribute READ alignmentAttribute WRITE
                   setAlignmentAttribute NOTIFY alignmentAttributeChanged)

public:
    explicit FieldControl(QQuickItem *parent = nullptr);
    FieldControl(const FieldControl &other);
    FieldControl(FieldControl &&other) noexcept;
    ~FieldControl() override;

    // Interface getters; each returns null until QML has set the matching property.
    Entities::FontAttribute *fontAttribute() const override;
    Entities::PositionAttribute *positionAttribute() const override;
    Entities::AlignmentAttribute *alignmentAttribute() const override;
    // Called by QML bindings; the NOTIFY entries above tie each one to its changed signal.
    void setFontAttribute(Entities::FontAttribute *fontAttribute);
    void setPositionAttribute(Entities::PositionAttribute *positionAttribute);
    void setAlignmentAttribute(Entities::AlignmentAttribute *alignmentAttribute);

    void paint(QPainter *painter) override;
    // Overridden so the instance registers itself once QML has finished building it.
    void componentComplete() override;

signals:
    void fontAttributeChanged();
    void positionAttributeChanged();
    void alignmentAttributeChanged();

protected:
    // Builds the attribute chain from the reader's current position.
    std::shared_ptr<Entities::Item> readChain(QXmlStreamReader &reader, bool forCustom) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    // Copied member by member in the copy constructor, so copies point at the same attribute
    // objects.
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace Report::Decorator::Controls

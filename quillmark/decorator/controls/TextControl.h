#pragma once

#include "decorator/attributes/FontAttribute.h"
#include "decorator/attributes/PositionAttribute.h"
#include "decorator/controls/interfaces/ITextControl.h"
#include "decorator/entities/ControlItem.h"

namespace Report::Decorator::Controls {

// A block of text that wraps inside its rectangle.
// The attribute pointers are the objects a QML instance binds (owned by QML);
// painting and the file use the attribute chain only.
class TextControl : public Entities::ControlItem, public Interfaces::ITextControl
{
    Q_OBJECT
    Q_PROPERTY(Report::Decorator::Entities::FontAttribute *fontAttribute READ fontAttribute WRITE setFontAttribute
                   NOTIFY fontAttributeChanged)
    Q_PROPERTY(Report::Decorator::Entities::PositionAttribute *positionAttribute READ positionAttribute WRITE
                   setPositionAttribute NOTIFY positionAttributeChanged)

public:
    explicit TextControl(QQuickItem *parent = nullptr);
    TextControl(const TextControl &other);
    TextControl(TextControl &&other) noexcept;
    ~TextControl() override;

    Entities::FontAttribute *fontAttribute() const override;
    Entities::PositionAttribute *positionAttribute() const override;
    void setFontAttribute(Entities::FontAttribute *fontAttribute);
    void setPositionAttribute(Entities::PositionAttribute *positionAttribute);

    void paint(QPainter *painter) override;
    void componentComplete() override;

signals:
    void fontAttributeChanged();
    void positionAttributeChanged();

protected:
    std::shared_ptr<Entities::Item> readChain(QXmlStreamReader &reader, bool forCustom) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace Report::Decorator::Controls

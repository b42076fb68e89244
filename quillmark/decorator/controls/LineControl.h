#pragma once

#include "decorator/attributes/LineAttribute.h"
#include "decorator/attributes/PositionAttribute.h"
#include "decorator/controls/interfaces/ILineControl.h"
#include "decorator/entities/ControlItem.h"

namespace Report::Decorator::Controls {

// A line segment drawn with the pen of its line attribute.
// The attribute pointers are the objects a QML instance binds (owned by QML);
// painting and the file use the attribute chain only.
class LineControl : public Entities::ControlItem, public Interfaces::ILineControl
{
    Q_OBJECT
    Q_PROPERTY(Report::Decorator::Entities::LineAttribute *lineAttribute READ lineAttribute WRITE setLineAttribute
                   NOTIFY lineAttributeChanged)
    Q_PROPERTY(Report::Decorator::Entities::PositionAttribute *positionAttribute READ positionAttribute WRITE
                   setPositionAttribute NOTIFY positionAttributeChanged)

public:
    explicit LineControl(QQuickItem *parent = nullptr);
    LineControl(const LineControl &other);
    LineControl(LineControl &&other) noexcept;
    ~LineControl() override;

    Entities::LineAttribute *lineAttribute() const override;
    Entities::PositionAttribute *positionAttribute() const override;
    void setLineAttribute(Entities::LineAttribute *lineAttribute);
    void setPositionAttribute(Entities::PositionAttribute *positionAttribute);

    void paint(QPainter *painter) override;
    void componentComplete() override;

signals:
    void lineAttributeChanged();
    void positionAttributeChanged();

protected:
    std::shared_ptr<Entities::Item> readChain(QXmlStreamReader &reader, bool forCustom) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace Report::Decorator::Controls

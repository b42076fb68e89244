#pragma once

#include "decorator/entities/AttributeItem.h"
#include "decorator/entities/interfaces/IPositionAttribute.h"

namespace Report::Decorator::Entities {

// Geometry of a control in millimetres of its band: a rectangle, or a line for
// line controls. First link of every control's attribute chain.
class PositionAttribute : public AttributeItem, public Interfaces::IPositionAttribute
{
    Q_OBJECT
    Q_PROPERTY(float posX READ posX WRITE setPosX NOTIFY posXChanged)
    Q_PROPERTY(float posY READ posY WRITE setPosY NOTIFY posYChanged)
    Q_PROPERTY(float width READ width WRITE setWidth NOTIFY widthChanged)
    Q_PROPERTY(float height READ height WRITE setHeight NOTIFY heightChanged)
    Q_PROPERTY(float fromX READ fromX WRITE setFromX NOTIFY fromXChanged)
    Q_PROPERTY(float fromY READ fromY WRITE setFromY NOTIFY fromYChanged)
    Q_PROPERTY(float toX READ toX WRITE setToX NOTIFY toXChanged)
    Q_PROPERTY(float toY READ toY WRITE setToY NOTIFY toYChanged)

public:
    explicit PositionAttribute(QQuickItem *parent = nullptr);
    explicit PositionAttribute(std::shared_ptr<Item> core);
    PositionAttribute(const PositionAttribute &other);
    PositionAttribute(PositionAttribute &&other) noexcept;
    ~PositionAttribute() override;

    QRectF rect() const override;
    QLineF line() const override;
    double posX() const override;
    double posY() const override;
    double width() const override;
    double height() const override;
    double fromX() const override;
    double fromY() const override;
    double toX() const override;
    double toY() const override;
    bool isLine() const override;

    void setPosX(double value);
    void setPosY(double value);
    void setWidth(double value);
    void setHeight(double value);
    void setFromX(double value);
    void setFromY(double value);
    void setToX(double value);
    void setToY(double value);
    void setRect(const QRectF &rect);
    void setLine(const QLineF &line);
    void setIsLine(bool isLine);

    std::shared_ptr<Item> core() const override;

    // Line hit test: does point lie within the line manager's click margin (mm)
    // of line? Where the perpendicular probe through point meets the line (also
    // beside the segment) goes to the line manager's intersect point.
    bool intersectionPoint(const QPointF &point, const QLineF &line);

    void write(QXmlStreamWriter &writer) override;
    void readMySelf(QXmlStreamReader &reader, bool forCustom) override;

signals:
    void posXChanged();
    void posYChanged();
    void widthChanged();
    void heightChanged();
    void fromXChanged();
    void fromYChanged();
    void toXChanged();
    void toYChanged();

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace Report::Decorator::Entities

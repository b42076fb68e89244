#pragma once

#include "decorator/entities/Node.h"
#include "decorator/entities/interfaces/IHeightAttribute.h"

namespace Report::Decorator::Entities {

// Base of the bands: a height in millimetres and the auto-height flag.
class HeightAttribute : public Node, public Interfaces::IHeightAttribute
{
    Q_OBJECT

public:
    explicit HeightAttribute(QQuickItem *parent = nullptr);
    HeightAttribute(const HeightAttribute &other);
    HeightAttribute(HeightAttribute &&other) noexcept;
    ~HeightAttribute() override;

    bool autoHeight() const override;
    void setAutoHeight(bool autoHeight);
    double height() const override;
    void setHeight(double height);

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace Report::Decorator::Entities

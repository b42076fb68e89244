#pragma once

#include "decorator/entities/Item.h"
#include "decorator/entities/interfaces/IAttributeItem.h"

namespace Report::Decorator::Entities {

// One link of a control's attribute chain; the core is the next link.
class AttributeItem : public Item, public Interfaces::IAttributeItem
{
    Q_OBJECT

public:
    using AttributeTyp = Enumerations::AttributeType::AttributeTyp;

    explicit AttributeItem(QQuickItem *parent = nullptr);
    explicit AttributeItem(std::shared_ptr<Item> core);
    AttributeItem(const AttributeItem &other);
    AttributeItem(AttributeItem &&other) noexcept;
    ~AttributeItem() override;

    AttributeTyp attributeType() const override;
    void setAttributeType(AttributeTyp type);
    void setCore(std::shared_ptr<Item> core);

    std::shared_ptr<IItem> handBack(const QUuid &uuid) override;
    std::shared_ptr<IItem> handBack(AttributeTyp type) override;

    std::shared_ptr<Item> core() const override = 0;

    // An attribute draws nothing and needs no QML set-up of its own.
    void paint(QPainter *painter) override;
    void componentComplete() override;
    void classBegin() override;

protected:
    std::shared_ptr<Item> storedCore() const;

    // Lets the next link put its attributes onto the open control element.
    void writeCore(QXmlStreamWriter &writer) const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace Report::Decorator::Entities

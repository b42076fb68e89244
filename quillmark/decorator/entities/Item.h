#pragma once

#include "decorator/entities/Node.h"
#include "decorator/entities/interfaces/IItem.h"

#include <memory>

namespace Report::Decorator::Entities {

// An addressable node: a control or one link of a control's attribute chain.
// Chains are searched through shared_from_this, so items live in shared_ptrs.
class Item : public Node, public Interfaces::IItem, public std::enable_shared_from_this<Item>
{
    Q_OBJECT

public:
    explicit Item(QQuickItem *parent = nullptr);
    Item(const Item &other);
    Item(Item &&other) noexcept;
    ~Item() override;

    QUuid uuid() const override;

    std::shared_ptr<IItem> handBack(const QUuid &uuid) override = 0;
    std::shared_ptr<IItem> handBack(Enumerations::AttributeType::AttributeTyp type) override = 0;
    void write(QXmlStreamWriter &writer) override = 0;
    void paint(QPainter *painter) override = 0;
    void componentComplete() override = 0;
    void classBegin() override = 0;
};

} // namespace Report::Decorator::Entities

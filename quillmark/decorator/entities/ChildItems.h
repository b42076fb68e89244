#pragma once

#include "decorator/entities/interfaces/IChildItems.h"

#include <memory>
#include <vector>

namespace Report::Decorator::Entities {

// The ordered child items of a band or a control.
class ChildItems : public Interfaces::IChildItems
{
public:
    using ItemPtr = std::shared_ptr<Interfaces::IItem>;

    ChildItems();
    ChildItems(const ChildItems &) = delete;
    ChildItems &operator=(const ChildItems &) = delete;
    ~ChildItems() override;

    std::vector<ItemPtr> childs() const override;
    void setChilds(std::vector<ItemPtr> childs);
    void addItem(ItemPtr item);
    void removeItem(const ItemPtr &item);

    void writeChilds(QXmlStreamWriter &writer) override;
    void readChilds(QXmlStreamReader &reader, bool forCustom, bool isHeader, bool isFooter,
                    QQuickItem *parent) override;

private:
    std::unique_ptr<std::vector<ItemPtr>> m_childs;
};

} // namespace Report::Decorator::Entities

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

    // The editor tells controls apart by uuid alone: a control of these bands
    // read without a uuid of its own (its id is no uuid) or with one that an
    // earlier control already has gets a fresh uuid. Its id text stays as read.
    static void giveControlsOwnUuids(const std::vector<ChildItems *> &bands);

    void writeChilds(QXmlStreamWriter &writer) override;
    void readChilds(QXmlStreamReader &reader, bool forCustom, bool isHeader, bool isFooter,
                    QQuickItem *parent) override;

private:
    std::unique_ptr<std::vector<ItemPtr>> m_childs;
};

} // namespace Report::Decorator::Entities

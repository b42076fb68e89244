#pragma once

#include <QObject>
#include <QPointF>
#include <QString>
#include <QUuid>

#include <memory>
#include <vector>

namespace Report::Decorator::Entities {
class ControlItem;
class DetailNode;
class LayoutNode;
namespace Interfaces {
class IControlItem;
class IItem;
} // namespace Interfaces
} // namespace Report::Decorator::Entities

namespace Report::Decorator::Construction {

// Editing engine of the layout document: adds and removes pages, copies live
// (QML) control items into the band being edited and takes them out again,
// finds items, fills placeholders. Live items keep page millimetres, the
// document keeps band millimetres; this class converts between the two.
class LayoutFactory : public QObject
{
    Q_OBJECT

public:
    using LayoutPtr = std::shared_ptr<Entities::LayoutNode>;
    using DetailPtr = std::shared_ptr<Entities::DetailNode>;
    using ItemPtr = std::shared_ptr<Entities::Interfaces::IItem>;
    using Items = std::vector<ItemPtr>;

    explicit LayoutFactory(QObject *parent = nullptr);
    ~LayoutFactory() override;

    // Inserts a new page and its data source before the entry at position
    // (0 = first, the page count appends).
    bool addDetail(int position);
    // Removes the page with that data-source name and its data source; a
    // layout keeps its last page.
    bool removeDetail(const QString &dataSource);

    bool addRegisteredItem(Entities::Interfaces::IControlItem *item, const QString &dataSource);
    bool removeRegisteredItem(const ItemPtr &item, const QString &dataSource);

    DetailPtr findDetailByDataSource(const QString &dataSource);
    ItemPtr findItemByPosition(const QPointF &position, const QString &dataSource);
    ItemPtr findItemByUuid(const QUuid &uuid, const QString &dataSource);

    std::shared_ptr<Entities::ControlItem> findItemWithPlaceholder(const Items &items, const QString &placeholder);
    bool replacePlaceholderWithValue(const Items &items, const QString &placeholder, const QString &value);

    // The second page, whose children are replaced by the first page's children.
    DetailPtr changeDetailItems(const DetailPtr &from, const DetailPtr &to);

    // The document the item operations act on (may be empty).
    LayoutPtr layout() const;
    void setLayout(const LayoutPtr &layout);

    // Page y (millimetres from the paper's top edge) to y in the band being edited.
    double calulateY(double pageY) const;

private:
    void setManagerLayout();
    Items childsByAreaState(const QString &dataSource);

    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace Report::Decorator::Construction

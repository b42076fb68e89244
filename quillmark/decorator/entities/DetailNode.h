/*
 * Declares the page band, which adds a data-source id to the height and child-control behaviour it
 * inherits.
 */
#pragma once

#include "decorator/entities/ChildItems.h"
#include "decorator/entities/HeightAttribute.h"
#include "decorator/entities/interfaces/IDetailNode.h"

namespace Report::Decorator::Entities {

// One page band of a layout.
class DetailNode : public HeightAttribute, public ChildItems, public Interfaces::IDetailNode
{
    Q_OBJECT

public:
    explicit DetailNode(QQuickItem *parent = nullptr);
    DetailNode(const DetailNode &other);
    DetailNode(DetailNode &&other) noexcept;
    ~DetailNode() override;

    // Id of the data source the page shows.
    QString dataSource() const override;
    // Only stores the id; nothing checks it against the layout's data sources.
    void setDataSource(const QString &dataSource);

    void paint(QPainter *painter) override;
    void write(QXmlStreamWriter &writer) override;
    void readMySelf(QXmlStreamReader &reader, bool forCustom) override;
    void componentComplete() override;
    void classBegin() override;

protected:
    // Accepts left-button presses so they stay on the page.
    void mousePressEvent(QMouseEvent *event) override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace Report::Decorator::Entities

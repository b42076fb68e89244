#pragma once

#include "decorator/entities/ChildItems.h"
#include "decorator/entities/HeightAttribute.h"

namespace Report::Decorator::Entities {

// The page header or page footer band; which one follows from its node type.
class PageHeaderFooterNode : public HeightAttribute, public ChildItems
{
    Q_OBJECT

public:
    explicit PageHeaderFooterNode(QQuickItem *parent = nullptr);
    PageHeaderFooterNode(const PageHeaderFooterNode &other);
    PageHeaderFooterNode(PageHeaderFooterNode &&other) noexcept;
    ~PageHeaderFooterNode() override;

    // Fills the page-number token in preview and render, then paints the controls.
    void paint(QPainter *painter) override;
    void write(QXmlStreamWriter &writer) override;
    // Writes the band as the element of that name ("header" or "footer"): the
    // document names a band after the place that holds it, so that a band that
    // was never read (kind not set) cannot come back in the other place.
    void writeAs(QXmlStreamWriter &writer, const QString &elementName);
    void readMySelf(QXmlStreamReader &reader, bool forCustom) override;
    void componentComplete() override;
    void classBegin() override;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
};

} // namespace Report::Decorator::Entities

/*
 * Declares the layout root. Forward declarations keep the node headers out, and parts are held and
 * handed out as shared pointers, so the layout, its copies and the layout manager can point at the
 * same band and page objects.
 */
#pragma once

#include "decorator/entities/Node.h"
#include "decorator/entities/interfaces/ILayoutNode.h"

namespace Report::Decorator::Entities {

class DetailNode;
class DataSourceNode;
class OptionNode;
class PageHeaderFooterNode;

// Root of a layout document: identity, options, data sources, header and
// footer bands and the pages. Painting draws the pages the engine state selects.
class LayoutNode : public Node, public Interfaces::ILayoutNode
{
    Q_OBJECT

public:
    using ReportTyp = Enumerations::ReportType::ReportTyp;
    using DataSources = std::vector<std::shared_ptr<DataSourceNode>>;
    using Details = std::vector<std::shared_ptr<DetailNode>>;

    explicit LayoutNode(QQuickItem *parent = nullptr);
    LayoutNode(const LayoutNode &other);
    LayoutNode(LayoutNode &&other) noexcept;
    ~LayoutNode() override;

    QString version() const override;
    QString name() const override;
    ReportTyp reportType() const override;
    // May be null when the document has no options element.
    std::shared_ptr<OptionNode> optionen() const override;
    DataSources datasources() const override;
    std::shared_ptr<PageHeaderFooterNode> pageheader() const override;
    std::shared_ptr<PageHeaderFooterNode> pagefooter() const override;
    // Pages are kept in file order, and paint numbers them from 1.
    Details details() const override;

    void setVersion(const QString &version);
    void setName(const QString &name);
    void setReportType(ReportTyp reportType);
    void setOptions(std::shared_ptr<OptionNode> options);
    void setDataSources(DataSources dataSources);
    void setPageheader(std::shared_ptr<PageHeaderFooterNode> header);
    void setPagefooter(std::shared_ptr<PageHeaderFooterNode> footer);
    void setDetails(Details details);
    // Appends one page at the end of the list; a null page is stored and later skipped.
    void addDetail(std::shared_ptr<DetailNode> detail);

    void paint(QPainter *painter) override;
    void write(QXmlStreamWriter &writer) override;
    void readMySelf(QXmlStreamReader &reader, bool forCustom) override;
    void componentComplete() override;
    void classBegin() override;

public slots:
    // Slot that refills the node from the layout manager's current layout.
    void loadLayout();

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    // Draws one page between the shared header and footer.
    void internalPaint(QPainter *painter, const std::shared_ptr<DetailNode> &detail);

    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace Report::Decorator::Entities

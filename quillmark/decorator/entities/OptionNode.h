/*
 * Declares the page and document settings node: getters for the settings, QML properties for page
 * width, height and the four margins, and two groups of setters, those that signal on a real
 * change and those that only store.
 */
#pragma once

#include "decorator/entities/Node.h"
#include "decorator/entities/interfaces/IOptionNode.h"

#include <QMarginsF>
#include <QSizeF>

namespace Report::Decorator::Entities {

// Page and document settings of a layout (lengths in millimetres).
class OptionNode : public Node, public Interfaces::IOptionNode
{
    Q_OBJECT
    Q_PROPERTY(float pageWidth READ pageWidth WRITE setPageWidth NOTIFY pageWidthChanged)
    Q_PROPERTY(float pageHeight READ pageHeight WRITE setPageHeight NOTIFY pageHeightChanged)
    Q_PROPERTY(float topMargin READ topMargin WRITE setTopMargin NOTIFY topMarginChanged)
    Q_PROPERTY(float bottomMargin READ bottomMargin WRITE setBottomMargin NOTIFY bottomMarginChanged)
    Q_PROPERTY(float leftMargin READ leftMargin WRITE setLeftMargin NOTIFY leftMarginChanged)
    Q_PROPERTY(float rightMargin READ rightMargin WRITE setRightMargin NOTIFY rightMarginChanged)

public:
    using PageTyp = Enumerations::PageType::PageTyp;

    explicit OptionNode(QQuickItem *parent = nullptr);
    OptionNode(const OptionNode &other);
    OptionNode(OptionNode &&other) noexcept;
    ~OptionNode() override;

    QString encoding() const override;
    QString language() const override;
    QString langRole() const override;
    QString orientation() const override;
    PageTyp pageSize() const override;
    double pageWidth() const override;
    double pageHeight() const override;
    double topMargin() const override;
    double bottomMargin() const override;
    double leftMargin() const override;
    double rightMargin() const override;
    QColor backColor() const override;
    int columns() const override;
    int columnSpace() const override;
    int zoneSpacing() const override;
    bool zoneBreak() const override;
    QFont fontName() const override;
    int fontSize() const override;
    QString fontStyle() const override;
    bool doublePass() const override;
    QString htmlBodyStyle() const override;
    // Combined views over the same fields as pageWidth(), pageHeight() and the four margins.
    QSizeF pageDimension() const;
    QMarginsF margins() const;

    // These compare with fuzzyEqual and signal only when the value really changes.
    void setPageWidth(double width);
    void setPageHeight(double height);
    // Emits only pageDimensionChanged, never pageWidthChanged or pageHeightChanged.
    void setPageDimension(const QSizeF &dimension);
    void setTopMargin(double margin);
    void setBottomMargin(double margin);
    void setLeftMargin(double margin);
    void setRightMargin(double margin);
    // Emits only marginsChanged, not the per-side signals.
    void setMargins(const QMarginsF &margins);

    // Plain stores: no signal and no change-state update.
    void setEncoding(const QString &encoding);
    void setLanguage(const QString &language);
    void setLangRole(const QString &langRole);
    void setOrientation(const QString &orientation);
    void setPageSize(PageTyp pageSize);
    void setBackColor(const QColor &color);
    void setColumns(int columns);
    // Setter of columnSpace(); likewise setHtmlStyleBody() sets htmlBodyStyle().
    void setColumnsSpace(int columnSpace);
    void setZoneSpacing(int zoneSpacing);
    void setZoneBreak(bool zoneBreak);
    void setFontName(const QFont &font);
    void setFontSize(int fontSize);
    void setFontStyle(const QString &fontStyle);
    void setDoublePass(bool doublePass);
    void setHtmlStyleBody(const QString &htmlBodyStyle);

    // write() and readMySelf() use the options element and the same child element names.
    void write(QXmlStreamWriter &writer) override;
    void readMySelf(QXmlStreamReader &reader, bool forCustom) override;
    // Draws nothing.
    void paint(QPainter *painter) override;
    void componentComplete() override;
    void classBegin() override;

signals:
    // Whole-size and whole-margins changes have their own signals; a binding on pageWidth alone
    // does not hear setPageDimension().
    void pageDimensionChanged();
    void pageWidthChanged();
    void pageHeightChanged();
    void marginsChanged();
    void topMarginChanged();
    void bottomMarginChanged();
    void leftMarginChanged();
    void rightMarginChanged();

private:
    // Owned settings; the copy constructor duplicates them, the move constructor takes them over.
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace Report::Decorator::Entities

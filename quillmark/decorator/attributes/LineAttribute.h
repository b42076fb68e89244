/*
 * Declares the line attribute item. It exposes the style name, width and colour of one QPen as QML
 * properties, and the whole pen to C++ through pen() and setPen().
 */
#pragma once

#include "decorator/entities/AttributeItem.h"
#include "decorator/entities/interfaces/ILineAttribute.h"

namespace Report::Decorator::Entities {

// The pen of a line control; its width is in millimetres.
class LineAttribute : public AttributeItem, public Interfaces::ILineAttribute
{
    Q_OBJECT
    Q_PROPERTY(QString lineStyle READ lineStyle WRITE setLineStyle NOTIFY lineStyleChanged)
    Q_PROPERTY(double lineWidth READ lineWidth WRITE setLineWidth NOTIFY lineWidthChanged)
    Q_PROPERTY(QColor lineColor READ lineColor WRITE setLineColor NOTIFY lineColorChanged)

public:
    explicit LineAttribute(QQuickItem *parent = nullptr);
    explicit LineAttribute(std::shared_ptr<Item> core);
    LineAttribute(const LineAttribute &other);
    LineAttribute(LineAttribute &&other) noexcept;
    ~LineAttribute() override;

    QPen pen() const override;
    // One of solid, dash, dot, dashdot, dashdotdot or nopen, or empty for any other style.
    QString lineStyle() const override;
    double lineWidth() const override;
    QColor lineColor() const override;

    void setLineStyle(const QString &style);
    // Ignores negative and NaN widths.
    void setLineWidth(double width);
    void setLineColor(const QColor &color);
    // Swaps the whole pen and emits none of the three property signals.
    void setPen(const QPen &pen);

    std::shared_ptr<Item> core() const override;

    void write(QXmlStreamWriter &writer) override;
    void readMySelf(QXmlStreamReader &reader, bool forCustom) override;

signals:
    void lineStyleChanged();
    void lineWidthChanged();
    void lineColorChanged();

private:
    struct Private;
    // Pimpl state; copies deep-copy the pen, and a move leaves the source's d null.
    std::unique_ptr<Private> d;
};

} // namespace Report::Decorator::Entities

#pragma once

#include "decorator/entities/ChildItems.h"
#include "decorator/entities/Item.h"
#include "decorator/entities/interfaces/IControlItem.h"

#include <QLineF>
#include <QRectF>

namespace Report::Decorator::Entities {

// What every report control shares and saves: value, key, placeholder, form
// field flag, border width, band membership, kind and attribute chain. Turns
// the chain's millimetres into page pixels and chooses the frame pen.
class ControlItem : public Item, public ChildItems, public Interfaces::IControlItem
{
    Q_OBJECT
    Q_PROPERTY(ItemType::ItemTyp itemType READ itemType WRITE setItemType NOTIFY itemTypeChanged)
    Q_PROPERTY(QString value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(QString key READ key WRITE setKey NOTIFY keyChanged)
    Q_PROPERTY(QString placeholder READ placeholder WRITE setPlaceholder NOTIFY placeholderChanged)
    Q_PROPERTY(bool isFormularField READ isFormularField WRITE setIsFormularField NOTIFY isFormularFieldChanged)
    Q_PROPERTY(QString placeholderValue READ placeholderValue WRITE setPlaceholderValue NOTIFY placeholderValueChanged)
    Q_PROPERTY(bool isHeader READ isHeader WRITE setIsHeader NOTIFY isHeaderChanged)
    Q_PROPERTY(bool isFooter READ isFooter WRITE setIsFooter NOTIFY isFooterChanged)
    Q_PROPERTY(double borderWidth READ borderWidth WRITE setBorderWidth NOTIFY borderWidthChanged)

public:
    explicit ControlItem(QQuickItem *parent = nullptr);
    explicit ControlItem(std::shared_ptr<Item> attributes, QQuickItem *parent = nullptr);
    ControlItem(const ControlItem &other);
    ControlItem(ControlItem &&other) noexcept;
    ~ControlItem() override;

    std::shared_ptr<Item> attributes() const override;
    void setAttributes(std::shared_ptr<Item> attributes);
    ItemType::ItemTyp itemType() const override;
    void setItemType(ItemType::ItemTyp itemType);
    QString value() const override;
    void setValue(const QString &value);
    QString key() const override;
    void setKey(const QString &key);
    QString placeholder() const override;
    void setPlaceholder(const QString &placeholder);
    QString placeholderValue() const;
    void setPlaceholderValue(const QString &placeholderValue);
    bool hasChilds() const override;
    void setHasChilds(bool hasChilds);
    bool isHeader() const;
    void setIsHeader(bool isHeader);
    bool isFooter() const;
    void setIsFooter(bool isFooter);
    bool isFormularField() const;
    void setIsFormularField(bool isFormularField);
    double borderWidth() const;
    void setBorderWidth(double borderWidth);
    bool isQmlInstance() const;
    void setIsQmlInstance(bool isQmlInstance);

    std::shared_ptr<IItem> handBack(const QUuid &uuid) override;
    std::shared_ptr<IItem> handBack(Enumerations::AttributeType::AttributeTyp type) override;
    // The same look-ups for readers that hold the control const.
    std::shared_ptr<IItem> handBack(const QUuid &uuid) const;
    std::shared_ptr<IItem> handBack(Enumerations::AttributeType::AttributeTyp type) const;

    void write(QXmlStreamWriter &writer) override;
    void readMySelf(QXmlStreamReader &reader, bool forCustom) override;
    void paint(QPainter *painter) override;
    void componentComplete() override;
    void classBegin() override;

signals:
    void valueChanged();
    void keyChanged();
    void placeholderChanged();
    void attributesChanged();
    void isHeaderChanged();
    void isFooterChanged();
    void isFormularFieldChanged();
    void isQmlInstanceChanged();
    void itemTypeChanged();
    void placeholderValueChanged();
    void borderWidthChanged();

protected:
    // Builds this control's attribute chain from the attributes of the element
    // the reader stands on; returns its first link.
    virtual std::shared_ptr<Item> readChain(QXmlStreamReader &reader, bool forCustom);

    // Registers a control built around a chain, unless a layout is being read.
    void registerWithLayoutManager();
    // Registers a control that QML completed and marks it a live QML instance,
    // unless a layout is being read.
    void registerAsQmlInstance();

    QRectF calculateRectangle() const;
    QLineF calculateLine() const;
    Qt::Alignment alignmentFlag() const;
    QPainter *setPenDependenceOnState(QPainter *painter) const;
    QPainter *setPen4Design(QPainter *painter) const;
    QPainter *setPen4Formular(QPainter *painter) const;
    QPainter *setPen4Text(QPainter *painter) const;

    void mousePressEvent(QMouseEvent *event) override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace Report::Decorator::Entities

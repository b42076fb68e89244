/*
 * Declares the alignment attribute item: a QML-exposed alignmentFlag property over the same int
 * that the string accessors read and write for the layout file.
 */
#pragma once

#include "decorator/entities/AttributeItem.h"
#include "decorator/entities/interfaces/IAlignmentAttribute.h"

namespace Report::Decorator::Entities {

// The alignment flags of a field or image control.
class AlignmentAttribute : public AttributeItem, public Interfaces::IAlignmentAttribute
{
    Q_OBJECT
    Q_PROPERTY(Qt::Alignment alignmentFlag READ alignmentFlag WRITE setAlignmentFlag NOTIFY alignmentFlagChanged)

public:
    explicit AlignmentAttribute(QQuickItem *parent = nullptr);
    explicit AlignmentAttribute(std::shared_ptr<Item> core);
    AlignmentAttribute(const AlignmentAttribute &other);
    AlignmentAttribute(AlignmentAttribute &&other) noexcept;
    ~AlignmentAttribute() override;

    // The flags as the decimal number the layout file holds.
    QString alignment() const override;
    Qt::Alignment alignmentFlag() const override;
    // Text form used when reading the file; setAlignmentFlag is the property's writer.
    void setAlignment(const QString &alignment);
    void setAlignmentFlag(Qt::Alignment flags);

    std::shared_ptr<Item> core() const override;

    void write(QXmlStreamWriter &writer) override;
    // The implementation ignores forCustom.
    void readMySelf(QXmlStreamReader &reader, bool forCustom) override;

signals:
    void alignmentFlagChanged();

private:
    struct Private;
    // Pimpl state; the copy constructor deep-copies it, and a move leaves the source with a null
    // d.
    std::unique_ptr<Private> d;
};

} // namespace Report::Decorator::Entities

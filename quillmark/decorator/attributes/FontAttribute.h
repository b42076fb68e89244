/*
 * Declares the font attribute item: five QML properties, each a view onto one aspect of a single
 * QFont, plus whole-font access through font() and setFont().
 */
#pragma once

#include "decorator/entities/AttributeItem.h"
#include "decorator/entities/interfaces/IFontAttribute.h"

namespace Report::Decorator::Entities {

// The font of a text or field control.
class FontAttribute : public AttributeItem, public Interfaces::IFontAttribute
{
    Q_OBJECT
    Q_PROPERTY(QString fontName READ fontName WRITE setFontName NOTIFY fontNameChanged)
    Q_PROPERTY(int fontSize READ fontSize WRITE setFontSize NOTIFY fontSizeChanged)
    Q_PROPERTY(QString fontWeight READ fontWeight WRITE setFontWeight NOTIFY fontWeightChanged)
    Q_PROPERTY(bool fontUnderline READ fontUnderline WRITE setFontUnderline NOTIFY fontUnderlineChanged)
    Q_PROPERTY(bool fontItalic READ fontItalic WRITE setFontItalic NOTIFY fontItalicChanged)

public:
    explicit FontAttribute(QQuickItem *parent = nullptr);
    explicit FontAttribute(std::shared_ptr<Item> core);
    FontAttribute(const FontAttribute &other);
    FontAttribute(FontAttribute &&other) noexcept;
    ~FontAttribute() override;

    QFont font() const override;
    QString fontName() const override;
    int fontSize() const override;
    // Returns "bold" or an empty string, never a numeric weight.
    QString fontWeight() const override;
    // Unlike the getters above, these two do not override the interface.
    bool fontUnderline() const;
    bool fontItalic() const;

    void setFontName(const QString &name);
    void setFontSize(int size);
    // Takes the same text that fontWeight() returns.
    void setFontWeight(const QString &weight);
    void setFontUnderline(bool underline);
    void setFontItalic(bool italic);
    // Replaces every font property at once and emits none of the per-property signals.
    void setFont(const QFont &font);

    std::shared_ptr<Item> core() const override;

    void write(QXmlStreamWriter &writer) override;
    void readMySelf(QXmlStreamReader &reader, bool forCustom) override;

signals:
    void fontNameChanged();
    void fontSizeChanged();
    void fontWeightChanged();
    void fontUnderlineChanged();
    void fontItalicChanged();

private:
    struct Private;
    // Pimpl holding only the QFont; copies deep-copy it, and a move leaves the source's d null.
    std::unique_ptr<Private> d;
};

} // namespace Report::Decorator::Entities

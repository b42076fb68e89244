#pragma once

#include <QSyntaxHighlighter>

#include <memory>

class QTextDocument;

namespace Report::Decorator::Highlighter {

// Colours the XML text of a layout: control kinds, identity and geometry
// attribute names, empty quoted values and comments.
class XmlSyntaxHighlighter : public QSyntaxHighlighter
{
    Q_OBJECT

public:
    explicit XmlSyntaxHighlighter(QTextDocument *parent = nullptr);
    ~XmlSyntaxHighlighter() override;

protected:
    void highlightBlock(const QString &text) override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace Report::Decorator::Highlighter

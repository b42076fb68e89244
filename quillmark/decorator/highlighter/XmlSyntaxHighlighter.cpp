/*
 * Colours layout text one block at a time: word and pattern rules are applied first, then
 * slash-star comments are painted over them, and the block state carries an unclosed comment into
 * the next block.
 */
#include "decorator/highlighter/XmlSyntaxHighlighter.h"

#include <QRegularExpression>
#include <QTextCharFormat>
#include <QVector>

namespace Report::Decorator::Highlighter {

namespace {

// Every match of pattern in a block receives format.
struct Rule
{
    QRegularExpression pattern;
    QTextCharFormat format;
};

// InsideComment marks a block that ends inside an unclosed comment, so the next block starts
// coloured.
enum BlockState {
    OutsideComment = 0,
    InsideComment = 1
};

} // namespace

struct XmlSyntaxHighlighter::Private
{
    QVector<Rule> rules;
    QRegularExpression commentStart{QStringLiteral("/\\*")};
    QRegularExpression commentEnd{QStringLiteral("\\*/")};
    QTextCharFormat multiLineComment;
};

XmlSyntaxHighlighter::XmlSyntaxHighlighter(QTextDocument *parent)
    : QSyntaxHighlighter(parent)
    , d(std::make_unique<Private>())
{
    QTextCharFormat keyword;
    keyword.setForeground(QBrush(Qt::darkBlue));
    keyword.setFontWeight(QFont::Bold);
    const char *const keywords[] = {"label",     "field",    "text", "image", "line",
                                    "rectangle", "crosstab", "cell", "border"};
    for (const char *word : keywords)
        d->rules.append({QRegularExpression(QStringLiteral("\\b%1\\b").arg(QLatin1String(word))), keyword});

    QTextCharFormat attribute;
    attribute.setForeground(QBrush(Qt::darkGreen));
    attribute.setFontItalic(true);
    const char *const attributes[] = {"id", "zValue", "posX", "posY", "width", "height"};
    for (const char *word : attributes)
        d->rules.append({QRegularExpression(QStringLiteral("\\b%1\\b").arg(QLatin1String(word))), attribute});

    QTextCharFormat quotation;
    quotation.setForeground(QBrush(Qt::darkCyan));
    // Matches exactly two adjacent quote characters, so a value with text between its quotes stays
    // uncoloured.
    d->rules.append({QRegularExpression(QStringLiteral("\"\"")), quotation});

    QTextCharFormat singleLineComment;
    singleLineComment.setForeground(QBrush(Qt::red));
    d->rules.append({QRegularExpression(QStringLiteral("//[^\n]*")), singleLineComment});

    d->multiLineComment.setForeground(QBrush(Qt::red));
}

XmlSyntaxHighlighter::~XmlSyntaxHighlighter() = default;

void XmlSyntaxHighlighter::highlightBlock(const QString &text)
{
    // A later setFormat on the same characters replaces an earlier one, so the comment pass below
    // wins over every rule.
    for (const Rule &rule : qAsConst(d->rules)) {
        auto matches = rule.pattern.globalMatch(text);
        while (matches.hasNext()) {
            const auto match = matches.next();
            setFormat(match.capturedStart(), match.capturedLength(), rule.format);
        }
    }

    setCurrentBlockState(OutsideComment);
    int start = 0;
    // A block continuing an open comment is coloured from 0; otherwise colouring starts at the
    // first opening pair, or not at all.
    if (previousBlockState() != InsideComment)
        start = text.indexOf(d->commentStart);

    while (start >= 0) {
        // The search for the end starts at the opening pair itself: "/*/" is a comment.
        const auto end = d->commentEnd.match(text, start);
        int length = 0;
        if (!end.hasMatch()) {
            setCurrentBlockState(InsideComment);
            length = text.length() - start;
        } else {
            length = end.capturedEnd() - start;
        }
        setFormat(start, length, d->multiLineComment);
        // Searching on after the span lets one line hold several comments.
        start = text.indexOf(d->commentStart, start + length);
    }
}

} // namespace Report::Decorator::Highlighter

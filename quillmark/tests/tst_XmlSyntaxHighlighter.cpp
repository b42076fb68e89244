// Colours of layout XML shown in a text document.
#include "decorator/highlighter/XmlSyntaxHighlighter.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QtTest>

using Report::Decorator::Highlighter::XmlSyntaxHighlighter;

namespace {

// The format kind the highlighter gave the character at position of block.
QString kindAt(const QTextBlock &block, int position)
{
    // formats() holds the ranges the highlighter set on this block; the search runs from the back,
    // and the first range containing the position decides the kind.
    const auto formats = block.layout()->formats();
    for (auto it = formats.crbegin(); it != formats.crend(); ++it) {
        // Ranges are half-open: start belongs to the range, start + length does not.
        if (position < it->start || position >= it->start + it->length)
            continue;
        const QTextCharFormat &format = it->format;
        const QColor color = format.foreground().color();
        // A kind is told by colour, with bold or italic also required for keyword and attribute; a
        // covering range of any other look is 'other', and a position in no range is 'none',
        // meaning no colour was set there.
        if (color == QColor(Qt::darkBlue) && format.fontWeight() == QFont::Bold)
            return QStringLiteral("keyword");
        if (color == QColor(Qt::darkGreen) && format.fontItalic())
            return QStringLiteral("attribute");
        if (color == QColor(Qt::darkCyan))
            return QStringLiteral("quotation");
        if (color == QColor(Qt::red))
            return QStringLiteral("comment");
        return QStringLiteral("other");
    }
    return QStringLiteral("none");
}

} // namespace

class tst_XmlSyntaxHighlighter : public QObject
{
    Q_OBJECT

private slots:
    void singleLine_data();
    void singleLine();
    void multiLineComment();
};

// Rows: a line of layout XML, a probe whose first occurrence marks the checked character, and the
// kind expected there. Only some attribute names are coloured (id, posY and height, not fontSize
// or alignment), only an empty quoted value gets the quotation colour, and a word in element text
// can take the keyword colour.
void tst_XmlSyntaxHighlighter::singleLine_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("probe"); // the substring whose first character is checked
    QTest::addColumn<QString>("kind");

    const QString field = QStringLiteral("<field id=\"{1}\" posX=\"1\" posY=\"2\" width=\"3\" height=\"4\" "
                                         "alignment=\"36\" fontSize=\"9\" key=\"\">text</field>");
    QTest::newRow("element name") << field << "field"
                                  << "keyword";
    QTest::newRow("id") << field << "id="
                        << "attribute";
    QTest::newRow("posY") << field << "posY"
                          << "attribute";
    QTest::newRow("height") << field << "height"
                            << "attribute";
    QTest::newRow("fontSize") << field << "fontSize"
                              << "none";
    QTest::newRow("alignment") << field << "alignment"
                               << "none";
    QTest::newRow("empty value") << field << "\"\""
                                 << "quotation";
    QTest::newRow("non-empty value") << field << "\"36\""
                                     << "none";
    QTest::newRow("word in a value") << field << "text<"
                                     << "keyword";
    // The word textdoc inside a non-empty quoted value stays uncoloured.
    QTest::newRow("textdoc") << QStringLiteral("<Quenlo type=\"textdoc\"/>") << "textdoc"
                             << "none";
    QTest::newRow("angle-bracket comment") << QStringLiteral("<!-- note -->") << "note"
                                           << "none";
    QTest::newRow("line comment") << QStringLiteral("<a/> // field note") << "field note"
                                  << "comment";
    QTest::newRow("three-character comment") << QStringLiteral("x /*/ line") << "/*/"
                                             << "comment";
    QTest::newRow("after the short comment") << QStringLiteral("x /*/ line") << "line"
                                             << "keyword";
}

void tst_XmlSyntaxHighlighter::singleLine()
{
    QFETCH(QString, text);
    QFETCH(QString, probe);
    QFETCH(QString, kind);
    QTextDocument document;
    XmlSyntaxHighlighter highlighter(&document);
    document.setPlainText(text);
    // A highlighter installed on a document runs its first pass from the event loop.
    highlighter.rehighlight();
    // indexOf finds the first occurrence, so each probe must first appear exactly where the check
    // is meant to land.
    const int position = text.indexOf(probe);
    QVERIFY(position >= 0);
    QCOMPARE(kindAt(document.firstBlock(), position), kind);
}

void tst_XmlSyntaxHighlighter::multiLineComment()
{
    QTextDocument document;
    XmlSyntaxHighlighter highlighter(&document);
    document.setPlainText(QStringLiteral("<a/> /* start\n<field posX=\"1\"/>\nend */ <b/>\n<line/>"));
    highlighter.rehighlight();
    const QTextBlock first = document.firstBlock();
    const QTextBlock middle = first.next();
    const QTextBlock closing = middle.next();
    const QTextBlock after = closing.next();
    QCOMPARE(first.userState(), 1);
    QCOMPARE(middle.userState(), 1);
    QCOMPARE(closing.userState(), 0);
    QCOMPARE(after.userState(), 0);
    // Inside the open comment even an attribute name such as posX is comment-coloured.
    QCOMPARE(kindAt(middle, 1), QStringLiteral("comment"));
    QCOMPARE(kindAt(middle, middle.text().indexOf(QLatin1String("posX"))), QStringLiteral("comment"));
    QCOMPARE(kindAt(closing, 0), QStringLiteral("comment"));
    QCOMPARE(kindAt(closing, closing.text().indexOf(QLatin1String("<b/>"))), QStringLiteral("none"));
    // State 0 carried into the last block lets <line/> be highlighted as usual.
    QCOMPARE(kindAt(after, 1), QStringLiteral("keyword"));
}

QTEST_MAIN(tst_XmlSyntaxHighlighter)
#include "tst_XmlSyntaxHighlighter.moc"

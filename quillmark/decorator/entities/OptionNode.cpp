/*
 * Holds a layout's page and document settings and moves them to and from the options element. Page
 * size and the four margins go through setters that compare with fuzzyEqual and signal only on a
 * real change; the remaining settings are plain fields set without signals. write() emits one
 * child element per setting, and readMySelf() walks the children of options until its end tag,
 * routing each known element name to the matching setter.
 */
#include "decorator/entities/OptionNode.h"

#include "PropertyChange.h"
#include "decorator/entities/FuzzyCompare.h"
#include "decorator/entities/XmlText.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace Report::Decorator::Entities {

// Defaults of a node built in code, before any file is read; each is kept unless readMySelf()
// finds the matching element.
struct OptionNode::Private
{
    QString encoding = QStringLiteral("utf8");
    QString language = QStringLiteral("00");
    QString langRole = QStringLiteral("0");
    QString orientation = QStringLiteral("portrait");
    PageTyp pageSize = Enumerations::PageType::A4;
    // A4 portrait in millimetres, matching the A4 pageSize above; pageSize and pageDimension are
    // stored and read independently, so nothing keeps them in step.
    QSizeF pageDimension = QSizeF(210, 297);
    double left = 20;
    double top = 20;
    double right = 20;
    double bottom = 20;
    // Default-constructed, hence invalid until set or read.
    QColor backColor;
    // Left to the file: a new, unread options block holds neutral values.
    int columns = 0;
    int columnSpace = 0;
    int zoneSpacing = 0;
    bool zoneBreak = false;
    QFont fontName;
    int fontSize = 0;
    QString fontStyle = QStringLiteral("");
    bool doublePass = false;
    // A token kept verbatim; write() stores it as text and reading puts the text back unchanged.
    QString htmlBodyStyle = QStringLiteral("{DEFAULT}");
};

OptionNode::OptionNode(QQuickItem *parent)
    : Node(parent)
    , d(std::make_unique<Private>())
{
    // Set without a signal: the kind is fixed at construction.
    setType(Enumerations::NodeType::OPTION);
}

OptionNode::OptionNode(const OptionNode &other)
    : Node(other)
    , Interfaces::IOptionNode()
    , d(std::make_unique<Private>(*other.d))
{
}

// Moves both the Node part and this Private; afterwards other has no private data and any getter
// on it dereferences null, so only its destruction remains.
OptionNode::OptionNode(OptionNode &&other) noexcept
    : Node(std::move(other))
    , d(std::move(other.d))
{
}

OptionNode::~OptionNode() = default;

QString OptionNode::encoding() const
{
    return d->encoding;
}
QString OptionNode::language() const
{
    return d->language;
}
QString OptionNode::langRole() const
{
    return d->langRole;
}
QString OptionNode::orientation() const
{
    return d->orientation;
}
OptionNode::PageTyp OptionNode::pageSize() const
{
    return d->pageSize;
}
double OptionNode::pageWidth() const
{
    return d->pageDimension.width();
}
double OptionNode::pageHeight() const
{
    return d->pageDimension.height();
}
double OptionNode::topMargin() const
{
    return d->top;
}
double OptionNode::bottomMargin() const
{
    return d->bottom;
}
double OptionNode::leftMargin() const
{
    return d->left;
}
double OptionNode::rightMargin() const
{
    return d->right;
}
QColor OptionNode::backColor() const
{
    return d->backColor;
}
int OptionNode::columns() const
{
    return d->columns;
}
int OptionNode::columnSpace() const
{
    return d->columnSpace;
}
int OptionNode::zoneSpacing() const
{
    return d->zoneSpacing;
}
bool OptionNode::zoneBreak() const
{
    return d->zoneBreak;
}
QFont OptionNode::fontName() const
{
    return d->fontName;
}
int OptionNode::fontSize() const
{
    return d->fontSize;
}
QString OptionNode::fontStyle() const
{
    return d->fontStyle;
}
bool OptionNode::doublePass() const
{
    return d->doublePass;
}
QString OptionNode::htmlBodyStyle() const
{
    return d->htmlBodyStyle;
}
QSizeF OptionNode::pageDimension() const
{
    return d->pageDimension;
}
QMarginsF OptionNode::margins() const
{
    return QMarginsF(d->left, d->top, d->right, d->bottom);
}

void OptionNode::setPageWidth(double width)
{
    // Small floating differences count as equal, so writing back a just-read width sends nothing;
    // only pageWidthChanged fires, not pageDimensionChanged.
    if (fuzzyEqual(d->pageDimension.width(), width))
        return;
    d->pageDimension.setWidth(width);
    emit pageWidthChanged();
}

void OptionNode::setPageHeight(double height)
{
    if (fuzzyEqual(d->pageDimension.height(), height))
        return;
    d->pageDimension.setHeight(height);
    emit pageHeightChanged();
}

void OptionNode::setPageDimension(const QSizeF &dimension)
{
    // If either side differs the whole size is replaced and only pageDimensionChanged is sent, not
    // the per-side signals.
    if (fuzzyEqual(d->pageDimension.width(), dimension.width())
        && fuzzyEqual(d->pageDimension.height(), dimension.height()))
        return;
    d->pageDimension = dimension;
    emit pageDimensionChanged();
}

void OptionNode::setTopMargin(double margin)
{
    Utils::assignAndNotify(this, &OptionNode::topMarginChanged, d->top, margin, fuzzyEqual);
}

void OptionNode::setBottomMargin(double margin)
{
    Utils::assignAndNotify(this, &OptionNode::bottomMarginChanged, d->bottom, margin, fuzzyEqual);
}

void OptionNode::setLeftMargin(double margin)
{
    Utils::assignAndNotify(this, &OptionNode::leftMarginChanged, d->left, margin, fuzzyEqual);
}

void OptionNode::setRightMargin(double margin)
{
    Utils::assignAndNotify(this, &OptionNode::rightMarginChanged, d->right, margin, fuzzyEqual);
}

void OptionNode::setMargins(const QMarginsF &margins)
{
    // All four sides are assigned together and one marginsChanged is sent; the per-side margin
    // signals stay silent, e.g. margins 20,20,20,25 replacing 20,20,20,20 emit only
    // marginsChanged.
    if (fuzzyEqual(d->left, margins.left()) && fuzzyEqual(d->top, margins.top())
        && fuzzyEqual(d->right, margins.right()) && fuzzyEqual(d->bottom, margins.bottom()))
        return;
    d->left = margins.left();
    d->top = margins.top();
    d->right = margins.right();
    d->bottom = margins.bottom();
    emit marginsChanged();
}

// From here on the setters store without any signal and without calling changeControlState().
void OptionNode::setEncoding(const QString &encoding)
{
    d->encoding = encoding;
}
void OptionNode::setLanguage(const QString &language)
{
    d->language = language;
}
void OptionNode::setLangRole(const QString &langRole)
{
    d->langRole = langRole;
}
void OptionNode::setOrientation(const QString &orientation)
{
    d->orientation = orientation;
}
void OptionNode::setPageSize(PageTyp pageSize)
{
    d->pageSize = pageSize;
}
void OptionNode::setBackColor(const QColor &color)
{
    d->backColor = color;
}
void OptionNode::setColumns(int columns)
{
    d->columns = columns;
}
void OptionNode::setColumnsSpace(int columnSpace)
{
    d->columnSpace = columnSpace;
}
void OptionNode::setZoneSpacing(int zoneSpacing)
{
    d->zoneSpacing = zoneSpacing;
}
void OptionNode::setZoneBreak(bool zoneBreak)
{
    d->zoneBreak = zoneBreak;
}
void OptionNode::setFontName(const QFont &font)
{
    d->fontName = font;
}
void OptionNode::setFontSize(int fontSize)
{
    d->fontSize = fontSize;
}
void OptionNode::setFontStyle(const QString &fontStyle)
{
    d->fontStyle = fontStyle;
}
void OptionNode::setDoublePass(bool doublePass)
{
    d->doublePass = doublePass;
}
void OptionNode::setHtmlStyleBody(const QString &htmlBodyStyle)
{
    d->htmlBodyStyle = htmlBodyStyle;
}

void OptionNode::write(QXmlStreamWriter &writer)
{
    // The reader matches child elements by name, not position, so readMySelf() does not rely on
    // the order below.
    writer.writeStartElement(QStringLiteral("options"));
    writer.writeTextElement(QStringLiteral("encoding"), d->encoding);
    writer.writeTextElement(QStringLiteral("language"), d->language);
    writer.writeTextElement(QStringLiteral("langrole"), d->langRole);
    writer.writeTextElement(QStringLiteral("orientation"), d->orientation);
    // Page size is one element: width and height as attributes and the page type's text as
    // content, e.g. width="210" height="297" for the defaults.
    writer.writeStartElement(QStringLiteral("pagesize"));
    writer.writeAttribute(QStringLiteral("width"), XmlText::number(pageWidth()));
    writer.writeAttribute(QStringLiteral("height"), XmlText::number(pageHeight()));
    writer.writeCharacters(Enumerations::PageType::toString(d->pageSize));
    writer.writeEndElement();
    writer.writeTextElement(QStringLiteral("topmargin"), XmlText::number(d->top));
    writer.writeTextElement(QStringLiteral("bottommargin"), XmlText::number(d->bottom));
    writer.writeTextElement(QStringLiteral("leftmargin"), XmlText::number(d->left));
    writer.writeTextElement(QStringLiteral("rightmargin"), XmlText::number(d->right));
    // QColor::name() gives #rrggbb, so any alpha in backColor is not written.
    writer.writeTextElement(QStringLiteral("backcolor"), d->backColor.name());
    writer.writeTextElement(QStringLiteral("columns"), QString::number(d->columns));
    writer.writeTextElement(QStringLiteral("columnspace"), QString::number(d->columnSpace));
    writer.writeTextElement(QStringLiteral("zoneSpacing"), QString::number(d->zoneSpacing));
    writer.writeTextElement(QStringLiteral("zoneBreak"), boolToString(d->zoneBreak));
    // Only the family is saved; reading copies the current font and swaps its family, so other
    // font settings survive a load.
    writer.writeTextElement(QStringLiteral("fontname"), d->fontName.family());
    writer.writeTextElement(QStringLiteral("fontsize"), QString::number(d->fontSize));
    writer.writeEmptyElement(QStringLiteral("fontstyle"));
    writer.writeTextElement(QStringLiteral("doublePass"), boolToString(d->doublePass));
    writer.writeTextElement(QStringLiteral("htmlBodyStyle"), d->htmlBodyStyle);
    writer.writeEndElement();
}

void OptionNode::readMySelf(QXmlStreamReader &reader, bool)
{
    // Marked READED before the setters run; Node::changeControlState() leaves READED nodes as they
    // are.
    setControlState(Enumerations::ControlState::READED);
    while (!reader.atEnd()) {
        reader.readNext();
        // Stops on the closing options tag so the caller's reader resumes after it; each child's
        // own end tag is consumed by readElementText(), so it never reaches this test.
        if (reader.isEndElement() && reader.name() == QLatin1String("options"))
            return;
        if (!reader.isStartElement())
            continue;
        const QString name = reader.name().toString();
        if (name == QLatin1String("pagesize")) {
            // Attributes are read before readElementText(), which moves the reader past this
            // element.
            if (hasAttribute(reader, QStringLiteral("width")))
                setPageWidth(XmlText::toNumber(attributeValue(reader, QStringLiteral("width"))));
            if (hasAttribute(reader, QStringLiteral("height")))
                setPageHeight(XmlText::toNumber(attributeValue(reader, QStringLiteral("height"))));
            // The page type comes from the element text, independent of the width and height just
            // set.
            setPageSize(Enumerations::PageType::toPageTyp(reader.readElementText()));
        } else if (name == QLatin1String("encoding")) {
            // Texts such as encoding and language are taken as they stand, with no check.
            setEncoding(reader.readElementText());
        } else if (name == QLatin1String("language")) {
            setLanguage(reader.readElementText());
        } else if (name == QLatin1String("langrole")) {
            setLangRole(reader.readElementText());
        } else if (name == QLatin1String("orientation")) {
            setOrientation(reader.readElementText());
        } else if (name == QLatin1String("topmargin")) {
            setTopMargin(XmlText::toNumber(reader.readElementText()));
        } else if (name == QLatin1String("bottommargin")) {
            setBottomMargin(XmlText::toNumber(reader.readElementText()));
        } else if (name == QLatin1String("leftmargin")) {
            setLeftMargin(XmlText::toNumber(reader.readElementText()));
        } else if (name == QLatin1String("rightmargin")) {
            setRightMargin(XmlText::toNumber(reader.readElementText()));
        } else if (name == QLatin1String("backcolor")) {
            // Text QColor cannot parse gives an invalid color.
            setBackColor(QColor(reader.readElementText()));
        } else if (name == QLatin1String("columns")) {
            // Non-integer text reads as 0: "2.5" fails toInt and sets columns to 0.
            setColumns(XmlText::toInteger(reader.readElementText()));
        } else if (name == QLatin1String("columnspace")) {
            setColumnsSpace(XmlText::toInteger(reader.readElementText()));
        } else if (name == QLatin1String("zoneSpacing")) {
            setZoneSpacing(XmlText::toInteger(reader.readElementText()));
        } else if (name == QLatin1String("zoneBreak")) {
            // zoneBreak and doublePass use stringToBool, so only "true" sets them.
            setZoneBreak(stringToBool(reader.readElementText()));
        } else if (name == QLatin1String("fontname")) {
            // Starts from the current font so only its family changes.
            QFont font = d->fontName;
            font.setFamily(reader.readElementText());
            setFontName(font);
        } else if (name == QLatin1String("fontsize")) {
            setFontSize(XmlText::toInteger(reader.readElementText()));
        } else if (name == QLatin1String("doublePass")) {
            setDoublePass(stringToBool(reader.readElementText()));
        } else if (name == QLatin1String("htmlBodyStyle")) {
            setHtmlStyleBody(reader.readElementText());
        }
    }
}

// Options have nothing to draw.
void OptionNode::paint(QPainter *) { }

void OptionNode::componentComplete()
{
    // Node declares these pure, so the concrete node forwards straight to QQuickPaintedItem.
    QQuickPaintedItem::componentComplete();
}

void OptionNode::classBegin()
{
    QQuickPaintedItem::classBegin();
}

} // namespace Report::Decorator::Entities

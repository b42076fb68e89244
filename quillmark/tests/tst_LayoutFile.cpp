// The layout file: exact round trips, the reader's error record, scratch
// files, fragments, bands, merging and damaged input.
#include "decorator/attributes/FontAttribute.h"
#include "decorator/attributes/ImageAttribute.h"
#include "decorator/attributes/LineAttribute.h"
#include "decorator/attributes/PositionAttribute.h"
#include "decorator/construction/LayoutBuilder.h"
#include "decorator/construction/LayoutReader.h"
#include "decorator/construction/LayoutWriter.h"
#include "decorator/controls/FieldControl.h"
#include "decorator/controls/TextControl.h"
#include "decorator/entities/DataSourceNode.h"
#include "decorator/entities/DetailNode.h"
#include "decorator/entities/LayoutNode.h"
#include "decorator/entities/OptionNode.h"
#include "decorator/entities/PageHeaderFooterNode.h"

#include <QBuffer>
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

using namespace Report::Decorator;
using Construction::HandleError;
using Construction::LayoutReader;
using Construction::LayoutWriter;
using Entities::ControlItem;
using Entities::LayoutNode;

namespace {

const char *const declaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

// A one-page document around the given control elements.
QString pageWith(const QString &controls)
{
    // Wraps ready-made control XML in the smallest document the reader accepts as a report: a
    // Quenlo root with one page on data source "ds". The controls text goes in unescaped, so
    // callers must pass well-formed, already escaped XML.
    return QStringLiteral("<Quenlo version=\"1\" name=\"n\" type=\"report\"><pages><page datasource=\"ds\">"
                          "<items>%1</items></page></pages></Quenlo>")
        .arg(controls);
}

// The same document as the writer gives it back.
QString writtenPageWith(const QString &controls)
{
    // The exact text the writer produces for pageWith: the declaration, four spaces of indent per
    // level, an empty datasources element the input never had, and autoHeight="false" added to the
    // page. The controls sit on a single line at sixteen spaces, so an expected output can hold
    // only one written control.
    return QLatin1String(declaration)
           + QStringLiteral("<Quenlo version=\"1\" name=\"n\" type=\"report\">\n"
                            "    <datasources/>\n"
                            "    <pages>\n"
                            "        <page datasource=\"ds\" autoHeight=\"false\">\n"
                            "            <items>\n"
                            "                %1\n"
                            "            </items>\n"
                            "        </page>\n"
                            "    </pages>\n"
                            "</Quenlo>")
                 .arg(controls);
}

// Creates or empties a file under the current directory, which initTestCase points at the
// temporary directory.
void writeFile(const QString &name, const QByteArray &bytes)
{
    QFile file(name);
    // A failed QVERIFY here returns only from this helper; the calling test still sees the failure
    // through QtTest's record.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The QFile closes when it leaves scope, so the bytes are on disk before any reader opens the
    // file.
    file.write(bytes);
}

// Reads the text in the chosen data-source mode and writes the resulting layout back to a string,
// so comparisons cover whitespace and attribute order too. Reader errors are not checked here:
// whatever layout comes back gets written.
QString roundTrip(const QString &input, bool forCustom)
{
    LayoutReader reader;
    reader.setForCustom(forCustom);
    const auto layout = reader.readString(input);
    LayoutWriter writer;
    return writer.writeToString(layout);
}

// A pages section with no Quenlo root. The first page, on source "a", holds one text control with
// the value "one"; the second, on "b", has an empty items list. Reading it must give exactly two
// pages.
const QString twoPageFragment =
    QStringLiteral("<pages><page datasource=\"a\"><items><text key=\"k1\" fontSize=\"9\">one</text></items></page>"
                   "<page datasource=\"b\"><items/></page></pages>");

} // namespace

// Qt Test runs the private slots in declaration order. initTestCase runs once, init before each
// test function, and each *_data slot feeds rows to the slot of the same name.
class tst_LayoutFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void controlRoundTrip_data();
    void controlRoundTrip();
    void documentRoundTrip_data();
    void documentRoundTrip();
    void modelAfterReading();
    void everyControlHasItsOwnUuid_data();
    void everyControlHasItsOwnUuid();
    void fragmentControlsHaveTheirOwnUuids();

    void missingFile();
    void notXml();
    void truncatedKeepsWhatWasRead();
    void readStringParsesTheTextItself();
    void writeToStringReturnsWhatWasWritten();
    void writeToStringFailureIsRecorded();
    void valuesXmlCannotHold_data();
    void valuesXmlCannotHold();

    void fragments();
    void headerAndFooter();
    void mergeLayout();
    void partialWriters();

    void badInput_data();
    void badInput();

private:
    // Becomes the working directory for the whole run; it is removed, with every file the tests
    // leave behind, when the test object is destroyed.
    QTemporaryDir m_dir;
};

void tst_LayoutFile::initTestCase()
{
    // The scratch files land in the current directory: keep them out of the tree.
    QVERIFY(m_dir.isValid());
    // From here on every relative name resolves inside m_dir. That includes the scratch files
    // inputFile and outputFile.xml, which the reader and writer create in the current directory.
    QVERIFY(QDir::setCurrent(m_dir.path()));
}

void tst_LayoutFile::init()
{
    // Two tests create directories with these names to block the scratch writes. A leftover from a
    // test that stopped early would change the results of later tests, so both names are cleared
    // first.
    for (const char *name : {"inputFile", "outputFile.xml"}) {
        QFileInfo info(QString::fromLatin1(name));
        // QFile::remove cannot delete a directory, so a directory gets removeRecursively instead.
        if (info.isDir())
            QDir(info.filePath()).removeRecursively();
        else
            QFile::remove(info.filePath());
    }
}

void tst_LayoutFile::controlRoundTrip_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("output");

    // A well-formed uuid used as the id; the row checks that it is written back unchanged.
    const QString uuid = QStringLiteral("{00000000-0000-0000-0000-0000000000a1}");
    // Only borderWidth="0" is added. Its place, after key and before posX, shows the writer's
    // order: id, key, border, position, then font.
    QTest::newRow("text") << QStringLiteral(
                                 "<text id=\"%1\" key=\"K\" posX=\"10\" posY=\"5.5\" width=\"50\" height=\"8\" "
                                 "fontName=\"Arial\" fontSize=\"11\">Hello</text>")
                                 .arg(uuid)
                          << QStringLiteral(
                                 "<text id=\"%1\" key=\"K\" borderWidth=\"0\" posX=\"10\" posY=\"5.5\" width=\"50\" "
                                 "height=\"8\" fontName=\"Arial\" fontSize=\"11\">Hello</text>")
                                 .arg(uuid);
    // The writer prints numbers in a short general form with six significant digits: 1234567
    // becomes 1.23457e+06, 0.2000 becomes 0.2, 210.0 becomes 210 and 0.00001 becomes 1e-05. The
    // exponent form 1e2 is read as 100.
    QTest::newRow("number forms")
        << QStringLiteral("<text id=\"x\" posX=\"1234567\" posY=\"0.2000\" width=\"210.0\" height=\"0.00001\" "
                          "borderWidth=\"1e2\" fontName=\"Arial\" fontSize=\"9\"/>")
        << QStringLiteral("<text id=\"x\" borderWidth=\"100\" posX=\"1.23457e+06\" posY=\"0.2\" width=\"210\" "
                          "height=\"1e-05\" fontName=\"Arial\" fontSize=\"9\"/>");
    // NaN in either case, both infinities, and 1e400 (which overflows a double) are each read as 0
    // and written as 0.
    QTest::newRow("nan and inf are no numbers")
        << QStringLiteral("<text id=\"x\" borderWidth=\"nan\" posX=\"NaN\" posY=\"inf\" width=\"-inf\" "
                          "height=\"1e400\" fontName=\"Arial\" fontSize=\"9\"/>")
        << QStringLiteral("<text id=\"x\" borderWidth=\"0\" posX=\"0\" posY=\"0\" width=\"0\" height=\"0\" "
                          "fontName=\"Arial\" fontSize=\"9\"/>");
    // A value of -1, written as -1 or -1.0, leaves borderWidth, posX and width out of the output
    // altogether. Other negatives, like posY -5, are written as read.
    QTest::newRow("minus one left out, other negatives kept")
        << QStringLiteral("<text id=\"x\" borderWidth=\"-1\" posX=\"-1\" posY=\"-5\" width=\"-1.0\" height=\"2\" "
                          "fontName=\"Arial\" fontSize=\"9\"/>")
        << QStringLiteral("<text id=\"x\" posY=\"-5\" height=\"2\" fontName=\"Arial\" fontSize=\"9\"/>");
    // An alignment of -1 is not written, while the absent geometry of the field still comes out as
    // zeros.
    QTest::newRow("alignment minus one left out")
        << QStringLiteral("<field id=\"x\" alignment=\"-1\" fontName=\"Arial\" fontSize=\"9\"/>")
        << QStringLiteral("<field id=\"x\" borderWidth=\"0\" posX=\"0\" posY=\"0\" width=\"0\" height=\"0\" "
                          "fontName=\"Arial\" fontSize=\"9\"/>");
    // Entities in attributes and content are decoded on reading and escaped again on writing. Bare
    // double quotes in the element text come back as &quot;.
    QTest::newRow("escaping")
        << QStringLiteral("<field id=\"x\" key=\"a&quot;b&lt;c\" placeholder=\"&amp;\" alignment=\"36\" "
                          "fontName=\"Arial\" fontSize=\"9\">a &lt; b &amp; \"c\"</field>")
        << QStringLiteral("<field id=\"x\" key=\"a&quot;b&lt;c\" placeholder=\"&amp;\" borderWidth=\"0\" posX=\"0\" "
                          "posY=\"0\" width=\"0\" height=\"0\" alignment=\"36\" fontName=\"Arial\" "
                          "fontSize=\"9\">a &lt; b &amp; &quot;c&quot;</field>");
    // Only the lowercase word "true" counts. formular="True" and fontItalic="1" are dropped, while
    // fontUnderline="true" is kept. The alignment "abc" is not a number and is written as 0;
    // fontWeight bold passes through.
    QTest::newRow("field flags and booleans")
        << QStringLiteral("<field id=\"x\" formular=\"True\" alignment=\"abc\" fontName=\"Arial\" fontSize=\"9\" "
                          "fontWeight=\"bold\" fontUnderline=\"true\" fontItalic=\"1\"/>")
        << QStringLiteral("<field id=\"x\" borderWidth=\"0\" posX=\"0\" posY=\"0\" width=\"0\" height=\"0\" "
                          "alignment=\"0\" fontName=\"Arial\" fontSize=\"9\" fontWeight=\"bold\" "
                          "fontUnderline=\"true\"/>");
    // With lowercase "true", formular and fontItalic are kept. A field with no alignment gets 128,
    // and the weight demibold is not written at all.
    QTest::newRow("form field, italic, demibold")
        << QStringLiteral("<field id=\"x\" formular=\"true\" fontName=\"Arial\" fontSize=\"9\" "
                          "fontWeight=\"demibold\" fontItalic=\"true\"/>")
        << QStringLiteral("<field id=\"x\" formular=\"true\" borderWidth=\"0\" posX=\"0\" posY=\"0\" width=\"0\" "
                          "height=\"0\" alignment=\"128\" fontName=\"Arial\" fontSize=\"9\" fontItalic=\"true\"/>");
    // Every image attribute survives, and the element text (image data) passes through untouched.
    QTest::newRow("image") << QStringLiteral(
        "<image id=\"x\" posX=\"1\" posY=\"2\" width=\"3\" height=\"4\" alignment=\"65\" "
        "scaling=\"true\" format=\"3\" aspectRatio=\"keep\" transformMode=\"smooth\">QUJD</image>")
                           << QStringLiteral(
                                  "<image id=\"x\" borderWidth=\"0\" posX=\"1\" posY=\"2\" width=\"3\" height=\"4\" "
                                  "alignment=\"65\" scaling=\"true\" format=\"3\" aspectRatio=\"keep\" "
                                  "transformMode=\"smooth\">QUJD</image>");
    // Words outside the accepted spellings, "Keep" and "fast", leave the defaults: aspectRatio is
    // written as "ignore" and transformMode is omitted. format -1 is omitted as well.
    QTest::newRow("image unknown words keep the settings")
        << QStringLiteral("<image id=\"x\" aspectRatio=\"Keep\" transformMode=\"fast\" format=\"-1\"/>")
        << QStringLiteral("<image id=\"x\" borderWidth=\"0\" posX=\"0\" posY=\"0\" width=\"0\" height=\"0\" "
                          "alignment=\"128\" aspectRatio=\"ignore\"/>");
    // A line is written with fromX, fromY, toX and toY instead of posX and width. posX="7" does
    // not become the start, so fromX is 0. The colour name red comes back as #ff0000.
    QTest::newRow("line") << QStringLiteral(
        "<line id=\"x\" posX=\"7\" width=\"9\" fromY=\"2.5\" toX=\"100\" toY=\"2.5\" "
        "lineColor=\"red\" lineStyle=\"dash\" lineWidth=\"0.5\"/>")
                          << QStringLiteral(
                                 "<line id=\"x\" borderWidth=\"0\" fromX=\"0\" fromY=\"2.5\" toX=\"100\" toY=\"2.5\" "
                                 "lineColor=\"#ff0000\" lineStyle=\"dash\" lineWidth=\"0.5\"/>");
    // An unknown colour falls back to #000000. "Dash" with a capital is not a known style and
    // becomes solid; lineWidth defaults to 1.
    QTest::newRow("line unknown style and colour")
        << QStringLiteral("<line id=\"x\" lineColor=\"nocolour\" lineStyle=\"Dash\"/>")
        << QStringLiteral("<line id=\"x\" borderWidth=\"0\" fromX=\"0\" fromY=\"0\" toX=\"0\" toY=\"0\" "
                          "lineColor=\"#000000\" lineStyle=\"solid\" lineWidth=\"1\"/>");
    // On a text control, alignment, fromX and zValue are not written. The unknown label element is
    // dropped with its content and does not disturb the text, so the output holds one control.
    QTest::newRow("ignored attributes and unknown controls")
        << QStringLiteral("<text id=\"x\" alignment=\"4\" fromX=\"3\" zValue=\"2\" fontName=\"Arial\" "
                          "fontSize=\"9\"/><label id=\"y\">gone</label>")
        << QStringLiteral("<text id=\"x\" borderWidth=\"0\" posX=\"0\" posY=\"0\" width=\"0\" height=\"0\" "
                          "fontName=\"Arial\" fontSize=\"9\"/>");
}

void tst_LayoutFile::controlRoundTrip()
{
    QFETCH(QString, input);
    QFETCH(QString, output);
    // Controls are read in custom mode; the page wrapper is the same on both sides, so only the
    // control line can differ.
    QCOMPARE(roundTrip(pageWith(input), true), writtenPageWith(output));
}

void tst_LayoutFile::documentRoundTrip_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<bool>("forCustom");
    QTest::addColumn<QString>("output");

    // A typed xml data source with a file source and a value. The same input is read in both
    // modes, and the root type "LABEL" comes back lowercase either way.
    const QString sourceXml =
        QStringLiteral("<Quenlo version=\"2.0\" name=\"Form\" type=\"LABEL\"><datasources>"
                       "<datasource id=\"A\" type=\"xml\" openRole=\"begin\" source=\"file\">data.xml</datasource>"
                       "</datasources></Quenlo>");
    // In custom mode the source becomes type custom with source static, and its id replaces its
    // value: data.xml is lost while openRole is kept.
    QTest::newRow("data source, custom mode")
        << sourceXml << true
        << QLatin1String(declaration)
               + QStringLiteral(
                   "<Quenlo version=\"2.0\" name=\"Form\" type=\"label\">\n"
                   "    <datasources>\n"
                   "        <datasource id=\"A\" type=\"custom\" openRole=\"begin\" source=\"static\">A</datasource>\n"
                   "    </datasources>\n"
                   "    <pages/>\n"
                   "</Quenlo>");
    // Outside custom mode type, openRole, source and value are written as read.
    QTest::newRow("data source, file mode")
        << sourceXml << false
        << QLatin1String(declaration)
               + QStringLiteral("<Quenlo version=\"2.0\" name=\"Form\" type=\"label\">\n"
                                "    <datasources>\n"
                                "        <datasource id=\"A\" type=\"xml\" openRole=\"begin\" "
                                "source=\"file\">data.xml</datasource>\n"
                                "    </datasources>\n"
                                "    <pages/>\n"
                                "</Quenlo>");
    // Unrecognised words map to fixed ones, quoted as the writer emits them: type "bogus" becomes
    // "unknow" and source "x" becomes "unkown". TXT is lowercased, openRole defaults to begin, and
    // an empty encoding is added. Empty version and name stay empty.
    QTest::newRow("data source without value")
        << QStringLiteral(
               "<Quenlo version=\"\" name=\"\" type=\"bogus\"><datasources>"
               "<datasource id=\"B\" type=\"TXT\" source=\"x\" columnDelimiter=\";\"/></datasources></Quenlo>")
        << false
        << QLatin1String(declaration)
               + QStringLiteral("<Quenlo version=\"\" name=\"\" type=\"unknow\">\n"
                                "    <datasources>\n"
                                "        <datasource id=\"B\" type=\"txt\" openRole=\"begin\" source=\"unkown\" "
                                "columnDelimiter=\";\" encoding=\"\"/>\n"
                                "    </datasources>\n"
                                "    <pages/>\n"
                                "</Quenlo>");
    // The footer comes before the header in the input, but the writer puts the header first. Band
    // controls come out directly inside the band, with no items wrapper. The text inside the
    // unknown x element under pages belongs to no page and is dropped.
    QTest::newRow("band controls, stray control outside a page")
        << QStringLiteral(
               "<Quenlo version=\"1\" name=\"n\" type=\"Report\"><footer><line id=\"f\" toX=\"170\"/></footer>"
               "<header height=\"30\"><items><text id=\"h\" fontName=\"Arial\" fontSize=\"9\">Head</text>"
               "</items></header><pages><x><text id=\"lost\"/></x><page datasource=\"p\"><items>"
               "<text id=\"in\" fontName=\"Arial\" fontSize=\"9\"/></items></page></pages></Quenlo>")
        << true
        << QLatin1String(declaration)
               + QStringLiteral(
                   "<Quenlo version=\"1\" name=\"n\" type=\"report\">\n"
                   "    <datasources/>\n"
                   "    <header autoHeight=\"false\" height=\"30\">\n"
                   "        <text id=\"h\" borderWidth=\"0\" posX=\"0\" posY=\"0\" width=\"0\" height=\"0\" "
                   "fontName=\"Arial\" fontSize=\"9\">Head</text>\n"
                   "    </header>\n"
                   "    <footer autoHeight=\"false\">\n"
                   "        <line id=\"f\" borderWidth=\"0\" fromX=\"0\" fromY=\"0\" toX=\"170\" toY=\"0\" "
                   "lineColor=\"#000000\" lineStyle=\"solid\" lineWidth=\"1\"/>\n"
                   "    </footer>\n"
                   "    <pages>\n"
                   "        <page datasource=\"p\" autoHeight=\"false\">\n"
                   "            <items>\n"
                   "                <text id=\"in\" borderWidth=\"0\" posX=\"0\" posY=\"0\" width=\"0\" "
                   "height=\"0\" fontName=\"Arial\" fontSize=\"9\"/>\n"
                   "            </items>\n"
                   "        </page>\n"
                   "    </pages>\n"
                   "</Quenlo>");
    // The options come back normalised: a4 becomes A4, the margin "x" becomes 0, #FFF becomes
    // #ffffff, "True" becomes false and fontstyle bold becomes an empty element. The header keeps
    // its width, but the page loses width, hideIfBlank and startsOnNewPage.
    QTest::newRow("options and bands") << QStringLiteral(
        "<Quenlo version=\"1.0.0\" name=\"Untitled\" type=\"report\"><options>"
        "<encoding>utf8</encoding><language>00</language><langrole>0</langrole>"
        "<orientation>portrait</orientation><pagesize width=\"210\" height=\"297\">a4</pagesize>"
        "<topmargin>20</topmargin><bottommargin>20.5</bottommargin><leftmargin>15</leftmargin>"
        "<rightmargin>x</rightmargin><backcolor>#FFF</backcolor><columns>0</columns>"
        "<columnspace>0</columnspace><zoneSpacing>0</zoneSpacing><zoneBreak>True</zoneBreak>"
        "<fontname>Arial</fontname><fontsize>11</fontsize><fontstyle>bold</fontstyle>"
        "<doublePass>true</doublePass><htmlBodyStyle>{DEFAULT}</htmlBodyStyle></options>"
        "<header autoHeight=\"true\" height=\"30\" width=\"170\"/><footer autoHeight=\"true\" height=\"20\"/>"
        "<pages><page datasource=\"d\" autoHeight=\"true\" height=\"227\" width=\"99\" "
        "hideIfBlank=\"false\" startsOnNewPage=\"false\"><items/></page></pages></Quenlo>")
                                       << true
                                       << QLatin1String(declaration)
                                              + QStringLiteral(
                                                  "<Quenlo version=\"1.0.0\" name=\"Untitled\" type=\"report\">\n"
                                                  "    <options>\n"
                                                  "        <encoding>utf8</encoding>\n"
                                                  "        <language>00</language>\n"
                                                  "        <langrole>0</langrole>\n"
                                                  "        <orientation>portrait</orientation>\n"
                                                  "        <pagesize width=\"210\" height=\"297\">A4</pagesize>\n"
                                                  "        <topmargin>20</topmargin>\n"
                                                  "        <bottommargin>20.5</bottommargin>\n"
                                                  "        <leftmargin>15</leftmargin>\n"
                                                  "        <rightmargin>0</rightmargin>\n"
                                                  "        <backcolor>#ffffff</backcolor>\n"
                                                  "        <columns>0</columns>\n"
                                                  "        <columnspace>0</columnspace>\n"
                                                  "        <zoneSpacing>0</zoneSpacing>\n"
                                                  "        <zoneBreak>false</zoneBreak>\n"
                                                  "        <fontname>Arial</fontname>\n"
                                                  "        <fontsize>11</fontsize>\n"
                                                  "        <fontstyle/>\n"
                                                  "        <doublePass>true</doublePass>\n"
                                                  "        <htmlBodyStyle>{DEFAULT}</htmlBodyStyle>\n"
                                                  "    </options>\n"
                                                  "    <datasources/>\n"
                                                  "    <header autoHeight=\"true\" height=\"30\" width=\"170\"/>\n"
                                                  "    <footer autoHeight=\"true\" height=\"20\"/>\n"
                                                  "    <pages>\n"
                                                  "        <page datasource=\"d\" autoHeight=\"true\" height=\"227\">\n"
                                                  "            <items/>\n"
                                                  "        </page>\n"
                                                  "    </pages>\n"
                                                  "</Quenlo>");
    // Under a foreign root the options are still read and filled with defaults, with only
    // leftmargin taken from the file. The root's name is not taken, pageheader is not a band, and
    // a datasource nested in the unknown wrap element is still found. The default font name
    // depends on the platform, so the expected text takes QFont().family().
    QTest::newRow("foreign root keeps options, skips its bands")
        << QStringLiteral("<NCReport name=\"r\"><options><leftmargin>5</leftmargin></options>"
                          "<pageheader height=\"10\"><text>x</text></pageheader>"
                          "<wrap><datasources><datasource id=\"Q\"/></datasources></wrap></NCReport>")
        << true
        << QLatin1String(declaration)
               + QStringLiteral("<Quenlo version=\"\" name=\"\" type=\"report\">\n"
                                "    <options>\n"
                                "        <encoding>utf8</encoding>\n"
                                "        <language>00</language>\n"
                                "        <langrole>0</langrole>\n"
                                "        <orientation>portrait</orientation>\n"
                                "        <pagesize width=\"210\" height=\"297\">A4</pagesize>\n"
                                "        <topmargin>20</topmargin>\n"
                                "        <bottommargin>20</bottommargin>\n"
                                "        <leftmargin>5</leftmargin>\n"
                                "        <rightmargin>20</rightmargin>\n"
                                "        <backcolor>#000000</backcolor>\n"
                                "        <columns>0</columns>\n"
                                "        <columnspace>0</columnspace>\n"
                                "        <zoneSpacing>0</zoneSpacing>\n"
                                "        <zoneBreak>false</zoneBreak>\n"
                                "        <fontname>%1</fontname>\n"
                                "        <fontsize>0</fontsize>\n"
                                "        <fontstyle/>\n"
                                "        <doublePass>false</doublePass>\n"
                                "        <htmlBodyStyle>{DEFAULT}</htmlBodyStyle>\n"
                                "    </options>\n"
                                "    <datasources>\n"
                                "        <datasource id=\"Q\" type=\"custom\" openRole=\"begin\" "
                                "source=\"static\">Q</datasource>\n"
                                "    </datasources>\n"
                                "    <pages/>\n"
                                "</Quenlo>")
                     .arg(QFont().family());
}

void tst_LayoutFile::documentRoundTrip()
{
    QFETCH(QString, input);
    QFETCH(bool, forCustom);
    QFETCH(QString, output);
    // The first pass turns the input into the writer's normal form.
    const QString written = roundTrip(input, forCustom);
    QCOMPARE(written, output);
    // What was written reads back to the same text.
    QCOMPARE(roundTrip(written, forCustom), output);
}

void tst_LayoutFile::modelAfterReading()
{
    // The checks below look at the model the reader builds, not at written text.
    LayoutReader reader;
    reader.setForCustom(true);
    const auto layout =
        reader.readString(pageWith(QStringLiteral("<text fontSize=\"9\">a</text><line id=\"x\" fromX=\"1\"/><field "
                                                  "id=\"{00000000-0000-0000-0000-0000000000b2}\"/>")));
    QVERIFY(layout);
    QCOMPARE(layout->type(), Entities::Enumerations::NodeType::QUENLO);
    // READED is the state the reader leaves on what it built, on the layout here and on each
    // control below.
    QCOMPARE(layout->ControlState(), Entities::Enumerations::ControlState::READED);
    // One page element gives exactly one entry in details().
    QCOMPARE(int(layout->details().size()), 1);
    const auto children = layout->details().front()->childs();
    QCOMPARE(int(children.size()), 3);

    // A control without id takes its own uuid as id; an id that is no uuid stays
    // the id, and the control gets a uuid of its own.
    const auto text = std::dynamic_pointer_cast<ControlItem>(children[0]);
    QVERIFY(!text->uuid().isNull());
    QCOMPARE(text->idN(), text->uuid().toString());
    QCOMPARE(text->ControlState(), Entities::Enumerations::ControlState::READED);
    // Controls on a page carry neither the header nor the footer flag; headerAndFooter checks that
    // band controls do.
    QVERIFY(!text->isHeader() && !text->isFooter());
    const auto line = std::dynamic_pointer_cast<ControlItem>(children[1]);
    QCOMPARE(line->idN(), QStringLiteral("x"));
    QVERIFY(!line->uuid().isNull());
    const auto field = std::dynamic_pointer_cast<ControlItem>(children[2]);
    QCOMPARE(field->uuid(), QUuid(QStringLiteral("{00000000-0000-0000-0000-0000000000b2}")));

    // The chains the reader builds, first link first.
    const auto chainOf = [](const std::shared_ptr<ControlItem> &control) {
        QStringList kinds;
        for (auto link = std::dynamic_pointer_cast<Entities::AttributeItem>(control->attributes()); link;
             link = std::dynamic_pointer_cast<Entities::AttributeItem>(link->core()))
            kinds << Entities::Enumerations::AttributeType::toString(link->attributeType());
        return kinds.join(QLatin1Char(','));
    };
    QCOMPARE(chainOf(text), QStringLiteral("pos,font"));
    QCOMPARE(chainOf(line), QStringLiteral("pos,lineext"));
    // A field gains an alignment link between position and font, and the text and the field both
    // get a font link even though the text named only a size and the field no font at all.
    QCOMPARE(chainOf(field), QStringLiteral("pos,aligment,font"));
    // A font read from a file starts as Arial Narrow until the file names another.
    const auto font = std::dynamic_pointer_cast<Entities::FontAttribute>(
        field->handBack(Entities::Enumerations::AttributeType::FONT));
    QCOMPARE(font->fontName(), QStringLiteral("Arial Narrow"));
    // Position is the outermost link, as the chains above show, so attributes() casts straight to
    // it.
    const auto position = std::dynamic_pointer_cast<Entities::PositionAttribute>(line->attributes());
    QVERIFY(position->isLine());
    // fromX="1" sets only the start's x; every other coordinate is 0, giving the line from (1,0)
    // to (0,0).
    QCOMPARE(position->line(), QLineF(1, 0, 0, 0));
}

namespace {

// Two well-formed uuids that differ only in the last group, so neither id is a substring of the
// other when counted in written text.
const QString uuidA = QStringLiteral("{5a1e0c11-0000-4000-8000-0000000000a1}");
const QString uuidB = QStringLiteral("{5a1e0c11-0000-4000-8000-0000000000b2}");

QString textWithId(const QString &id, const QString &value)
{
    // Every control gets the same geometry, so id and value are the only differences. The id goes
    // into the attribute unescaped.
    return QStringLiteral("<text id=\"%1\" posX=\"10\" posY=\"10\" width=\"20\" height=\"5\">%2</text>").arg(id, value);
}

// The controls of a document: header, footer, then page by page.
std::vector<std::shared_ptr<ControlItem>> controlsOf(const std::shared_ptr<LayoutNode> &layout)
{
    // The order is header, then footer, then each page, the same order the ids column lists them
    // in.
    std::vector<std::shared_ptr<ControlItem>> controls;
    const auto add = [&controls](const std::vector<Entities::ChildItems::ItemPtr> &items) {
        for (const auto &item : items)
            controls.push_back(std::dynamic_pointer_cast<ControlItem>(item));
    };
    if (layout->pageheader())
        add(layout->pageheader()->childs());
    if (layout->pagefooter())
        add(layout->pagefooter()->childs());
    for (const auto &page : layout->details())
        add(page->childs());
    return controls;
}

} // namespace

void tst_LayoutFile::everyControlHasItsOwnUuid_data()
{
    QTest::addColumn<QString>("document");
    // The id of each control in the file, in the order of controlsOf.
    QTest::addColumn<QStringList>("ids");
    // Whether the control keeps the uuid its id names ("kept") or gets a fresh
    // one ("fresh"); its id stays as read either way.
    QTest::addColumn<QStringList>("uuids");

    // Forwards to pageWith so the rows read alike.
    const auto page = [](const QString &controls) { return pageWith(controls); };
    // An id that does not parse as a uuid makes QUuid(id) null, so the uuid can never equal it:
    // both controls count as fresh.
    QTest::newRow("ids that are no uuids") << page(textWithId("x", "one") + textWithId("y", "two"))
                                           << QStringList{"x", "y"} << QStringList{"fresh", "fresh"};
    // The first control to claim a uuid keeps it; the second, carrying the same id, gets a new
    // uuid.
    QTest::newRow("one uuid twice") << page(textWithId(uuidA, "one") + textWithId(uuidA, "two"))
                                    << QStringList{uuidA, uuidA} << QStringList{"kept", "fresh"};
    // Both get fresh uuids, and they must differ from each other even though their ids are equal.
    QTest::newRow("the same id that is no uuid twice") << page(textWithId("x", "one") + textWithId("x", "two"))
                                                       << QStringList{"x", "x"} << QStringList{"fresh", "fresh"};
    QTest::newRow("own uuids") << page(textWithId(uuidA, "one") + textWithId(uuidB, "two")) << QStringList{uuidA, uuidB}
                               << QStringList{"kept", "kept"};
    // The header is read before the page, as controlsOf lists it, so the header's control keeps
    // the uuid. Duplicates are caught across bands, not only within one page.
    QTest::newRow("a uuid of the header again on a page")
        << QStringLiteral("<Quenlo version=\"1\" name=\"n\" type=\"report\"><header>%1</header><pages>"
                          "<page datasource=\"ds\"><items>%2</items></page></pages></Quenlo>")
               .arg(textWithId(uuidA, "top"), textWithId(uuidA, "body"))
        << QStringList{uuidA, uuidA} << QStringList{"kept", "fresh"};
    // The duplicate check also spans pages: the control on the second page gets a fresh uuid.
    QTest::newRow("one uuid on two pages")
        << QStringLiteral("<Quenlo version=\"1\" name=\"n\" type=\"report\"><pages>"
                          "<page datasource=\"a\"><items>%1</items></page>"
                          "<page datasource=\"b\"><items>%2</items></page></pages></Quenlo>")
               .arg(textWithId(uuidB, "first"), textWithId(uuidB, "second"))
        << QStringList{uuidB, uuidB} << QStringList{"kept", "fresh"};
}

// The editor tells controls apart by uuid: after reading, no two controls share
// one and none is null, while the file keeps every id as it was.
void tst_LayoutFile::everyControlHasItsOwnUuid()
{
    QFETCH(QString, document);
    QFETCH(QStringList, ids);
    QFETCH(QStringList, uuids);
    LayoutReader reader;
    reader.setForCustom(true);
    const auto layout = reader.readString(document);
    QVERIFY(layout);
    const auto controls = controlsOf(layout);
    QCOMPARE(int(controls.size()), ids.size());
    // Every uuid seen so far; a repeat on any control fails the row.
    QSet<QUuid> seen;
    // Written once, before the loop, so that the id counts below compare the whole output with the
    // whole input.
    const QString written = LayoutWriter().writeToString(layout);
    for (int i = 0; i < ids.size(); ++i) {
        const auto &control = controls[size_t(i)];
        QVERIFY(control);
        QVERIFY2(!control->uuid().isNull(), qPrintable(ids[i]));
        QVERIFY2(!seen.contains(control->uuid()), qPrintable(QStringLiteral("control %1 repeats a uuid").arg(i)));
        seen.insert(control->uuid());
        QCOMPARE(control->idN(), ids[i]);
        // A kept control has exactly the uuid its id parses to; a fresh one differs from it, or
        // from the null QUuid when the id is no uuid.
        QCOMPARE(control->uuid() == QUuid(ids[i]), uuids[i] == QLatin1String("kept"));
    }
    // An id that appears twice is checked twice, which is harmless. The written count must match
    // the input count, so duplicate ids are kept and not renamed.
    for (const QString &id : ids) {
        const QString attribute = QStringLiteral("id=\"%1\"").arg(id);
        QCOMPARE(written.count(attribute), document.count(attribute));
    }
}

// Fragments too: a read gives its controls uuids of their own.
void tst_LayoutFile::fragmentControlsHaveTheirOwnUuids()
{
    LayoutReader reader;
    reader.setForCustom(true);
    // Three controls: two carrying uuidA and one with the id "x". All three must end up with
    // distinct, non-null uuids.
    const QString fragment = QStringLiteral("<pages><page datasource=\"a\"><items>%1</items></page></pages>")
                                 .arg(textWithId(uuidA, "one") + textWithId(uuidA, "two") + textWithId("x", "three"));
    const auto pages = reader.readDetailFromString(fragment);
    QCOMPARE(int(pages.size()), 1);
    QSet<QUuid> fragmentUuids;
    for (const auto &item : pages.front()->childs()) {
        QVERIFY(!item->uuid().isNull());
        fragmentUuids.insert(item->uuid());
    }
    // Three distinct entries prove that neither the repeated uuidA nor the non-uuid id left two
    // controls sharing one.
    QCOMPARE(fragmentUuids.size(), 3);
}

void tst_LayoutFile::missingFile()
{
    LayoutReader reader;
    reader.setInputFilePath(QStringLiteral("absent.xml"));
    // fileExists both reports InputError and records the message.
    QCOMPARE(reader.fileExists(), HandleError::InputError);
    QCOMPARE(reader.readerError()->errorStream(), QStringLiteral("File absent.xml does not exist.\n"));

    // Reading a missing file still returns a layout, empty in every part, rather than a null
    // pointer.
    const auto layout = reader.read();
    QVERIFY(layout);
    QVERIFY(!layout->optionen() && !layout->pageheader() && !layout->pagefooter());
    QVERIFY(layout->datasources().empty() && layout->details().empty());
    const QString messages = reader.readerError()->errorStream();
    // The fileExists message was never read, so it still leads the stream; the parse error with
    // its file and position follows it.
    QVERIFY2(messages.startsWith(QLatin1String("File absent.xml does not exist.\nError: ")), qPrintable(messages));
    QVERIFY2(messages.endsWith(QLatin1String(" in file absent.xml at line 1, column 0.\n")), qPrintable(messages));
    // After read() the error code is XmlError; the earlier InputError is no longer what error()
    // returns.
    QCOMPARE(reader.readerError()->error(), HandleError::XmlError);
    QVERIFY(reader.readerError()->hasError());
    // Reading the messages consumes them.
    QCOMPARE(reader.readerError()->errorStream(), QString());
}

void tst_LayoutFile::notXml()
{
    writeFile(QStringLiteral("plain.txt"), "just words\n");
    // This constructor takes the path; nothing is read until read().
    LayoutReader reader(QStringLiteral("plain.txt"));
    // Nothing has been read yet, so no error is recorded.
    QVERIFY(!reader.readerError()->hasError());
    const auto layout = reader.read();
    QVERIFY(layout);
    QVERIFY(layout->details().empty());
    QCOMPARE(reader.readerError()->errorStream(),
             QStringLiteral("Error: Start tag expected. in file plain.txt at line 1, column 1.\n"));
    QCOMPARE(reader.readerError()->error(), HandleError::XmlError);
}

void tst_LayoutFile::truncatedKeepsWhatWasRead()
{
    const QString full =
        pageWith(QStringLiteral("<text key=\"first\" fontSize=\"9\">1</text><text key=\"second\">2</text>"));
    // The file ends just before key="second", partway through the open tag of the second text
    // control.
    writeFile(QStringLiteral("cut.xml"), full.left(full.indexOf(QLatin1String("key=\"second\""))).toUtf8());
    LayoutReader reader(QStringLiteral("cut.xml"), true);
    const auto layout = reader.read();
    QVERIFY(layout);
    QCOMPARE(int(layout->details().size()), 1);
    const auto children = layout->details().front()->childs();
    QCOMPARE(int(children.size()), 1);
    // The first control was complete before the cut, so it survives; the half-opened second one
    // does not appear.
    QCOMPARE(std::dynamic_pointer_cast<ControlItem>(children[0])->key(), QStringLiteral("first"));
    // The damage is recorded, so that a caller can tell a partial document from a whole one.
    QCOMPARE(reader.readerError()->error(), HandleError::XmlError);
    QVERIFY(reader.readerError()->errorStream().startsWith(
        QLatin1String("Error: Premature end of document. in file cut.xml")));
}

void tst_LayoutFile::readStringParsesTheTextItself()
{
    // An older scratch file must not stand in for the text that could not be saved.
    QVERIFY(QDir().mkdir(QStringLiteral("inputFile")));
    LayoutReader reader;
    const auto layout = reader.readString(pageWith(QStringLiteral("<text key=\"fresh\"/>")));
    QVERIFY(layout);
    QCOMPARE(int(layout->details().size()), 1);
    // "fresh" can only have come from the string passed in; with no scratch file written, nothing
    // else held it.
    QCOMPARE(std::dynamic_pointer_cast<ControlItem>(layout->details().front()->childs().front())->key(),
             QStringLiteral("fresh"));
    // Fragments read from a string take the same path and must still give both pages.
    const auto pages = reader.readDetailFromString(twoPageFragment);
    QCOMPARE(int(pages.size()), 2);
    // rmdir also checks that the directory stayed empty, meaning the reader wrote nothing into it.
    QVERIFY(QDir().rmdir(QStringLiteral("inputFile")));

    // When it can be written, the scratch file holds the text.
    reader.readString(QStringLiteral("<Quenlo/>"));
    QFile scratch(QStringLiteral("inputFile"));
    QVERIFY(scratch.open(QIODevice::ReadOnly));
    // The file holds the exact bytes given, with no declaration added.
    QCOMPARE(scratch.readAll(), QByteArray("<Quenlo/>"));
}

void tst_LayoutFile::writeToStringReturnsWhatWasWritten()
{
    LayoutReader reader;
    LayoutWriter writer;
    // One writer is used twice; each call must return its own document.
    const QString first = writer.writeToString(reader.readString(pageWith(QStringLiteral("<text key=\"one\"/>"))));
    const QString second = writer.writeToString(reader.readString(pageWith(QStringLiteral("<text key=\"two\"/>"))));
    QVERIFY(first.contains(QLatin1String("key=\"one\"")));
    QVERIFY(second.contains(QLatin1String("key=\"two\"")));
    QVERIFY(second.endsWith(QLatin1String("</Quenlo>")));
    // outputFileToString gives back what the latest write produced, which equals what
    // writeToString returned.
    QCOMPARE(writer.outputFileToString(), second);
    QCOMPARE(writer.writerError()->error(), HandleError::NoError);
}

void tst_LayoutFile::writeToStringFailureIsRecorded()
{
    // A directory named outputFile.xml stops the writer from opening its output file.
    QVERIFY(QDir().mkdir(QStringLiteral("outputFile.xml")));
    LayoutReader reader;
    LayoutWriter writer;
    // The returned text is still the full document even though the file could not be written.
    const QString text = writer.writeToString(reader.readString(pageWith(QStringLiteral("<text key=\"k\"/>"))));
    QVERIFY(text.startsWith(QLatin1String(declaration)));
    QVERIFY(text.contains(QLatin1String("key=\"k\"")));
    // The exact message and code let a caller tell that the text was produced but not saved.
    QCOMPARE(writer.writerError()->errorStream(), QStringLiteral("Failed to open outputFile"));
    QCOMPARE(writer.writerError()->error(), HandleError::OutputError);
}

void tst_LayoutFile::valuesXmlCannotHold_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("readBack");

    // A high surrogate with no low one after it cannot be written as XML; it comes back as "?",
    // and its neighbours are kept.
    QTest::newRow("lone high surrogate") << QStringLiteral("a") + QChar(0xD83D) + QStringLiteral("b")
                                         << QStringLiteral("a?b");
    QTest::newRow("lone low surrogate") << QStringLiteral("a") + QChar(0xDE00) << QStringLiteral("a?");
    // The control characters 0x01 and 0x0B are removed entirely, not replaced.
    QTest::newRow("control character") << QStringLiteral("a\x01\x0b") << QStringLiteral("a");
    // U+FFFF is removed like the control characters.
    QTest::newRow("noncharacter") << QStringLiteral("a") + QChar(0xFFFF) << QStringLiteral("a");
    // A four-byte UTF-8 character becomes a valid surrogate pair in QString, and it must come back
    // unchanged.
    QTest::newRow("pair kept") << QString::fromUtf8("a\xf0\x9f\x98\x80") << QString::fromUtf8("a\xf0\x9f\x98\x80");
}

void tst_LayoutFile::valuesXmlCannotHold()
{
    // A character that XML cannot carry in one control must not cost the rest of the file.
    QFETCH(QString, value);
    QFETCH(QString, readBack);
    LayoutReader reader;
    // The second control is the one that shows the damaged first one did not cost the rest of the
    // file.
    const auto layout = reader.readString(pageWith(QStringLiteral("<text key=\"one\"/><text key=\"two\">last</text>")));
    const auto first = std::dynamic_pointer_cast<ControlItem>(layout->details().front()->childs().front());
    first->setValue(value);
    // The value goes into element text and the key into an attribute, so both writing paths face
    // the same characters.
    first->setKey(value);
    LayoutWriter writer;
    const QString written = writer.writeToString(layout);
    QVERIFY(written.endsWith(QLatin1String("</Quenlo>")));

    // The same reader reads the written text again; its error code must show a clean parse.
    const auto again = reader.readString(written);
    QCOMPARE(reader.readerError()->error(), HandleError::NoError);
    const auto children = again->details().front()->childs();
    QCOMPARE(int(children.size()), 2);
    QCOMPARE(std::dynamic_pointer_cast<ControlItem>(children[0])->value(), readBack);
    QCOMPARE(std::dynamic_pointer_cast<ControlItem>(children[0])->key(), readBack);
    QCOMPARE(std::dynamic_pointer_cast<ControlItem>(children[1])->value(), QStringLiteral("last"));
}

void tst_LayoutFile::fragments()
{
    writeFile(QStringLiteral("rows.xml"), twoPageFragment.toUtf8());
    LayoutReader reader;
    reader.setForCustom(true);
    // Here the argument is a file name, rows.xml, which is opened and read as a fragment.
    const auto first = reader.readDetailsString(QStringLiteral("rows.xml"));
    QCOMPARE(int(first.size()), 2);
    QCOMPARE(first[0]->dataSource(), QStringLiteral("a"));
    QCOMPARE(std::dynamic_pointer_cast<ControlItem>(first[0]->childs().front())->value(), QStringLiteral("one"));
    const auto second = reader.readDetailsString(QStringLiteral("rows.xml"));
    QCOMPARE(int(second.size()), 2);
    // The second read builds new page objects rather than handing back the ones from the first.
    QVERIFY(second[0] != first[0]);
    // After two reads of the same file the reader holds two pages, not four: these file reads do
    // not add to earlier ones.
    QCOMPARE(int(reader.details().size()), 2);

    QByteArray bytes = twoPageFragment.toUtf8();
    QBuffer device(&bytes);
    QVERIFY(device.open(QIODevice::ReadOnly));
    LayoutReader deviceReader;
    // Device reads behave differently: each returns all pages read so far, so 2 becomes 4 after
    // the same bytes are read again.
    QCOMPARE(int(deviceReader.readDetailsDevice(&device).size()), 2);
    // The first read left the buffer at its end, so it is rewound before the same bytes are read
    // again.
    device.seek(0);
    QCOMPARE(int(deviceReader.readDetailsDevice(&device).size()), 4);
    // The reader leaves the device open; closing it is the caller's job.
    QVERIFY(device.isOpen());

    // A device deleted after its read is not touched again by a later read.
    auto *gone = new QBuffer(&bytes);
    QVERIFY(gone->open(QIODevice::ReadOnly));
    QCOMPARE(int(deviceReader.readDetailsDevice(gone).size()), 6);
    delete gone;
    // readDetails with no argument returns the six pages already held and must not touch the
    // deleted buffer.
    QCOMPARE(int(deviceReader.readDetails().size()), 6);

    // page elements outside a pages section are not pages of the fragment; a
    // section lasts to its own end tag.
    QCOMPARE(int(reader.readDetailFromString(QStringLiteral("<rows><page datasource=\"x\"/></rows>")).size()), 0);
    // The inner pages section closes at its own end tag, and the outer one is still open after it,
    // so both page elements count.
    QCOMPARE(int(reader.readDetailFromString(QStringLiteral("<pages><pages><page/></pages><page/></pages>")).size()),
             2);
    // A missing fragment file is recorded and gives no pages.
    reader.readerError()->errorStream();
    QCOMPARE(int(reader.readDetailsString(QStringLiteral("nothere.xml")).size()), 0);
    QVERIFY(reader.readerError()->errorStream().startsWith(QLatin1String("Failed to open file nothere.xml.\n")));
}

void tst_LayoutFile::headerAndFooter()
{
    writeFile(QStringLiteral("bands.xml"),
              "<Quenlo><header height=\"30\"><text key=\"h\"/><field key=\"{SPT}\"/></header>"
              "<footer height=\"20\"><line/></footer></Quenlo>");
    LayoutReader reader;
    const auto header = reader.readHeader(QStringLiteral("bands.xml"));
    QVERIFY(header);
    // readHeader records the path it was given as the reader's input path.
    QCOMPARE(reader.inputFilePath(), QStringLiteral("bands.xml"));
    QCOMPARE(header->type(), Entities::Enumerations::NodeType::HEADER);
    QCOMPARE(header->height(), 30.0);
    QCOMPARE(int(header->childs().size()), 2);
    // The field with key {SPT} is read from the header band, so it carries the header flag.
    QVERIFY(std::dynamic_pointer_cast<ControlItem>(header->childs()[1])->isHeader());
    const auto footer = reader.readFooter(QStringLiteral("bands.xml"));
    QCOMPARE(int(footer->childs().size()), 1);
    QVERIFY(std::dynamic_pointer_cast<ControlItem>(footer->childs()[0])->isFooter());

    writeFile(QStringLiteral("bare.xml"), "<Quenlo><pages/></Quenlo>");
    // A file with no footer still gives a band, non-null and with no controls.
    const auto none = reader.readFooter(QStringLiteral("bare.xml"));
    QVERIFY(none);
    QVERIFY(none->childs().empty());

    // A band is written under the name of the place that holds it, also when it
    // was never read and so has no kind: the header it stands beside survives.
    LayoutReader layoutReader;
    const auto layout = layoutReader.read(QStringLiteral("bands.xml"));
    // The empty band from bare.xml replaces the footer read from bands.xml.
    layout->setPagefooter(none);
    const QString written = LayoutWriter().writeToString(layout);
    QVERIFY2(written.contains(QLatin1String("\n    <footer autoHeight=\"false\"/>\n")), qPrintable(written));
    const auto again = layoutReader.readString(written);
    // The header read from bands.xml comes back with both its controls.
    QCOMPARE(int(again->pageheader()->childs().size()), 2);
    QVERIFY(again->pagefooter()->childs().empty());

    // Damage inside a band is recorded; the band keeps what was read up to it
    // (the control being read included) and nothing after it.
    writeFile(QStringLiteral("cutband.xml"),
              "<Quenlo><header><text key=\"h\"/><field key=\"f\"><x/></field><text key=\"after\"/></header></Quenlo>");
    // Empties the stream so that the later startsWith check sees only this file's error.
    reader.readerError()->errorStream();
    const auto cut = reader.readHeader(QStringLiteral("cutband.xml"));
    // The text h and the field f that holds the stray child are kept; the text after the damage is
    // not read.
    QCOMPARE(int(cut->childs().size()), 2);
    QCOMPARE(std::dynamic_pointer_cast<ControlItem>(cut->childs()[1])->key(), QStringLiteral("f"));
    QCOMPARE(reader.readerError()->error(), HandleError::XmlError);
    QVERIFY(reader.readerError()->errorStream().startsWith(QLatin1String("Error: ")));
}

void tst_LayoutFile::mergeLayout()
{
    // The margin and header height differ between the two files, 11 for "one" and 22 for "two", so
    // the checks can tell which file a value came from. Each file has one data source and two
    // pages.
    const auto layoutWith = [](const QString &tag) {
        return QStringLiteral("<Quenlo name=\"%1\"><options><leftmargin>%2</leftmargin></options>"
                              "<datasources><datasource id=\"%1\"/></datasources><header height=\"%2\"/>"
                              "<pages><page datasource=\"%1\"/><page datasource=\"%1\"/></pages></Quenlo>")
            .arg(tag, tag == QLatin1String("one") ? QStringLiteral("11") : QStringLiteral("22"))
            .toUtf8();
    };
    writeFile(QStringLiteral("one.xml"), layoutWith(QStringLiteral("one")));
    writeFile(QStringLiteral("two.xml"), layoutWith(QStringLiteral("two")));
    Construction::LayoutBuilder builder;
    const auto merged = builder.mergeLayout(QStringLiteral("one.xml"), QStringLiteral("two.xml"), true);
    QVERIFY(merged);
    // The name comes from the first file.
    QCOMPARE(merged->name(), QStringLiteral("one"));
    // The pages of both files are joined, two and two, with those of the second file last.
    QCOMPARE(int(merged->details().size()), 4);
    QCOMPARE(merged->details()[3]->dataSource(), QStringLiteral("two"));
    QCOMPARE(int(merged->datasources().size()), 2);
    QCOMPARE(merged->optionen()->leftMargin(), 11.0);
    // Options and header come from the first file alone: 11, not 22.
    QCOMPARE(merged->pageheader()->height(), 11.0);
}

void tst_LayoutFile::partialWriters()
{
    LayoutReader reader;
    reader.setForCustom(true);
    const auto layout = reader.readString(QStringLiteral(
        "<Quenlo><datasources><datasource id=\"d1\"/><datasource id=\"d2\"/></datasources><pages>"
        "<page datasource=\"d1\" height=\"1\"/><page datasource=\"d1\" height=\"2\"/></pages></Quenlo>"));
    LayoutWriter writer;
    // An id that no data source has leaves the output empty.
    writer.writeDataSource(layout, QStringLiteral("none"), false);
    QCOMPARE(writer.outputFileToString(), QString());
    writer.writeDataSource(layout, QStringLiteral("d2"), false);
    // Only the named data source is written, in custom form, because the reader ran in custom
    // mode; its id becomes its value.
    QCOMPARE(
        writer.outputFileToString(),
        QStringLiteral("<datasource id=\"d2\" type=\"custom\" openRole=\"begin\" source=\"static\">d2</datasource>"));
    writer.writeDetail(layout, QStringLiteral("d1"), false);
    // Both pages use d1. The output holds the one with height 2 and not the one with height 1.
    QVERIFY(writer.outputFileToString().contains(QLatin1String("height=\"2\"")));
    QVERIFY(!writer.outputFileToString().contains(QLatin1String("height=\"1\"")));
}

void tst_LayoutFile::badInput_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("pages");
    QTest::addColumn<int>("code");

    const QByteArray good = pageWith(QStringLiteral("<text key=\"k\"/>")).toUtf8();
    // No bytes at all: no pages and an XML error.
    QTest::newRow("empty") << QByteArray() << 0 << int(HandleError::XmlError);
    QTest::newRow("binary") << QByteArray("\x00\xff\xfe<\x01", 5) << 0 << int(HandleError::XmlError);
    // Adding 3 to the index keeps "</i", so the cut falls inside the closing items tag; the page
    // already begun still counts.
    QTest::newRow("cut in a tag") << good.left(good.indexOf("</items>") + 3) << 1 << int(HandleError::XmlError);
    // Unknown wrapper elements are passed over, so the page nested inside them is found and no
    // error is recorded.
    QTest::newRow("unknown elements") << QByteArray("<Quenlo><a><b><pages><page/></pages></b></a><zz/></Quenlo>") << 1
                                      << int(HandleError::NoError);
    // A child element inside a control is an XML error, yet the page read up to that point is
    // kept.
    QTest::newRow("child inside a control")
        << pageWith(QStringLiteral("<text><text/></text><field/>")).toUtf8() << 1 << int(HandleError::XmlError);
    // Values that do not parse or make no sense are replaced with defaults and raise no error.
    QTest::newRow("wrong values")
        << pageWith(QStringLiteral("<line fromX=\"abc\" lineWidth=\"-3\" lineColor=\"#12\"/><text fontSize=\"x\" "
                                   "posX=\"nan\" width=\"inf\"/>"))
               .toUtf8()
        << 1 << int(HandleError::NoError);
    // Numbers that overflow a double or a 32-bit int are handled without an error.
    QTest::newRow("huge numbers")
        << pageWith(QStringLiteral("<text posX=\"1e400\" fontSize=\"99999999999\" borderWidth=\"-1e400\"/>"
                                   "<image format=\"123456789012\"/>"))
               .toUtf8()
        << 1 << int(HandleError::NoError);
    // Each entity repeats the one before it eight times: a is 16 characters, b 128, c 1024, d
    // 8192, e 65536, and f 524288. Eight uses of f come to 4,194,304 characters. The read must
    // stop with an XML error while keeping the one page it began.
    QTest::newRow("entity expansion") << QByteArray(
        "<!DOCTYPE Quenlo [<!ENTITY a \"aaaaaaaaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;\">"
        "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;\"><!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;\">"
        "<!ENTITY e \"&d;&d;&d;&d;&d;&d;&d;&d;\"><!ENTITY f \"&e;&e;&e;&e;&e;&e;&e;&e;\">]>"
        "<Quenlo><pages><page><items><text>&f;&f;&f;&f;&f;&f;&f;&f;</text></items></page></pages></Quenlo>")
                                      << 1 << int(HandleError::XmlError);
    // 5000 unknown elements, nested and never closed, after the root: the read must end with an
    // XML error and no pages.
    QByteArray deep;
    for (int i = 0; i < 5000; ++i)
        deep += "<x>";
    QTest::newRow("deep nesting") << QByteArray("<Quenlo>") + deep << 0 << int(HandleError::XmlError);
}

void tst_LayoutFile::badInput()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, pages);
    QFETCH(int, code);
    writeFile(QStringLiteral("bad.xml"), bytes);
    // Each row is written to bad.xml and read from the file, not from a string.
    LayoutReader reader(QStringLiteral("bad.xml"), true);
    const auto layout = reader.read();
    QVERIFY(layout);
    QCOMPARE(int(layout->details().size()), pages);
    // The error code is compared as an int because the data column stores it that way.
    QCOMPARE(int(reader.readerError()->error()), code);
    // Whatever was read can be written again.
    LayoutWriter writer;
    // Any partial or damaged layout must still be writable as a complete document.
    QVERIFY(writer.writeToString(layout).endsWith(QLatin1String("</Quenlo>")));
}

// Supplies main, which creates the application object and runs every test slot in order.
QTEST_MAIN(tst_LayoutFile)
#include "tst_LayoutFile.moc"

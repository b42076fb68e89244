// The report templates of the plug-in's resources, read with the form core's
// reader in custom mode: item counts, data sources, keys and exact positions.
#include "decorator/attributes/PositionAttribute.h"
#include "decorator/construction/HandleError.h"
#include "decorator/construction/LayoutReader.h"
#include "decorator/entities/ControlItem.h"
#include "decorator/entities/DataSourceNode.h"
#include "decorator/entities/DetailNode.h"
#include "decorator/entities/LayoutNode.h"
#include "decorator/entities/PageHeaderFooterNode.h"

#include <QGuiApplication>
#include <QtTest>

using Report::Decorator::Construction::LayoutReader;
using Report::Decorator::Entities::ControlItem;
using Report::Decorator::Entities::DetailNode;
using Report::Decorator::Entities::PositionAttribute;
using Report::Decorator::Entities::Enumerations::AttributeType;
using Report::Decorator::Entities::Interfaces::IItem;

namespace {

const QString xmlFolder = QStringLiteral(":/2e4f2a76-6951-4d64-b0ee-42e59c9b9075/XML/");

std::shared_ptr<ControlItem> control(const std::shared_ptr<IItem> &item)
{
    return std::dynamic_pointer_cast<ControlItem>(item);
}

std::shared_ptr<PositionAttribute> position(const std::shared_ptr<ControlItem> &item)
{
    return std::dynamic_pointer_cast<PositionAttribute>(item->handBack(AttributeType::POS));
}

std::shared_ptr<ControlItem> byKey(const std::vector<std::shared_ptr<IItem>> &items, const QString &key)
{
    for (const auto &item : items) {
        const auto c = control(item);
        if (c && c->key() == key)
            return c;
    }
    return nullptr;
}

std::shared_ptr<ControlItem> byValue(const std::vector<std::shared_ptr<IItem>> &items, const QString &value)
{
    for (const auto &item : items) {
        const auto c = control(item);
        if (c && c->key().isEmpty() && c->value() == value)
            return c;
    }
    return nullptr;
}

} // namespace

class tst_ReportTemplates : public QObject
{
    Q_OBJECT

private slots:
    void defaultLayoutBands();
    void defaultLayoutPositions_data();
    void defaultLayoutPositions();
    void fragmentsGiveOnePageOfControls_data();
    void fragmentsGiveOnePageOfControls();
    void fragmentKeysAndPositions_data();
    void fragmentKeysAndPositions();
    void rowLinesAreLines();
};

// Reads the whole default layout in custom mode and checks the band structure first, since the
// position tests below rely on there being one detail band and call details().front() without
// checking.
void tst_ReportTemplates::defaultLayoutBands()
{
    LayoutReader reader;
    // The path is set before read() is called. defaultLayoutPositions passes it to read() instead,
    // so both ways of giving the input are exercised on the same file.
    reader.setInputFilePath(xmlFolder + QStringLiteral("sparkel_default_layout.xml"));
    reader.setForCustom(true);
    const auto layout = reader.read();
    QVERIFY(layout);
    // The reader's error stream is used as the failure message, so a parse problem shows its text
    // rather than a bare false.
    QVERIFY2(!reader.readerError()->hasError(), qPrintable(reader.readerError()->errorStream()));
    QCOMPARE(int(layout->details().size()), 1);
    QVERIFY(layout->pageheader());
    QCOMPARE(int(layout->pageheader()->childs().size()), 3);
    QVERIFY(layout->pagefooter());
    QCOMPARE(int(layout->pagefooter()->childs().size()), 4);
    QCOMPARE(int(layout->details().front()->childs().size()), 49);
    // The detail band's data source is compared as the exact id string stored in the template.
    QCOMPARE(layout->details().front()->dataSource(), QStringLiteral("{1bddc3d2-048d-4639-ba94-b4f1fd86d3c1}"));

    // The builder finds the logo by its fixed id.
    const auto header = layout->pageheader()->childs();
    // The logo must be the header's second child (index 1) and carry this id, so reordering the
    // header's children or giving the logo a new id fails here.
    const auto logo = control(header.at(1));
    QVERIFY(logo);
    QCOMPARE(logo->uuid(), QUuid(QStringLiteral("{e48dd7fd-0776-4c03-84e1-6cec19445436}")));
    QCOMPARE(logo->key(), QStringLiteral("logo"));
    // Unlike the logo, the address only has to exist somewhere among the header's children.
    QVERIFY(byKey(header, QStringLiteral("address")));

    // The footer: the maker's mark, the version text and the page-number token.
    const auto footer = layout->pagefooter()->childs();
    // The footer's first child holds an image as base64 text in its value. It is decoded and
    // loaded with QImage::fromData, and a value that does not decode gives a null image whose size
    // cannot match 191 by 45.
    const auto mark = QImage::fromData(QByteArray::fromBase64(control(footer.at(0))->value().toLatin1()));
    QCOMPARE(mark.size(), QSize(191, 45));
    QCOMPARE(byKey(footer, QStringLiteral("QZJWVersion"))->value(), QStringLiteral("Plugin Version 1.0"));
    // For the page-number control, key and value are the same token text.
    QCOMPARE(byKey(footer, QStringLiteral("{SPT}"))->value(), QStringLiteral("{SPT}"));
}

void tst_ReportTemplates::defaultLayoutPositions_data()
{
    // Each row fills exactly one of key and label. The test looks a control up by label (byValue)
    // only when the key is empty, so a row must leave the key empty to be found by its text.
    QTest::addColumn<QString>("key"); // a control's key, or
    QTest::addColumn<QString>("label"); // the text of a label without key
    QTest::addColumn<QRectF>("rect"); // posX, posY, width, height (mm)
    // Negative coordinates such as posY -10 are positions the template really stores; the expected
    // rectangle here is posX 30, posY -10, width 50, height 5.
    QTest::newRow("name") << "name"
                          << "" << QRectF(30, -10, 50, 5);
    QTest::newRow("voltage") << "voltage"
                             << "" << QRectF(125, -10, 15, 5);
    QTest::newRow("costumer") << "costumer"
                              << "" << QRectF(125, 4, 50, 5);
    QTest::newRow("comment") << "comment"
                             << "" << QRectF(-5, 62, 180, 19);
    QTest::newRow("temperature") << "temperature"
                                 << "" << QRectF(30, 99, 20, 5);
    QTest::newRow("humidity") << "humidity"
                              << "" << QRectF(140, 99, 20, 5);
    QTest::newRow("calibrationDate") << "calibrationDate"
                                     << "" << QRectF(150, 40, 30, 5);
    // Empty key, so this row is found through byValue among controls that have no key and whose
    // value is "GroundNoise".
    QTest::newRow("ground noise label") << ""
                                        << "GroundNoise" << QRectF(-5, 111, 70, 5);
    QTest::newRow("signature label") << ""
                                     << "Signature" << QRectF(135, 221, 20, 5);
}

// Every data row reads the file again with a fresh reader, so rows share no parsed state.
void tst_ReportTemplates::defaultLayoutPositions()
{
    QFETCH(QString, key);
    QFETCH(QString, label);
    QFETCH(QRectF, rect);
    LayoutReader reader;
    reader.setForCustom(true);
    const auto layout = reader.read(xmlFolder + QStringLiteral("sparkel_default_layout.xml"));
    QVERIFY(layout);
    const auto items = layout->details().front()->childs();
    // With an empty key a label is looked up by its text. Otherwise the first control with that
    // key in child order is taken.
    const auto c = key.isEmpty() ? byValue(items, label) : byKey(items, key);
    QVERIFY(c);
    const auto pos = position(c);
    QVERIFY(pos);
    // The four position values are built into one QRectF, so a single comparison covers all of
    // them and a failure prints both rectangles.
    QCOMPARE(QRectF(pos->posX(), pos->posY(), pos->width(), pos->height()), rect);
}

void tst_ReportTemplates::fragmentsGiveOnePageOfControls_data()
{
    // Each row names a fragment file, the number of children its single page must have, and the
    // data source that page must carry.
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("items");
    QTest::addColumn<QString>("dataSource");
    QTest::newRow("measure page") << "sparkel_measure.xml" << 27 << "{922f0049-117b-4b3b-8dff-c7e92cc77d6e}";
    QTest::newRow("measure row") << "sparkel_measure_line.xml" << 22 << "{eefec519-b3e4-4617-9245-3ddec1f73b4b}";
    QTest::newRow("criticality row") << "sparkel_criticality_line.xml" << 8 << "{7eb7cdff-fb43-4917-b267-ade017238254}";
    QTest::newRow("background-noise row") << "sparkel_bnl_line.xml" << 7 << "{8cb5aa62-f193-42d5-a47c-302a10502138}";
    QTest::newRow("image page") << "sparkel_imagePage.xml" << 1 << "{61fd968d-a75d-41f6-898c-b2acfb73c157}";
    QTest::newRow("image row") << "sparkel_imageLine.xml" << 6 << "{f831ab73-d033-4732-b5ec-e5ef8057303c}";
}

void tst_ReportTemplates::fragmentsGiveOnePageOfControls()
{
    QFETCH(QString, file);
    QFETCH(int, items);
    QFETCH(QString, dataSource);
    LayoutReader reader;
    reader.setForCustom(true);
    // The fragment is read from the resource path with readDetailsString, which returns a list of
    // pages.
    const auto pages = reader.readDetailsString(xmlFolder + file);
    // The file name is the failure message, so a failing row says which fragment did not read
    // cleanly.
    QVERIFY2(reader.readerError()->errorStream().isEmpty(), qPrintable(file));
    QCOMPARE(int(pages.size()), 1);
    QCOMPARE(pages.front()->dataSource(), dataSource);
    const auto children = pages.front()->childs();
    QCOMPARE(int(children.size()), items);
    // Every child must be a control with a position. Their ids go into a set, which only reaches
    // the child count when no id repeats: 27 children sharing one id give 26 and fail.
    QSet<QUuid> ids;
    for (const auto &item : children) {
        const auto c = control(item);
        QVERIFY(c);
        QVERIFY(position(c));
        ids.insert(c->uuid());
    }
    QCOMPARE(ids.size(), items); // every control has an id of its own
}

void tst_ReportTemplates::fragmentKeysAndPositions_data()
{
    // A row gives the fragment, the key searched for, the control's exact value ("" or "-" or a
    // word, as stored) and its rectangle in mm.
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRectF>("rect");
    // Keys such as "comment" and "icon" occur in several fragments, but each is only searched
    // within its own file's page.
    QTest::newRow("measure page comment") << "sparkel_measure.xml"
                                          << "comment"
                                          << "" << QRectF(-5, 195, 180, 30);
    QTest::newRow("measure page test object") << "sparkel_measure.xml"
                                              << "testObject"
                                              << "" << QRectF(30, -10, 50, 5);
    QTest::newRow("measure row type") << "sparkel_measure_line.xml"
                                      << "type"
                                      << "Type" << QRectF(5, 27, 45, 5);
    QTest::newRow("measure row max level") << "sparkel_measure_line.xml"
                                           << "maxLevel"
                                           << "-" << QRectF(50, 22, 20, 5);
    QTest::newRow("measure row noise avg ppc") << "sparkel_measure_line.xml"
                                               << "bnlavgPpc"
                                               << "-" << QRectF(145, 27, 20, 5);
    QTest::newRow("measure row icon") << "sparkel_measure_line.xml"
                                      << "icon"
                                      << "" << QRectF(-5, 25, 7, 7);
    QTest::newRow("criticality smiley") << "sparkel_criticality_line.xml"
                                        << "smiley"
                                        << "" << QRectF(40, 123, 7, 7);
    QTest::newRow("criticality moderate") << "sparkel_criticality_line.xml"
                                          << "moderate"
                                          << "-" << QRectF(120, 125, 30, 5);
    QTest::newRow("noise row level") << "sparkel_bnl_line.xml"
                                     << "level"
                                     << "" << QRectF(60, 126, 18, 5);
    QTest::newRow("noise row icon") << "sparkel_bnl_line.xml"
                                    << "icon"
                                    << "" << QRectF(0, 124, 7, 7);
    QTest::newRow("image page headline") << "sparkel_imagePage.xml"
                                         << "headline"
                                         << "GraphsAndPictures" << QRectF(-5, -15, 70, 5);
    QTest::newRow("image row picture") << "sparkel_imageLine.xml"
                                       << "image"
                                       << "" << QRectF(15, 10, 52, 40);
    QTest::newRow("image row comment") << "sparkel_imageLine.xml"
                                       << "comment"
                                       << "" << QRectF(100, 10, 75, 38);
}

void tst_ReportTemplates::fragmentKeysAndPositions()
{
    QFETCH(QString, file);
    QFETCH(QString, key);
    QFETCH(QString, text);
    QFETCH(QRectF, rect);
    LayoutReader reader;
    reader.setForCustom(true);
    const auto pages = reader.readDetailsString(xmlFolder + file);
    QCOMPARE(int(pages.size()), 1);
    const auto c = byKey(pages.front()->childs(), key);
    QVERIFY(c);
    // The value must equal the expected text exactly, including the empty string for controls that
    // hold none.
    QCOMPARE(c->value(), text);
    const auto pos = position(c);
    QCOMPARE(QRectF(pos->posX(), pos->posY(), pos->width(), pos->height()), rect);
}

void tst_ReportTemplates::rowLinesAreLines()
{
    // This reader is not switched to custom mode, unlike every other test here.
    LayoutReader reader;
    const auto pages = reader.readDetailsString(xmlFolder + QStringLiteral("sparkel_measure_line.xml"));
    QCOMPARE(int(pages.size()), 1);
    // Counts the children whose position is a line; each one must have equal start and end y, i.e.
    // lie level. The measure row must have exactly 2 of them.
    int lines = 0;
    for (const auto &item : pages.front()->childs()) {
        const auto pos = position(control(item));
        if (pos->isLine()) {
            ++lines;
            QCOMPARE(pos->fromY(), pos->toY());
        }
    }
    QCOMPARE(lines, 2);
}

int main(int argc, char *argv[])
{
    // A QGuiApplication is built rather than using a GUI-less main. Q_INIT_RESOURCE registers the
    // resource compiled as sparkel_main before the tests run, so the ":/" paths in xmlFolder can
    // be opened.
    QGuiApplication app(argc, argv);
    Q_INIT_RESOURCE(sparkel_main);
    tst_ReportTemplates test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_ReportTemplates.moc"

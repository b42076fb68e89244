// The help pictures: every picture a page shows resolves, has the size its page
// gives, is a drawing rather than a flat fill, and two runs of the generator give
// the same files as the ones compiled into the library.
#include "PageLoader.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

// Each private slot runs once in declaration order, and each `_data` slot turns its table into
// rows for the slot of the same name, so the page and picture checks run once per row.
class tst_HelpPictures : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void everySourceOfEveryPageResolves_data();
    void everySourceOfEveryPageResolves();
    void sizeAndContent_data();
    void sizeAndContent();
    void markers();
    void generatorIsDeterministic();

private:
    // Created in initTestCase and released in cleanupTestCase, so every test slot in between
    // shares one loader.
    std::unique_ptr<PageLoader> loader;
    // Loaded once in initTestCase; it is only handed to InstalledTranslator while a page is
    // loaded, never installed for the whole run.
    QTranslator help;
    QTranslator application;
};

void tst_HelpPictures::initTestCase()
{
    loader = std::make_unique<PageLoader>();
    // A failure here fails initTestCase, and Qt Test then skips every other slot of the class.
    QVERIFY(help.load(QStringLiteral(HELP_ENGLISH_QM)));
    QVERIFY(application.load(QStringLiteral(":/Language/English.qm")));
}

void tst_HelpPictures::cleanupTestCase()
{
    loader.reset();
}

void tst_HelpPictures::everySourceOfEveryPageResolves_data()
{
    QTest::addColumn<QString>("page");
    // One row per entry of helpPages(), named after the page so a failure names the page.
    for (const QString &page : helpPages())
        QTest::newRow(qPrintable(page)) << page;
}

void tst_HelpPictures::everySourceOfEveryPageResolves()
{
    QFETCH(QString, page);
    // With the English catalogues every inline picture is part of the text.
    InstalledTranslator app(&application);
    InstalledTranslator installed(&help);
    const QString text = loader->load(page).helptext;
    // Only double-quoted src values are captured; the capture stops at the next quote, so the URL
    // never contains one.
    static const QRegularExpression source(QStringLiteral("src=\"([^\"]*)\""));
    auto it = source.globalMatch(text);
    int pictures = 0;
    while (it.hasNext()) {
        const QString url = it.next().captured(1);
        QString path = url;
        path.replace(QRegularExpression(QStringLiteral("^qrc:/*")), QStringLiteral(":/"));
        // Only these two prefixes pass; "qrc:/Icons/..." with a single slash fails even though the
        // path would resolve.
        QVERIFY2(url.startsWith(QStringLiteral("qrc:/helpcontent/helppicture/"))
                     || url.startsWith(QStringLiteral("qrc:///Icons/")),
                 qPrintable(url));
        QVERIFY2(QFile::exists(path), qPrintable(url));
        // A file that exists but cannot be decoded as an image gives a null QImage and fails here.
        QVERIFY2(!QImage(path).isNull(), qPrintable(url));
        ++pictures;
    }
    // A page with no src attribute at all fails, so every listed page must show at least one
    // picture.
    QVERIFY(pictures > 0);
}

void tst_HelpPictures::sizeAndContent_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    // Sizes as the pages give them; the five without one carry the sizes chosen
    // for them (folder, download, general_settings, select_map, maps_found).
    const char *table = R"(
        List_Arrow 15 15   List_Arrow_2 15 26   1 35 35   2 35 35   3 35 35   4 35 35   5 35 35   6 35 35
        7 35 35   8 35 35   9 35 35   zehn 35 35   11 35 35   12 35 35   13 35 35
        editor_view 600 250   move_waypoint 400 229   mark_waypoint 600 267   plus 29 26   waypoint_set 600 266
        waypoints_final 600 266   mark_station 350 222   AtoB 350 184   zoom 222 156   expand 30 24   fullscreen 222 142
        move_map 222 151   position 30 26   position_on_map 222 143   waypoint_map 30 22   center_around_cable 222 156
        mark_position 550 195   centre 34 30   marker_on_map 549 195
        edit 32 24   save 30 22   sections_entry_mask 788 154   segment_view 600 181   cable_plan 740 392
        insert_section 668 322   delete2 32 27   delete_segments 650 198   move_segment 293 260
        cable_info 398 247   less 21 19   collapse 26 26   map 398 270   cable_details 398 231   filter 28 28
        filter_buttons 418 347   active_filter 437 159   search_cable 438 207
        list 32 22   galery 32 22   delete 32 24   add 32 26   truck 32 24   grid 32 22   grid_filled 32 22
        comment 32 32   cable_list 743 245   delete_cable 400 185   menu_item_new_cable 400 140   Entry_Mask 400 210
        selected_cable 350 142   mark_cables 600 259   cable_clipboard 600 195
        USB_detected 418 187   select_folder_type 418 187   local_source 200 324   import_export 550 463
        cable_export 180 72   measurement_export 180 166   report_export 180 166   import 32 24   home 32 25
        export 28 24   export_dialog 300 330   ok 32 26   manage_location 468 414   file_Selection 250 144
        refresh 32 24   eject 32 18
        reports_list 700 297   report_wizard 600 374   pdf 32 26   print 32 24   settings 30 28
        template_management 518 281   template_editor 518 273
        create_pdf 32 26   cable 32 26   measurement_view 500 347   set_marker 448 200   zoom_in 449 268
        move_graph 448 206   assigned_measurements 600 296   select_cable 600 249   filter_buttons2 418 386
        active_filter2 418 127   search_measurements 418 167   measurement_list 700 297
        header 770 532
        folder 32 24   download 32 24   general_settings 500 300   select_map 400 150   maps_found 450 220
    )";
    // The table is read as name, width, height triples, split on any run of whitespace.
    const QStringList words =
        QString::fromLatin1(table).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    // Guards edits to the table: a dropped number breaks the triples, and the count must stay at
    // 108 to match the generator's 108 pictures.
    QCOMPARE(words.size() % 3, 0);
    QCOMPARE(words.size() / 3, 108);
    for (int i = 0; i < words.size(); i += 3)
        QTest::newRow(qPrintable(words[i])) << words[i] << QSize(words[i + 1].toInt(), words[i + 2].toInt());
}

void tst_HelpPictures::sizeAndContent()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    // Each row name is a file name without its extension, e.g. "zehn" loads
    // ":/helpcontent/helppicture/zehn.png".
    const QImage image(QStringLiteral(":/helpcontent/helppicture/") + name + QStringLiteral(".png"));
    QVERIFY2(!image.isNull(), qPrintable(name));
    QCOMPARE(image.size(), size);
    // A drawing: several colours and something opaque, not one flat fill.
    QSet<QRgb> colours;
    int opaque = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            colours.insert(pixel);
            if (qAlpha(pixel) > 200)
                ++opaque;
        }
    }
    QVERIFY2(colours.size() >= 3, qPrintable(QStringLiteral("%1 colours").arg(colours.size())));
    QVERIFY(opaque > 0);
    // A picture whose every pixel has alpha above 200 must have more than 20 distinct colours. A
    // fully opaque two-tone fill therefore fails, while a marker with clear corners passes on
    // transparency.
    QVERIFY(opaque < image.width() * image.height() || colours.size() > 20);
}

void tst_HelpPictures::markers()
{
    // The lower list arrow is the upper one moved down by 11 pixels.
    const QImage upper =
        QImage(QStringLiteral(":/helpcontent/helppicture/List_Arrow.png")).convertToFormat(QImage::Format_ARGB32);
    const QImage lower =
        QImage(QStringLiteral(":/helpcontent/helppicture/List_Arrow_2.png")).convertToFormat(QImage::Format_ARGB32);
    // Lower is 15 × 26, so rows 11 to 25 of it (11 + 15 = 26) must equal rows 0 to 14 of the upper
    // 15 × 26 image's 15 × 15 counterpart exactly.
    for (int y = 0; y < 15; ++y) {
        for (int x = 0; x < 15; ++x)
            QCOMPARE(lower.pixel(x, y + 11), upper.pixel(x, y));
    }
    // The 11 rows above the moved arrow must be fully transparent.
    for (int y = 0; y < 11; ++y) {
        for (int x = 0; x < 15; ++x)
            QCOMPARE(qAlpha(lower.pixel(x, y)), 0);
    }
    // The tenth marker is drawn like the others, with its own number.
    const QImage ten(QStringLiteral(":/helpcontent/helppicture/zehn.png"));
    const QImage one(QStringLiteral(":/helpcontent/helppicture/1.png"));
    const QImage eleven(QStringLiteral(":/helpcontent/helppicture/11.png"));
    QVERIFY(ten != one);
    QVERIFY(ten != eleven);
    // Pixel (17, 2) lies at the top middle of the 35 × 35 marker, outside the number, where marker
    // ten must match marker one.
    QCOMPARE(ten.pixel(17, 2), one.pixel(17, 2));
}

void tst_HelpPictures::generatorIsDeterministic()
{
    // Each run writes into its own fresh directory; both are removed when the directories go out
    // of scope.
    QTemporaryDir first;
    QTemporaryDir second;
    for (const QTemporaryDir *dir : {&first, &second}) {
        QProcess generator;
        // The generator's error output is forwarded to the test's own output, so a failing run
        // shows its messages.
        generator.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        generator.start(QStringLiteral(PICTURE_GENERATOR), {dir->path()});
        // waitForFinished returns false if the generator does not start or runs past the 60-second
        // limit.
        QVERIFY(generator.waitForFinished(60000));
        QCOMPARE(generator.exitCode(), 0);
    }
    // Sorted by name, so the two listings can be compared as ordered lists.
    const QStringList files = QDir(first.path()).entryList(QDir::Files, QDir::Name);
    QCOMPARE(files.size(), 109); // 108 pictures and their .qrc
    QCOMPARE(QDir(second.path()).entryList(QDir::Files, QDir::Name), files);
    for (const QString &file : files) {
        QFile a(first.filePath(file));
        QFile b(second.filePath(file));
        QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
        const QByteArray bytes = a.readAll();
        QVERIFY2(bytes == b.readAll(), qPrintable(file));
        // Only the PNG files are also compared byte for byte with the pictures built into the
        // resources; the .qrc file is compared between the two runs only.
        if (file.endsWith(QLatin1String(".png"))) {
            QFile compiled(QStringLiteral(":/helpcontent/helppicture/") + file);
            QVERIFY(compiled.open(QIODevice::ReadOnly));
            QVERIFY2(compiled.readAll() == bytes,
                     qPrintable(file + QStringLiteral(" differs from the compiled picture")));
        }
    }
}

// QTEST_MAIN creates the application object and runs the slots above.
QTEST_MAIN(tst_HelpPictures)
#include "tst_HelpPictures.moc"

// The help pages' texts: each page against a hand-written golden with no catalogue,
// the substitution and link forms under a small fixture catalogue, and the words
// that come from the application's own catalogue.
#include "PageLoader.h"

#include <QFile>
#include <QGuiApplication>
#include <QtTest>

// Loads every page through one shared PageLoader and compares texts under three translator setups:
// none, the fixture catalogue alone, and the fixture plus the application's English catalogue.
class tst_HelpPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void goldenWithoutCatalogue_data();
    void goldenWithoutCatalogue();
    void editContentEqualsOpenReports();
    void substitutionsAndLinks_data();
    void substitutionsAndLinks();
    void applicationTexts_data();
    void applicationTexts();

private:
    static QString golden(const QString &file);
    std::unique_ptr<PageLoader> loader;
    // fixture is installed for each row in the catalogue tests. application is the English
    // catalogue from resources and is installed only for rows that ask for it.
    QTranslator fixture;
    QTranslator application;
};

void tst_HelpPages::initTestCase()
{
    loader = std::make_unique<PageLoader>();
    QVERIFY(fixture.load(QStringLiteral(FIXTURE_QM)));
    QVERIFY(application.load(QStringLiteral(":/Language/English.qm")));
}

void tst_HelpPages::cleanupTestCase()
{
    loader.reset();
}

// Golden files hold one block a line; "$P/" and "$I/" stand for the picture and icon folders.
QString tst_HelpPages::golden(const QString &file)
{
    // An unreadable golden file gives an empty string, which goldenWithoutCatalogue reports with
    // the file name.
    QFile f(QStringLiteral(GOLDEN_DIR "/") + file);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    QString text = QString::fromUtf8(f.readAll());
    // Line breaks only split blocks for reading; removing them makes the golden one string, like
    // the page's helptext. For example, "$P/plus.png" becomes
    // "qrc:/helpcontent/helppicture/plus.png".
    text.remove(QLatin1Char('\n'));
    text.replace(QStringLiteral("$P/"), QStringLiteral("qrc:/helpcontent/helppicture/"));
    text.replace(QStringLiteral("$I/"), QStringLiteral("qrc:///Icons/"));
    return text;
}

void tst_HelpPages::goldenWithoutCatalogue_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("rootId");
    QTest::addColumn<QString>("goldenFile");
    // Each row gives the page and its expected root id. A third field names the golden file when
    // it differs from the default name. Several pages share a root id; for example, three report
    // pages use open_reports_file.
    const QList<QStringList> rows{
        {QStringLiteral("Editor/Editor_General"), QStringLiteral("editor_general_file")},
        {QStringLiteral("Editor/Edit_CableRoute"), QStringLiteral("edit_cable_route_file")},
        {QStringLiteral("Editor/Add_Waypoints"), QStringLiteral("add_waypoints_file")},
        {QStringLiteral("Editor/Add_Stations"), QStringLiteral("add_stations_file")},
        {QStringLiteral("Editor/General_Navigation"), QStringLiteral("general_navigation_file")},
        {QStringLiteral("Cables/Edit_Cable"), QStringLiteral("edit_cable_file")},
        {QStringLiteral("Cables/Define_Sections"), QStringLiteral("define_sections_file")},
        {QStringLiteral("Cables/View_and_Select_Cable"), QStringLiteral("select_and_view_cable_file")},
        {QStringLiteral("Cables/Filter_cables"), QStringLiteral("filter_cables_file")},
        {QStringLiteral("Cables/Specify_Route"), QStringLiteral("specify_cable_route_file")},
        {QStringLiteral("Cables/Open_Cables"), QStringLiteral("open_cables_file")},
        {QStringLiteral("Cables/Delete_Cable"), QStringLiteral("delete_cable_file")},
        {QStringLiteral("Cables/Access_Entry_Mask"), QStringLiteral("access_entry_mask_file")},
        {QStringLiteral("Cables/Select_connected_Cable"), QStringLiteral("select_connected_cable_file")},
        {QStringLiteral("Cables/Cables_to_Clipboard"), QStringLiteral("cables_to_clipboard_file")},
        {QStringLiteral("Cables/Enter_Cable_Data"), QStringLiteral("enter_cable_data_file")},
        {QStringLiteral("DataSources/Edit_remove_source"), QStringLiteral("edit_and_remmove_source")},
        {QStringLiteral("DataSources/Types"), QStringLiteral("programmSettingsExample02")},
        {QStringLiteral("DataSources/Manage_Storage_Location"), QStringLiteral("manage_storage_location_file")},
        {QStringLiteral("DataSources/Import_export"), QStringLiteral("import_export_file")},
        {QStringLiteral("Reports/Delete_Reports"), QStringLiteral("open_reports_file")},
        {QStringLiteral("Reports/Open_Reports"), QStringLiteral("open_reports_file")},
        {QStringLiteral("Reports/Report_Wizard"), QStringLiteral("adjust_content_file")},
        {QStringLiteral("Reports/Report_Templates"), QStringLiteral("report_templates_file")},
        {QStringLiteral("Reports/Edit_Content"), QStringLiteral("open_reports_file"),
         QStringLiteral("Reports_Open_Reports.html")},
        {QStringLiteral("Measurements/Evaluate_Measurements"), QStringLiteral("evaluate_measurements_file")},
        {QStringLiteral("Measurements/Create_Report"), QStringLiteral("create_report_file")},
        {QStringLiteral("Measurements/Assign_to_Cable"), QStringLiteral("assign_to_cable_file")},
        {QStringLiteral("Measurements/Filter_Measurements"), QStringLiteral("filter_measurements_file")},
        {QStringLiteral("Measurements/Open_Measurements"), QStringLiteral("open_measurements_file")},
        {QStringLiteral("Settings/Access_Settings"), QStringLiteral("blank_file")},
        {QStringLiteral("Settings/Map_Settings"), QStringLiteral("maps_settings_file")},
        {QStringLiteral("FirstSteps/FirstSteps"), QStringLiteral("con_firstSteps")},
    };
    // Keeps this table in step with helpPages, so a page added there without a golden row fails
    // here.
    QCOMPARE(rows.size(), helpPages().size());
    for (const QStringList &row : rows) {
        // For example, "Editor/Add_Stations" gives Editor_Add_Stations.html, while Edit_Content
        // takes Reports_Open_Reports.html from its third field. Replacing on a copy leaves row[0]
        // intact for the row name.
        const QString file =
            row.value(2, QString(row[0]).replace(QLatin1Char('/'), QLatin1Char('_')) + QStringLiteral(".html"));
        QTest::newRow(qPrintable(row[0])) << row[0] << row[1] << file;
    }
}

void tst_HelpPages::goldenWithoutCatalogue()
{
    QFETCH(QString, page);
    QFETCH(QString, rootId);
    QFETCH(QString, goldenFile);
    const QString expected = golden(goldenFile);
    QVERIFY2(!expected.isEmpty(), qPrintable(goldenFile));
    // This test installs no translator, so the page carries its source texts.
    const PageLoader::Page loaded = loader->load(page);
    QVERIFY2(loaded.error.isEmpty(), qPrintable(loaded.error));
    QCOMPARE(loaded.rootId, rootId);
    if (loaded.helptext != expected) {
        // Point at the first difference: whole texts of a page are too long to read.
        int i = 0;
        // i stops at the first differing character or at the end of the shorter text. The message
        // then shows 120 characters of both, starting 40 before that point and clipped at 0.
        while (i < loaded.helptext.size() && i < expected.size() && loaded.helptext[i] == expected[i])
            ++i;
        QFAIL(qPrintable(QStringLiteral("differs at %1:\n page:   %2\n golden: %3")
                             .arg(i)
                             .arg(loaded.helptext.mid(qMax(0, i - 40), 120), expected.mid(qMax(0, i - 40), 120))));
    }
}

void tst_HelpPages::editContentEqualsOpenReports()
{
    // With the fixture installed, Open_Reports must contain the report_wizard link, so two empty
    // or link-less texts cannot satisfy the equality below.
    InstalledTranslator installed(&fixture);
    const QString open = loader->load(QStringLiteral("Reports/Open_Reports")).helptext;
    QVERIFY(open.contains(QStringLiteral("<a href=\"report_wizard\">")));
    // Edit_Content is built under the same fixture and must match character for character.
    QCOMPARE(loader->load(QStringLiteral("Reports/Edit_Content")).helptext, open);
}

void tst_HelpPages::substitutionsAndLinks_data()
{
    // Each row holds a page, whether the application catalogue is added, an HTML fragment, and the
    // exact number of times the fragment must occur in the built text.
    QTest::addColumn<QString>("page");
    QTest::addColumn<bool>("withApplication");
    QTest::addColumn<QString>("fragment");
    QTest::addColumn<int>("count");
    // Pictures resolve under this resource folder, the same one golden() puts in place of "$P/".
    const QString pic = QStringLiteral("qrc:/helpcontent/helppicture/");
    // plain tag
    QTest::newRow("plain tag") << "Editor/General_Navigation" << false
                               << "<p>Press <img src=\"" + pic + "expand.png\">.</p></td>" << 1;
    QTest::newRow("plain tag, one key, three pictures: delete")
        << "Reports/Delete_Reports" << false << "<td><p>Tap <img src=\"" + pic + "delete.png\">.</p>" << 1;
    QTest::newRow("plain tag, one key, three pictures: create_pdf")
        << "Measurements/Create_Report" << false << "<td><p>Tap <img src=\"" + pic + "create_pdf.png\">.</p>" << 1;
    QTest::newRow("plain tag, one key, three pictures: cable")
        << "Measurements/Assign_to_Cable" << false << "<td><p>Tap <img src=\"" + pic + "cable.png\">.</p>" << 1;
    QTest::newRow("plain tag in a bare text cell")
        << "Cables/Edit_Cable" << false << "<td><p>Tap <img src=\"" + pic + "edit.png\">.</p></td></tr>" << 1;
    QTest::newRow("plain tag, no blank after it")
        << "Settings/Map_Settings" << false << "<p>Download <img src=\"" + pic + "download.png\">.</p>" << 1;
    // tag with id "image"
    QTest::newRow("id image") << "Editor/Add_Waypoints" << false
                              << "<td><p>Tap <img id=\"image\" src=\"" + pic + "plus.png\"> now.</p>" << 1;
    // Count 2: the same picture with the same id must appear twice on this page.
    QTest::newRow("id image, twice the same id")
        << "Cables/Select_connected_Cable" << false << "<img id=\"image\" src=\"" + pic + "truck.png\">" << 2;
    QTest::newRow("id image on a data source page")
        << "DataSources/Edit_remove_source" << false << "<td><p>Add <img id=\"image\" src=\"" + pic + "add.png\">.</p>"
        << 1;
    QTest::newRow("id image on the report wizard")
        << "Reports/Report_Wizard" << false << "<p>Save with <img id=\"image\" src=\"" + pic + "save.png\">.</p>" << 1;
    // tag followed by a blank
    QTest::newRow("trailing blank, cables")
        << "Cables/Filter_cables" << false << "<td><p>Tap <img src=\"" + pic + "filter.png\"> then.</p>" << 1;
    QTest::newRow("trailing blank, measurements") << "Measurements/Filter_Measurements" << false
                                                  << "<td><p>Tap <img src=\"" + pic + "filter.png\"> then.</p>" << 1;
    // The fragment runs straight into the next paragraph's opening tag, so no </p> may close the
    // text before it.
    QTest::newRow("trailing blank, unclosed paragraph")
        << "Measurements/Filter_Measurements" << false
        << "<p>Clear <img src=\"" + pic + "delete2.png\"> here.<p style=\"line-height:100%\">" << 1;
    QTest::newRow("trailing blank, reports")
        << "Reports/Open_Reports" << false << "<td>Filter <img src=\"" + pic + "filter.png\"> then.</td></tr>" << 1;
    // The picture and the following link must sit in the same paragraph, with the href filled in.
    QTest::newRow("trailing blank, then a link")
        << "Cables/Cables_to_Clipboard" << false
        << "<p>Grid <img src=\"" + pic
               + "grid.png\"> opens. See <a href=\"filter_measurements_detail\">measurements</a>.</p>"
        << 1;
    QTest::newRow("trailing blank, map settings")
        << "Settings/Map_Settings" << false << "<p>Centre <img src=\"" + pic + "waypoint_map.png\"> on the map.</p>"
        << 1;
    // bold application text, without and with the application's catalogue
    QTest::newRow("bold key without application catalogue")
        << "Editor/Add_Stations" << false << "<td><p>Choose <b>StationA</b>.</p></td></tr>" << 1;
    // Same page as the row above. Without the application catalogue the bold term shows its key
    // StationA; with it, the English word "Station A".
    QTest::newRow("bold word with application catalogue")
        << "Editor/Add_Stations" << true << "<td><p>Choose <b>Station A</b>.</p></td></tr>" << 1;
    QTest::newRow("bold in a bare cell") << "Cables/Edit_Cable" << true << "<td>Open <b>Cables</b>.</td></tr>" << 1;
    QTest::newRow("bold menu word") << "Reports/Delete_Reports" << true << "<td>Open <b>Reports</b>.</td></tr>" << 1;
    QTest::newRow("bold templates") << "Reports/Report_Templates" << true << "<td><p>Open <b>Templates</b>.</p>" << 1;
    // links: only the first "<a>" gets the target
    QTest::newRow("two anchors, first linked")
        << "Editor/Editor_General" << false << "<p>See <a href=\"maps_settings\">maps</a> and <a>more</a>.</p>" << 1;
    QTest::newRow("link in a list item") << "Cables/Edit_Cable" << false
                                         << "<li><a href=\"enter_cable_data\">data</a></li>" << 1;
    // Two rows link to the same target, so the fragment, including the doubled <p>, must occur
    // exactly twice.
    QTest::newRow("same link in two rows")
        << "Cables/Enter_Cable_Data" << false << "<p><p><a href=\"specify_cable_route\">route</a></p></td></tr>" << 2;
    QTest::newRow("link as result") << "Measurements/Create_Report" << false
                                    << "<p><b>Result</b>: The <a href=\"report_wizard\">wizard</a> opens.</p></td></tr>"
                                    << 1;
    // Checks the page's own markup around the server link under the fixture, up to the row's
    // closing tags.
    QTest::newRow("page markup of the data-source server link")
        << "DataSources/Types" << false << "<td><a href=\"database_server_detail\">server</a></td></tr>" << 1;
    // Only the opening of the anchor is matched, so both links to data_source_types count whatever
    // their texts are.
    QTest::newRow("first steps, same target twice")
        << "FirstSteps/FirstSteps" << false << "<a href=\"data_source_types\">" << 2;
}

void tst_HelpPages::substitutionsAndLinks()
{
    QFETCH(QString, page);
    QFETCH(bool, withApplication);
    QFETCH(QString, fragment);
    QFETCH(int, count);
    // The fixture goes in first and the application catalogue second when requested, so the
    // application's translator is asked first. Both guards remove their translators when the row
    // ends.
    InstalledTranslator installed(&fixture);
    // Holding the guard in a unique_ptr makes the second translator optional while keeping its
    // removal automatic.
    std::unique_ptr<InstalledTranslator> app;
    if (withApplication)
        app = std::make_unique<InstalledTranslator>(&application);
    const QString text = loader->load(page).helptext;
    // On failure, the message gives the actual count and the whole page text.
    QVERIFY2(text.count(fragment) == count,
             qPrintable(QStringLiteral("%1 times in %2").arg(text.count(fragment)).arg(text)));
}

void tst_HelpPages::applicationTexts_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<bool>("withApplication");
    QTest::addColumn<QStringList>("fragments");
    // Without the application catalogue, terms show as their keys, such as U0 and StartStation.
    // With it they show as English words; for example, U0 becomes Uo.
    QTest::newRow("terms, no catalogue") << "Cables/Enter_Cable_Data" << false
                                         << QStringList{"<b>U0</b>", "<b>StartStation</b>", "<b>StopStation</b>",
                                                        "<b>Number</b>"};
    // The English row also lists terms that the no-catalogue row leaves out; each must appear once
    // translated.
    QTest::newRow("terms, English") << "Cables/Enter_Cable_Data" << true
                                    << QStringList{"<b>Uo</b>",          "<b>Start station</b>", "<b>Stop station</b>",
                                                   "<b>Number</b>",      "<b>Owner</b>",         "<b>Installed</b>",
                                                   "<b>Termination</b>", "<b>Switchgear</b>"};
    QTest::newRow("menu word, no catalogue")
        << "Measurements/Open_Measurements" << false << QStringList{"Open <b>Measures</b>."};
    QTest::newRow("menu word, English") << "Measurements/Open_Measurements" << true
                                        << QStringList{"Open <b>Measurements</b>."};
    // NumberOfPhases is the bare key; "Number of phases" is its English text.
    QTest::newRow("phases, no catalogue")
        << "Cables/Define_Sections" << false << QStringList{"Phases under <b>NumberOfPhases</b>."};
    QTest::newRow("phases, English") << "Cables/Define_Sections" << true
                                     << QStringList{"Phases under <b>Number of phases</b>.", "Tab <b>Segments</b>."};
    QTest::newRow("waypoints, English") << "Cables/Specify_Route" << true
                                        << QStringList{"<td>Tab <b>Waypoints</b>.</td></tr>"};
    // Localisation and Maps read the same in both rows; only GUI changes, to "Graphical user
    // interface".
    QTest::newRow("settings terms, English")
        << "Settings/Access_Settings" << true
        << QStringList{"<p><b>Graphical user interface</b></p>", "<p><b>Localisation</b></p>", "<p><b>Maps</b></p>"};
    QTest::newRow("settings terms, no catalogue")
        << "Settings/Access_Settings" << false
        << QStringList{"<p><b>GUI</b></p>", "<p><b>Localisation</b></p>", "<p><b>Maps</b></p>"};
}

void tst_HelpPages::applicationTexts()
{
    QFETCH(QString, page);
    QFETCH(bool, withApplication);
    QFETCH(QStringList, fragments);
    InstalledTranslator installed(&fixture);
    std::unique_ptr<InstalledTranslator> app;
    if (withApplication)
        app = std::make_unique<InstalledTranslator>(&application);
    const QString text = loader->load(page).helptext;
    // Fragments are checked with contains, so each must appear at least once, not a fixed number
    // of times as in substitutionsAndLinks.
    for (const QString &fragment : fragments)
        QVERIFY2(text.contains(fragment), qPrintable(fragment + QStringLiteral(" not in ") + text));
}

QTEST_MAIN(tst_HelpPages)
#include "tst_HelpPages.moc"

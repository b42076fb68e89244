// The help pages inside the help viewer with the English catalogues, on a real
// (virtual) display: every link of every page opens the entry it names, and
// photographs of some pages for a look at text and pictures.
#include "PageLoader.h"

#include <QDir>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

// Shares one window, engine and translator set across all rows, so each row starts from whatever
// page the previous row left open.
class tst_HelpViewerPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void linkOpensEntry_data();
    void linkOpensEntry();
    void screenshots_data();
    void screenshots();

private:
    // Looks up the item named "help" on each call, inside the window declared in initTestCase.
    QObject *viewer() const;
    QQuickItem *shownPage(const QString &source) const;
    bool open(const QString &id);
    // Only a fixed wait; nothing is checked while it runs.
    void settle(int ms = 900);

    // Reset before help in cleanupTestCase.
    std::unique_ptr<QQmlApplicationEngine> engine;
    std::unique_ptr<TavoraHelp> help;
    QTranslator helpCatalogue;
    QTranslator application;
    // Kept in tree order. linkOpensEntry derives the head, opt and sub positions from this order,
    // so it must match the order the viewer counts in.
    QVector<TreeEntry> tree;
    // Mutable so the const shownPage can fill it. A source whose component fails to build is
    // cached as an empty text and never matches after that.
    mutable QHash<QString, QString> pageTexts;
};

void tst_HelpViewerPages::initTestCase()
{
    TavoraEssentials::init();
    QVERIFY(helpCatalogue.load(QStringLiteral(HELP_ENGLISH_QM)));
    QVERIFY(application.load(QStringLiteral(":/Language/English.qm")));
    // Both catalogues stay installed for the whole run, so the window's pages and the pages built
    // alone in shownPage translate under the same catalogues; they are removed in cleanupTestCase.
    QCoreApplication::installTranslator(&application);
    QCoreApplication::installTranslator(&helpCatalogue);

    engine = std::make_unique<QQmlApplicationEngine>();
    engine->addImportPath(QStringLiteral("qrc:/Modules"));
    // Created on the root context before any QML is loaded, so the help objects it publishes are
    // there when the window's QML loads.
    help = std::make_unique<TavoraHelp>(engine->rootContext(), nullptr);
    // Read from the engine before the window exists, and required to be non-empty.
    tree = treeEntries(*engine);
    QVERIFY(!tree.isEmpty());
    // A visible 1280 × 900 window whose GuidebayMain carries objectName "help", which is what
    // viewer() searches for.
    engine->loadData(R"(
import QtQuick 2.8
import QtQuick.Window 2.2
import "qrc:/main" as Guidebay
import "qrc:/helpstructure/" as HelpStructure
Window {
    id: applicationWindow
    width: 1280
    height: 900
    visible: true
    title: "Help"
    color: "white"
    Guidebay.GuidebayMain {
        objectName: "help"
        anchors.fill: parent
        structure: HelpStructure.HelpStructureCable {}
    }
})");
    // Exactly one root object, because every lookup uses rootObjects().value(0).
    QCOMPARE(engine->rootObjects().size(), 1);
    QVERIFY(viewer());
    settle(1500);
}

void tst_HelpViewerPages::cleanupTestCase()
{
    engine.reset();
    help.reset();
    QCoreApplication::removeTranslator(&helpCatalogue);
    QCoreApplication::removeTranslator(&application);
}

QObject *tst_HelpViewerPages::viewer() const
{
    // findChild searches the whole object tree below the window by object name.
    return engine->rootObjects().value(0)->findChild<QObject *>(QStringLiteral("help"));
}

void tst_HelpViewerPages::settle(int ms)
{
    QTest::qWait(ms);
}

bool tst_HelpViewerPages::open(const QString &id)
{
    // Returns false when showTopic cannot be called with one QVariant argument, e.g. if the method
    // is missing.
    return QMetaObject::invokeMethod(viewer(), "showTopic", Q_ARG(QVariant, id));
}

// The shown page with this source: a visible page view that carries the text
// of that page file (built alone under the same catalogues).
QQuickItem *tst_HelpViewerPages::shownPage(const QString &source) const
{
    // Each page file is built alone once per source, so its expected text is computed only on
    // first use.
    if (!pageTexts.contains(source)) {
        QQmlComponent component(engine.get(), QUrl(source));
        std::unique_ptr<QObject> alone(component.create());
        pageTexts.insert(source, alone ? alone->property("helptext").toString() : QString());
    }
    const QString text = pageTexts.value(source);
    if (text.isEmpty())
        return nullptr;
    // Walk the items on screen, as the window draws them.
    auto *window = qobject_cast<QQuickWindow *>(engine->rootObjects().value(0));
    // A breadth-first walk from the window's content item.
    QList<QQuickItem *> pending{window->contentItem()};
    while (!pending.isEmpty()) {
        QQuickItem *item = pending.takeFirst();
        // Children of a hidden or fully transparent item are never queued, so a page inside a
        // collapsed part is not found.
        if (!item->isVisible() || item->opacity() <= 0)
            continue;
        const QVariant shown = item->property("helptext");
        // Setting HELP_DEBUG prints the first 120 characters of every visible helptext and whether
        // it matches.
        if (qEnvironmentVariableIsSet("HELP_DEBUG") && shown.isValid())
            qInfo() << "page" << shown.toString().left(120) << (shown.toString() == text);
        // The first visible item in breadth-first order whose helptext equals the text of the page
        // built alone counts as the shown page.
        if (shown.isValid() && shown.toString() == text)
            return item;
        pending.append(item->childItems());
    }
    return nullptr;
}

void tst_HelpViewerPages::linkOpensEntry_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("shows");
    // page with the link, the link's tree ID, the page shown after the jump
    // ("" where the ID names a group entry, which shows its list of topics).
    const char *table[][3] = {
        {"Editor/Editor_General", "maps_settings", ""},
        {"Editor/Add_Waypoints", "add_stations", "Editor/Add_Stations"},
        {"Editor/Add_Stations", "add_waypoints", "Editor/Add_Waypoints"},
        {"Cables/Edit_Cable", "enter_cable_data", "Cables/Enter_Cable_Data"},
        {"Cables/Edit_Cable", "define_cable_route", ""},
        {"Cables/Edit_Cable", "define_sections", "Cables/Define_Sections"},
        {"Cables/Define_Sections", "edit_cable_detail", "Cables/Edit_Cable"},
        {"Cables/View_and_Select_Cable", "general_navigation_details", "Editor/General_Navigation"},
        {"Cables/Filter_cables", "cable", "Cables/Open_Cables"},
        {"Cables/Specify_Route", "edit_cable_detail", "Cables/Edit_Cable"},
        {"Cables/Specify_Route", "define_cable_route", ""},
        {"Cables/Delete_Cable", "cable", "Cables/Open_Cables"},
        {"Cables/Access_Entry_Mask", "enter_cable_data", "Cables/Enter_Cable_Data"},
        {"Cables/Access_Entry_Mask", "edit_cable", ""},
        {"Cables/Select_connected_Cable", "cable", "Cables/Open_Cables"},
        {"Cables/Select_connected_Cable", "filter_cables_detail", "Cables/Filter_cables"},
        {"Cables/Select_connected_Cable", "add_cable", ""},
        {"Cables/Select_connected_Cable", "import_export_general", "DataSources/Import_export"},
        {"Cables/Cables_to_Clipboard", "filter_measurements_detail", "Measurements/Filter_Measurements"},
        {"Cables/Enter_Cable_Data", "edit_cable_detail", "Cables/Edit_Cable"},
        {"Cables/Enter_Cable_Data", "specify_cable_route", "Cables/Specify_Route"},
        {"DataSources/Import_export", "clipboard", ""},
        {"Reports/Delete_Reports", "clipboard", ""},
        {"Reports/Open_Reports", "report_wizard", "Reports/Report_Wizard"},
        {"Reports/Report_Wizard", "report_templates_details", "Reports/Report_Templates"},
        {"Measurements/Create_Report", "import_export", ""},
        {"Measurements/Create_Report", "clipboard", ""},
        {"Measurements/Create_Report", "report_wizard", "Reports/Report_Wizard"},
        {"Measurements/Assign_to_Cable", "clipboard", ""},
        {"Measurements/Assign_to_Cable", "filter_cables_detail", "Cables/Filter_cables"},
        {"Measurements/Filter_Measurements", "measurements", "Measurements/Open_Measurements"},
        {"Measurements/Filter_Measurements", "cable", "Cables/Open_Cables"},
        {"Settings/Access_Settings", "maps_settings_details", "Settings/Map_Settings"},
        {"Settings/Map_Settings", "settings", "Settings/Access_Settings"},
        {"FirstSteps/FirstSteps", "data_source_types", ""},
        {"FirstSteps/FirstSteps", "cable", "Cables/Open_Cables"},
        {"FirstSteps/FirstSteps", "measurements", "Measurements/Open_Measurements"},
        {"FirstSteps/FirstSteps", "reports", ""},
        {"FirstSteps/FirstSteps", "settings", "Settings/Access_Settings"},
        {"FirstSteps/FirstSteps", "report_templates_details", "Reports/Report_Templates"},
        {"FirstSteps/FirstSteps", "maps_settings", ""},
    };
    // Rows are named "page -> id", e.g. "Cables/Edit_Cable -> define_sections".
    for (const auto &row : table)
        QTest::newRow(qPrintable(QStringLiteral("%1 -> %2").arg(row[0], row[1])))
            << QString::fromLatin1(row[0]) << QString::fromLatin1(row[1]) << QString::fromLatin1(row[2]);
}

void tst_HelpViewerPages::linkOpensEntry()
{
    QFETCH(QString, page);
    QFETCH(QString, id);
    QFETCH(QString, shows);
    // E.g. "Editor/Add_Waypoints" becomes "qrc:/Editor/Add_Waypoints.qml".
    const QString source = QStringLiteral("qrc:/") + page + QStringLiteral(".qml");

    // Open the page from its own entry and find it on screen.
    QString entryOfPage;
    // Only the first entry in tree order with this source is taken; the isEmpty check keeps later
    // ones out.
    for (const TreeEntry &entry : qAsConst(tree)) {
        if (entry.source == source && entryOfPage.isEmpty())
            entryOfPage = entry.id;
    }
    QVERIFY2(!entryOfPage.isEmpty(), qPrintable(source));
    QVERIFY(open(entryOfPage));
    // Polls shownPage until it returns an item or 5 s pass.
    QTRY_VERIFY_WITH_TIMEOUT(shownPage(source), 5000);
    settle(300); // let the unfolding end before the click
    QQuickItem *file = shownPage(source);
    QVERIFY2(file, qPrintable(source + QStringLiteral(" is not shown")));
    // The ID must be among the targets hrefs() finds in the shown page's text, so a row cannot
    // pass on a link the page no longer has.
    QVERIFY2(hrefs(file->property("helptext").toString()).contains(id),
             qPrintable(id + QStringLiteral(" is no link of the page")));

    // Follow the link as a click does: the page's signal with the link's target.
    QVERIFY(QMetaObject::invokeMethod(file, "gotoUNIQUEid", Q_ARG(QString, id)));

    // The first entry with that ID in tree order (a page-level entry ends the search).
    int head = -1, opt = -1, sub = -1, level = -1;
    int h = -1, o = -1, s = -1;
    for (const TreeEntry &entry : qAsConst(tree)) {
        // A level-0 entry starts a new head and clears the lower counters. E.g. levels 0, 1, 2, 2
        // give the fourth entry head 0, opt 0, sub 1.
        if (entry.level == 0) {
            ++h;
            o = -1;
            s = -1;
        }
        if (entry.level == 1) {
            ++o;
            s = -1;
        }
        if (entry.level == 2)
            ++s;
        // The first match is kept unless a later level-2 match turns up; that one replaces it and
        // ends the loop. A later level-0 or level-1 match never replaces an earlier one.
        if (entry.id == id && (level == -1 || (entry.level == 2 && level != 2))) {
            head = h;
            // A level-0 match records opt -1, and anything above level 2 records sub -1.
            opt = entry.level >= 1 ? o : -1;
            sub = entry.level == 2 ? s : -1;
            level = entry.level;
            if (level == 2)
                break;
        }
    }
    QVERIFY2(head >= 0, qPrintable(id + QStringLiteral(" is no entry of the help tree")));
    // The position the link recorded: the newest history entry.
    const auto target = [this](const char *member) {
        // jumpStack is read as a script array; its last element is the newest jump.
        const QJSValue history = viewer()->property("jumpStack").value<QJSValue>();
        const int length = history.property(QStringLiteral("length")).toInt();
        return history.property(quint32(length - 1)).property(QLatin1String(member)).toInt();
    };
    // Each position is polled for up to 5 s, head first, then opt, then sub.
    QTRY_COMPARE_WITH_TIMEOUT(target("head"), head, 5000);
    QTRY_COMPARE_WITH_TIMEOUT(target("opt"), opt, 5000);
    QTRY_COMPARE_WITH_TIMEOUT(target("sub"), sub, 5000);
    // An empty "shows" marks a group entry; then only the recorded position is checked.
    if (!shows.isEmpty())
        QTRY_VERIFY2_WITH_TIMEOUT(shownPage(QStringLiteral("qrc:/") + shows + QStringLiteral(".qml")),
                                  qPrintable(shows + QStringLiteral(" is not shown")), 5000);
}

void tst_HelpViewerPages::screenshots_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("page");
    // Each row pairs the tree ID that opens a page with the page file it should show.
    QTest::newRow("FirstSteps") << "user_interface_detail"
                                << "FirstSteps/FirstSteps";
    QTest::newRow("Define_Sections") << "define_sections"
                                     << "Cables/Define_Sections";
    QTest::newRow("General_Navigation") << "general_navigation_details"
                                        << "Editor/General_Navigation";
    QTest::newRow("Import_export") << "import_export_general"
                                   << "DataSources/Import_export";
    QTest::newRow("Map_Settings") << "maps_settings_details"
                                  << "Settings/Map_Settings";
}

void tst_HelpViewerPages::screenshots()
{
    QFETCH(QString, id);
    QFETCH(QString, page);
    QVERIFY(open(id));
    QTRY_VERIFY_WITH_TIMEOUT(shownPage(QStringLiteral("qrc:/") + page + QStringLiteral(".qml")), 5000);
    // Gives the view time to finish unfolding and load its pictures before the grab.
    settle(1200); // unfolding and pictures done
    auto *window = qobject_cast<QQuickWindow *>(engine->rootObjects().value(0));
    QVERIFY(window);
    const QImage shot = window->grabWindow();
    QVERIFY(!shot.isNull());
    // Creates the screenshot folder if it is absent; the result is not checked, but a failed save
    // below fails the row.
    QDir().mkpath(QStringLiteral(SCREENSHOT_DIR));
    // The name drops the folder part of the page, e.g. "Cables/Define_Sections" is saved as
    // SCREENSHOT_DIR "/help_Define_Sections.png".
    QVERIFY(shot.save(QStringLiteral(SCREENSHOT_DIR "/help_") + QString(page).section(QLatin1Char('/'), 1)
                      + QStringLiteral(".png")));
    QQuickItem *file = shownPage(QStringLiteral("qrc:/") + page + QStringLiteral(".qml"));
    QVERIFY2(file, qPrintable(page));
    // The page area shows English text, not keys.
    const QString text = file->property("helptext").toString();
    // A leftover "%1" means a placeholder was never filled with its argument.
    QVERIFY(!text.contains(QStringLiteral("%1")));
    // The shown text must reference at least one help picture URL.
    QVERIFY(text.contains(QStringLiteral("qrc:/helpcontent/helppicture/")));
}

// QTEST_MAIN creates the application object and runs the slots in declaration order.
QTEST_MAIN(tst_HelpViewerPages)
#include "tst_HelpViewerPages.moc"

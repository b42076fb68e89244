/*
 * Qt Test suite for TavoraHelp and the objects it publishes. Building TavoraHelp on a QML root
 * context must publish the translation and flag lists, GlobalConfig, a TranslationSelect, a
 * CssHelper and a component cache, switch the current directory to the application folder and add
 * helpstructure to the import path. Other tests copy catalogues from CATALOGUE_DIR into
 * translations and languages folders beside the executable and check what
 * QCoreApplication::translate returns after each selection and after TavoraHelp is destroyed. init
 * and cleanup both delete those folders, so every test function starts and ends without them.
 */
#include "CssHelper.h"
#include "TavoraHelp.h"
#include "TranslationSelect.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// QTest runs each private slot as a test function, with init before and cleanup after each one; a
// slot named X_data fills the rows that X reads through QFETCH.
class tst_TavoraHelp : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void publishesContextObjects_data();
    void publishesContextObjects();
    void selectLanguage_data();
    void selectLanguage();
    void translatorsLeaveWithTheHelp();
    void standAloneFlagNotifiesOnChange();
    void appentCss_data();
    void appentCss();

private:
    // Folder of the test executable; every folder the tests create or delete sits below it, so
    // changing the current directory does not move them.
    QString appFolder() const { return QCoreApplication::applicationDirPath(); }
    void install(const QString &catalogue, const QString &target);
    void touch(const QString &path);
};

// Copies a catalogue from the CATALOGUE_DIR build folder to target below appFolder, creating
// missing folders; a failing QVERIFY here returns only from this helper, and the failure is still
// recorded.
void tst_TavoraHelp::install(const QString &catalogue, const QString &target)
{
    const QString path = appFolder() + QLatin1Char('/') + target;
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    // QFile::copy does not overwrite an existing file, so any earlier copy is removed first; the
    // result is ignored because a fresh folder has nothing to remove.
    QFile::remove(path);
    QVERIFY(QFile::copy(QStringLiteral(CATALOGUE_DIR "/") + catalogue, path));
}

void tst_TavoraHelp::touch(const QString &path)
{
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    // Opening for writing creates the file; it closes when file goes out of scope, leaving it
    // empty.
    QVERIFY(file.open(QIODevice::WriteOnly));
}

void tst_TavoraHelp::init()
{
    QDir(appFolder() + QStringLiteral("/translations")).removeRecursively();
    QDir(appFolder() + QStringLiteral("/languages")).removeRecursively();
    QDir(appFolder() + QStringLiteral("/helpstructure")).removeRecursively();
}

void tst_TavoraHelp::cleanup()
{
    // The same removal after each test keeps installed catalogues and touched files out of the
    // next test function and the next run.
    init();
}

void tst_TavoraHelp::publishesContextObjects_data()
{
    QTest::addColumn<bool>("translationsFolder");
    QTest::addColumn<QStringList>("translations");
    QTest::addColumn<QStringList>("flags");

    // The touched folder also holds notes.txt, so this row expects only the .qm names in
    // translationModel and only the .png names in flagModel, in this order.
    QTest::newRow("translations folder") << true << QStringList{"Deutsch.qm", "English.qm"}
                                         << QStringList{"Deutsch.png", "English.png"};
    // Without the folder the lists hold what the folder current before had.
    QTest::newRow("no translations folder") << false << QStringList{"Elsewhere.qm"} << QStringList{"Elsewhere.png"};
}

void tst_TavoraHelp::publishesContextObjects()
{
    QFETCH(bool, translationsFolder);
    QFETCH(QStringList, translations);
    QFETCH(QStringList, flags);

    // A temporary folder made current before TavoraHelp is built; its Elsewhere files let the
    // second row tell that its lists came from here.
    QTemporaryDir elsewhere;
    QVERIFY(elsewhere.isValid());
    touch(elsewhere.filePath(QStringLiteral("Elsewhere.qm")));
    touch(elsewhere.filePath(QStringLiteral("Elsewhere.png")));
    if (translationsFolder) {
        for (const QString &name : translations + flags + QStringList{"notes.txt"})
            touch(appFolder() + QStringLiteral("/translations/") + name);
    }
    // Qt takes only existing folders into the import path.
    QVERIFY(QDir().mkpath(appFolder() + QStringLiteral("/helpstructure")));
    // Moves away from the application folder so the later currentPath check shows that the
    // constructor moves back to appFolder.
    QVERIFY(QDir::setCurrent(elsewhere.path()));

    // The engine is declared outside the inner block, so help is destroyed while its context still
    // exists.
    QQmlEngine engine;
    QQmlContext *context = engine.rootContext();
    {
        TavoraHelp help(context, nullptr);

        // Exact list comparisons: order counts, and notes.txt must not appear.
        QCOMPARE(context->contextProperty(QStringLiteral("translationModel")).toStringList(), translations);
        QCOMPARE(context->contextProperty(QStringLiteral("flagModel")).toStringList(), flags);
        QCOMPARE(context->contextProperty(QStringLiteral("GlobalConfig")).toMap(),
                 (QVariantMap{{QStringLiteral("applicationName"), QGuiApplication::applicationDisplayName()}}));
        // qobject_cast yields null when the property is missing or holds another type, so each
        // check proves both presence and type; componentCache only has to be a non-null object.
        QVERIFY(qobject_cast<TranslationSelect *>(
            context->contextProperty(QStringLiteral("rootItemHelp")).value<QObject *>()));
        QVERIFY(qobject_cast<CssHelper *>(context->contextProperty(QStringLiteral("csshelper")).value<QObject *>()));
        QVERIFY(context->contextProperty(QStringLiteral("componentCache")).value<QObject *>());
        QCOMPARE(QDir::currentPath(), appFolder());
        QVERIFY(engine.importPathList().contains(appFolder() + QStringLiteral("/helpstructure")));
        QVERIFY(QFile::exists(QStringLiteral(":/Style/style.css")));
        QVERIFY(QFile::exists(QStringLiteral(":/main/GuidebayMain.qml")));
    }
}

// Each row selects catalogues as help/cable name pairs and states what Hello and OnlyEnglish in
// context Help and AppText in context Tavora must translate to afterwards.
void tst_TavoraHelp::selectLanguage_data()
{
    QTest::addColumn<bool>("standAlone");
    QTest::addColumn<QStringList>("selections"); // pairs: help, cable
    QTest::addColumn<QString>("hello");
    QTest::addColumn<QString>("onlyEnglish");
    QTest::addColumn<QString>("appText");

    // Only Deutsch.qm is selected, yet OnlyEnglish must read Only in English, so strings the
    // German catalogue lacks come from the English one; AppText stays untranslated outside
    // stand-alone mode.
    QTest::newRow("help language, English fallback") << false << QStringList{"Deutsch.qm", "Deutsch.qm"} << "Hallo"
                                                     << "Only in English"
                                                     << "AppText";
    QTest::newRow("stand-alone adds the application catalogue")
        << true << QStringList{"Deutsch.qm", "Deutsch.qm"} << "Hallo"
        << "Only in English"
        << "Anwendungstext";
    // After switching to English.qm, Hello must read Hello (en): the German catalogue is no longer
    // in effect.
    QTest::newRow("second selection replaces the first")
        << false << QStringList{"Deutsch.qm", "Deutsch.qm", "English.qm", "English.qm"} << "Hello (en)"
        << "Only in English"
        << "AppText";
    // Empty names leave no help catalogue in effect, so both Help strings come back as source
    // text.
    QTest::newRow("empty name removes the help catalogues")
        << false << QStringList{"Deutsch.qm", "Deutsch.qm", "", ""} << "Hello"
        << "OnlyEnglish"
        << "AppText";
    QTest::newRow("stand-alone, empty name removes all")
        << true << QStringList{"Deutsch.qm", "Deutsch.qm", "", ""} << "Hello"
        << "OnlyEnglish"
        << "AppText";
    // A name with no file behind it still leaves the English catalogue in effect, as Hello (en)
    // shows.
    QTest::newRow("missing catalogue translates nothing")
        << false << QStringList{"Missing.qm", "Missing.qm"} << "Hello (en)"
        << "Only in English"
        << "AppText";
}

void tst_TavoraHelp::selectLanguage()
{
    QFETCH(bool, standAlone);
    QFETCH(QStringList, selections);
    QFETCH(QString, hello);
    QFETCH(QString, onlyEnglish);
    QFETCH(QString, appText);

    install(QStringLiteral("help_de.qm"), QStringLiteral("translations/Deutsch.qm"));
    install(QStringLiteral("help_en.qm"), QStringLiteral("translations/English.qm"));
    install(QStringLiteral("app_de.qm"), QStringLiteral("languages/Deutsch.qm"));

    QQmlEngine engine;
    TavoraHelp help(engine.rootContext(), nullptr);
    auto *select = qobject_cast<TranslationSelect *>(
        engine.rootContext()->contextProperty(QStringLiteral("rootItemHelp")).value<QObject *>());
    QVERIFY(select);
    // The flag is set before any selection, so every selection of the row runs in that mode.
    select->setGuidebayStandAlone(standAlone);
    QSignalSpy changed(select, &TranslationSelect::languageChanged);

    // Names are used in pairs; the i + 1 bound skips a trailing unpaired name.
    for (int i = 0; i + 1 < selections.size(); i += 2)
        select->selectLanguage(selections.at(i), selections.at(i + 1));

    // One languageChanged per selectLanguage call, empty and missing names included: four names
    // give two signals.
    QCOMPARE(changed.count(), selections.size() / 2);
    QCOMPARE(select->emptyString(), QString());
    // translate asks the installed translators and returns the source text when none has a
    // translation.
    QCOMPARE(QCoreApplication::translate("Help", "Hello"), hello);
    QCOMPARE(QCoreApplication::translate("Help", "OnlyEnglish"), onlyEnglish);
    QCOMPARE(QCoreApplication::translate("Tavora", "AppText"), appText);
}

// Destroying TavoraHelp must remove the translators it installed, which also keeps the rows of
// selectLanguage from leaking catalogues into each other.
void tst_TavoraHelp::translatorsLeaveWithTheHelp()
{
    install(QStringLiteral("help_de.qm"), QStringLiteral("translations/Deutsch.qm"));
    QQmlEngine engine;
    {
        TavoraHelp help(engine.rootContext(), nullptr);
        auto *select = qobject_cast<TranslationSelect *>(
            engine.rootContext()->contextProperty(QStringLiteral("rootItemHelp")).value<QObject *>());
        select->selectLanguage(QStringLiteral("Deutsch.qm"), QStringLiteral("Deutsch.qm"));
        QCOMPARE(QCoreApplication::translate("Help", "Hello"), QStringLiteral("Hallo"));
    }
    QCOMPARE(QCoreApplication::translate("Help", "Hello"), QStringLiteral("Hello"));
}

// The signal comes only on a real change: setting true twice gives one signal, so the start value
// is not true, and switching back to false gives the second.
void tst_TavoraHelp::standAloneFlagNotifiesOnChange()
{
    TranslationSelect select;
    QSignalSpy changed(&select, &TranslationSelect::guidebayStandAloneChanged);
    select.setGuidebayStandAlone(true);
    select.setGuidebayStandAlone(true);
    QCOMPARE(changed.count(), 1);
    QVERIFY(select.guidebayStandAlone());
    select.setGuidebayStandAlone(false);
    QCOMPARE(changed.count(), 2);
}

void tst_TavoraHelp::appentCss_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("insertions");

    QTest::newRow("page") << QStringLiteral("<html><body><p>Text</p></body></html>") << 1;
    QTest::newRow("no html element") << QStringLiteral("<p>Text</p>") << 0;
    // Matching is case-sensitive, so <HTML> is left as it is.
    QTest::newRow("upper case is not matched") << QStringLiteral("<HTML><p>Text</p></HTML>") << 0;
    // Every <html> is replaced, not only the first: two elements give two copies of the sheet.
    QTest::newRow("every occurrence") << QStringLiteral("<html>a</html><html>b</html>") << 2;
}

void tst_TavoraHelp::appentCss()
{
    QFETCH(QString, text);
    QFETCH(int, insertions);

    QQmlEngine engine;
    TavoraHelp help(engine.rootContext(), nullptr); // makes the style sheet available
    QFile sheetFile(QStringLiteral(":/Style/style.css"));
    QVERIFY(sheetFile.open(QIODevice::ReadOnly));
    const QString sheet = QString::fromUtf8(sheetFile.readAll());
    // Proves the resource is the help sheet before it is used to build the expected text.
    QVERIFY(sheet.startsWith(QLatin1String("/* Help CSS  */")));

    // Expected replacement for each <html>: the opening tag, then a head with a meta element and a
    // style element holding the whole sheet.
    const QString head = QStringLiteral("<html><head><meta http-equiv=\"Content-Type\" content=\"text/html\"; "
                                        "charset=\"UTF-8\" /><style type=\"text/css\">")
                         + sheet + QStringLiteral("</style></head>");
    QString expected = text;
    expected.replace(QStringLiteral("<html>"), head);

    const QString result = CssHelper().appentCss(text);
    QCOMPARE(result, expected);
    // Counts whole sheet copies: 2 for the row with two html elements, 0 where no lowercase tag
    // exists.
    QCOMPARE(result.count(sheet), insertions);
}

// QTEST_MAIN supplies main and the application object that appFolder and the display name in
// GlobalConfig depend on; the moc include follows because the test class is declared in this file.
QTEST_MAIN(tst_TavoraHelp)
#include "tst_TavoraHelp.moc"

/*
 * Tests the language loader against the real settings store and a real languages folder beside the
 * test program, both wiped around every case. Cases write the stored group directly and create
 * catalogue and display-name files on disk. They then check what a fresh loader reads, writes,
 * lists and installs, and what remains of the application's translations once the loader is gone.
 */
#include "LanguageLoader.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

// The loader reads the "languages" folder beside the program: this test program
// lives in a folder of its own and fills that folder per case.
class tst_LanguageLoader : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void currentLanguage_data();
    void currentLanguage();
    void setCurrentLanguage();
    void languages_data();
    void languages();
    void loadTranslations_data();
    void loadTranslations();

private:
    QString languagesFolder() const;
    void writeFile(const QString &relativePath, const QByteArray &content);
    void copyCatalogue(const QString &catalogue, const QString &relativePath);
};

namespace {
// Must match the loader's group name exactly, since the cases write and read the store under it.
const QString group = QStringLiteral("Tranlations");
}

QString tst_LanguageLoader::languagesFolder() const
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/languages");
}

void tst_LanguageLoader::writeFile(const QString &relativePath, const QByteArray &content)
{
    // Relative paths may reach into subfolders, such as "plugins/Probe.qm", so the parent folder
    // is made first.
    const QString path = languagesFolder() + QLatin1Char('/') + relativePath;
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

void tst_LanguageLoader::copyCatalogue(const QString &catalogue, const QString &relativePath)
{
    QFile source(catalogue);
    QVERIFY(source.open(QIODevice::ReadOnly));
    writeFile(relativePath, source.readAll());
}

void tst_LanguageLoader::initTestCase()
{
    // These names locate the settings store that both the loader and the cases open.
    QCoreApplication::setOrganizationName(QStringLiteral("Norvane"));
    QCoreApplication::setApplicationName(QStringLiteral("QZ Paperline"));
}

void tst_LanguageLoader::init()
{
    // Each case starts with no languages folder and an empty store, so nothing stored by one case
    // reaches the next.
    QDir(languagesFolder()).removeRecursively();
    QSettings().clear();
}

void tst_LanguageLoader::cleanup()
{
    QDir(languagesFolder()).removeRecursively();
    QSettings().clear();
}

void tst_LanguageLoader::currentLanguage_data()
{
    QTest::addColumn<bool>("groupStored");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("expected");

    // No group keeps the default "English". A stored value comes back as it is. A group holding
    // only another key gives the empty string of an invalid value.
    QTest::newRow("first start") << false << QVariant() << QStringLiteral("English");
    QTest::newRow("stored language") << true << QVariant(QStringLiteral("Deutsch")) << QStringLiteral("Deutsch");
    QTest::newRow("group without key") << true << QVariant() << QString();
}

void tst_LanguageLoader::currentLanguage()
{
    QFETCH(bool, groupStored);
    QFETCH(QVariant, stored);
    QFETCH(QString, expected);

    if (groupStored) {
        QSettings settings;
        settings.beginGroup(group);
        // A group only exists with a key in it; an unrelated key keeps it without "current".
        settings.setValue(stored.isValid() ? QStringLiteral("current") : QStringLiteral("other"),
                          stored.isValid() ? stored : QVariant(1));
        settings.endGroup();
    }

    LanguageLoader loader;
    // A new loader per case, so the result can only come from the store.
    QCOMPARE(loader.currentLanguage(), expected);
    if (!groupStored)
        QVERIFY(QSettings().childGroups().isEmpty()); // reading writes nothing
}

void tst_LanguageLoader::setCurrentLanguage()
{
    LanguageLoader loader;
    QSignalSpy changed(&loader, &LanguageLoader::currentLanguageChanged);

    // "English" equals a fresh loader's value, so nothing happens: no signal and no group in the
    // store.
    loader.setCurrentLanguage(QStringLiteral("English"));
    QCOMPARE(changed.count(), 0);
    QVERIFY(!QSettings().childGroups().contains(group));

    loader.setCurrentLanguage(QStringLiteral("Deutsch"));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(QSettings().value(group + QStringLiteral("/current")).toString(), QStringLiteral("Deutsch"));
    QCOMPARE(loader.currentLanguage(), QStringLiteral("Deutsch"));

    loader.setCurrentLanguage(QStringLiteral("Deutsch"));
    QCOMPARE(changed.count(), 1);

    // Another loader (as QML would create) sees the same entry.
    QCOMPARE(LanguageLoader().currentLanguage(), QStringLiteral("Deutsch"));
}

void tst_LanguageLoader::languages_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("displayNames");

    QTest::newRow("no languages folder") << QStringList() << QStringList() << QStringList();
    QTest::newRow("display-name file present or missing")
        << QStringList{"English.qm", "English.utf8", "Deutsch.qm", "English.png"} << QStringList{"English"}
        << QStringList{"English\n"};
    // Each display-name file holds a second line. Only the first is read, decoded as UTF-8 with
    // its accent.
    QTest::newRow("display names in UTF-8, first line only")
        << QStringList{"Francais.qm", "Francais.utf8", "Polski.qm", "Polski.utf8"} << QStringList{"Francais", "Polski"}
        << QStringList{"Français\n", "Polski\n"};
    // The filter matches ".QM" but the suffix removal does not, so the name keeps it, and only
    // Svenska.QM.utf8 is read while Svenska.utf8 goes unused.
    QTest::newRow("upper-case suffix kept in the name") << QStringList{"Svenska.QM", "Svenska.QM.utf8", "Svenska.utf8"}
                                                        << QStringList{"Svenska.QM"} << QStringList{"Svenska.QM\n"};
    // Without a line ending in the file, the display name has none either.
    QTest::newRow("display name without line ending")
        << QStringList{"Norsk.qm", "Norsk.utf8:noeol"} << QStringList{"Norsk"} << QStringList{"Norsk"};
}

void tst_LanguageLoader::languages()
{
    QFETCH(QStringList, files);
    QFETCH(QStringList, names);
    QFETCH(QStringList, displayNames);

    for (QString file : files) {
        // A ":noeol" marker is stripped from the file name and makes the display-name file end
        // without a new line.
        const bool noEol = file.endsWith(QLatin1String(":noeol"));
        file.remove(QStringLiteral(":noeol"));
        QByteArray content;
        if (file.endsWith(QLatin1String(".utf8"))) {
            // The display name is the file name minus its five-character ".utf8", e.g.
            // "Norsk.utf8" gives "Norsk". Other files are written empty.
            QString display = file.left(file.size() - 5);
            if (display == QLatin1String("Francais"))
                display = QStringLiteral("Français");
            content = display.toUtf8() + (noEol ? "" : "\nsecond line\n");
        }
        writeFile(file, content);
    }

    LanguageLoader loader;
    const QVariantList languages = loader.languages();
    QStringList actualNames;
    QStringList actualDisplayNames;
    for (const QVariant &entry : languages) {
        const QVariantMap map = entry.toMap();
        QCOMPARE(map.size(), 3);
        actualNames << map.value(QStringLiteral("name")).toString();
        actualDisplayNames << map.value(QStringLiteral("utf8")).toString();
        // The icon is built from the name, whether or not that .png exists.
        QCOMPARE(map.value(QStringLiteral("icon")).toString(),
                 QStringLiteral("file:///") + languagesFolder() + QLatin1Char('/')
                     + map.value(QStringLiteral("name")).toString() + QStringLiteral(".png"));
    }
    // The expected lists are in name order, the order in which the folder listing comes back.
    QCOMPARE(actualNames, names);
    QCOMPARE(actualDisplayNames, displayNames);
}

void tst_LanguageLoader::loadTranslations_data()
{
    QTest::addColumn<bool>("pluginsFolder");
    QTest::addColumn<QString>("pluginText");

    QTest::newRow("with plug-in catalogue") << true << QStringLiteral("Measurement");
    QTest::newRow("without plugins folder") << false << QStringLiteral("Measure");
}

void tst_LanguageLoader::loadTranslations()
{
    QFETCH(bool, pluginsFolder);
    QFETCH(QString, pluginText);

    // The choice is stored directly, so loadTranslations has to read it back from the store.
    QSettings().setValue(group + QStringLiteral("/current"), QStringLiteral("Probe"));
    // PROBE_QM and PLUGIN_QM are catalogue paths set at build time. The copies go where the loader
    // looks.
    copyCatalogue(QStringLiteral(PROBE_QM), QStringLiteral("Probe.qm"));
    if (pluginsFolder)
        copyCatalogue(QStringLiteral(PLUGIN_QM), QStringLiteral("plugins/Probe.qm"));

    {
        LanguageLoader loader;
        loader.loadTranslations();
        QCOMPARE(QCoreApplication::translate("Probe", "Greeting"), QStringLiteral("Hello from the catalogue"));
        // Without the plugins folder, the main catalogue is loaded twice and has no Device
        // context, so the text stays untranslated.
        QCOMPARE(QCoreApplication::translate("Device", "Measure"), pluginText);

        // A new choice takes effect at the next start only.
        loader.setCurrentLanguage(QStringLiteral("English"));
        QCOMPARE(QCoreApplication::translate("Probe", "Greeting"), QStringLiteral("Hello from the catalogue"));
    }
    // The translators leave the application with their loader.
    QCOMPARE(QCoreApplication::translate("Probe", "Greeting"), QStringLiteral("Greeting"));
}

QTEST_GUILESS_MAIN(tst_LanguageLoader)
#include "tst_LanguageLoader.moc"

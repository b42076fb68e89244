/*
 * Checks the build folder beside the program. initTestCase loads the English catalogue into
 * m_catalogue, so every later slot depends on it succeeding. translation and
 * everyCaptionHasItsText both look texts up in that one catalogue: the first with fixed
 * context/key rows, the second with every literal qsTranslate call found in the main window's and
 * platform pages' QML sources. displayNameAndFlag and helpTranslationsFolder read files and
 * folders directly and do not touch the catalogue.
 */
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <QTranslator>
#include <QtTest>

// The folders beside the program in the build tree, as the program finds them:
// the English catalogue with its display name and flag, and the help library's
// translations folder.
class tst_ProgramFolder : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void translation_data();
    void translation();
    void everyCaptionHasItsText();
    void displayNameAndFlag();
    void helpTranslationsFolder();

private:
    // Loaded once for the whole run. QTranslator::translate gives an empty string for a
    // context/key pair it lacks, which is what the checks below test for.
    QTranslator m_catalogue;
};

namespace {
// The program's output folder, fixed at build time. Every path in this test is built on it.
const QString binDir = QStringLiteral(PAPERLINE_BIN_DIR);
}

void tst_ProgramFolder::initTestCase()
{
    QVERIFY(m_catalogue.load(binDir + QStringLiteral("/languages/English.qm")));
}

void tst_ProgramFolder::translation_data()
{
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("text");

    QTest::newRow("window title") << "Tavora"
                                  << "Paperline"
                                  << "QZ Paperline";
    QTest::newRow("menu button") << "Tavora"
                                 << "Workflow"
                                 << "Workflow";
    QTest::newRow("platform page") << "Platform"
                                   << "NoDevices"
                                   << "No devices found";
    // The shared components' texts come with the program's catalogue.
    QTest::newRow("shared control") << "LineInput_10"
                                    << "Required"
                                    << "Required...";
    QTest::newRow("shared dialog") << "TouchFileDialog_11"
                                   << "PleaseInsertDrive"
                                   << "Please insert USB drive";
}

void tst_ProgramFolder::translation()
{
    QFETCH(QString, context);
    QFETCH(QString, key);
    QFETCH(QString, text);

    // A missing entry comes back empty, so a failing row shows an empty actual value next to the
    // expected text.
    QCOMPARE(m_catalogue.translate(context.toUtf8().constData(), key.toUtf8().constData()), text);
}

// Each text that the main window and the platform pages look up has an English text.
void tst_ProgramFolder::everyCaptionHasItsText()
{
    // Only calls with two literal, quote-free arguments match, because the pattern needs the
    // closing parenthesis right after the second string. Calls built from variables, or with a
    // third argument, are not checked.
    static const QRegularExpression lookup(QStringLiteral(R"re(qsTranslate\(\s*"([^"]+)"\s*,\s*"([^"]+)"\s*\))re"));
    int lookups = 0;
    for (const QString &folder : {QStringLiteral(APP_QML_DIR), QStringLiteral(PLATFORM_QML_DIR)}) {
        QDirIterator files(folder, {QStringLiteral("*.qml")}, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QString source = QString::fromUtf8(file.readAll());
            auto matches = lookup.globalMatch(source);
            while (matches.hasNext()) {
                const auto match = matches.next();
                ++lookups;
                const QString text = m_catalogue.translate(match.captured(1).toUtf8().constData(),
                                                           match.captured(2).toUtf8().constData());
                QVERIFY2(!text.isEmpty(), qPrintable(QStringLiteral("%1: %2/%3 has no English text")
                                                         .arg(file.fileName(), match.captured(1), match.captured(2))));
            }
        }
    }
    // Guards against the pattern or the folder paths matching nothing at all, which would
    // otherwise let the loop pass without checking anything.
    QVERIFY(lookups >= 8);
}

void tst_ProgramFolder::displayNameAndFlag()
{
    QFile displayName(binDir + QStringLiteral("/languages/English.utf8"));
    QVERIFY(displayName.open(QIODevice::ReadOnly | QIODevice::Text));
    // readLine keeps the line's newline, so this passes only when the file holds exactly "English"
    // with no line ending after it.
    QCOMPARE(QString::fromUtf8(displayName.readLine()), QStringLiteral("English"));

    const QImage flag(binDir + QStringLiteral("/languages/English.png"));
    QVERIFY(!flag.isNull());
    // The flag must be twice as wide as it is high, e.g. 60 x 30.
    QCOMPARE(flag.width(), 2 * flag.height());
    QSet<QRgb> colours;
    for (int y = 0; y < flag.height(); ++y)
        for (int x = 0; x < flag.width(); ++x)
            colours.insert(flag.pixel(x, y) & 0xF0F0F0F0u);
    QVERIFY2(colours.size() >= 3, "the flag is not drawn");
}

void tst_ProgramFolder::helpTranslationsFolder()
{
    // Only checks that the folder exists; its contents are not looked at.
    QVERIFY(QFileInfo(binDir + QStringLiteral("/translations")).isDir());
}

QTEST_GUILESS_MAIN(tst_ProgramFolder)
#include "tst_ProgramFolder.moc"

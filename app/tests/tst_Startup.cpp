#include "Startup.h"

#include <QZV/Platform.h>

#include <QCoreApplication>
#include <QUrl>
#include <QtTest>

// Runs the program's start-up and shutdown with a main window of the test's
// choice. Each run builds and tears down its own application object, so the
// test itself has none.
class tst_Startup : public QObject
{
    Q_OBJECT

private slots:
    void run_data();
    void run();
};

void tst_Startup::run_data()
{
    QTest::addColumn<QString>("mainWindow");
    QTest::addColumn<int>("exitCode");

    QTest::newRow("main window that fails to load") << QStringLiteral("Broken.qml") << -1;
    QTest::newRow("main window that is missing") << QStringLiteral("Missing.qml") << -1;
    QTest::newRow("start-up prepared everything") << QStringLiteral("StartupProbe.qml") << 0;
}

void tst_Startup::run()
{
    QFETCH(QString, mainWindow);
    QFETCH(int, exitCode);

    int argc = 1;
    char name[] = "tst_Startup";
    char *argv[] = {name, nullptr};
    const QUrl url = QUrl::fromLocalFile(QStringLiteral(TEST_DATA_DIR "/") + mainWindow);
    // The test command sets this variable too: clear it, so that only start-up can set it.
    qunsetenv("QML_DISABLE_DISK_CACHE");

    QCOMPARE(Startup::run(argc, argv, url), exitCode);

    // Torn down completely, the platform object last: nothing is left behind.
    QVERIFY(!QCoreApplication::instance());
    QVERIFY(!QZV::Platform::Platform::Instance());
    // Start-up turned the QML disk cache off for the program.
    QCOMPARE(qgetenv("QML_DISABLE_DISK_CACHE"), QByteArray("true"));
}

QTEST_APPLESS_MAIN(tst_Startup)
#include "tst_Startup.moc"

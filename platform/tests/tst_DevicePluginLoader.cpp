/*
 * Tests that the device plug-in loader returns, for a folder, only the libraries that implement
 * the device interface, each with its instance and plugin set. It also checks that libraries of
 * another interface, broken files and plain files are skipped. Each row of the data-driven load
 * test fills a fresh temporary folder through populate, names the warning it expects, loads, and
 * compares the device names in order. listsDeviceAnswers passes the loaded devices to the device
 * list model and reads its one row by role name.
 */
#include "DeviceListModel.h"
#include "DevicePluginLoader.h"
#include "QZV/IDevicePlugin.h"

#include <QAbstractItemModelTester>
#include <QFile>
#include <QPluginLoader>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using QZV::Platform::DevicePluginLoader;

class tst_DevicePluginLoader : public QObject
{
    Q_OBJECT

private slots:
    void load_data();
    void load();
    void listsDeviceAnswers();
};

namespace {

// Puts the named fixtures into the folder: plug-ins as links to the built
// libraries (one library in memory whatever the folder), the broken one as bytes.
void populate(const QString &folder, const QStringList &files)
{
    for (const QString &file : files) {
        const QString target = folder + QLatin1Char('/') + file;
        // Both fixtures link to the same built file, so every row shares one loaded library, and
        // its Init counter carries over from row to row.
        if (file == QLatin1String("libtestdevice.so"))
            QVERIFY(QFile::link(QStringLiteral(TEST_DEVICE_PLUGIN), target));
        else if (file == QLatin1String("libotherplugin.so"))
            QVERIFY(QFile::link(QStringLiteral(OTHER_PLUGIN), target));
        else {
            QFile out(target);
            QVERIFY(out.open(QIODevice::WriteOnly));
            // ELF magic followed by garbage: looks like a library, is none.
            out.write(QByteArray("\x7f"
                                 "ELF",
                                 4)
                      + QByteArray(300, '\xa5'));
        }
    }
}

} // namespace

void tst_DevicePluginLoader::load_data()
{
    // files fills the folder, expectedDevices is the ordered list of names load must return, and
    // warningAbout is a file name that a warning must mention, or empty when no warning is
    // expected.
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("expectedDevices");
    QTest::addColumn<QString>("warningAbout");

    QTest::newRow("device plug-in") << QStringList{"libtestdevice.so"} << QStringList{"Test Device"} << QString();
    QTest::newRow("other interface") << QStringList{"libotherplugin.so"} << QStringList{} << QString();
    QTest::newRow("broken file") << QStringList{"libbroken.so"} << QStringList{} << QStringLiteral("libbroken.so");
    // Four entries, of which only the test device answers; notes.txt is not a library at all, and
    // only the broken one is expected to warn.
    QTest::newRow("all together") << QStringList{"libbroken.so", "libotherplugin.so", "libtestdevice.so", "notes.txt"}
                                  << QStringList{"Test Device"} << QStringLiteral("libbroken.so");
    QTest::newRow("empty folder") << QStringList{} << QStringList{} << QString();
}

void tst_DevicePluginLoader::load()
{
    QFETCH(QStringList, files);
    QFETCH(QStringList, expectedDevices);
    QFETCH(QString, warningAbout);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    populate(folder.path(), files);
    // QVERIFY in populate returns only from populate, so the failure has to be checked here to
    // stop the test.
    if (QTest::currentTestFailed())
        return;
    if (!warningAbout.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(warningAbout)));

    QQmlEngine engine;
    // A fresh loader on the same file sees whether an earlier row left the library loaded; if it
    // did, the instance still holds that row's count, else the count starts from 0.
    const int initsBefore = [] {
        QPluginLoader loader(QStringLiteral(TEST_DEVICE_PLUGIN));
        return loader.isLoaded() ? loader.instance()->property("initCount").toInt() : 0;
    }();
    const auto devices = DevicePluginLoader::load(folder.path(), engine);

    QStringList names;
    // Rows that expect no device skip this loop, so only the name comparison and the metadata
    // check below apply to them.
    for (const auto &device : devices) {
        QVERIFY(device.instance);
        QVERIFY(device.plugin);
        names << device.plugin->Name();
        // Kept although Init answered false, and Init ran exactly once.
        QCOMPARE(device.instance->property("initCount").toInt(), initsBefore + 1);
    }
    QCOMPARE(names, expectedDevices);

    // A library of another interface is judged by its metadata and never loaded.
    QVERIFY(!QPluginLoader(QStringLiteral(OTHER_PLUGIN)).isLoaded());
}

void tst_DevicePluginLoader::listsDeviceAnswers()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    populate(folder.path(), {"libtestdevice.so"});

    QQmlEngine engine;
    QZV::Platform::DeviceListModel model;
    // The tester checks the model's invariants on each change and reports breaches as QtTest
    // failures.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setDevices(DevicePluginLoader::load(folder.path(), engine));

    QCOMPARE(model.rowCount(), 1);
    const QHash<int, QByteArray> roles = model.roleNames();
    QMap<QByteArray, QVariant> row;
    // Maps each role name to row 0's value, so the checks below don't depend on role numbers.
    for (auto it = roles.cbegin(); it != roles.cend(); ++it)
        row.insert(it.value(), model.index(0).data(it.key()));
    QCOMPARE(row.value("name").toString(), QStringLiteral("Test Device"));
    QCOMPARE(row.value("icon").toString(), QStringLiteral("qrc:/testdevice/Device.svg"));
    QCOMPARE(row.value("workflow").toUrl(), QUrl(QStringLiteral("qrc:/testdevice/Workflow.qml")));
    QCOMPARE(row.value("about").toUrl(), QUrl(QStringLiteral("qrc:/testdevice/About.qml")));
    QCOMPARE(row.value("settings").toUrl(), QUrl(QStringLiteral("qrc:/testdevice/Settings.qml")));
    QCOMPARE(row.value("deviceId").toString(), QStringLiteral("{5b0c1f44-3a41-4b52-9d1e-7c2a0e6f9a10}"));
}

QTEST_GUILESS_MAIN(tst_DevicePluginLoader)
#include "tst_DevicePluginLoader.moc"

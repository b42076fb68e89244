/*
 * Loads the built plug-in through the platform's device loader into one shared QML engine, then
 * checks what it declares: its Qt plug-in metadata and interface casts, the descriptor values and
 * URLs under its qrc root, the bundled resources and the icon's shape, the order of its QML type
 * registrations, and that its workflow component builds. initTestCase must run first, because it
 * creates m_engine, initializes the platform and picks the loaded entry whose file name matches
 * SPARKEL_PLUGIN_FILE. Every later slot reads m_engine, m_plugin and m_instance from that step,
 * and cleanupTestCase deletes the engine at the end.
 */
#include "DevicePluginLoader.h"
#include "QZV/IDevicePlugin.h"
#include "QZV/Platform.h"
#include "QZV/Workflow.h"

#include <QImage>
#include <QJsonObject>
#include <QPluginLoader>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QtTest>

using QZV::Plugins::Interfaces::IDevicePlugin;

// The built plug-in as the platform sees it: taken from the plug-in folder,
// asked for its descriptor, and its workflow opened in a QML engine.
class TestSparkelPlugin : public QObject
{
    Q_OBJECT

private:
    // Path of the plug-in binary, fixed at build time; its folder is the one scanned and its file
    // name selects the entry.
    const QString m_path = QStringLiteral(SPARKEL_PLUGIN_FILE);
    // Parented to the test object but deleted explicitly in cleanupTestCase, so it is gone before
    // the test object is destroyed.
    QQmlEngine *m_engine = nullptr;
    // Holding the shared pointer keeps the platform that Initialize returned alive for the whole
    // run.
    std::shared_ptr<QZV::Platform::Platform> m_platform;
    // Interface view of the loaded object; casts compares its address with qt_metacast results,
    // since it may differ from the QObject address.
    IDevicePlugin *m_plugin = nullptr;
    QObject *m_instance = nullptr;

private slots:
    void initTestCase()
    {
        m_engine = new QQmlEngine(this);
        // Registers the workflow module; its own plug-in folder (beside this test) holds nothing.
        m_platform = QZV::Platform::Platform::Initialize(*m_engine);
        // Loads every device plug-in found in the plug-in's own folder. The folder may hold
        // others, so the loop keeps only the entry whose file name matches, and the last match
        // wins.
        const auto devices = QZV::Platform::DevicePluginLoader::load(QFileInfo(m_path).absolutePath(), *m_engine);
        for (const auto &device : devices) {
            if (device.fileName == QFileInfo(m_path).fileName()) {
                m_plugin = device.plugin;
                m_instance = device.instance;
            }
        }
        // Without a match every later slot would dereference null, so the run stops here.
        QVERIFY(m_plugin);
    }

    void cleanupTestCase()
    {
        delete m_engine;
        m_engine = nullptr;
    }

    void metadata()
    {
        // A second loader on the same file reads its metadata and shares the instance already
        // loaded.
        QPluginLoader loader(m_path);
        const QJsonObject meta = loader.metaData();
        QCOMPARE(meta.value("IID").toString(), QStringLiteral("com.norvane.Plugins.DevicePluginInterface"));
        QCOMPARE(meta.value("className").toString(), QStringLiteral("SparkelPlugin"));
        // MetaData holds the JSON the plug-in embeds with its declaration; the plug-in declares no
        // extra keys.
        QVERIFY(meta.value("MetaData").toObject().isEmpty());
        // One instance while it lives.
        QCOMPARE(loader.instance(), m_instance);
        // A temporary loader made on the spot also gets the same pointer.
        QCOMPARE(QPluginLoader(m_path).instance(), m_instance);
    }

    void casts()
    {
        // The class name yields the object itself. The IID and the interface type name yield the
        // interface-adjusted pointer, so both must equal m_plugin, and an unknown name yields
        // null.
        QCOMPARE(m_instance->qt_metacast("SparkelPlugin"), static_cast<void *>(m_instance));
        void *asDevice = static_cast<void *>(m_plugin);
        QCOMPARE(m_instance->qt_metacast("com.norvane.Plugins.DevicePluginInterface"), asDevice);
        QCOMPARE(m_instance->qt_metacast("QZV::Plugins::Interfaces::IDevicePlugin"), asDevice);
        QVERIFY(!m_instance->qt_metacast("Something::Else"));
    }

    void descriptor()
    {
        // Every URL the descriptor returns lives under this qrc prefix, which is the plug-in's Id
        // without braces.
        const QString root = QStringLiteral("qrc:/2e4f2a76-6951-4d64-b0ee-42e59c9b9075/");
        QCOMPARE(m_plugin->Id(), QUuid(QStringLiteral("{2e4f2a76-6951-4d64-b0ee-42e59c9b9075}")));
        QCOMPARE(m_plugin->Name(), QStringLiteral("Sparkel"));
        QCOMPARE(m_plugin->Category(), QStringLiteral("Substation-Testing"));
        QCOMPARE(m_plugin->Icon(), root + "Icons/Sparkel.png");
        QCOMPARE(m_plugin->QmlWorkflow(), QUrl(root + "Workflow/SparkelWorkflow.qml"));
        QCOMPARE(m_plugin->AboutPage(), QUrl(root + "Pages/AboutPage.qml"));
        QCOMPARE(m_plugin->SettingsPage(), QUrl(root + "Pages/Settings.qml"));
        QVERIFY(m_plugin->StartPage().isEmpty());
        QVERIFY(m_plugin->Measures().empty());
        QVERIFY(m_plugin->ReportDefinition().isEmpty());
        QVERIFY(m_plugin->ReportData().isEmpty());
        // The plug-in declines a local XML file, and Parse of its own root fails.
        QVERIFY(!m_plugin->CanParse(QUrl::fromLocalFile(QStringLiteral("/tmp/tev.xml"))));
        QVERIFY(!m_plugin->Parse(QUrl(root)));
        // The renderer hands out a non-null image pointer, but the image it points to has no
        // pixels.
        QVERIFY(m_plugin->DiagramRenderer().Image());
        QVERIFY(m_plugin->DiagramRenderer().Image()->isNull());
        // Init registers again and answers false again.
        QVERIFY(!m_plugin->Init(*m_engine));
        QVERIFY(!m_plugin->Init(*m_engine));
    }

    void resources_data()
    {
        // The rows cover both the plug-in's own prefixed folders and the shared :/Images folder.
        QTest::addColumn<QString>("path");
        QTest::newRow("icon") << ":/2e4f2a76-6951-4d64-b0ee-42e59c9b9075/Icons/Sparkel.png";
        QTest::newRow("measure schema") << ":/2e4f2a76-6951-4d64-b0ee-42e59c9b9075/XmlSchema/PdMeasure.xsd";
        QTest::newRow("configuration schema") << ":/2e4f2a76-6951-4d64-b0ee-42e59c9b9075/XmlSchema/Configuration.xsd";
        QTest::newRow("dummy") << ":/Images/dummy.png";
        QTest::newRow("report preview") << ":/Images/dummyReportPreview.png";
        QTest::newRow("workflow") << ":/2e4f2a76-6951-4d64-b0ee-42e59c9b9075/Workflow/SparkelWorkflow.qml";
    }

    void resources()
    {
        QFETCH(QString, path);
        QVERIFY2(QFile::exists(path), qPrintable(path));
        // PNG entries must also decode, which catches a file that exists but cannot be read as an
        // image.
        if (path.endsWith(QLatin1String(".png")))
            QVERIFY(!QImage(path).isNull());
    }

    // Menus tint every opaque pixel of the icon: a filled plate would become a
    // plain square, so the pictogram must stand on a transparent background.
    void iconIsAPictogram()
    {
        // Converting to ARGB32 makes pixel() return unpremultiplied alpha whatever the stored
        // format, so qAlpha reads true coverage.
        const QImage icon = QImage(QStringLiteral(":/2e4f2a76-6951-4d64-b0ee-42e59c9b9075/Icons/Sparkel.png"))
                                .convertToFormat(QImage::Format_ARGB32);
        QVERIFY(!icon.isNull());
        // Requires at least 128 px and a square image, so the four points checked below are the
        // real corners.
        QVERIFY(icon.width() >= 128 && icon.width() == icon.height());
        const int last = icon.width() - 1;
        for (const QPoint &corner : {QPoint(0, 0), QPoint(last, 0), QPoint(0, last), QPoint(last, last)})
            QCOMPARE(qAlpha(icon.pixel(corner)), 0);
        // Counts pixels that are more than half opaque (alpha above 127).
        int opaque = 0;
        for (int y = 0; y < icon.height(); ++y) {
            for (int x = 0; x < icon.width(); ++x)
                opaque += qAlpha(icon.pixel(x, y)) > 127 ? 1 : 0;
        }
        const double share = double(opaque) / (icon.width() * icon.height());
        // The opaque share must lie strictly between 5% and 40%. A 128×128 icon (16384 px)
        // therefore needs between 820 and 6553 such pixels; a filled plate would be near 100% and
        // a blank icon near 0%.
        QVERIFY2(share > 0.05 && share < 0.4, qPrintable(QString::number(share)));
    }

    // The ten types, registered in the order the pages' module lists them.
    void typesInRegistrationOrder()
    {
        const QStringList types{QStringLiteral("BasicDataViewModel"),   QStringLiteral("BNLViewModel"),
                                QStringLiteral("MeasureDataViewModel"), QStringLiteral("AboutPageViewModel"),
                                QStringLiteral("ResultPageViewModel"),  QStringLiteral("MeasureSetListModel"),
                                QStringLiteral("PpcHistoryPlot"),       QStringLiteral("PrpdPlot"),
                                QStringLiteral("SettingsViewModel"),    QStringLiteral("ReportBuilder")};
        // qmlTypeId returns -1 for an unknown type, so starting at -1 still fails a missing type.
        // Each id must exceed the one before, which relies on ids growing with registration order.
        int previous = -1;
        for (const QString &type : types) {
            const int id = qmlTypeId("com.norvane.sparkel", 1, 0, qPrintable(type));
            QVERIFY2(id > previous, qPrintable(type));
            previous = id;
        }
    }

    void moduleImports()
    {
        QQmlComponent component(m_engine);
        // Compiles an empty object that only imports the module, so an import failure shows up in
        // errorString without loading any page.
        component.setData("import QtQml 2.15\nimport com.norvane.sparkel 1.0\nQtObject {}\n", QUrl());
        QVERIFY2(component.isReady(), qPrintable(component.errorString()));
    }

    void workflowOpens()
    {
        // Loads the descriptor's workflow URL from qrc; isReady is false on any QML error, and
        // errorString reports it.
        QQmlComponent component(m_engine, m_plugin->QmlWorkflow());
        QVERIFY2(component.isReady(), qPrintable(component.errorString()));
        // The created object is owned here and deleted when the slot ends.
        std::unique_ptr<QObject> object(component.create());
        QVERIFY(object);
        auto *workflow = qobject_cast<QZV::Workflow::Workflow *>(object.get());
        QVERIFY(workflow);
        // The QML file defines four steps, while the plug-in's own Workflow() object stays at
        // zero: creating the component does not fill it.
        QCOMPARE(workflow->StepCount(), 4);
        QCOMPARE(m_plugin->Workflow().StepCount(), 0);
    }
};

QTEST_MAIN(TestSparkelPlugin)
#include "tst_SparkelPlugin.moc"

/*
 * Tests the platform object built by Initialize for a QML engine. A second call gives back the
 * same object, Instance returns it while a handle lives, and Instance is null again once the
 * handles are gone. Other checks cover the context properties and import path it publishes, the
 * QML modules loading, the temperature unit and the logo and address read from QSettings, and the
 * order of steps in the workflow QML type. initTestCase fixes the names QSettings() resolves to,
 * and cleanup clears that store after each test, so no test sees another's settings.
 */
#include "DeviceListModel.h"
#include "FileSystemHelper.h"
#include "QZV/Platform.h"
#include "QZV/Workflow.h"
#include "formular/facade/QuillmarkFacade.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSettings>
#include <QtTest>

using QZV::Platform::Platform;

class tst_Platform : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void initializeOnceAndRelease();
    void publishesDevicesAndModules();
    void temperatureUnit_data();
    void temperatureUnit();
    void logoAndAddressFromSettings();
    void workflowKeepsStepOrder();
};

void tst_Platform::initTestCase()
{
    // QSettings() with no arguments uses these names, so the tests and the platform read the same
    // store.
    QCoreApplication::setOrganizationName(QStringLiteral("Norvane"));
    QCoreApplication::setApplicationName(QStringLiteral("QZ Paperline"));
}

void tst_Platform::cleanup()
{
    // Runs after every test function and every data row, so a row's stored value never reaches the
    // next one.
    QSettings().clear();
}

void tst_Platform::initializeOnceAndRelease()
{
    // No earlier test may still hold a platform here, since each test drops its handle before it
    // returns.
    QVERIFY(!Platform::Instance());
    QQmlEngine engine;
    {
        auto platform = Platform::Initialize(engine);
        QVERIFY(platform);
        QCOMPARE(Platform::Instance(), platform);
        // Initialize called again gives the same object and builds nothing new.
        QCOMPARE(Platform::Initialize(engine), platform);
        // The report form facade is built and published once.
        QVERIFY(platform->ReportFacade());
        // The facade works in the engine's root context, the one QML documents see.
        QCOMPARE(platform->ReportFacade()->context(), engine.rootContext());
        QVERIFY(engine.rootContext()->contextProperty(QStringLiteral("FEManager")).value<QObject *>());
    }
    // Once the handle has left scope, Instance answers null again.
    QVERIFY(!Platform::Instance());
}

void tst_Platform::publishesDevicesAndModules()
{
    QQmlEngine engine;
    auto platform = Platform::Initialize(engine);
    // Compared by address: QML gets the platform's own device model.
    QCOMPARE(engine.rootContext()->contextProperty(QStringLiteral("platformDevices")).value<QObject *>(),
             &platform->Devices());
    QVERIFY(engine.importPathList().contains(QStringLiteral("qrc:/Modules")));
    QVERIFY(qobject_cast<FileSystemHelper *>(
        engine.rootContext()->contextProperty(QStringLiteral("fileHelper")).value<QObject *>()));

    QQmlComponent component(&engine);
    // Importing both modules and creating one of each type fails on any import or type that does
    // not resolve, and the error text then shows in the failure.
    component.setData("import QtQuick 2.7\n"
                      "import Norvane.Platform.Controls 1.0\n"
                      "import Norvane.Platform.Pages 1.0\n"
                      "Item { MainMenu {} MenuButton {} SelectDevice {} Settings {} WorkflowPage {} }",
                      QUrl(QStringLiteral("qrc:/tst_Platform.qml")));
    std::unique_ptr<QObject> object(component.create());
    QVERIFY2(object, qPrintable(component.errorString()));
}

void tst_Platform::temperatureUnit_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("unit");

    // An invalid QVariant means nothing is stored, which must read as Celsius; the other rows
    // store the strings "false" and "true".
    QTest::newRow("nothing stored") << QVariant() << QStringLiteral("°C");
    QTest::newRow("celsius") << QVariant(QStringLiteral("false")) << QStringLiteral("°C");
    QTest::newRow("fahrenheit") << QVariant(QStringLiteral("true")) << QStringLiteral("°F");
}

void tst_Platform::temperatureUnit()
{
    QFETCH(QVariant, stored);
    QFETCH(QString, unit);

    if (stored.isValid())
        QSettings().setValue(QStringLiteral("fahrenheit"), stored);
    QQmlEngine engine;
    QCOMPARE(Platform::Initialize(engine)->TemperatureUnit(), unit);
}

void tst_Platform::logoAndAddressFromSettings()
{
    QQmlEngine engine;
    auto platform = Platform::Initialize(engine);
    QCOMPARE(platform->Logo(), QString());
    QCOMPARE(platform->Address(), QString());

    QSettings settings;
    settings.setValue(QStringLiteral("Platform/logo"), QStringLiteral("file:///tmp/logo.png"));
    settings.setValue(QStringLiteral("Platform/address"), QStringLiteral("Norvane\nMain Street 1"));
    // Set after Initialize, yet these values come back, so the getters read the settings when
    // called.
    QCOMPARE(platform->Logo(), QStringLiteral("file:///tmp/logo.png"));
    QCOMPARE(platform->Address(), QStringLiteral("Norvane\nMain Street 1"));
}

void tst_Platform::workflowKeepsStepOrder()
{
    QQmlEngine engine;
    auto platform = Platform::Initialize(engine);
    QQmlComponent component(&engine);
    component.setData("import QtQuick 2.0\n"
                      "import com.norvane.workflow 1.0 as Workflow\n"
                      "Workflow.Workflow {\n"
                      "  name: 'Flow'\n"
                      "  Workflow.Step { name: 'b'; page: 'Pages/B.qml' }\n"
                      "  Workflow.Step { name: 'a'; page: 'Pages/A.qml'; accessable: false; stepNumber: 2 }\n"
                      "}",
                      QUrl(QStringLiteral("qrc:/device/Workflow/Flow.qml")));
    std::unique_ptr<QObject> object(component.create());
    QVERIFY2(object, qPrintable(component.errorString()));
    auto *workflow = qobject_cast<QZV::Workflow::Workflow *>(object.get());
    QVERIFY(workflow);
    // Name and StepCount are read through the interface.
    const QZV::Workflow::Interfaces::IWorkflow &iface = *workflow;
    QCOMPARE(iface.Name(), QStringLiteral("Flow"));
    QCOMPARE(iface.StepCount(), 2);
    // Steps keep the order they are declared in, not the order of their names or of stepNumber.
    QCOMPARE(workflow->step(0)->name(), QStringLiteral("b"));
    QCOMPARE(workflow->step(1)->name(), QStringLiteral("a"));
    QCOMPARE(workflow->step(1)->accessable(), false);
    QCOMPARE(workflow->step(1)->stepNumber(), 2);
    // Pages are named relative to the workflow file.
    QCOMPARE(workflow->step(0)->page(), QUrl(QStringLiteral("qrc:/device/Workflow/Pages/B.qml")));
    // An index past the last step gives null.
    QVERIFY(!workflow->step(2));
}

QTEST_MAIN(tst_Platform)
#include "tst_Platform.moc"

// The form engine facade: what initQml publishes, the services it shares, and
// that the engine's singletons never keep pointing at a facade that is gone.
#include "decorator/construction/LayoutReader.h"
#include "formular/construction/PlaceholderCreator.h"
#include "formular/facade/DecoratorFacade.h"
#include "formular/facade/QuillmarkFacade.h"
#include "formular/manager/FEManager.h"
#include "formular/manager/LayoutManager.h"
#include "formular/manager/LineManager.h"
#include "formular/manager/SelectorManager.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QtTest>

using Report::Formular::Facade::QuillmarkFacade;
using namespace Report::Formular::Manager;

// Each test builds its own engine and facade, but the managers behind getInstance() belong to the
// whole process, which is why the last test checks that they forget a destroyed facade.
class tst_QuillmarkFacade : public QObject
{
    Q_OBJECT

private slots:
    void initQmlPublishesTheEngine_data();
    void initQmlPublishesTheEngine();
    void initQmlPreparesTheManager();
    void servicesAreSharedAndOutliveTheFacade();
    void placeholdersAreBuiltOnEveryCall();
    void destroyedFacadeLeavesNoPointerBehind();
};

// One row per context property that initQml sets, tagged by its name, with the fully qualified
// class name its object must report, as className() returns it; OptionenHandler is published as an
// OptionNode.
void tst_QuillmarkFacade::initQmlPublishesTheEngine_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    const QList<QPair<const char *, const char *>> published{
        {"LayoutManager", "Report::Formular::Manager::LayoutManager"},
        {"ControlManager", "Report::Formular::Manager::ControlManager"},
        {"AlignManager", "Report::Formular::Manager::AlignManager"},
        {"FontManager", "Report::Formular::Manager::FontManager"},
        {"SelectorManager", "Report::Formular::Manager::SelectorManager"},
        {"LineManager", "Report::Formular::Manager::LineManager"},
        {"PrinterManager", "Report::Formular::Manager::PrinterManager"},
        {"FormularColor", "Report::Formular::Manager::Color::FormularColor"},
        {"FEManager", "Report::Formular::Manager::FEManager"},
        {"OptionenHandler", "Report::Decorator::Entities::OptionNode"}};
    for (const auto &entry : published)
        QTest::newRow(entry.first) << QString::fromLatin1(entry.first) << QString::fromLatin1(entry.second);
}

void tst_QuillmarkFacade::initQmlPublishesTheEngine()
{
    QFETCH(QString, name);
    QFETCH(QString, className);
    QQmlEngine engine;
    QuillmarkFacade facade;
    facade.initQml(engine.rootContext());
    // An unknown name gives an invalid QVariant, so the object is null and the message names the
    // missing property.
    QObject *object = engine.rootContext()->contextProperty(name).value<QObject *>();
    QVERIFY2(object, qPrintable(name));
    QCOMPARE(QString::fromLatin1(object->metaObject()->className()), className);
}

void tst_QuillmarkFacade::initQmlPreparesTheManager()
{
    QQmlEngine engine;
    QuillmarkFacade facade;
    FEManager *fe = facade.manager();
    // The facade's manager is the FEManager singleton itself, already before initQml runs.
    QCOMPARE(fe, FEManager::getInstance());
    facade.initQml(engine.rootContext());

    QCOMPARE(engine.rootContext()->contextProperty(QStringLiteral("FEManager")).value<QObject *>(), fe);
    QCOMPARE(fe->context(), engine.rootContext());
    QCOMPARE(fe->facade(), &facade);
    // initQml also fills the manager's four placeholders and gives the layout manager a one-page
    // layout before any layout has been read.
    QCOMPARE(fe->placeholders().size(), 4);
    QCOMPARE(fe->layoutManager()->facade(), &facade);
    QVERIFY(fe->layoutManager()->layout());
    QCOMPARE(fe->layoutManager()->pageCount(), 1);
    // The engine also gets an image provider registered as formularImageProvider.
    QVERIFY(engine.imageProvider(QStringLiteral("formularImageProvider")));

    // A second call changes nothing.
    QQmlEngine other;
    // A second initQml with another context keeps the first context and publishes nothing into the
    // new one.
    facade.initQml(other.rootContext());
    QCOMPARE(facade.context(), engine.rootContext());
    QVERIFY(!other.rootContext()->contextProperty(QStringLiteral("FEManager")).isValid());
}

void tst_QuillmarkFacade::servicesAreSharedAndOutliveTheFacade()
{
    std::shared_ptr<Report::Decorator::Construction::LayoutReader> reader;
    {
        QuillmarkFacade facade;
        // Repeated calls return the same decorator and the same reader, so all callers share one
        // instance of each.
        QCOMPARE(facade.decorator(), facade.decorator());
        QCOMPARE(facade.decorator()->reader(), facade.decorator()->reader());
        QVERIFY(facade.decorator()->factory());
        QVERIFY(facade.renderer());
        // The shared_ptr copy keeps the reader alive after the facade is destroyed at the end of
        // the block, and the reader still parses a minimal one-page layout afterwards.
        reader = facade.decorator()->reader();
    }
    QVERIFY(reader->readString(QStringLiteral("<Quenlo version=\"1.0.0\" name=\"x\" type=\"report\"><pages>"
                                              "<page datasource=\"d\"><items/></page></pages></Quenlo>")));
}

void tst_QuillmarkFacade::placeholdersAreBuiltOnEveryCall()
{
    QuillmarkFacade facade;
    // The creator is found as a child of the facade, and its builder's finished signal counts how
    // many builds ran.
    auto *creator = facade.findChild<Report::Formular::Construction::PlaceholderCreator *>();
    QVERIFY(creator);
    QSignalSpy finished(creator->builder().get(), &Report::Formular::Construction::PlaceholderBuilder::finished);
    const auto first = facade.placeholders();
    const auto second = facade.placeholders();
    // Two calls give two builds, so placeholders() does not cache its result, yet both results
    // hold the same four entries.
    QCOMPARE(finished.count(), 2);
    QCOMPARE(first.size(), 4);
    QCOMPARE(first, second);
}

void tst_QuillmarkFacade::destroyedFacadeLeavesNoPointerBehind()
{
    {
        QQmlEngine engine;
        QuillmarkFacade facade;
        facade.initQml(engine.rootContext());
        // While the facade lives, the selector and line singletons point at it.
        QCOMPARE(SelectorManager::getInstance()->facade(), &facade);
        QCOMPARE(LineManager::getInstance()->facade(), &facade);
    }
    // Once the block has destroyed engine and facade, each singleton's facade pointer and the
    // FEManager context read null.
    QVERIFY(!FEManager::getInstance()->facade());
    QVERIFY(!FEManager::getInstance()->context());
    QVERIFY(!LayoutManager::getInstance()->facade());
    QVERIFY(!SelectorManager::getInstance()->facade());
    QVERIFY(!LineManager::getInstance()->facade());
    // Without a facade the engine reports that it cannot write, and does not crash.
    QVERIFY(!FEManager::getInstance()->pdf(QUrl::fromLocalFile(QDir::temp().filePath(QStringLiteral("x.pdf")))));
}

QTEST_MAIN(tst_QuillmarkFacade)
#include "tst_QuillmarkFacade.moc"

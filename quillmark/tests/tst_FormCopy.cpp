// The layout manager's form copy (the document the form view fills in): written
// by the facade's layout writer and read back by its reader, equal to the layout
// in every band, control and attribute, and made without touching the manager's
// own state.
#include "decorator/construction/LayoutReader.h"
#include "decorator/construction/LayoutWriter.h"
#include "decorator/entities/DetailNode.h"
#include "decorator/entities/LayoutNode.h"
#include "decorator/entities/PageHeaderFooterNode.h"
#include "formular/facade/QuillmarkFacade.h"
#include "formular/manager/FEManager.h"
#include "formular/manager/LayoutManager.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using Report::Decorator::Construction::LayoutReader;
using Report::Decorator::Construction::LayoutWriter;
using Report::Decorator::Entities::Interfaces::IChildItems;
using Report::Decorator::Entities::Interfaces::IItem;
using Report::Formular::Facade::QuillmarkFacade;
using Report::Formular::Manager::FEManager;
using Report::Formular::Manager::LayoutManager;

namespace {

// The bands of a layout in document order: header, footer, then the pages.
std::vector<const IChildItems *> bandsOf(const LayoutManager::LayoutPtr &layout)
{
    std::vector<const IChildItems *> bands{layout->pageheader().get(), layout->pagefooter().get()};
    for (const auto &detail : layout->details())
        bands.push_back(detail.get());
    return bands;
}

// What a layout manager shows of its state to the editor.
QVariantList stateOf(const LayoutManager &manager)
{
    return {manager.reading(),   manager.search(),        manager.isLoaded(),  manager.currentIndex(),
            manager.pageIndex(), manager.currentDetail(), int(manager.area()), manager.pageCount()};
}

} // namespace

class tst_FormCopy : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void copyEqualsTheLayoutAndLeavesTheManagerAsItWas();
    void copyIsMadeOnceUntilReset();
    void noCopyOutsideTheFormView_data();
    void noCopyOutsideTheFormView();

private:
    QTemporaryDir scratch;
    QQmlEngine engine;
    std::unique_ptr<QuillmarkFacade> facade;
    FEManager *fe = nullptr;
    LayoutManager *manager = nullptr;
};

void tst_FormCopy::initTestCase()
{
    // The writer and the reader leave their scratch files in the current folder.
    QVERIFY(scratch.isValid());
    QVERIFY(QDir::setCurrent(scratch.path()));
    facade = std::make_unique<QuillmarkFacade>();
    facade->initQml(engine.rootContext());
    fe = facade->manager();
    manager = fe->layoutManager();
    QVERIFY(manager);
}

void tst_FormCopy::init()
{
    // Every kind of control with every attribute the file format knows.
    const QString file = QFINDTESTDATA("data/layouts/full.xml");
    QVERIFY(!file.isEmpty());
    LayoutReader reader(file, true);
    auto layout = reader.read();
    QVERIFY(layout);
    QVERIFY(!layout->pageheader()->childs().empty());
    manager->setLayout(layout);
    manager->resetFormularLayout();
    manager->setCurrentIndex(1);
    fe->setFormularState(FormularState::FORMULAR);
}

void tst_FormCopy::copyEqualsTheLayoutAndLeavesTheManagerAsItWas()
{
    const auto layout = manager->layout();
    const QVariantList before = stateOf(*manager);
    QSignalSpy reading(manager, &LayoutManager::readingChanged);
    QSignalSpy layoutChanged(manager, &LayoutManager::layoutChanged);
    QSignalSpy copyChanged(manager, &LayoutManager::formularLayoutChanged);
    QSignalSpy pageCountChanged(manager, &LayoutManager::pageCountChanged);

    const auto copy = manager->formularLayout();

    QVERIFY(copy);
    QVERIFY(copy != layout);
    // The same document as the file writes it: options, data sources, bands,
    // every control with its id and every attribute.
    QCOMPARE(QString::fromUtf8(LayoutWriter::toBytes(copy)), QString::fromUtf8(LayoutWriter::toBytes(layout)));
    // A deep copy: the same controls in the same order, none of them shared.
    const auto bands = bandsOf(layout);
    const auto copiedBands = bandsOf(copy);
    QCOMPARE(copiedBands.size(), bands.size());
    for (size_t b = 0; b < bands.size(); ++b) {
        const auto items = bands[b]->childs();
        const auto copiedItems = copiedBands[b]->childs();
        QCOMPARE(copiedItems.size(), items.size());
        for (size_t i = 0; i < items.size(); ++i) {
            QCOMPARE(copiedItems[i]->uuid(), items[i]->uuid());
            QVERIFY(copiedItems[i].get() != items[i].get());
        }
    }

    // The manager keeps its layout and its state; only the copy is announced.
    QCOMPARE(manager->layout(), layout);
    QCOMPARE(stateOf(*manager), before);
    QCOMPARE(reading.count(), 0);
    QCOMPARE(layoutChanged.count(), 0);
    QCOMPARE(copyChanged.count(), 1);
    QCOMPARE(pageCountChanged.count(), 1);
}

void tst_FormCopy::copyIsMadeOnceUntilReset()
{
    const auto first = manager->formularLayout();
    QVERIFY(first);
    QSignalSpy copyChanged(manager, &LayoutManager::formularLayoutChanged);
    QCOMPARE(manager->formularLayout(), first);
    QCOMPARE(copyChanged.count(), 0);

    manager->resetFormularLayout();
    const auto second = manager->formularLayout();
    QVERIFY(second);
    QVERIFY(second != first);
    QCOMPARE(copyChanged.count(), 1);
}

void tst_FormCopy::noCopyOutsideTheFormView_data()
{
    QTest::addColumn<FormularState::FormularStat>("state");
    QTest::newRow("design") << FormularState::DESIGN;
    QTest::newRow("preview") << FormularState::PREVIEW;
    QTest::newRow("render") << FormularState::RENDER;
}

void tst_FormCopy::noCopyOutsideTheFormView()
{
    QFETCH(FormularState::FormularStat, state);
    fe->setFormularState(state);
    QSignalSpy copyChanged(manager, &LayoutManager::formularLayoutChanged);
    QVERIFY(!manager->formularLayout());
    QCOMPARE(copyChanged.count(), 0);
}

QTEST_MAIN(tst_FormCopy)
#include "tst_FormCopy.moc"

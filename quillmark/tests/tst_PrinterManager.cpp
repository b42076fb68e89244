// The printer manager: name queries on a background thread that never make the
// GUI thread wait, printer selection and the output resolution.
#include "formular/manager/PrinterManager.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QtTest>

#include <atomic>
#include <condition_variable>
#include <mutex>

using Report::Formular::Manager::PrinterManager;

namespace {

// A name source that blocks until released, as a print system that hangs would.
struct Gate
{
    // Guards open; wait() and release() both take it, so a release cannot fall between the check
    // of open and the sleep.
    std::mutex mutex;
    std::condition_variable opened;
    bool open = false;
    // Atomic and counted before blocking, so the test thread can poll how many queries reached the
    // source while one of them is still blocked.
    std::atomic<int> calls{0};

    // Runs as the name source on the manager's query thread: it counts the call, blocks until
    // release(), then returns the given names unchanged; the predicate form also returns at once
    // if release() came first.
    QStringList wait(const QStringList &names)
    {
        ++calls;
        std::unique_lock<std::mutex> lock(mutex);
        opened.wait(lock, [this] { return open; });
        return names;
    }
    // open is set under the lock and never reset, so every call already waiting and every later
    // one returns.
    void release()
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            open = true;
        }
        opened.notify_all();
    }
};

} // namespace

// init() and cleanup() give each test a new PrinterManager singleton, so name sources, stored
// names, resolution and selection do not carry over from one test to the next.
class tst_PrinterManager : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void syncQueryStoresAndAnnounces();
    void emptyListQueriesInBackground();
    void readsNeverWaitForARunningQuery();
    void dpiAndPageLayoutSignalOnChange();
    void unknownPrinterChangesNothing_data();
    void unknownPrinterChangesNothing();

private:
    PrinterManager *manager = nullptr;
};

void tst_PrinterManager::init()
{
    // The singleton can be dropped between tests: every test starts afresh.
    manager = PrinterManager::getInstance();
}

void tst_PrinterManager::cleanup()
{
    // A query still running after five seconds fails the test here rather than outliving the local
    // Gate its name source refers to.
    QVERIFY(manager->waitForQuery(5000));
    delete manager;
    manager = nullptr;
}

void tst_PrinterManager::syncQueryStoresAndAnnounces()
{
    int calls = 0;
    // The counter shows the source is called once for the sync request and not again by the later
    // property read.
    manager->setNameSource([&calls] {
        ++calls;
        return QStringList{QStringLiteral("Office"), QStringLiteral("Lab")};
    });
    QSignalSpy changed(manager, &PrinterManager::printersChanged);
    // The sync path emits printersChanged once; the background path in the next test stores its
    // names without that signal.
    QCOMPARE(manager->requestPrinterNamesSync(), (QStringList{QStringLiteral("Office"), QStringLiteral("Lab")}));
    QCOMPARE(changed.count(), 1);
    // Names are there: reading them starts no query.
    QCOMPARE(manager->property("printers").toStringList().size(), 2);
    QVERIFY(!manager->isQuerying());
    QCOMPARE(calls, 1);
}

void tst_PrinterManager::emptyListQueriesInBackground()
{
    Gate gate;
    manager->setNameSource([&gate] { return gate.wait({QStringLiteral("Late")}); });
    QSignalSpy changed(manager, &PrinterManager::printersChanged);

    // With no names stored, the read returns empty at once and starts a background query;
    // QTRY_COMPARE waits until the source has actually been entered.
    QVERIFY(manager->requestPrinterNames().isEmpty());
    QTRY_COMPARE(gate.calls.load(), 1);
    QVERIFY(manager->isQuerying());
    gate.release();
    QVERIFY(manager->waitForQuery(5000));
    QCOMPARE(manager->requestPrinterNames(), QStringList{QStringLiteral("Late")});
    QCOMPARE(changed.count(), 0);
}

void tst_PrinterManager::readsNeverWaitForARunningQuery()
{
    Gate gate;
    manager->setNameSource([&gate] { return gate.wait({}); });

    QElapsedTimer clock;
    clock.start();
    // Twenty reads during the blocked query must each return empty without waiting, and the count
    // checked below shows they started no second query.
    for (int i = 0; i < 20; ++i)
        QVERIFY(manager->requestPrinterNames().isEmpty());
    QVERIFY2(clock.elapsed() < 1000, "a read waited for the running query");
    QTRY_COMPARE(gate.calls.load(), 1);
    // At exit a hanging query is waited for only a bounded time.
    QVERIFY(!manager->waitForQuery(50));

    gate.release();
    QVERIFY(manager->waitForQuery(5000));
    // Still no printer: the next read asks again.
    manager->requestPrinterNames();
    QVERIFY(manager->waitForQuery(5000));
    // Two calls in all: the twenty reads during the first query added none, only the read after it
    // had finished.
    QCOMPARE(gate.calls.load(), 2);
}

void tst_PrinterManager::dpiAndPageLayoutSignalOnChange()
{
    QSignalSpy dpiChanged(manager, &PrinterManager::dpiChanged);
    // The default resolution is 600; setting the current value emits nothing, while a different
    // value emits once.
    QCOMPARE(manager->dpi(), 600);
    manager->setDpi(600);
    QCOMPARE(dpiChanged.count(), 0);
    manager->setDpi(300);
    QCOMPARE(manager->dpi(), 300);
    QCOMPARE(dpiChanged.count(), 1);

    QSignalSpy layoutChanged(manager, &PrinterManager::pageLayoutChanged);
    // No valid page layout exists until one is set, and setting an equal layout a second time
    // emits no signal.
    QVERIFY(!manager->pageLayout().isValid());
    const QPageLayout a4(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(20, 20, 20, 20));
    manager->setPageLayout(a4);
    manager->setPageLayout(a4);
    QCOMPARE(layoutChanged.count(), 1);
}

void tst_PrinterManager::unknownPrinterChangesNothing_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("unknown") << QStringLiteral("No Such Printer");
    QTest::newRow("empty") << QString();
}

// A name that no queue has and an empty name both leave the selection null and emit nothing.
void tst_PrinterManager::unknownPrinterChangesNothing()
{
    QFETCH(QString, name);
    QSignalSpy selected(manager, &PrinterManager::printerSelected);
    manager->setPrinter(name);
    QCOMPARE(selected.count(), 0);
    QVERIFY(manager->selectedPrinter().isNull());
}

QTEST_MAIN(tst_PrinterManager)
#include "tst_PrinterManager.moc"

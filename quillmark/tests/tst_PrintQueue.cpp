// The print path through a real print queue (scripts/cups-queue.sh): the
// printer manager lists it, setPrinter selects it, and printing a three-page
// layout gives one three-page job. Without the queue the test fails when the test
// command requires it (PAPERLINE_PRINT_QUEUE=required) and skips otherwise.
#include "decorator/construction/LayoutReader.h"
#include "decorator/entities/LayoutNode.h"
#include "formular/facade/QuillmarkFacade.h"
#include "formular/manager/FEManager.h"
#include "formular/manager/LayoutManager.h"
#include "formular/manager/PrinterManager.h"
#include "formular/renderer/FormularRenderer.h"
#include "support/LayoutFixture.h"
#include "support/PrintJobTracker.h"

#include <QPrinter>
#include <QPrinterInfo>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QtTest>

using Report::Decorator::Construction::LayoutReader;
using Report::Formular::Facade::QuillmarkFacade;
using Report::Formular::Manager::FEManager;
using Report::Formular::Manager::PrinterManager;

namespace {

const QString queueName = PrintJobTracker::queueName();

} // namespace

class tst_PrintQueue : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void listsAndSelectsTheQueue();
    void printsEveryPage();

private:
    QQmlEngine engine;
    std::unique_ptr<QuillmarkFacade> facade;
};

void tst_PrintQueue::initTestCase()
{
    const QString problem = PrintJobTracker::problem();
    if (!problem.isEmpty()) {
        if (PrintJobTracker::queueRequired())
            QFAIL(qPrintable(QStringLiteral("the test command requires the print queue: ") + problem));
        QSKIP(qPrintable(problem));
    }
    facade = std::make_unique<QuillmarkFacade>();
    facade->initQml(engine.rootContext());
}

void tst_PrintQueue::listsAndSelectsTheQueue()
{
    PrinterManager *printers = PrinterManager::getInstance();
    // Filled at start-up: the first read already has the queue.
    QVERIFY(printers->requestPrinterNames().contains(queueName));
    QVERIFY(!printers->isQuerying());

    QSignalSpy selected(printers, &PrinterManager::printerSelected);
    printers->setPrinter(queueName.toLower());
    QCOMPARE(selected.count(), 0);
    printers->setPrinter(queueName);
    QCOMPARE(selected.count(), 1);
    QCOMPARE(selected.first().first().value<QPrinterInfo>().printerName(), queueName);
    QCOMPARE(printers->selectedPrinter().printerName(), queueName);
}

void tst_PrintQueue::printsEveryPage()
{
    FEManager *fe = facade->manager();
    LayoutReader reader;
    auto layout = reader.readString(LayoutFixture::layoutText(3));
    QVERIFY(layout);
    fe->layoutManager()->setLayout(layout);
    PrinterManager::getInstance()->setPrinter(queueName);

    PrintJobTracker jobs;
    QVERIFY2(jobs.mark(), qPrintable(jobs.error()));
    QSignalSpy printing(fe, &FEManager::isPrintingChanged);
    // The flag ends with the painting, while the job is still open on the device.
    bool deviceOpenAtEnd = false;
    const auto watch = connect(fe, &FEManager::isPrintingChanged, this, [&] {
        if (!fe->isPrinting())
            deviceOpenAtEnd = facade->renderer()->printer() && facade->renderer()->printer()->paintingActive();
    });
    QVERIFY(fe->print());
    disconnect(watch);
    QCOMPARE(printing.count(), 2);
    QVERIFY(!fe->isPrinting());
    QVERIFY(deviceOpenAtEnd);
    QCOMPARE(fe->formularState(), FormularState::DESIGN);

    // One job, of every page; the queue turns it into a PDF a second or two later.
    const QString job = jobs.waitForJob(60000);
    QVERIFY2(!job.isEmpty(), qPrintable(jobs.error()));
    QCOMPARE(PrintJobTracker::pdfPages(job), 3);
    QFile::remove(job);
}

QTEST_MAIN(tst_PrintQueue)
#include "tst_PrintQueue.moc"

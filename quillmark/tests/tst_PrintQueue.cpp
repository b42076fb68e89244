// The print path through a real print queue (scripts/cups-queue.sh): the
// printer manager lists it, setPrinter selects it, and printing a three-page
// layout gives a three-page job. Skipped when no queue "PDF" is there.
#include "decorator/construction/LayoutReader.h"
#include "decorator/entities/LayoutNode.h"
#include "formular/facade/QuillmarkFacade.h"
#include "formular/manager/FEManager.h"
#include "formular/manager/LayoutManager.h"
#include "formular/manager/PrinterManager.h"
#include "support/LayoutFixture.h"

#include <QDir>
#include <QElapsedTimer>
#include <QPrinterInfo>
#include <QProcess>
#include <QQmlContext>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QtTest>

#include <pwd.h>
#include <unistd.h>

using Report::Decorator::Construction::LayoutReader;
using Report::Formular::Facade::QuillmarkFacade;
using Report::Formular::Manager::FEManager;
using Report::Formular::Manager::PrinterManager;

namespace {

const QString queueName = QStringLiteral("PDF");

// cups-pdf writes each finished job into ~/PDF of the job's owner.
QString jobFolder()
{
    const passwd *user = getpwuid(getuid());
    const QString home = user && user->pw_dir ? QString::fromLocal8Bit(user->pw_dir) : QDir::homePath();
    return home + QStringLiteral("/PDF");
}

QSet<QString> jobFiles()
{
    const QStringList names = QDir(jobFolder()).entryList({QStringLiteral("Formular_Test*.pdf")}, QDir::Files);
    return QSet<QString>(names.cbegin(), names.cend());
}

int pageCount(const QString &file)
{
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {file});
    if (!info.waitForFinished(30000))
        return -1;
    const auto match =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(QString::fromUtf8(info.readAllStandardOutput()));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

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
    if (!QPrinterInfo::availablePrinterNames().contains(queueName))
        QSKIP("no print queue \"PDF\" (start one with scripts/cups-queue.sh start <build>/cups)");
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

    const QSet<QString> before = jobFiles();
    QSignalSpy printing(fe, &FEManager::isPrintingChanged);
    QVERIFY(fe->print());
    QCOMPARE(printing.count(), 2);
    QVERIFY(!fe->isPrinting());
    QCOMPARE(fe->formularState(), FormularState::DESIGN);

    // The queue turns the job into a PDF a second or two later.
    QString job;
    QElapsedTimer clock;
    clock.start();
    while (job.isEmpty() && clock.elapsed() < 60000) {
        const QSet<QString> added = jobFiles() - before;
        for (const QString &name : added) {
            const QString path = QDir(jobFolder()).filePath(name);
            if (pageCount(path) > 0)
                job = path;
        }
        if (job.isEmpty())
            QTest::qWait(250);
    }
    QVERIFY2(!job.isEmpty(), "the print job did not arrive in ~/PDF");
    QCOMPARE(pageCount(job), 3);
    QFile::remove(job);
}

QTEST_MAIN(tst_PrintQueue)
#include "tst_PrintQueue.moc"

#include "formular/manager/PrinterManager.h"

#include "PropertyChange.h"
#include "QuillmarkLog.h"
#include "formular/manager/SingleInstance.h"

#include <QCoreApplication>

#include <chrono>
#include <future>
#include <mutex>

namespace Report::Formular::Manager {

namespace {
// How long the exit waits for a printer query before abandoning it.
constexpr int exitWaitMs = 2000;

QStringList printSystemNames()
{
    return QPrinterInfo::availablePrinterNames();
}

// The names and their lock live apart from the manager: a query thread holds
// them by shared pointer, so an abandoned query writes into memory that lives.
struct NameStore
{
    std::mutex lock;
    QStringList names;
};
} // namespace

struct PrinterManager::Private
{
    QList<QPrinterInfo> printerDescriptions;
    std::shared_ptr<NameStore> store = std::make_shared<NameStore>();
    QPrinterInfo selectedPrinter;
    std::future<void> query;
    int dpi = 600;
    QPageLayout pageLayout;
    NameSource nameSource = printSystemNames;

    bool queryRunning() const
    {
        return query.valid() && query.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
    }
};

PrinterManager *PrinterManager::getInstance(QObject *parent)
{
    return SingleInstance<PrinterManager>::get([parent] { return new PrinterManager(parent); });
}

PrinterManager::PrinterManager(QObject *parent)
    : QObject(parent)
    , d(std::make_unique<Private>())
{
    qRegisterMetaType<QPrinterInfo>("QPrinterInfo");
    if (QCoreApplication::instance())
        qAddPostRoutine(&PrinterManager::waitAtExit);
}

PrinterManager::~PrinterManager()
{
    qRemovePostRoutine(&PrinterManager::waitAtExit);
    // A running query must not make the destructor wait: let it go.
    if (d->queryRunning())
        new std::future<void>(std::move(d->query));
    SingleInstance<PrinterManager>::forget();
}

void PrinterManager::waitAtExit()
{
    PrinterManager *manager = SingleInstance<PrinterManager>::current();
    if (!manager || manager->waitForQuery(exitWaitMs))
        return;
    qCWarning(lcQuillmark) << "Printer query still running at exit; abandoned";
    // Leaked on purpose: destroying the future of a running std::async task blocks.
    new std::future<void>(std::move(manager->d->query));
}

QStringList PrinterManager::requestPrinterNames()
{
    {
        std::lock_guard<std::mutex> lock(d->store->lock);
        if (!d->store->names.isEmpty())
            return d->store->names;
    }
    // Only one query at a time: replacing a running query's future would block
    // the GUI thread until that query ends.
    if (!d->queryRunning()) {
        std::shared_ptr<NameStore> store = d->store;
        NameSource source = d->nameSource;
        d->query = std::async(std::launch::async, [store, source] {
            const QStringList names = source();
            std::lock_guard<std::mutex> lock(store->lock);
            store->names = names;
        });
    }
    std::lock_guard<std::mutex> lock(d->store->lock);
    return d->store->names;
}

QStringList PrinterManager::requestPrinterNamesSync()
{
    const QStringList names = d->nameSource();
    {
        std::lock_guard<std::mutex> lock(d->store->lock);
        d->store->names = names;
    }
    emit printersChanged();
    return names;
}

QList<QPrinterInfo> PrinterManager::requestPrinters()
{
    if (d->printerDescriptions.isEmpty())
        d->printerDescriptions = QPrinterInfo::availablePrinters();
    return d->printerDescriptions;
}

QPrinterInfo PrinterManager::selectedPrinter() const
{
    return d->selectedPrinter;
}

void PrinterManager::setPrinter(QString printer)
{
    const QList<QPrinterInfo> printers = requestPrinters();
    for (const QPrinterInfo &info : printers) {
        if (info.printerName() == printer) {
            d->selectedPrinter = info;
            emit printerSelected(info);
            return;
        }
    }
}

int PrinterManager::dpi() const
{
    return d->dpi;
}

void PrinterManager::setDpi(int dpi)
{
    Utils::assignAndNotify(this, &PrinterManager::dpiChanged, d->dpi, dpi);
}

QPageLayout PrinterManager::pageLayout() const
{
    return d->pageLayout;
}

void PrinterManager::setPageLayout(const QPageLayout &pageLayout)
{
    Utils::assignAndNotify(this, &PrinterManager::pageLayoutChanged, d->pageLayout, pageLayout);
}

bool PrinterManager::isQuerying() const
{
    return d->queryRunning();
}

bool PrinterManager::waitForQuery(int msecs)
{
    if (!d->query.valid())
        return true;
    return d->query.wait_for(std::chrono::milliseconds(msecs)) == std::future_status::ready;
}

void PrinterManager::setNameSource(NameSource source)
{
    d->nameSource = source ? std::move(source) : NameSource(printSystemNames);
}

} // namespace Report::Formular::Manager

#pragma once

#include <QList>
#include <QMetaType>
#include <QObject>
#include <QPageLayout>
#include <QPrinterInfo>
#include <QStringList>

#include <functional>
#include <memory>

Q_DECLARE_METATYPE(QPrinterInfo)

namespace Report::Formular::Manager {

// The installed printers, the printer the user picked and the output
// resolution of printing and PDF. A process-wide singleton.
//
// The printer names are asked for once at start-up; while the list stays empty
// each read of `printers` asks again on a background thread. A read never
// waits for such a query, and at exit a query still running is waited for a
// short while and then abandoned (it only writes into state it shares).
class PrinterManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList printers READ requestPrinterNames NOTIFY printersChanged)
    Q_PROPERTY(int dpi READ dpi WRITE setDpi NOTIFY dpiChanged)

public:
    using NameSource = std::function<QStringList()>;

    static PrinterManager *getInstance(QObject *parent = nullptr);
    ~PrinterManager() override;

    // The stored names; when there are none, starts a background query (unless
    // one is running) and returns what is stored now.
    QStringList requestPrinterNames();
    // Asks the print system on the calling thread, stores and announces the names.
    QStringList requestPrinterNamesSync();
    // The printer descriptions, read from the print system on first need.
    QList<QPrinterInfo> requestPrinters();
    QPrinterInfo selectedPrinter() const;

    int dpi() const;
    void setDpi(int dpi);

    QPageLayout pageLayout() const;
    void setPageLayout(const QPageLayout &pageLayout);

    // True while a background name query runs.
    bool isQuerying() const;
    // Waits up to msecs for a running query; true when none is running afterwards.
    bool waitForQuery(int msecs);

    // Where the names come from (the print system unless replaced); for tests.
    void setNameSource(NameSource source);

public slots:
    void setPrinter(QString printer);

signals:
    void printersChanged();
    void printerSelected(QPrinterInfo printer);
    void dpiChanged();
    void pageLayoutChanged();

private:
    explicit PrinterManager(QObject *parent = nullptr);
    static void waitAtExit();

    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace Report::Formular::Manager

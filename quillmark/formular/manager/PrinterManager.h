#pragma once

#include <QObject>

#include <memory>

namespace Report::Formular::Manager {

// Output settings of printing and PDF; a process-wide singleton.
class PrinterManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int dpi READ dpi WRITE setDpi NOTIFY dpiChanged)

public:
    static PrinterManager *getInstance(QObject *parent = nullptr);
    ~PrinterManager() override;

    int dpi() const;
    void setDpi(int dpi);

signals:
    void dpiChanged();

private:
    explicit PrinterManager(QObject *parent = nullptr);

    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace Report::Formular::Manager

#pragma once

#include <QObject>
#include <QString>

#include <memory>

class QPrinter;
class QPrinterInfo;

namespace Report::Decorator::Entities {
class LayoutNode;
}
namespace Report::Formular::Facade {
class QuillmarkFacade;
}

namespace Report::Formular::Renderer {

// Puts a layout on a printer or into a PDF file: sets up the Qt printer device
// and lets the layout paint its pages on it (the caller sets the RENDER state).
// Every job reports whether it was done; when the device cannot be opened
// nothing is painted, and a PDF appears under its name only when complete.
class FormularRenderer : public QObject
{
    Q_OBJECT

public:
    using LayoutPtr = std::shared_ptr<Decorator::Entities::LayoutNode>;

    explicit FormularRenderer(Facade::QuillmarkFacade *facade, QObject *parent = nullptr);
    ~FormularRenderer() override;

    // The current layout on the printer manager's selected printer.
    bool toPrinter(const QString &documentName);
    // The current layout on the given printer.
    bool toPrinter(const QPrinterInfo &printer, const QString &documentName);
    bool toPrinter(const LayoutPtr &layout, const QPrinterInfo &printer, const QString &documentName);

    // The current layout into a PDF file.
    bool toPDF(const QString &fileName);
    bool toPDF(const LayoutPtr &layout, const QString &fileName);

    // The device of the last job.
    std::shared_ptr<QPrinter> printer() const;
    // Why the last job failed; empty after a job that succeeded.
    QString errorString() const;

private:
    std::shared_ptr<QPrinter> initPrinter4Printing(const QPrinterInfo &printer, const QString &documentName);
    std::shared_ptr<QPrinter> initPrinter4PDF(const QString &fileName);
    LayoutPtr currentLayout() const;
    bool paintJob(const LayoutPtr &layout);
    bool fail(const QString &reason);

    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace Report::Formular::Renderer

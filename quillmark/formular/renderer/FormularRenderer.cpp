#include "formular/renderer/FormularRenderer.h"

#include "QuillmarkLog.h"
#include "decorator/entities/LayoutNode.h"
#include "decorator/entities/OptionNode.h"
#include "formular/facade/QuillmarkFacade.h"
#include "formular/manager/FEManager.h"
#include "formular/manager/LayoutManager.h"
#include "formular/manager/PrinterManager.h"

#include <QFileInfo>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryFile>

#include <cstdio>

namespace Report::Formular::Renderer {

namespace {

Manager::FEManager *managerOf(Facade::QuillmarkFacade *facade)
{
    return facade && facade->manager() ? facade->manager() : Manager::FEManager::getInstance();
}

// Moves the finished file over the target in one step where the system allows it.
bool replaceFile(const QString &from, const QString &to)
{
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
        return true;
    if (QFile::exists(to) && !QFile::remove(to))
        return false;
    return QFile::rename(from, to);
}

// The engine's printing flag for one print job: set while the job's pages are
// painted. The painting ends it before the job is closed; a job that paints
// nothing (or is left by an exception) ends it when the job ends.
class PrintingFlag
{
public:
    PrintingFlag(Manager::FEManager *manager, PrintingFlag *&current)
        : m_manager(manager)
        , m_current(current)
    {
        if (m_manager)
            m_manager->setIsPrinting(true);
        m_current = this;
    }
    ~PrintingFlag()
    {
        end();
        m_current = nullptr;
    }
    void end()
    {
        if (m_manager)
            m_manager->setIsPrinting(false);
        m_manager = nullptr;
    }
    PrintingFlag(const PrintingFlag &) = delete;
    PrintingFlag &operator=(const PrintingFlag &) = delete;

private:
    Manager::FEManager *m_manager;
    PrintingFlag *&m_current;
};

} // namespace

struct FormularRenderer::Private
{
    Facade::QuillmarkFacade *facade = nullptr;
    std::shared_ptr<QPrinter> printer;
    QString errorString;
    // The printing flag of the print job under way, if it sets one.
    PrintingFlag *printing = nullptr;
};

FormularRenderer::FormularRenderer(Facade::QuillmarkFacade *facade, QObject *parent)
    : QObject(parent)
    , d(std::make_unique<Private>())
{
    d->facade = facade;
}

FormularRenderer::~FormularRenderer() = default;

std::shared_ptr<QPrinter> FormularRenderer::printer() const
{
    return d->printer;
}

QString FormularRenderer::errorString() const
{
    return d->errorString;
}

FormularRenderer::LayoutPtr FormularRenderer::currentLayout() const
{
    auto *manager = managerOf(d->facade);
    return manager->layoutManager() ? manager->layoutManager()->layout() : LayoutPtr();
}

bool FormularRenderer::fail(const QString &reason)
{
    d->errorString = reason;
    qCWarning(lcQuillmark).noquote() << reason;
    return false;
}

bool FormularRenderer::toPrinter(const QString &documentName)
{
    auto *manager = managerOf(d->facade);
    const QPrinterInfo printer =
        manager->printerManager() ? manager->printerManager()->selectedPrinter() : QPrinterInfo();
    PrintingFlag printing(manager, d->printing);
    return toPrinter(currentLayout(), printer, documentName);
}

bool FormularRenderer::toPrinter(const QPrinterInfo &printer, const QString &documentName)
{
    return toPrinter(currentLayout(), printer, documentName);
}

bool FormularRenderer::toPrinter(const LayoutPtr &layout, const QPrinterInfo &printer, const QString &documentName)
{
    d->errorString.clear();
    if (!layout)
        return fail(QStringLiteral("Printing failed: no layout to print"));
    initPrinter4Printing(printer, documentName);
    // Without any printer Qt falls back to PDF output without a file name: that
    // device cannot be opened, which is reported here.
    if (d->printer->outputFormat() != QPrinter::NativeFormat)
        return fail(QStringLiteral("Printing failed: no printer available"));
    if (!paintJob(layout))
        return fail(
            QStringLiteral("Printing failed: the printer \"%1\" cannot be opened").arg(d->printer->printerName()));
    return true;
}

bool FormularRenderer::toPDF(const QString &fileName)
{
    return toPDF(currentLayout(), fileName);
}

bool FormularRenderer::toPDF(const LayoutPtr &layout, const QString &fileName)
{
    d->errorString.clear();
    if (!layout)
        return fail(QStringLiteral("Writing PDF failed: no layout to write"));
    if (fileName.isEmpty())
        return fail(QStringLiteral("Writing PDF failed: no file name"));

    // The pages go into a hidden file beside the target, which replaces the
    // target only when the document is complete.
    const QFileInfo target(fileName);
    if (target.isDir())
        return fail(QStringLiteral("Writing PDF failed: \"%1\" is a folder").arg(fileName));
    QTemporaryFile partial(target.absolutePath() + QStringLiteral("/.") + target.fileName()
                           + QStringLiteral(".XXXXXX"));
    if (!partial.open())
        return fail(QStringLiteral("Writing PDF failed: cannot write in \"%1\": %2")
                        .arg(target.absolutePath(), partial.errorString()));
    partial.close();

    initPrinter4PDF(partial.fileName());
    if (!paintJob(layout))
        return fail(QStringLiteral("Writing PDF failed: cannot write \"%1\"").arg(fileName));

    const QFile::Permissions permissions =
        target.exists() ? QFile(fileName).permissions()
                        : QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;
    partial.setPermissions(permissions);
    if (!replaceFile(partial.fileName(), target.absoluteFilePath()))
        return fail(QStringLiteral("Writing PDF failed: cannot replace \"%1\"").arg(fileName));
    partial.setAutoRemove(false);
    return true;
}

bool FormularRenderer::paintJob(const LayoutPtr &layout)
{
    QPainter painter;
    if (!painter.begin(d->printer.get()))
        return false;
    painter.save();
    layout->paint(&painter);
    painter.restore();
    if (d->printing)
        d->printing->end();
    // Closing the painter finishes the job: the print system receives it or the
    // PDF file is complete.
    if (!painter.end())
        return false;
    return d->printer->printerState() != QPrinter::Error && d->printer->printerState() != QPrinter::Aborted;
}

std::shared_ptr<QPrinter> FormularRenderer::initPrinter4Printing(const QPrinterInfo &printer,
                                                                 const QString &documentName)
{
    auto *manager = managerOf(d->facade);
    d->printer = std::make_shared<QPrinter>(printer, QPrinter::HighResolution);
    d->printer->setPageSize(QPageSize(QPageSize::A4));
    d->printer->setPageOrientation(QPageLayout::Portrait);
    d->printer->setResolution(manager->printerManager() ? manager->printerManager()->dpi() : 600);
    d->printer->setFullPage(true);
    d->printer->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    d->printer->setDocName(documentName);
    return d->printer;
}

std::shared_ptr<QPrinter> FormularRenderer::initPrinter4PDF(const QString &fileName)
{
    auto *manager = managerOf(d->facade);
    // The page margins are those of the form engine's current layout.
    const LayoutPtr current = currentLayout();
    const auto options = current ? current->optionen() : nullptr;
    d->printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    d->printer->setOutputFormat(QPrinter::PdfFormat);
    d->printer->setPageSize(QPageSize(QPageSize::A4));
    d->printer->setResolution(manager->printerManager() ? manager->printerManager()->dpi() : 600);
    d->printer->setFullPage(true);
    if (options) {
        d->printer->setPageMargins(
            QMarginsF(options->leftMargin(), options->topMargin(), options->rightMargin(), options->bottomMargin()),
            QPageLayout::Millimeter);
    }
    d->printer->setOutputFileName(fileName);
    return d->printer;
}

} // namespace Report::Formular::Renderer

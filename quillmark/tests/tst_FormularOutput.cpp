// PDF output of a whole layout through the form engine: page count and size,
// the page token filled per page, the engine state kept, and failures that are
// reported and leave no file behind.
#include "decorator/construction/LayoutReader.h"
#include "decorator/entities/LayoutNode.h"
#include "decorator/entities/OptionNode.h"
#include "formular/facade/QuillmarkFacade.h"
#include "formular/manager/FEManager.h"
#include "formular/manager/LayoutManager.h"
#include "formular/manager/PrinterManager.h"
#include "formular/renderer/FormularRenderer.h"
#include "support/LayoutFixture.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QQmlContext>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using Report::Decorator::Construction::LayoutReader;
using Report::Formular::Facade::QuillmarkFacade;
using Report::Formular::Manager::FEManager;
using Report::Formular::Manager::LayoutManager;

// Registers QMarginsF as a metatype so it can serve as a QTest data column in
// pdfMarginsAreTheCurrentLayouts.
Q_DECLARE_METATYPE(QMarginsF)

namespace {

// A failed start, a run longer than 30 seconds or a nonzero exit all give an empty string, which
// then fails the caller's contains checks with empty output as the message.
QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

QStringList entriesOf(const QString &folder)
{
    // Hidden entries are listed as well, so a hidden partial file left beside the output would
    // also break the equality checks on the folder.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

} // namespace

class tst_FormularOutput : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void pdfHasEveryPageNumbered_data();
    void pdfHasEveryPageNumbered();
    void pdfDeviceFollowsTheSettings_data();
    void pdfDeviceFollowsTheSettings();
    void pdfMarginsAreTheCurrentLayouts_data();
    void pdfMarginsAreTheCurrentLayouts();
    void pdfWithoutNameWritesDefaultFile();
    void pdfReplacesAnExistingFile();
    void unwritableTargetFailsAndLeavesNothing_data();
    void unwritableTargetFailsAndLeavesNothing();
    void printWithoutPrinterReportsFailure();
    void pictureOnEveryPageIsEmbeddedOnce();

private:
    // The engine's root context is handed to the facade in initTestCase; the facade owns the
    // renderer and gives access to the form engine kept in fe.
    QQmlEngine engine;
    std::unique_ptr<QuillmarkFacade> facade;
    FEManager *fe = nullptr;
    QTemporaryDir scratch;
    // Set once in initTestCase from a PATH lookup; tests that read the PDF back skip without the
    // two tools.
    bool havePoppler = false;
};

void tst_FormularOutput::initTestCase()
{
    QVERIFY(scratch.isValid());
    havePoppler = !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty()
                  && !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
    facade = std::make_unique<QuillmarkFacade>();
    facade->initQml(engine.rootContext());
    fe = facade->manager();
    QVERIFY(fe);
}

void tst_FormularOutput::init()
{
    // Each test starts from a fresh three-page layout, which also drops the margins a previous row
    // set on the old layout.
    LayoutReader reader;
    auto layout = reader.readString(LayoutFixture::layoutText(3));
    QVERIFY(layout);
    QCOMPARE(int(layout->details().size()), 3);
    fe->layoutManager()->setLayout(layout);
    // Index 1 selects a page other than the first, so output that printed only the current page
    // would fail the page count.
    fe->layoutManager()->setCurrentIndex(1);
    fe->setFormularState(FormularState::DESIGN);
}

void tst_FormularOutput::pdfHasEveryPageNumbered_data()
{
    QTest::addColumn<FormularState::FormularStat>("state");
    QTest::newRow("design") << FormularState::DESIGN;
    QTest::newRow("form view") << FormularState::FORMULAR;
    QTest::newRow("preview") << FormularState::PREVIEW;
}

void tst_FormularOutput::pdfHasEveryPageNumbered()
{
    QFETCH(FormularState::FormularStat, state);
    if (!havePoppler)
        QSKIP("pdfinfo and pdftotext (poppler-utils) are needed");
    fe->setFormularState(state);
    // The spies are made after the state is set, so only changes made by pdf() count; a switch
    // away and back would count twice and fail.
    QSignalSpy stateChanged(fe, &FEManager::formularStateChanged);
    QSignalSpy failed(fe, &FEManager::outputFailed);

    const QString file = scratch.filePath(QStringLiteral("report.pdf"));
    QVERIFY(fe->pdf(QUrl::fromLocalFile(file)));
    QVERIFY(QFile::exists(file));
    QCOMPARE(fe->formularState(), state);
    QCOMPARE(stateChanged.count(), 0);
    QCOMPARE(failed.count(), 0);
    // No partial file stays beside the result.
    QCOMPARE(entriesOf(scratch.path()), QStringList{QStringLiteral("report.pdf")});

    const QString info = run(QStringLiteral("pdfinfo"), {file});
    // One PDF page for each of the three details.
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+3\\n"))), qPrintable(info));
    // A4 is 210 × 297 mm, about 595.28 × 841.89 points.
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+595(\\.\\d+)? x 841\\.89|842"))),
             qPrintable(info));

    for (int page = 1; page <= 3; ++page) {
        // -f and -l name the same page, so text is taken from one page at a time; "-" sends it to
        // standard output.
        const QString text = run(QStringLiteral("pdftotext"),
                                 {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                  QString::number(page), QStringLiteral("-layout"), file, QStringLiteral("-")});
        QVERIFY2(text.contains(QLatin1String(LayoutFixture::headerText)), qPrintable(text));
        QVERIFY2(text.contains(LayoutFixture::lineText(page, 1)), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("%1/3").arg(page)), qPrintable(text));
        // The {SPT} token must be replaced on every page by "page/3", never printed as is.
        QVERIFY2(!text.contains(QStringLiteral("{SPT}")), qPrintable(text));
    }
    // Removed so the folder checks in pdfReplacesAnExistingFile see only their own file.
    QFile::remove(file);
}

void tst_FormularOutput::pdfDeviceFollowsTheSettings_data()
{
    QTest::addColumn<int>("dpi");
    QTest::addColumn<double>("margin");
    QTest::newRow("default resolution") << 600 << 20.0;
    QTest::newRow("lower resolution, other margins") << 300 << 12.5;
}

void tst_FormularOutput::pdfDeviceFollowsTheSettings()
{
    QFETCH(int, dpi);
    QFETCH(double, margin);
    auto *printers = fe->printerManager();
    printers->setDpi(dpi);
    // The margins are set on the current layout; init gives the next row a fresh one.
    fe->layoutManager()->layout()->optionen()->setMargins(QMarginsF(margin, margin, margin, margin));

    const QString file = scratch.filePath(QStringLiteral("settings.pdf"));
    QVERIFY(fe->pdf(QUrl::fromLocalFile(file)));
    // The resolution is reset before the checks so a failing one cannot leave 300 dpi for later
    // tests; the device must still report the resolution it was set up with.
    printers->setDpi(600);
    const auto device = facade->renderer()->printer();
    QVERIFY(device);
    QCOMPARE(device->outputFormat(), QPrinter::PdfFormat);
    QCOMPARE(device->resolution(), dpi);
    // fullPage is on, so the device paints across the whole sheet while still reporting the
    // layout's margins.
    QVERIFY(device->fullPage());
    QCOMPARE(device->pageLayout().pageSize().id(), QPageSize::A4);
    QCOMPARE(device->pageLayout().margins(QPageLayout::Millimeter), QMarginsF(margin, margin, margin, margin));
    QFile::remove(file);
}

void tst_FormularOutput::pdfMarginsAreTheCurrentLayouts_data()
{
    QTest::addColumn<QMarginsF>("current");
    QTest::addColumn<QMarginsF>("given");
    const QMarginsF builtIn(20, 20, 20, 20);
    QTest::newRow("both default") << builtIn << builtIn;
    QTest::newRow("current other margins") << QMarginsF(10, 15, 25, 30) << builtIn;
    QTest::newRow("given other margins") << builtIn << QMarginsF(5, 6, 7, 8);
}

// A layout handed to the renderer is painted on a device set up from the form
// engine's current layout, as the editor's PDF output is.
void tst_FormularOutput::pdfMarginsAreTheCurrentLayouts()
{
    QFETCH(QMarginsF, current);
    QFETCH(QMarginsF, given);
    // The current layout's margins are set here; the layout actually drawn gets the other set.
    fe->layoutManager()->layout()->optionen()->setMargins(current);
    LayoutReader reader;
    auto other = reader.readString(LayoutFixture::layoutText(1));
    QVERIFY(other);
    other->optionen()->setMargins(given);

    const QString file = scratch.filePath(QStringLiteral("margins.pdf"));
    const bool written = facade->renderer()->toPDF(other, file);
    // The file is removed before the result is checked, so it does not stay behind when the check
    // fails.
    QFile::remove(file);
    QVERIFY(written);
    const auto device = facade->renderer()->printer();
    QVERIFY(device);
    // Only the current layout's margins may reach the device; the rows where they differ from the
    // given layout's tell the two sources apart.
    QCOMPARE(device->pageLayout().margins(QPageLayout::Millimeter), current);
}

void tst_FormularOutput::pdfWithoutNameWritesDefaultFile()
{
    const QString previous = QDir::currentPath();
    // With no name, pdf() writes into the working directory, so it is pointed at scratch and
    // restored before any check can return early.
    QVERIFY(QDir::setCurrent(scratch.path()));
    QVERIFY(fe->pdf());
    QVERIFY(QDir::setCurrent(previous));
    const QString file = scratch.filePath(QStringLiteral("Formular_Text.pdf"));
    // A size above zero shows the default-named file was written and holds something.
    QVERIFY(QFileInfo(file).size() > 0);
    QCOMPARE(fe->formularState(), FormularState::DESIGN);
    QFile::remove(file);
}

void tst_FormularOutput::pdfReplacesAnExistingFile()
{
    const QString file = scratch.filePath(QStringLiteral("old.pdf"));
    {
        // A file that is not a PDF stands at the target beforehand.
        QFile old(file);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("not a pdf");
    }
    QVERIFY(fe->pdf(QUrl::fromLocalFile(file)));
    QFile result(file);
    QVERIFY(result.open(QIODevice::ReadOnly));
    // "%PDF-" is the signature a PDF file begins with, so the old contents were replaced.
    QVERIFY(result.read(5) == "%PDF-");
    // The file stays the only entry: no backup or temporary copy is left beside it.
    QCOMPARE(entriesOf(scratch.path()), QStringList{QStringLiteral("old.pdf")});
    result.close();
    QFile::remove(file);
}

void tst_FormularOutput::unwritableTargetFailsAndLeavesNothing_data()
{
    QTest::addColumn<QString>("relative");
    // Three ways to fail: the parent folder does not exist, the parent path is a plain file, and
    // the target itself is a folder.
    QTest::newRow("missing folder") << QStringLiteral("missing/report.pdf");
    QTest::newRow("folder is a file") << QStringLiteral("plain/report.pdf");
    QTest::newRow("target is a folder") << QStringLiteral("folder");
}

void tst_FormularOutput::unwritableTargetFailsAndLeavesNothing()
{
    QFETCH(QString, relative);
    // A fresh folder for each row, holding just the empty file "plain" and the empty folder
    // "folder", so the listing before is known.
    QTemporaryDir dir;
    {
        QFile plain(dir.filePath(QStringLiteral("plain")));
        QVERIFY(plain.open(QIODevice::WriteOnly));
    }
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    const QStringList before = entriesOf(dir.path());

    QSignalSpy failed(fe, &FEManager::outputFailed);
    // The form view is set so the test can show a failed output keeps the state it found.
    fe->setFormularState(FormularState::FORMULAR);
    QVERIFY(!fe->pdf(QUrl::fromLocalFile(dir.filePath(relative))));
    // One failure signal whose first argument is a non-empty message; the renderer keeps a
    // non-empty error text as well.
    QCOMPARE(failed.count(), 1);
    QVERIFY(!failed.first().first().toString().isEmpty());
    QVERIFY(!facade->renderer()->errorString().isEmpty());
    QCOMPARE(fe->formularState(), FormularState::FORMULAR);
    // No new entry in the folder, and "folder" is still an empty folder, not replaced by a file.
    QCOMPARE(entriesOf(dir.path()), before);
    QVERIFY(QFileInfo(dir.filePath(QStringLiteral("folder"))).isDir());
    QVERIFY(entriesOf(dir.filePath(QStringLiteral("folder"))).isEmpty());
}

// A logo in the header stands on every page: the PDF holds its picture once, not
// once per page (a long report would otherwise grow by megabytes).
void tst_FormularOutput::pictureOnEveryPageIsEmbeddedOnce()
{
    // A solid 120 × 60 picture is saved as PNG and put into an image element in base64.
    QImage picture(120, 60, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    QByteArray png;
    QBuffer buffer(&png);
    QVERIFY(buffer.open(QIODevice::WriteOnly));
    QVERIFY(picture.save(&buffer, "PNG"));
    const QString logo = QStringLiteral("<image id=\"{00000000-0000-0000-0000-0000000000aa}\" posX=\"130\" "
                                        "posY=\"0\" width=\"40\" height=\"20\">%1</image></header>")
                             .arg(QString::fromLatin1(png.toBase64()));
    QString text = LayoutFixture::layoutText(5);
    // The image is placed just before the header closes, so it is part of the header on each of
    // the five pages.
    text.replace(QStringLiteral("</header>"), logo);

    LayoutReader reader;
    auto layout = reader.readString(text);
    QVERIFY(layout);
    fe->layoutManager()->setLayout(layout);
    fe->layoutManager()->setCurrentIndex(1);

    const QString file = scratch.filePath(QStringLiteral("logo.pdf"));
    QVERIFY(fe->pdf(QUrl::fromLocalFile(file)));
    QFile pdf(file);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    // Raw bytes are searched, so the count depends on image dictionaries being written as readable
    // text; five pages must share one image object.
    QCOMPARE(bytes.count("/Subtype /Image"), 1);
    pdf.close();
    QFile::remove(file);
}

void tst_FormularOutput::printWithoutPrinterReportsFailure()
{
    // On a machine with a printer the test skips, so no real print job is sent.
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        QSKIP("a printer is installed here; the print path is tested with the print queue");
    QSignalSpy failed(fe, &FEManager::outputFailed);
    // Without a printer, print() returns false, reports once, does not stay in printing and keeps
    // the design state.
    QVERIFY(!fe->print());
    QCOMPARE(failed.count(), 1);
    QVERIFY(!fe->isPrinting());
    QCOMPARE(fe->formularState(), FormularState::DESIGN);
}

QTEST_MAIN(tst_FormularOutput)
#include "tst_FormularOutput.moc"

/*
 * Checks a CUPS queue named "PDF" with lpstat and tracks a print job through it. The job's PDF is
 * found in the user's PDF folder, its pages are counted with pdfinfo, and pdftoppm renders it to
 * find blank pages. Callers use problem() to see whether the queue is usable, call mark() before
 * printing, and call waitForJob() afterwards. The results are then read from jobId() and error().
 * mark() records the highest job id present, and later calls count only jobs above it.
 */
#include "PrintJobTracker.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <pwd.h>
#include <unistd.h>

#include <algorithm>

namespace {

struct Output
{
    bool ok = false;
    QString text;
};

Output run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    // Any tool gets 30 s. A hung one is killed and reported as not finished, instead of blocking
    // the test.
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished(1000);
        return {false, QStringLiteral("%1 did not finish").arg(program)};
    }
    const QString out = QString::fromLocal8Bit(process.readAllStandardOutput());
    const QString err = QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
    // A crash or a non-zero exit is a failure. Its stderr becomes the message, or a generic text
    // when stderr is empty.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return {false, err.isEmpty() ? QStringLiteral("%1 failed").arg(program) : err};
    return {true, out};
}

QString server()
{
    const QString named = QString::fromLocal8Bit(qgetenv("CUPS_SERVER"));
    return named.isEmpty() ? QStringLiteral("the default CUPS server") : named;
}

} // namespace

QString PrintJobTracker::queueName()
{
    return QStringLiteral("PDF");
}

bool PrintJobTracker::queueRequired()
{
    return qgetenv("PAPERLINE_PRINT_QUEUE") == "required";
}

QString PrintJobTracker::problem()
{
    if (QStandardPaths::findExecutable(QStringLiteral("lpstat")).isEmpty())
        return QStringLiteral("lpstat is not installed (cups-client): no print queue to test with");
    const Output accepting = run(QStringLiteral("lpstat"), {QStringLiteral("-a"), queueName()});
    // lpstat -a prints "PDF accepting requests..." for a usable queue, so anything else, including
    // a disabled queue, is reported with lpstat's own text.
    if (!accepting.ok || !accepting.text.startsWith(queueName() + QStringLiteral(" accepting")))
        return QStringLiteral("no print queue \"%1\" accepting jobs at %2 (%3); start one with "
                              "scripts/cups-queue.sh start <build>/cups")
            .arg(queueName(), server(), accepting.text.trimmed());
    // The queue must be visible to Qt too, because printing goes through QPrinter and not lpstat.
    if (!QPrinterInfo::availablePrinterNames().contains(queueName()))
        return QStringLiteral("Qt does not list the print queue \"%1\" of %2").arg(queueName(), server());
    return QString();
}

QString PrintJobTracker::outputFolder()
{
    // The home folder comes from the password database rather than $HOME, which can differ from
    // the folder the queue writes into. QDir::homePath is used only when no entry is found.
    const passwd *user = getpwuid(getuid());
    const QString home = user && user->pw_dir ? QString::fromLocal8Bit(user->pw_dir) : QDir::homePath();
    return home + QStringLiteral("/PDF");
}

int PrintJobTracker::pdfPages(const QString &path)
{
    const Output info = run(QStringLiteral("pdfinfo"), {path});
    const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info.text);
    // Returns -1 when pdfinfo fails or prints no "Pages:" line, so callers treat any value ≤ 0 as
    // unreadable.
    return info.ok && match.hasMatch() ? match.captured(1).toInt() : -1;
}

namespace {

// True when some pixel of `page` is darker than paper: a page with anything
// printed on it has at least one at this resolution.
bool hasInk(const QImage &page)
{
    const QImage grey = page.convertToFormat(QImage::Format_Grayscale8);
    for (int y = 0; y < grey.height(); ++y) {
        const uchar *line = grey.constScanLine(y);
        for (int x = 0; x < grey.width(); ++x) {
            if (line[x] < 224)
                return true;
        }
    }
    return false;
}

} // namespace

QList<int> PrintJobTracker::blankPages(const QString &path, QString *failure)
{
    QTemporaryDir folder;
    if (!folder.isValid()) {
        *failure = QStringLiteral("no temporary folder to render %1 in").arg(path);
        return {};
    }
    const Output rendered =
        run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("20"), QStringLiteral("-gray"), path,
                                         folder.filePath(QStringLiteral("page"))});
    // pdftoppm numbers its files with as many digits as the last page needs.
    const QStringList files = QDir(folder.path()).entryList({QStringLiteral("page-*.pgm")}, QDir::Files, QDir::Name);
    // Rendering with no files counts as a failure, so an empty result with an empty failure text
    // means only that no page was blank.
    if (!rendered.ok || files.isEmpty()) {
        *failure = QStringLiteral("pdftoppm cannot render %1: %2").arg(path, rendered.text);
        return {};
    }
    QList<int> blank;
    for (int i = 0; i < files.size(); ++i) {
        const QImage page(folder.filePath(files.at(i)));
        if (page.isNull()) {
            *failure = QStringLiteral("cannot read page %1 of %2 as rendered").arg(i + 1).arg(path);
            return {};
        }
        if (!hasInk(page))
            blank.append(i + 1);
    }
    return blank;
}

namespace {

// Why the PDF of job `id` at `path` is not a print: blank pages, or a rendering
// that failed; an empty text when every page has ink.
QString blankPagesError(int id, const QString &path)
{
    QString failure;
    const QList<int> blank = PrintJobTracker::blankPages(path, &failure);
    if (!failure.isEmpty())
        return failure;
    if (blank.isEmpty())
        return QString();
    QStringList numbers;
    for (int page : blank)
        numbers << QString::number(page);
    return QStringLiteral("job %1 printed blank pages (%2 of %3) in %4: the queue's filter could not read the job? "
                          "See the queue's log.")
        .arg(id)
        .arg(numbers.join(QStringLiteral(", ")))
        .arg(PrintJobTracker::pdfPages(path))
        .arg(path);
}

} // namespace

// The lines look like "PDF-42 user ...", which yields 42. The ids are sorted so the last one is
// the highest.
QList<int> PrintJobTracker::jobIds(const QString &which, QString *failure)
{
    const Output listed =
        run(QStringLiteral("lpstat"), {QStringLiteral("-W"), which, QStringLiteral("-o"), queueName()});
    if (!listed.ok) {
        *failure = QStringLiteral("lpstat cannot list the jobs of \"%1\": %2").arg(queueName(), listed.text);
        return {};
    }
    QList<int> ids;
    const QRegularExpression line(QStringLiteral("^%1-(\\d+)\\s").arg(queueName()),
                                  QRegularExpression::MultilineOption);
    auto it = line.globalMatch(listed.text);
    while (it.hasNext())
        ids.append(it.next().captured(1).toInt());
    std::sort(ids.begin(), ids.end());
    return ids;
}

bool PrintJobTracker::mark()
{
    m_error.clear();
    m_job = 0;
    QString failure;
    const QList<int> ids = jobIds(QStringLiteral("all"), &failure);
    if (!failure.isEmpty()) {
        m_error = failure;
        m_marked = false;
        return false;
    }
    // With no jobs at all the mark is 0, so every later job counts as new.
    m_mark = ids.isEmpty() ? 0 : ids.last();
    m_marked = true;
    return true;
}

QList<int> PrintJobTracker::newJobs()
{
    QString failure;
    QList<int> ids = jobIds(QStringLiteral("all"), &failure);
    if (!failure.isEmpty())
        m_error = failure;
    // newJobs sets m_error on failure but does not clear it. waitForJob clears it before each
    // call.
    ids.erase(std::remove_if(ids.begin(), ids.end(), [this](int id) { return id <= m_mark; }), ids.end());
    return ids;
}

QString PrintJobTracker::waitForJob(int timeoutMs)
{
    m_job = 0;
    if (!m_marked) {
        m_error = QStringLiteral("mark() was not called (or failed) before printing");
        return QString();
    }
    QString state = QStringLiteral("no job reached the queue");
    int job = 0;
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        m_error.clear();
        const QList<int> ids = newJobs();
        if (!m_error.isEmpty())
            return QString();
        // More than one new job means the print was submitted twice, or another client printed, so
        // the result would be ambiguous.
        if (ids.size() > 1) {
            QStringList names;
            for (int id : ids)
                names << QString::number(id);
            m_error =
                QStringLiteral("%1 jobs reached the queue instead of one: %2").arg(ids.size()).arg(names.join(", "));
            return QString();
        }
        if (ids.size() == 1) {
            const int id = ids.first();
            job = id;
            QString failure;
            // A job that is not listed as completed keeps the loop waiting. The state text records
            // what the last check saw, for the timeout message.
            const bool done = jobIds(QStringLiteral("completed"), &failure).contains(id);
            state = done ? QStringLiteral("job %1 ended without a PDF in %2").arg(id).arg(outputFolder())
                         : QStringLiteral("job %1 did not complete").arg(id);
            if (done) {
                const QStringList files =
                    QDir(outputFolder()).entryList({QStringLiteral("*-job_%1.pdf").arg(id)}, QDir::Files);
                // The PDF is taken only when exactly one file matches the job id, and only once
                // pdfinfo can read at least one page. A partly written file keeps the loop
                // polling.
                if (files.size() == 1) {
                    const QString path = QDir(outputFolder()).filePath(files.first());
                    if (pdfPages(path) > 0) {
                        m_error = blankPagesError(id, path);
                        if (!m_error.isEmpty())
                            return QString();
                        m_job = id;
                        return path;
                    }
                    state = QStringLiteral("job %1 gave an unreadable PDF %2").arg(id).arg(path);
                }
            }
        }
        if (clock.elapsed() > timeoutMs)
            break;
        // Events are processed between polls so the printing code in the same process can move on
        // while it waits. Each pass sleeps about 200 ms.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(200);
    }
    // The timeout is shown in whole seconds: 2500 ms gives "after 2 s".
    m_error = QStringLiteral("after %1 s: %2").arg(timeoutMs / 1000).arg(state);
    // A job that a filter could not read may stop and still leave blank pages behind.
    const QStringList files = QDir(outputFolder()).entryList({QStringLiteral("*-job_%1.pdf").arg(job)}, QDir::Files);
    // job stays 0 when no new job was ever seen, so no leftover file is examined in that case.
    if (job > 0 && files.size() == 1) {
        const QString blank = blankPagesError(job, QDir(outputFolder()).filePath(files.first()));
        if (!blank.isEmpty())
            m_error += QStringLiteral("; ") + blank;
    }
    return QString();
}

int PrintJobTracker::jobId() const
{
    // Nonzero only after the last waitForJob returned a PDF. mark() and each waitForJob reset it
    // to 0.
    return m_job;
}

QString PrintJobTracker::error() const
{
    return m_error;
}

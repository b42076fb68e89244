#pragma once

#include <QList>
#include <QString>

// Follows the jobs that one test prints to the test command's print queue "PDF"
// (scripts/cups-queue.sh), so that the test judges its own job and no other.
//
//   PrintJobTracker jobs;
//   if (!jobs.problem().isEmpty()) ...        // no queue: fail when required, else skip
//   QVERIFY2(jobs.mark(), ...);               // before printing
//   ... print ...
//   const QString pdf = jobs.waitForJob(60000); // after printing: the one new job's PDF
//   QVERIFY2(!pdf.isEmpty(), qPrintable(jobs.error()));
//
// Every print test holds the ctest resource lock of the queue (the label "print"),
// so a job that the queue accepted after mark() is this test's. The server gives
// each job an id; cups-pdf writes the job as "<title>-job_<id>.pdf" into the job
// owner's ~/PDF, and that id, not a title or a list of files, finds the output.
class PrintJobTracker
{
public:
    static QString queueName();
    // True when the test command started the queue and the print tests must use it
    // (PAPERLINE_PRINT_QUEUE=required): then a missing queue is a failure, not a skip.
    static bool queueRequired();
    // Why the print path cannot be checked here (no server, no queue "PDF", Qt does
    // not list it), or an empty text when it can.
    static QString problem();
    // Where cups-pdf puts finished jobs: ~/PDF of the user the server prints for.
    static QString outputFolder();
    // The page count pdfinfo reports for a PDF file, or -1.
    static int pdfPages(const QString &path);
    // The pages (1-based) of a PDF file on which nothing is drawn, from a coarse
    // rendering by pdftoppm; when the file cannot be rendered, an empty list and
    // `failure` says why.
    static QList<int> blankPages(const QString &path, QString *failure);

    // Remembers the newest job of the queue; false (see error()) when the server
    // does not answer.
    bool mark();
    // The ids of the jobs the queue took since mark(), oldest first.
    QList<int> newJobs();
    // Waits until exactly one job came since mark() and that job completed with its
    // PDF in outputFolder(); gives the PDF's path, or an empty text and error() says
    // why (no job, more than one job, not completed in time, no output file, a
    // blank page: a queue whose filter could not read the job prints blank pages
    // and reports no error).
    QString waitForJob(int timeoutMs);
    // The id of the job waitForJob() found, or 0.
    int jobId() const;
    QString error() const;

private:
    static QList<int> jobIds(const QString &which, QString *failure);

    bool m_marked = false;
    int m_mark = 0;
    int m_job = 0;
    QString m_error;
};

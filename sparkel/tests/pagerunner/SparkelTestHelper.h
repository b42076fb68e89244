#pragma once

#include "PrintJobTracker.h"

#include <QObject>
#include <QStringList>
#include <QTemporaryDir>
#include <QTranslator>
#include <QUrl>
#include <QVariant>
#include <QVariantList>

#include <memory>

// Published to the page tests as `sparkelTest`: makes measurement folders,
// pictures and configuration files in a scratch folder of the test process, and
// reads what the pages wrote.
class SparkelTestHelper : public QObject
{
    Q_OBJECT

public:
    explicit SparkelTestHelper(QObject *parent = nullptr);
    ~SparkelTestHelper() override;

    // A measurement folder with one measure file (and data file) per sensor key
    // ("flex", "int", "cp", "para", "hfct", "tev", "lrhr").
    Q_INVOKABLE QUrl folder(QString const &name, QStringList const &sensors, double level = -30, double criticality = 5,
                            bool withData = true);
    // A measurement folder whose measure files carry the given XML children verbatim
    // (one file per entry of `files`: {root, type, children: {name: text}}).
    Q_INVOKABLE QUrl rawFolder(QString const &name, QVariantList const &files);
    Q_INVOKABLE QUrl emptyFolder(QString const &name);
    Q_INVOKABLE QUrl picture(QString const &name);
    // An instrument configuration file; `serial` empty makes it one the reader refuses.
    Q_INVOKABLE QUrl configuration(QString const &name, QString const &serial, QString const &unit,
                                   QString const &recalib);
    Q_INVOKABLE QString scratchPath(QString const &name) const;
    Q_INVOKABLE bool exists(QString const &path) const;
    Q_INVOKABLE bool removePath(QString const &path) const;
    Q_INVOKABLE QString readText(QString const &path) const;
    Q_INVOKABLE bool writeText(QString const &path, QString const &text) const;
    // Runs a program (pdfinfo, pdftotext, lpstat) and gives its standard output.
    Q_INVOKABLE QString run(QString const &program, QStringList const &arguments) const;
    Q_INVOKABLE QUrl toUrl(QString const &path) const;
    // The files of `folder` matching `pattern`, sorted by name.
    Q_INVOKABLE QStringList files(QString const &folder, QString const &pattern) const;
    // The test print queue (see PrintJobTracker): a print test asks printQueueProblem()
    // first (empty: go on; else fail when printQueueRequired(), skip otherwise), calls
    // markPrintQueue() before it prints and waitForPrintJob() after: the path of the
    // PDF of the one job it printed, or "" with the reason in printJobError().
    Q_INVOKABLE QString printQueue() const;
    Q_INVOKABLE bool printQueueRequired() const;
    Q_INVOKABLE QString printQueueProblem() const;
    Q_INVOKABLE bool markPrintQueue();
    // The ids of the jobs the queue took since markPrintQueue().
    Q_INVOKABLE QVariantList printJobsSinceMark();
    Q_INVOKABLE QString waitForPrintJob(int timeoutMs);
    Q_INVOKABLE QString printJobError() const;
    // The shared locale the screens read (the catalogue's "Locale" entry of the
    // context "Common_10"), as a language catalogue of that locale gives it;
    // "" takes the stand-in catalogue away again. Screens read it when they are made.
    Q_INVOKABLE void useLocale(QString const &name);
    // A variable of the process environment ("" when unset).
    Q_INVOKABLE QString environment(QString const &name) const;
    Q_INVOKABLE bool makePath(QString const &path) const;
    // Saves what `window` (a QQuickWindow) shows as a PNG file; needs a display.
    Q_INVOKABLE bool saveWindow(QObject *window, QString const &path) const;
    // How `item` (a QQuickItem) stands off the middle of `area`: "" when its margins
    // left and right, and above and below, differ by at most the pixel of rounding;
    // otherwise the two margins that differ more.
    Q_INVOKABLE QString offCentre(QObject *item, QObject *area) const;
    // The names of the properties, methods and signals that `object` has beyond
    // those of `base` (a bare object of its base type), sorted; a property's change
    // signal goes with its property and is not named on its own.
    Q_INVOKABLE QStringList membersBeyond(QObject *object, QObject *base) const;
    // The page count pdfinfo reports, or -1.
    Q_INVOKABLE int pdfPages(QString const &path) const;
    // A copy of the plug-in's report templates in which `file` holds `content`
    // (removed when `content` is empty); gives the folder's path.
    Q_INVOKABLE QString damagedTemplates(QString const &name, QString const &file, QString const &content);

    // The file dialog on screen (Qt's widget dialog behind QtQuick.Dialogs):
    // whether one is shown, the folder it shows, and its own buttons. `accept`
    // types `text` into the dialog's file-name field and accepts it as its
    // Open or Save button does.
    Q_INVOKABLE bool dialogShown() const;
    Q_INVOKABLE QString dialogFolder() const;
    Q_INVOKABLE bool dialogEnter(QString const &text) const;
    Q_INVOKABLE bool dialogCancel() const;
    // Like dialogEnter, and answers a question the dialog asks on accepting
    // ("replace?") with Yes when `yes`, else No; gives the question's text, or ""
    // when the dialog asked nothing (null when there was no dialog to type into).
    Q_INVOKABLE QVariant dialogEnterAnswering(QString const &text, bool yes) const;

    // The id that `object` has in the QML file that declares `scope` ("" when it
    // has none there): tells an id of a page from one inside a component it uses.
    Q_INVOKABLE QString idInFileOf(QObject *scope, QObject *object) const;

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    PrintJobTracker m_printJobs;
    std::unique_ptr<QTranslator> m_locale;
};

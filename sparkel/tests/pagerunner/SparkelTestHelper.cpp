/*
 * Helper object for QML page tests. It writes measurement folders, pictures and configuration
 * files under a temporary folder that it owns, reads and writes files, runs processes, and
 * inspects items, meta-objects and file dialogs. useLocale installs a language catalogue that
 * answers a single lookup, and the helper removes it when it goes. Print checks go through the
 * m_printJobs tracker and the static PrintJobTracker calls. The dialog methods work on the first
 * visible QFileDialog among the top-level widgets and type, accept or reject in it as a user
 * would.
 */
#include "SparkelTestHelper.h"

#include "support/SampleFolders.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDebug>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QProcess>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSet>
#include <QTimer>
#include <QVariantMap>

#include <utility>

// The scratch folder is created here and lives as long as the helper. Every path that scratchPath
// builds lies under it.
SparkelTestHelper::SparkelTestHelper(QObject *parent)
    : QObject(parent)
    , m_dir(std::make_unique<QTemporaryDir>())
{
}

namespace {

// A language catalogue that holds only the shared locale's name.
class LocaleCatalogue : public QTranslator
{
public:
    explicit LocaleCatalogue(QString name)
        : m_name(std::move(name))
    {
    }
    // Answers only the lookup of "Locale" in context Common_10. Every other text gets a null
    // string, so Qt falls through to the other installed catalogues or to the source text.
    QString translate(char const *context, char const *sourceText, char const *, int) const override
    {
        if (qstrcmp(context, "Common_10") == 0 && qstrcmp(sourceText, "Locale") == 0)
            return m_name;
        return {};
    }
    bool isEmpty() const override { return false; }

private:
    QString m_name;
};

} // namespace

// Takes the catalogue out of the application before m_locale frees it, so the application keeps no
// pointer to the freed catalogue.
SparkelTestHelper::~SparkelTestHelper()
{
    useLocale({});
}

// Keeps at most one catalogue installed: the previous one is removed before it is freed, and an
// empty name only clears it. For example, useLocale("de") followed by useLocale("") leaves none
// installed.
void SparkelTestHelper::useLocale(QString const &name)
{
    if (m_locale) {
        QCoreApplication::removeTranslator(m_locale.get());
        m_locale.reset();
    }
    if (name.isEmpty())
        return;
    m_locale = std::make_unique<LocaleCatalogue>(name);
    QCoreApplication::installTranslator(m_locale.get());
}

// The name is not checked, and nothing is created here. A name such as "a/b.xml" gives a path
// inside a subfolder that the caller must make.
QString SparkelTestHelper::scratchPath(QString const &name) const
{
    return m_dir->path() + QLatin1Char('/') + name;
}

// A failed write is only logged. The URL is returned either way and points to where the folder
// should be.
QUrl SparkelTestHelper::folder(QString const &name, QStringList const &sensors, double level, double criticality,
                               bool withData)
{
    const QString path = scratchPath(name);
    if (!SampleFolders::writeFolder(path, sensors, level, criticality, withData))
        qWarning() << "Could not write the measurement folder" << path;
    return QUrl::fromLocalFile(path);
}

// Each map in files becomes one file, m1.xml, m2.xml and so on, in list order. Its "root" names
// the root element, its optional "type" is empty when absent, and its "children" map of element
// name to text goes to Fixtures::measureXml.
QUrl SparkelTestHelper::rawFolder(QString const &name, QVariantList const &files)
{
    const QString path = scratchPath(name);
    QDir().mkpath(path);
    int index = 0;
    for (const QVariant &entry : files) {
        const QVariantMap file = entry.toMap();
        QVector<Fixtures::Child> children;
        const QVariantMap values = file.value(QStringLiteral("children")).toMap();
        // QVariantMap is ordered by key, so the children are written in alphabetical order of
        // their names, not in the order the test gave them.
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            children.append({it.key(), it.value().toString()});
        const QString type =
            file.contains(QStringLiteral("type")) ? file.value(QStringLiteral("type")).toString() : QString();
        Fixtures::writeFile(QStringLiteral("%1/m%2.xml").arg(path).arg(++index),
                            Fixtures::measureXml(file.value(QStringLiteral("root")).toString(), type, children));
    }
    return QUrl::fromLocalFile(path);
}

// The folder exists and is not empty, but the only file it holds is a text file with no measure
// XML.
QUrl SparkelTestHelper::emptyFolder(QString const &name)
{
    const QString path = scratchPath(name);
    QDir().mkpath(path);
    Fixtures::writeFile(path + QStringLiteral("/readme.txt"), "no measurement here\n");
    return QUrl::fromLocalFile(path);
}

// Every picture gets the same colour; only the path changes.
QUrl SparkelTestHelper::picture(QString const &name)
{
    const QString path = scratchPath(name);
    SampleFolders::writePicture(path, QColor("#e17055"));
    return QUrl::fromLocalFile(path);
}

// Builds the XML by hand. The SYSTEM values are fixed, and the temperatureunit and recalib
// elements are left out entirely when their argument is empty.
QUrl SparkelTestHelper::configuration(QString const &name, QString const &serial, QString const &unit,
                                      QString const &recalib)
{
    const QString path = scratchPath(name);
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<NewDataSet><Configuration>\n<hash>5f2c9a</hash>\n"
                     "<SYSTEM><scheme>71</scheme><brightness>72</brightness><language>73</language>"
                     "<shutdown>74</shutdown><frequency>50</frequency>";
    if (!unit.isEmpty())
        xml += "<temperatureunit>" + unit.toUtf8() + "</temperatureunit>";
    xml += "</SYSTEM>\n<INFO><sn>" + serial.toUtf8() + "</sn>";
    if (!recalib.isEmpty())
        xml += "<recalib>" + recalib.toUtf8() + "</recalib>";
    xml += "<version>3.2.1</version></INFO>\n</Configuration></NewDataSet>\n";
    Fixtures::writeFile(path, xml);
    return QUrl::fromLocalFile(path);
}

bool SparkelTestHelper::exists(QString const &path) const
{
    return QFile::exists(path);
}

// A folder is removed with all its contents. Anything else, including a path that does not exist,
// goes to QFile::remove, which returns false in that case.
bool SparkelTestHelper::removePath(QString const &path) const
{
    QFileInfo info(path);
    return info.isDir() ? QDir(path).removeRecursively() : QFile::remove(path);
}

// A missing or unreadable file gives an empty string, the same as an empty file does.
QString SparkelTestHelper::readText(QString const &path) const
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

// True only if the file opened and every byte of the UTF-8 text was written.
bool SparkelTestHelper::writeText(QString const &path, QString const &text) const
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text.toUtf8()) == text.toUtf8().size();
}

// Waits up to 30 s. A process that does not start or runs longer gives an empty string. Only
// standard output is returned, never standard error.
QString SparkelTestHelper::run(QString const &program, QStringList const &arguments) const
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000))
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

QUrl SparkelTestHelper::toUrl(QString const &path) const
{
    return QUrl::fromLocalFile(path);
}

// Lists only plain files whose names match the wildcard. Returns bare names, not paths, sorted by
// name.
QStringList SparkelTestHelper::files(QString const &folder, QString const &pattern) const
{
    return QDir(folder).entryList({pattern}, QDir::Files, QDir::Name);
}

QString SparkelTestHelper::printQueue() const
{
    return PrintJobTracker::queueName();
}

bool SparkelTestHelper::printQueueRequired() const
{
    return PrintJobTracker::queueRequired();
}

QString SparkelTestHelper::printQueueProblem() const
{
    return PrintJobTracker::problem();
}

bool SparkelTestHelper::markPrintQueue()
{
    return m_printJobs.mark();
}

// Turns the tracker's new job ids into a QVariantList so QML can read them.
QVariantList SparkelTestHelper::printJobsSinceMark()
{
    QVariantList ids;
    for (int id : m_printJobs.newJobs())
        ids.append(id);
    return ids;
}

QString SparkelTestHelper::waitForPrintJob(int timeoutMs)
{
    return m_printJobs.waitForJob(timeoutMs);
}

QString SparkelTestHelper::printJobError() const
{
    return m_printJobs.error();
}

int SparkelTestHelper::pdfPages(QString const &path) const
{
    return PrintJobTracker::pdfPages(path);
}

// An unset variable and an empty one both give an empty string.
QString SparkelTestHelper::environment(QString const &name) const
{
    return QString::fromLocal8Bit(qgetenv(name.toLocal8Bit().constData()));
}

bool SparkelTestHelper::makePath(QString const &path) const
{
    return QDir().mkpath(path);
}

// Maps the item's top-left corner into the area and compares opposite margins. Each axis that is
// off by more than 1 pixel adds a problem, and an empty string means centred. Example: an area 100
// wide with an item 40 wide at x 20 gives a right margin of 100 - 20 - 40 = 40, so the result is
// "left margin 20, right margin 40".
QString SparkelTestHelper::offCentre(QObject *item, QObject *area) const
{
    auto *inner = qobject_cast<QQuickItem *>(item);
    auto *outer = qobject_cast<QQuickItem *>(area);
    if (!inner || !outer)
        return QStringLiteral("no item or area");
    const QPointF at = inner->mapToItem(outer, QPointF(0, 0));
    const qreal right = outer->width() - at.x() - inner->width();
    const qreal bottom = outer->height() - at.y() - inner->height();
    QStringList problems;
    if (qAbs(at.x() - right) > 1)
        problems << QStringLiteral("left margin %1, right margin %2").arg(at.x()).arg(right);
    if (qAbs(at.y() - bottom) > 1)
        problems << QStringLiteral("top margin %1, bottom margin %2").arg(at.y()).arg(bottom);
    return problems.join(QStringLiteral("; "));
}

// Returns the property and method names of object that base's meta-object lacks, sorted. Only
// names are compared, so overloads count once, and a null argument gives a single message instead.
QStringList SparkelTestHelper::membersBeyond(QObject *object, QObject *base) const
{
    if (!object || !base)
        return {QStringLiteral("no object or base")};
    const auto names = [](QMetaObject const *meta) {
        QSet<QString> members;
        for (int i = 0; i < meta->propertyCount(); ++i)
            members.insert(QString::fromLatin1(meta->property(i).name()));
        // Method names cover signals, slots and invokables alike.
        for (int i = 0; i < meta->methodCount(); ++i)
            members.insert(QString::fromLatin1(meta->method(i).name()));
        return members;
    };
    QMetaObject const *meta = object->metaObject();
    QSet<QString> own = names(meta) - names(base->metaObject());
    // When a property itself is new, its notify signal is dropped. A new property x with signal
    // xChanged lists only x.
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (own.contains(QString::fromLatin1(property.name())) && property.hasNotifySignal())
            own.remove(QString::fromLatin1(property.notifySignal().name()));
    }
    QStringList sorted = own.values();
    sorted.sort();
    return sorted;
}

// False for anything that is not a QQuickWindow, for an empty grab, or for a failed save. The
// image format follows the path's suffix.
bool SparkelTestHelper::saveWindow(QObject *window, QString const &path) const
{
    auto *quickWindow = qobject_cast<QQuickWindow *>(window);
    if (!quickWindow)
        return false;
    const QImage image = quickWindow->grabWindow();
    return !image.isNull() && image.save(path);
}

// Copies every file of the resource XML folder into a scratch folder, then replaces one of them.
// It gets the given content, or it is removed when content is empty. Example: file "X.xml" with
// empty content leaves the folder without X.xml. Returns the folder path.
QString SparkelTestHelper::damagedTemplates(QString const &name, QString const &file, QString const &content)
{
    const QString folder = scratchPath(name);
    QDir().mkpath(folder);
    const QDir resources(QStringLiteral(":/2e4f2a76-6951-4d64-b0ee-42e59c9b9075/XML"));
    for (const QString &entry : resources.entryList(QDir::Files)) {
        const QString target = folder + QLatin1Char('/') + entry;
        // QFile::copy does not overwrite, so any earlier copy is removed first. Copies out of
        // resources keep read-only rights, so the owner gets read and write.
        QFile::remove(target);
        QFile::copy(resources.filePath(entry), target);
        QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
    }
    const QString damaged = folder + QLatin1Char('/') + file;
    QFile::remove(damaged);
    if (!content.isEmpty()) {
        QFile out(damaged);
        if (out.open(QIODevice::WriteOnly))
            out.write(content.toUtf8());
    }
    return folder;
}

namespace {

// Returns null when no file dialog is visible. Hidden dialogs that are still alive are passed
// over.
QFileDialog *shownFileDialog()
{
    const QWidgetList widgets = QApplication::topLevelWidgets();
    for (QWidget *widget : widgets) {
        auto *dialog = qobject_cast<QFileDialog *>(widget);
        if (dialog && dialog->isVisible())
            return dialog;
    }
    return nullptr;
}

// Types `text` into the dialog's file-name field as a user would.
bool typeIntoDialog(QFileDialog *dialog, QString const &text)
{
    // Relies on the child object names of the widget-based dialog. If they are missing, nothing is
    // typed.
    auto *field = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    auto *buttons = dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
    if (!field || !buttons) {
        qWarning() << "file dialog without its name field or buttons";
        return false;
    }
    // A file elsewhere: the user walks to its folder first, then types its name.
    QString typed = text;
    const QFileInfo typedInfo(text);
    // Folder pickers take the full path as typed. In the file modes an absolute path is split:
    // "/tmp/a/b.xml" opens /tmp/a and types "b.xml".
    if (typedInfo.isAbsolute() && dialog->fileMode() != QFileDialog::Directory
        && dialog->fileMode() != QFileDialog::DirectoryOnly) {
        dialog->setDirectory(typedInfo.absolutePath());
        typed = typedInfo.fileName();
    }
    field->setText(typed);
    return true;
}

} // namespace

bool SparkelTestHelper::dialogShown() const
{
    return shownFileDialog() != nullptr;
}

QString SparkelTestHelper::dialogFolder() const
{
    QFileDialog *dialog = shownFileDialog();
    return dialog ? QDir::cleanPath(dialog->directory().absolutePath()) : QString();
}

// The 2 s timer is tied to the dialog, so it does not fire if the dialog has been deleted by then.
bool SparkelTestHelper::dialogEnter(QString const &text) const
{
    QFileDialog *dialog = shownFileDialog();
    if (!dialog || !typeIntoDialog(dialog, text))
        return false;
    // What the dialog's Open or Save button does (the button itself may still wait
    // for the dialog's file list of another folder).
    // A question the dialog asks (file not found, replace the file?) would wait
    // for an answer for ever: it is reported and closed.
    QTimer::singleShot(2000, dialog, [] {
        // Whatever modal widget is active after 2 s gets closed, including the file dialog itself
        // if it is still open.
        if (QWidget *modal = QApplication::activeModalWidget()) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            qWarning() << "file dialog asked:" << (box ? box->text() : modal->windowTitle());
            modal->close();
        }
    });
    // The result tells whether accept() could be called, not whether the dialog took the name.
    return QMetaObject::invokeMethod(dialog, "accept");
}

// Returns the question's text. It is an empty string when no question came within 10 s, and an
// invalid QVariant when there is no dialog or accept() could not be called.
QVariant SparkelTestHelper::dialogEnterAnswering(QString const &text, bool yes) const
{
    QFileDialog *dialog = shownFileDialog();
    if (!dialog || !typeIntoDialog(dialog, text))
        return QVariant();
    // The dialog's question runs its own event loop inside accept(): it is
    // answered from there, as soon as it is shown.
    QString question;
    QElapsedTimer clock;
    clock.start();
    // The poll fires every 20 ms from inside the question's event loop. It gives up after 10 s
    // without a question.
    QTimer poll;
    poll.setInterval(20);
    connect(&poll, &QTimer::timeout, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            question = box->text();
            poll.stop();
            // A box that lacks the requested button is rejected instead.
            if (QAbstractButton *button = box->button(yes ? QMessageBox::Yes : QMessageBox::No))
                button->click();
            else
                box->reject();
        } else if (clock.elapsed() > 10000) {
            poll.stop();
        }
    });
    poll.start();
    // Blocks until accept() returns, which happens after any question has been answered.
    const bool invoked = QMetaObject::invokeMethod(dialog, "accept");
    poll.stop();
    if (!invoked)
        return QVariant();
    return question;
}

// Looks the id up in scope's QML context. An object not named in that context, or a null argument,
// gives an empty string.
QString SparkelTestHelper::idInFileOf(QObject *scope, QObject *object) const
{
    QQmlContext *context = scope ? qmlContext(scope) : nullptr;
    return context && object ? context->nameForObject(object) : QString();
}

// False when no file dialog is shown. Otherwise the dialog is rejected as if by its Cancel button.
bool SparkelTestHelper::dialogCancel() const
{
    QFileDialog *dialog = shownFileDialog();
    if (!dialog)
        return false;
    dialog->reject();
    return true;
}

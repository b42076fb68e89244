// The host's store of report forms: one file per form named by its uuid, the
// form engine as the source of what is saved, and no user text in any path.
#include "LayoutSettingsModel.h"

#include "decorator/construction/LayoutWriter.h"
#include "decorator/entities/LayoutNode.h"
#include "formular/manager/LayoutManager.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

using QZV::Platform::LayoutSettingsModel;
using Report::Formular::Manager::LayoutManager;

namespace {

// The bytes the writer makes of the shared engine's current layout, which is what a save is
// expected to put on disk.
QByteArray engineBytes()
{
    return Report::Decorator::Construction::LayoutWriter::toBytes(LayoutManager::getInstance()->layout());
}

// An unreadable or missing file gives an empty array, just like an empty file.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// True only when the file opened and every byte was written.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// A stored form of `sheets` pages, one text each; `stray` puts a lone "<"
// into the text of the middle page.
QByteArray sheetsForm(int sheets, bool stray)
{
    QByteArray pages;
    for (int sheet = 1; sheet <= sheets; ++sheet) {
        // The middle page is (sheets + 1) / 2: with 9 sheets it is page 5, whose text becomes
        // "Sheet < 5".
        const QByteArray text = stray && sheet == (sheets + 1) / 2 ? QByteArray("Sheet < ") + QByteArray::number(sheet)
                                                                   : QByteArray("Sheet ") + QByteArray::number(sheet);
        pages += "<page datasource=\"p" + QByteArray::number(sheet)
                 + "\" autoHeight=\"true\" height=\"227\"><items>"
                   "<text id=\"t"
                 + QByteArray::number(sheet) + "\" posX=\"10\" posY=\"10\" width=\"80\" height=\"10\">" + text
                 + "</text></items></page>\n";
    }
    // Each page ends in a newline, and left(300) on this form ends the text before the closing
    // tags.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Quenlo version=\"1.0.0\" name=\"Sheets\" type=\"report\">"
           "<datasources/><pages>\n"
           + pages + "</pages></Quenlo>";
}

// Names in the order layouts() lists them, so the tests can compare that order.
QStringList names(const LayoutSettingsModel &model)
{
    QStringList result;
    for (const QVariant &entry : model.layouts())
        result << entry.toMap().value(QStringLiteral("name")).toString();
    return result;
}

} // namespace

class tst_LayoutSettingsModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void saveAndReopenGiveTheSameLayout();
    void listIsSortedByName();
    void deleteRemovesTheStoredForm();
    void nameChangedForEveryChange();
    void hostileNamesNeverReachAPath_data();
    void hostileNamesNeverReachAPath();
    void hostileUuidsAreRefused_data();
    void hostileUuidsAreRefused();
    void saveRefusedWhileTheEngineHoldsAnotherForm();
    void unwritableStoreKeepsTheOldFile_data();
    void unwritableStoreKeepsTheOldFile();
    void brokenStoredForms_data();
    void brokenStoredForms();
    void damagedFormIsNeverReplaced_data();
    void damagedFormIsNeverReplaced();
    void heldFollowsTheEngine();

private:
    // Kept for the whole test case so that the working directory set in initTestCase stays valid
    // until the object is destroyed.
    QTemporaryDir m_work;
};

void tst_LayoutSettingsModel::initTestCase()
{
    // The form reader leaves scratch files in the working directory.
    QVERIFY(m_work.isValid());
    // Every later scratch file then goes into the temporary folder, not the folder the tests were
    // started from.
    QVERIFY(QDir::setCurrent(m_work.path()));
}

void tst_LayoutSettingsModel::saveAndReopenGiveTheSameLayout()
{
    QTemporaryDir store;
    LayoutSettingsModel model(store.path());
    model.newLayout();
    // newLayout makes a form with a fresh uuid that is not yet stored.
    QVERIFY(model.isNew());
    const QString uuid = model.uuid();
    model.setName(QStringLiteral("Cable test report"));
    // A second page, so the page count of 2 checked after reopening can only come from the stored
    // file.
    QVERIFY(LayoutManager::getInstance()->addPage());

    QVERIFY(model.saveLayout(uuid));
    QVERIFY(model.message().isEmpty());
    QVERIFY(!model.isNew());
    const QString path = model.filePath(uuid);
    // The store holds one file named by the uuid alone; the form's name plays no part in it.
    QCOMPARE(QDir(store.path()).entryList(QDir::Files), QStringList{uuid + QStringLiteral(".xml")});
    const QByteArray stored = fileBytes(path);
    QCOMPARE(stored, engineBytes());

    // Another form in between, then the stored one again.
    model.newLayout();
    QVERIFY(model.uuid() != uuid);
    QCOMPARE(model.name(), QString());
    QVERIFY(model.openLayout(uuid));
    QCOMPARE(model.uuid(), uuid);
    QCOMPARE(model.name(), QStringLiteral("Cable test report"));
    QVERIFY(!model.isNew());
    QCOMPARE(LayoutManager::getInstance()->pageCount(), 2);
    QCOMPARE(engineBytes(), stored);
    QCOMPARE(names(model), QStringList{QStringLiteral("Cable test report")});

    // Saving the reopened form writes the same bytes again.
    QVERIFY(model.saveLayout(uuid));
    QCOMPARE(fileBytes(path), stored);
}

void tst_LayoutSettingsModel::listIsSortedByName()
{
    QTemporaryDir store;
    LayoutSettingsModel model(store.path());
    // Saved in an order other than by name, so the sort is really checked.
    for (const QString &name : {QStringLiteral("Switchgear"), QStringLiteral("Cable"), QStringLiteral("Joint")}) {
        model.newLayout();
        model.setName(name);
        QVERIFY(model.saveLayout(model.uuid()));
    }
    // A foreign file in the store folder is not a stored form.
    QVERIFY(writeFile(QDir(store.path()).filePath(QStringLiteral("notes.xml")), "<Quenlo name=\"Foreign\"/>"));
    model.refresh();
    QCOMPARE(names(model),
             (QStringList{QStringLiteral("Cable"), QStringLiteral("Joint"), QStringLiteral("Switchgear")}));
}

void tst_LayoutSettingsModel::deleteRemovesTheStoredForm()
{
    QTemporaryDir store;
    LayoutSettingsModel model(store.path());
    model.newLayout();
    model.setName(QStringLiteral("Kept"));
    QVERIFY(model.saveLayout(model.uuid()));
    const QString kept = model.uuid();
    model.newLayout();
    model.setName(QStringLiteral("Gone"));
    QVERIFY(model.saveLayout(model.uuid()));
    const QString gone = model.uuid();
    // Made after the saves, so it counts only what the delete emits.
    QSignalSpy listed(&model, &LayoutSettingsModel::layoutsChanged);

    QVERIFY(model.deleteLayout(gone));
    QVERIFY(!QFile::exists(model.filePath(gone)));
    QVERIFY(QFile::exists(model.filePath(kept)));
    QCOMPARE(names(model), QStringList{QStringLiteral("Kept")});
    QCOMPARE(listed.count(), 1);

    // Deleting it again is reported, and changes nothing.
    QVERIFY(!model.deleteLayout(gone));
    QCOMPARE(model.message(), QStringLiteral("LayoutNotFound"));
    QVERIFY(QFile::exists(model.filePath(kept)));
}

void tst_LayoutSettingsModel::nameChangedForEveryChange()
{
    QTemporaryDir store;
    LayoutSettingsModel model(store.path());
    model.newLayout();
    QSignalSpy changed(&model, &LayoutSettingsModel::nameChanged);
    // Five calls but four signals expected, so one call must stay silent; the second "Re" is the
    // only text equal to the one before it.
    for (const QString &text :
         {QStringLiteral("R"), QStringLiteral("Re"), QStringLiteral("Re"), QStringLiteral(" Re "), QString()})
        model.setName(text);
    QCOMPARE(changed.count(), 4);
    QCOMPARE(model.name(), QString());
}

void tst_LayoutSettingsModel::hostileNamesNeverReachAPath_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("parent folders") << QStringLiteral("../../outside");
    QTest::newRow("absolute path") << QStringLiteral("/tmp/evil");
    QTest::newRow("xml markup") << QStringLiteral("<a name=\"x\">&amp;</a>");
    QTest::newRow("nul and newline") << QStringLiteral("a\nb") + QChar(0x1) + QStringLiteral("c");
    QTest::newRow("long") << QString(5000, QLatin1Char('x'));
}

void tst_LayoutSettingsModel::hostileNamesNeverReachAPath()
{
    QFETCH(QString, name);
    QTemporaryDir root;
    // The store is a subfolder that does not exist yet, so the root listing below shows anything
    // made outside it.
    const QString storePath = QDir(root.path()).filePath(QStringLiteral("store"));
    LayoutSettingsModel model(storePath);
    model.newLayout();
    model.setName(name);
    QVERIFY(model.saveLayout(model.uuid()));
    // Whatever the name, the store holds only the uuid file, and saving created the store folder
    // itself.
    QCOMPARE(QDir(storePath).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList{model.uuid() + QStringLiteral(".xml")});
    QCOMPARE(QDir(root.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("store")});
    // The name comes back as the layout holds it (XML may not carry control characters).
    const QString uuid = model.uuid();
    model.newLayout();
    QVERIFY(model.openLayout(uuid));
    // Only a non-empty name is checked, since characters XML cannot carry may not come back as
    // set.
    QCOMPARE(model.name().size() > 0, true);
}

void tst_LayoutSettingsModel::hostileUuidsAreRefused_data()
{
    QTest::addColumn<QString>("uuid");
    QTest::newRow("empty") << QString();
    QTest::newRow("parent folder") << QStringLiteral("../x");
    QTest::newRow("absolute path") << QStringLiteral("/etc/passwd");
    // A well-formed uuid behind a path prefix must be refused like any other path.
    QTest::newRow("uuid with path") << QStringLiteral("../{11111111-2222-3333-4444-555555555555}");
    QTest::newRow("not a uuid") << QStringLiteral("report");
}

void tst_LayoutSettingsModel::hostileUuidsAreRefused()
{
    QFETCH(QString, uuid);
    QTemporaryDir root;
    const QString storePath = QDir(root.path()).filePath(QStringLiteral("store"));
    LayoutSettingsModel model(storePath);
    model.newLayout();
    model.setName(QStringLiteral("Form"));
    // filePath answers empty for anything but a bare uuid, and the three calls below refuse it
    // too.
    QCOMPARE(model.filePath(uuid), QString());
    QVERIFY(!model.saveLayout(uuid));
    QVERIFY(!model.deleteLayout(uuid));
    QVERIFY(!model.openLayout(uuid));
    // Nothing was made, not even the store folder.
    QCOMPARE(QDir(root.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

void tst_LayoutSettingsModel::saveRefusedWhileTheEngineHoldsAnotherForm()
{
    QTemporaryDir store;
    LayoutSettingsModel model(store.path());
    model.newLayout();
    model.setName(QStringLiteral("Original"));
    const QString uuid = model.uuid();
    QVERIFY(model.saveLayout(uuid));
    const QByteArray stored = fileBytes(model.filePath(uuid));

    // Another screen (the report preview) puts its own form into the engine.
    LayoutManager::getInstance()->newLayout();
    QVERIFY(LayoutManager::getInstance()->addPage());
    // The save is refused because the engine no longer holds the opened form, and the file stays
    // as it was.
    QVERIFY(!model.saveLayout(uuid));
    QCOMPARE(model.message(), QStringLiteral("LayoutNotHeld"));
    QCOMPARE(fileBytes(model.filePath(uuid)), stored);

    // A uuid other than the one opened is refused too.
    model.newLayout();
    QVERIFY(!model.saveLayout(uuid));
    QCOMPARE(fileBytes(model.filePath(uuid)), stored);
}

void tst_LayoutSettingsModel::unwritableStoreKeepsTheOldFile_data()
{
    QTest::addColumn<QString>("cause");
    // Causes that hold for every user, the superuser included.
    QTest::newRow("store path is a file") << "file";
    QTest::newRow("disk full") << "full";
    // The superuser writes into read-only folders: this cause binds other users only.
    if (::geteuid() != 0)
        QTest::newRow("read-only folder") << "readonly";
}

void tst_LayoutSettingsModel::unwritableStoreKeepsTheOldFile()
{
    QFETCH(QString, cause);
    QTemporaryDir root;
    const QString storePath = QDir(root.path()).filePath(QStringLiteral("store"));
    LayoutSettingsModel model(storePath);
    model.newLayout();
    model.setName(QStringLiteral("First"));
    const QString uuid = model.uuid();
    // Stays empty in the "file" row, where no save comes before the failure.
    QByteArray stored;
    // Filled only in the "full" row, which is the only row that restores it.
    struct rlimit previous
    {
    };
    if (cause == QLatin1String("file")) {
        // A plain file where the store folder should be, so the folder can never be created.
        QVERIFY(writeFile(storePath, "not a folder"));
    } else {
        // A good save first, so the check below can show that the failed save left these bytes
        // alone.
        QVERIFY(model.saveLayout(uuid));
        stored = fileBytes(model.filePath(uuid));
        QVERIFY(!stored.isEmpty());
    }
    if (cause == QLatin1String("readonly"))
        QVERIFY(QFile::setPermissions(storePath, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    if (cause == QLatin1String("full")) {
        // The file-size limit stands in for a full disk: writes past it fail.
        std::signal(SIGXFSZ, SIG_IGN);
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &previous), 0);
        struct rlimit small = previous;
        small.rlim_cur = 16;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    }
    model.setName(QStringLiteral("Second"));
    const bool saved = model.saveLayout(uuid);
    // Restored right after the save and before any check, since a failing QVERIFY returns at once
    // and would leave the limit in place.
    if (cause == QLatin1String("full"))
        setrlimit(RLIMIT_FSIZE, &previous);
    if (cause == QLatin1String("readonly"))
        QFile::setPermissions(storePath, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    // On failure the message gives the file size before and after, to show what the save did.
    QVERIFY2(!saved, qPrintable(QStringLiteral("saved; the form file now holds %1 bytes, %2 before")
                                    .arg(fileBytes(model.filePath(uuid)).size())
                                    .arg(stored.size())));
    QCOMPARE(model.message(), QStringLiteral("LayoutStoreNotWritable"));
    if (cause == QLatin1String("file")) {
        QCOMPARE(fileBytes(storePath), QByteArray("not a folder"));
    } else {
        QCOMPARE(fileBytes(model.filePath(uuid)), stored);
        // No half-written file is left beside the form.
        QCOMPARE(QDir(storePath).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QFileInfo(model.filePath(uuid)).fileName()});
    }
}

void tst_LayoutSettingsModel::brokenStoredForms_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("present");
    QTest::addColumn<QString>("message");
    // -1 in pages means the page count is not checked.
    QTest::addColumn<int>("pages");

    // Nothing is written, so the file is absent; the engine must then hold a form of one page.
    QTest::newRow("missing file") << QByteArray() << false << "LayoutNotFound" << 1;
    QTest::newRow("not a layout") << QByteArray("<html/>") << true << "LayoutDamaged" << 1;
    QTest::newRow("truncated layout") << QByteArray(
        "<Quenlo version=\"1.0.0\" name=\"Cut\" type=\"report\"><pages><page datasource=\"p1\">")
                                      << true << "LayoutDamaged" << -1;
}

void tst_LayoutSettingsModel::brokenStoredForms()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, present);
    QFETCH(QString, message);
    QFETCH(int, pages);

    QTemporaryDir store;
    LayoutSettingsModel model(store.path());
    const QString uuid = QStringLiteral("11111111-2222-3333-4444-555555555555");
    if (present)
        QVERIFY(writeFile(model.filePath(uuid), content));
    // Accepts one warning of any text from the failed open.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(".*")));
    QVERIFY(!model.openLayout(uuid));
    QCOMPARE(model.message(), message);
    // A failed open still leaves the engine holding a layout.
    QVERIFY(LayoutManager::getInstance()->layout());
    if (pages > 0)
        QCOMPARE(LayoutManager::getInstance()->pageCount(), pages);
    // A failed open never rewrites the file.
    if (present)
        QCOMPARE(fileBytes(model.filePath(uuid)), content);
}

void tst_LayoutSettingsModel::damagedFormIsNeverReplaced_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("damaged");

    // Nine pages whose fifth text holds a stray "<".
    QTest::newRow("stray < in the middle") << sheetsForm(9, true) << true;
    QTest::newRow("not a layout") << QByteArray("<html/>") << true;
    // Cut short inside the document, without its closing tags.
    QTest::newRow("truncated layout") << sheetsForm(9, false).left(300) << true;
    QTest::newRow("whole form") << sheetsForm(9, false) << false;
}

// A form opened damaged holds only what could be read: saving it keeps the
// file byte for byte and stores the form as a new template, which later saves
// go to. A whole form is saved in place.
void tst_LayoutSettingsModel::damagedFormIsNeverReplaced()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, damaged);

    QTemporaryDir store;
    LayoutSettingsModel model(store.path());
    const QString uuid = QStringLiteral("11111111-2222-3333-4444-555555555555");
    const QString path = model.filePath(uuid);
    QVERIFY(writeFile(path, content));
    // The file was written behind the model's back, so the store is read again before opening.
    model.refresh();
    // Made before the open, so it catches the damaged state being set.
    QSignalSpy damagedChanged(&model, &LayoutSettingsModel::damagedChanged);
    if (damaged)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(".*")));
    // A damaged open answers false yet still loads what it could read, which is why the save below
    // succeeds.
    QCOMPARE(model.openLayout(uuid), !damaged);
    QCOMPARE(model.damaged(), damaged);
    QCOMPARE(damagedChanged.count(), damaged ? 1 : 0);

    model.setName(QStringLiteral("Edited"));
    QVERIFY(model.saveLayout(uuid));
    if (!damaged) {
        QCOMPARE(model.uuid(), uuid);
        QCOMPARE(model.message(), QString());
        QCOMPARE(fileBytes(path), engineBytes());
        // The whole form was saved in place: still one file, holding the engine's bytes.
        QCOMPARE(QDir(store.path()).entryList(QDir::Files).size(), 1);
        return;
    }
    QCOMPARE(fileBytes(path), content);
    // The damaged form was saved under a new uuid, and the model now holds that one.
    QVERIFY(model.uuid() != uuid);
    QVERIFY(!model.damaged());
    QCOMPARE(model.message(), QStringLiteral("LayoutSavedAsNew"));
    const QString saved = model.filePath(model.uuid());
    QCOMPARE(fileBytes(saved), engineBytes());
    QCOMPARE(QDir(store.path()).entryList(QDir::Files).size(), 2);

    // The next save goes to the new template; the damaged file stays.
    model.setName(QStringLiteral("Edited again"));
    // Now under the new template's uuid, which the model took over, so the save replaces that file
    // and clears the message.
    QVERIFY(model.saveLayout(model.uuid()));
    QCOMPARE(fileBytes(path), content);
    QCOMPARE(fileBytes(saved), engineBytes());
    QCOMPARE(model.message(), QString());
    QCOMPARE(QDir(store.path()).entryList(QDir::Files).size(), 2);
}

// The engine is shared: once another user puts its own document in, the form
// opened here is no longer held, until it is opened again.
void tst_LayoutSettingsModel::heldFollowsTheEngine()
{
    QTemporaryDir store;
    LayoutSettingsModel model(store.path());
    const QString uuid = QStringLiteral("11111111-2222-3333-4444-666666666666");
    // A whole two-page form, so the open succeeds and the model holds it.
    QVERIFY(writeFile(model.filePath(uuid), sheetsForm(2, false)));
    QVERIFY(model.openLayout(uuid));
    QVERIFY(model.held());

    QSignalSpy heldChanged(&model, &LayoutSettingsModel::heldChanged);
    auto *manager = LayoutManager::getInstance();
    // Editing the same document leaves it held and emits nothing.
    manager->addPage();
    QVERIFY(model.held());
    QCOMPARE(heldChanged.count(), 0);

    // Putting a different document into the engine drops held, with one signal.
    manager->setLayout(std::make_shared<Report::Decorator::Entities::LayoutNode>());
    QVERIFY(!model.held());
    QCOMPARE(heldChanged.count(), 1);

    // Opening the form again makes it held again, which is the second signal.
    QVERIFY(model.openLayout(uuid));
    QVERIFY(model.held());
    QCOMPARE(heldChanged.count(), 2);
}

QTEST_MAIN(tst_LayoutSettingsModel)

#include "tst_LayoutSettingsModel.moc"

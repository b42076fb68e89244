/*
 * Tests SparkelRepository's four string lists through a table of member pointers, so one test body
 * covers switchgear types, terminations, cables and test-object types. The data lives in an INI
 * QSettings store that initTestCase redirects to a temporary folder and that init wipes before
 * each test. open() builds a fresh repository that reads the store anew, so persistence is checked
 * by dropping one object and opening another. The tests cover duplicates and empty text, case,
 * change signals, round-tripping of special characters, load order, removal of groups written
 * unescaped, and a corrupt file.
 */
#include "data/repository/SparkelRepository.h"

#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using Sparkel::Repositories::SparkelRepository;

// Each test starts from an empty store in a scratch folder of its own.
class TestSparkelRepository : public QObject
{
    Q_OBJECT

private:
    using Add = void (SparkelRepository::*)(QString const &);
    using Read = QStringList (SparkelRepository::*)() const;
    using Signal = void (SparkelRepository::*)();

    // Bundles one list's add, remove, read and change-signal members with the settings group it is
    // stored under.
    struct List
    {
        Add add;
        Add remove;
        Read read;
        Signal changed;
        QString group;
    };

    // Maps a row name to its list; any name other than the first three falls through to the
    // test-object list.
    static List list(QString const &name)
    {
        if (name == QLatin1String("switchgear"))
            return {&SparkelRepository::AddSwitchgear, &SparkelRepository::RemoveSwitchgear,
                    &SparkelRepository::SwitchgearTypes, &SparkelRepository::switchgearsChanged, "SwitchgearTypes"};
        if (name == QLatin1String("termination"))
            return {&SparkelRepository::AddTermination, &SparkelRepository::RemoveTermination,
                    &SparkelRepository::Terminations, &SparkelRepository::terminationschanged, "Terminations"};
        if (name == QLatin1String("cable"))
            return {&SparkelRepository::AddCables, &SparkelRepository::RemoveCable, &SparkelRepository::Cables,
                    &SparkelRepository::cablesChanged, "Cables"};
        return {&SparkelRepository::AddTestObjectType, &SparkelRepository::RemoveTestObject,
                &SparkelRepository::TestObjectTypes, &SparkelRepository::testObjectsChanged, "TestObjectTypes"};
    }

    // A store object of its own, as a later run of the program would make it.
    static std::unique_ptr<SparkelRepository> open()
    {
        // Bypasses Instance(), whose object is shared for the whole process.
        return std::unique_ptr<SparkelRepository>(new SparkelRepository());
    }

    static QSettings store()
    {
        // Tests seed and inspect the repository's file through this object, so the format, scope,
        // organization and application must match the ones SparkelRepository uses.
        return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Norvane"),
                         QStringLiteral("SparkelPlugin"));
    }

    static void addLists()
    {
        QTest::addColumn<QString>("listName");
        // Uses the same four row names that list() recognizes.
        for (const char *name : {"switchgear", "termination", "cable", "testObject"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    QTemporaryDir m_settingsFolder;

private slots:
    // Never the user's own store, even when the test runs outside ctest.
    void initTestCase()
    {
        QVERIFY(m_settingsFolder.isValid());
        // Must run before any user-scope INI QSettings is opened, since setPath only affects
        // objects created afterwards.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_settingsFolder.path());
    }

    void init()
    {
        QSettings settings = store();
        // clear followed by sync writes the empty state to disk before the test's repository reads
        // it.
        settings.clear();
        settings.sync();
    }

    void singleton()
    {
        QVERIFY(SparkelRepository::Instance());
        // Instance returns the same shared object on every call.
        QCOMPARE(SparkelRepository::Instance().get(), SparkelRepository::Instance().get());
    }

    void addAndRemove_data() { addLists(); }

    void addAndRemove()
    {
        QFETCH(QString, listName);
        const List l = list(listName);
        auto repository = open();
        // Spies on this list's own signal only, so changes to other lists are not counted.
        QSignalSpy changed(repository.get(), l.changed);

        ((*repository).*l.add)(QStringLiteral("Alpha"));
        ((*repository).*l.add)(QStringLiteral("Alpha"));
        ((*repository).*l.add)(QString());
        ((*repository).*l.add)(QStringLiteral("alpha"));
        ((*repository).*l.add)(QStringLiteral("Beta"));
        // The repeated "Alpha" and the empty string are dropped, while "alpha" is kept because
        // comparison is case-sensitive. Insertion order is kept, so five calls give three entries
        // and three signals.
        QCOMPARE(((*repository).*l.read)(), (QStringList{"Alpha", "alpha", "Beta"}));
        QCOMPARE(changed.count(), 3);

        ((*repository).*l.remove)(QStringLiteral("Gamma"));
        // Removing a text that is not in the list emits nothing.
        QCOMPARE(changed.count(), 3);
        ((*repository).*l.remove)(QStringLiteral("alpha"));
        QCOMPARE(changed.count(), 4);
        QCOMPARE(((*repository).*l.read)(), (QStringList{"Alpha", "Beta"}));

        // Only this list holds the texts.
        for (const char *other : {"switchgear", "termination", "cable", "testObject"}) {
            if (listName != QLatin1String(other))
                QVERIFY((*repository.*list(QString::fromLatin1(other)).read)().isEmpty());
        }

        // The first object is destroyed so the second one reads the store with no other repository
        // open.
        repository.reset();
        auto later = open();
        QCOMPARE(((*later).*l.read)(), (QStringList{"Alpha", "Beta"}));
    }

    // Whatever the user types comes back exactly, and never restructures the store.
    void textsComeBackAsTyped_data()
    {
        // The rows mix QSettings key separators, INI special characters, outer spaces, "General"
        // (a section name INI handles specially) and the "@" prefix QSettings uses for encoded
        // variants.
        QTest::addColumn<QString>("text");
        QTest::newRow("slash") << "N2XS/2Y";
        QTest::newRow("backslash") << "A\\B";
        QTest::newRow("both and doubled") << "//x\\\\y/";
        QTest::newRow("comma") << "12/20 kV, 3x240";
        QTest::newRow("spaces around") << "  cable  ";
        QTest::newRow("percent codes") << "50%2F%25";
        QTest::newRow("equals and semicolon") << "a=b;c";
        QTest::newRow("quotes") << "\"quoted\" 'text'";
        QTest::newRow("General") << "General";
        QTest::newRow("at sign first") << "@Variant(x)";
        QTest::newRow("umlauts") << QStringLiteral("Endverschluss \u00d6lkabel \u00b5");
        QTest::newRow("only a slash") << "/";
    }

    void textsComeBackAsTyped()
    {
        QFETCH(QString, text);
        {
            auto repository = open();
            repository->AddCables(QStringLiteral("first"));
            // The special text sits between two plain ones, so a split or merged entry would
            // change the count or the order.
            repository->AddCables(text);
            repository->AddCables(QStringLiteral("last"));
            QCOMPARE(repository->Cables(), (QStringList{"first", text, "last"}));
        }
        {
            auto repository = open();
            // Exactly three entries after reload means the text neither became several groups nor
            // vanished.
            QCOMPARE(repository->Cables().size(), 3);
            QVERIFY(repository->Cables().contains(text));
            QVERIFY(repository->Cables().contains(QStringLiteral("first")));
            // No other list picked up any part of the text.
            QVERIFY(repository->SwitchgearTypes().isEmpty());
            repository->RemoveCable(text);
        }
        auto repository = open();
        QCOMPARE(repository->Cables().size(), 2);
        QVERIFY(!repository->Cables().contains(text));
        QSettings settings = store();
        settings.beginGroup(QStringLiteral("Cables"));
        // Only two groups remain under Cables, so the removed text's group left the file and not
        // just the list.
        QCOMPARE(settings.childGroups().size(), 2);
    }

    // A restart lists the entries in the store's order of groups.
    void loadsInTheStoresOrder()
    {
        {
            // Groups are written out of order as b, a, c, and c has no Name key.
            QSettings settings = store();
            settings.setValue(QStringLiteral("Terminations/b/Name"), QStringLiteral("b"));
            settings.setValue(QStringLiteral("Terminations/a/Name"), QStringLiteral("a"));
            settings.setValue(QStringLiteral("Terminations/c/Other"), QStringLiteral("x"));
        }
        auto repository = open();
        // The store hands groups back as a, b, c regardless of write order, and the group without
        // Name reads as an empty string.
        QCOMPARE(repository->Terminations(), (QStringList{"a", "b", ""}));

        // An entry without a name leaves the list but stays in the store.
        QSignalSpy changed(repository.get(), &SparkelRepository::terminationschanged);
        // An empty string is accepted for removal even though adding one is ignored.
        repository->RemoveTermination(QString());
        QCOMPARE(changed.count(), 1);
        QCOMPARE(repository->Terminations(), (QStringList{"a", "b"}));
        repository.reset();
        QCOMPARE(open()->Terminations(), (QStringList{"a", "b", ""}));
    }

    // Stores of earlier versions kept a text with "%" unescaped as its group name.
    void removesEntriesOfOlderStores()
    {
        {
            QSettings settings = store();
            settings.setValue(QStringLiteral("Cables/50% Cu/Name"), QStringLiteral("50% Cu"));
            settings.setValue(QStringLiteral("Cables/NA2XS/Name"), QStringLiteral("NA2XS"));
        }
        auto repository = open();
        // Such groups still load by their Name value.
        QCOMPARE(repository->Cables(), (QStringList{"50% Cu", "NA2XS"}));
        repository->RemoveCable(QStringLiteral("50% Cu"));
        repository.reset();
        // Removal finds the group under its raw name, so after reload only the other entry
        // remains.
        QCOMPARE(open()->Cables(), QStringList{"NA2XS"});
    }

    void brokenStoreGivesEmptyLists()
    {
        // The INI file the repository reads, inside the temporary folder.
        const QString path = store().fileName();
        QFile file(path);
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Writes 14 bytes that are not valid INI, including a NUL and an unclosed section header.
        file.write("\x00\xff[Cables\n=\n[[[\x01", 14);
        file.close();
        auto repository = open();
        QVERIFY(repository->TestObjectTypes().isEmpty());
        // The list stays usable after a failed load: adding to it still works.
        repository->AddTestObjectType(QStringLiteral("Joint"));
        QCOMPARE(repository->TestObjectTypes(), QStringList{"Joint"});
    }
};

QTEST_GUILESS_MAIN(TestSparkelRepository)
#include "tst_SparkelRepository.moc"

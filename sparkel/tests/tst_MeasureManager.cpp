/*
 * These tests check the MeasureManager singleton: its list of measure sets, the signals it sends
 * when the list changes, how it treats sets that are already present, unknown ones and null ones,
 * Move bounds, selection, the background noise level, Clear, and how long it holds a basic-data
 * provider. Every test works on the one shared instance, so init resets the list, the noise level
 * and the provider before each test. The order helper turns the manager's list into letters by
 * looking up each set in m_abc, so each expected list order can be written as a short string.
 */
#include "data/entities/IBasicData.h"
#include "data/entities/MeasureSet.h"
#include "data/manager/MeasureManager.h"

#include <QSignalSpy>
#include <QtTest>

using Sparkel::Entities::Interfaces::IBasicData;
using Sparkel::Entities::Measures::MeasureSet;
using Sparkel::Manager::MeasureManager;
using Sparkel::Manager::Interfaces::IMeasureManager;
using Sparkel::Manager::Interfaces::IMeasureSet;

namespace {

// A general-data provider as the general-data page makes one: a QObject.
class BasicData : public QObject, public IBasicData
{
public:
    // Every string getter returns the same member, so the values have no meaning here; the tests
    // only compare the provider pointer the manager hands back.
    QString const &Name() const override { return m_text; }
    QString const &Location() const override { return m_text; }
    QString const &Number() const override { return m_text; }
    QString const &SwitchgearType() const override { return m_text; }
    QString const &Manufacturer() const override { return m_text; }
    double Voltage() const override { return 20; }
    QDate const &YearOfInstallation() const override { return m_date; }
    QString const &Inspector() const override { return m_text; }
    QString const &Customer() const override { return m_text; }
    QString const &Comment() const override { return m_text; }

private:
    QString m_text = QStringLiteral("x");
    QDate m_date;
};

// The same without QObject.
class PlainBasicData : public IBasicData
{
public:
    // This provider has no QObject base, so the manager has nothing to watch for its deletion; the
    // test clears it by hand with SetBasicData(nullptr).
    QString const &Name() const override { return m_text; }
    QString const &Location() const override { return m_text; }
    QString const &Number() const override { return m_text; }
    QString const &SwitchgearType() const override { return m_text; }
    QString const &Manufacturer() const override { return m_text; }
    double Voltage() const override { return 20; }
    QDate const &YearOfInstallation() const override { return m_date; }
    QString const &Inspector() const override { return m_text; }
    QString const &Customer() const override { return m_text; }
    QString const &Comment() const override { return m_text; }

private:
    QString m_text;
    QDate m_date;
};

// Each call makes a separate MeasureSet, and TestMeasureSet::newSet checks that each one gets its
// own non-null id.
std::shared_ptr<IMeasureSet> newSet()
{
    return std::make_shared<MeasureSet>();
}

// Each set becomes one letter, taken from its index in names: for example [m_abc[1], m_abc[0]]
// gives "BA". A set missing from names has index -1, which gives '@'.
QString order(std::vector<std::shared_ptr<IMeasureSet>> const &sets, QList<std::shared_ptr<IMeasureSet>> const &names)
{
    QString text;
    for (const auto &set : sets)
        text += QChar('A' + names.indexOf(set));
    return text;
}

} // namespace

class TestMeasureManager : public QObject
{
    Q_OBJECT

private:
    // This holds the process-wide instance, so whatever one test leaves behind would carry into
    // the next one if init did not reset it.
    std::shared_ptr<MeasureManager> m_manager = MeasureManager::Instance();
    // Refilled with three fresh sets before each test; they are A, B and C in the strings that
    // order() builds.
    QList<std::shared_ptr<IMeasureSet>> m_abc;

private slots:
    void init()
    {
        // Clear leaves the basic data in place (see clearKeepsTheBasicData), so the noise level
        // and the provider have to be reset separately.
        m_manager->Clear();
        m_manager->SetBackgroundNoiseLevel({});
        m_manager->SetBasicData(nullptr);
        // New objects each time give new ids, so a set from an earlier test can never match one of
        // these.
        m_abc = {newSet(), newSet(), newSet()};
    }

    void singleton()
    {
        QCOMPARE(MeasureManager::Instance().get(), m_manager.get());
        // A qobject_cast to an interface pointer only works when the class declares that interface
        // to the meta-object system; the check compares the result with a plain static_cast.
        QCOMPARE(qobject_cast<IMeasureManager *>(m_manager.get()), static_cast<IMeasureManager *>(m_manager.get()));
    }

    void addAndIgnoreDuplicates()
    {
        QSignalSpy changed(m_manager.get(), &MeasureManager::MeasureSetsChanged);
        m_manager->AddMeasureSet(m_abc[0]);
        m_manager->AddMeasureSet(m_abc[1]);
        // Adding a set that is already listed, or a null pointer, must emit nothing, so only the
        // first two adds are counted.
        m_manager->AddMeasureSet(m_abc[0]);
        m_manager->AddMeasureSet({});
        QCOMPARE(changed.count(), 2);
        QCOMPARE(order(m_manager->MeasureSets(), m_abc), QStringLiteral("AB"));
    }

    // A second set object with a listed set's id counts as the same set.
    void sameIdIsTheSameSet()
    {
        // The twin is a separate object that reports a chosen id, so the manager can only spot it
        // as a duplicate by comparing ids.
        class Twin : public MeasureSet
        {
        public:
            explicit Twin(QUuid id)
                : m_id(id)
            {
            }
            QUuid const &Id() const override { return m_id; }

        private:
            QUuid m_id;
        };
        m_manager->AddMeasureSet(m_abc[0]);
        // The spy starts after the first add, so it counts only what the twin's add emits.
        QSignalSpy changed(m_manager.get(), &MeasureManager::MeasureSetsChanged);
        m_manager->AddMeasureSet(std::make_shared<Twin>(m_abc[0]->Id()));
        QCOMPARE(changed.count(), 0);
        QCOMPARE(m_manager->MeasureSets().size(), size_t(1));
    }

    void removeTheMiddleOne()
    {
        for (const auto &set : m_abc)
            m_manager->AddMeasureSet(set);
        QStringList events;
        // The lambda records which set was removed, by its index in m_abc, and checks that the
        // manager has already taken it out of the list while MeasureRemoved is still being
        // delivered.
        auto removed = connect(m_manager.get(), &MeasureManager::MeasureRemoved, this,
                               [&](const std::shared_ptr<IMeasureSet> &set) {
                                   events << QStringLiteral("removed %1").arg(m_abc.indexOf(set));
                                   // Already out of the list while listeners run.
                                   const auto sets = m_manager->MeasureSets();
                                   QVERIFY(std::find(sets.begin(), sets.end(), set) == sets.end());
                               });
        auto changed = connect(m_manager.get(), &MeasureManager::MeasureSetsChanged, this,
                               [&] { events << QStringLiteral("changed"); });
        m_manager->RemoveMeasureSet(m_abc[1]->Id());
        // A random id, a null id and a null pointer match nothing, so these three calls must add
        // nothing to the events.
        m_manager->RemoveMeasureSet(QUuid::createUuid());
        m_manager->RemoveMeasureSet(QUuid());
        m_manager->RemoveMeasureSet(std::shared_ptr<IMeasureSet>());
        m_manager->RemoveMeasureSet(m_abc[2]);
        // The lambdas capture local variables by reference, and the singleton outlives this
        // function, so the connections must go before those variables do.
        disconnect(removed);
        disconnect(changed);
        // For each removal the per-set signal comes before the list signal: removing by id gives
        // "removed 1" and "changed", and removing by pointer gives the same pair for set 2.
        QCOMPARE(events, (QStringList{"removed 1", "changed", "removed 2", "changed"}));
        QCOMPARE(order(m_manager->MeasureSets(), m_abc), QStringLiteral("A"));
    }

    // Move takes the set out of position from and puts it in position to: moving A from 0 to 2
    // turns ABC into BCA. A move onto the same index still emits once. An index below zero or at
    // the list size or beyond leaves the list as it is and emits nothing.
    void move_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("result");
        QTest::addColumn<int>("signalsEmitted");
        QTest::newRow("0 to 2") << 0 << 2 << "BCA" << 1;
        QTest::newRow("2 to 0") << 2 << 0 << "CAB" << 1;
        QTest::newRow("1 to 1") << 1 << 1 << "ABC" << 1;
        QTest::newRow("0 to 1") << 0 << 1 << "BAC" << 1;
        QTest::newRow("from past the end") << 3 << 0 << "ABC" << 0;
        QTest::newRow("to past the end") << 0 << 3 << "ABC" << 0;
        QTest::newRow("negative from") << -1 << 0 << "ABC" << 0;
        QTest::newRow("negative to") << 1 << -2 << "ABC" << 0;
    }

    void move()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QString, result);
        QFETCH(int, signalsEmitted);
        for (const auto &set : m_abc)
            m_manager->AddMeasureSet(set);
        // The spy starts after the three adds, so only the signal from Move is counted.
        QSignalSpy changed(m_manager.get(), &MeasureManager::MeasureSetsChanged);
        m_manager->Move(from, to);
        QCOMPARE(order(m_manager->MeasureSets(), m_abc), result);
        QCOMPARE(changed.count(), signalsEmitted);
    }

    void moveInAnEmptyList()
    {
        QSignalSpy changed(m_manager.get(), &MeasureManager::MeasureSetsChanged);
        // In an empty list index 0 is already past the end, so this is the out-of-range case with
        // nothing to move.
        m_manager->Move(0, 0);
        QCOMPARE(changed.count(), 0);
    }

    void select()
    {
        for (const auto &set : m_abc)
            m_manager->AddMeasureSet(set);
        QSignalSpy selected(m_manager.get(), &MeasureManager::MeasureSelected);
        QSignalSpy changed(m_manager.get(), &MeasureManager::MeasureSetsChanged);
        // An id that is not in the list selects nothing and sends no signal.
        m_manager->SelectMeasureSet(QUuid::createUuid());
        QCOMPARE(selected.count(), 0);
        m_manager->SelectMeasureSet(m_abc[2]->Id());
        QCOMPARE(selected.count(), 1);
        // The first argument of the recorded signal holds the chosen set as a shared_ptr inside a
        // QVariant.
        QCOMPARE(selected.first().first().value<std::shared_ptr<IMeasureSet>>(), m_abc[2]);
        // Selecting a set must not count as a change to the list.
        QCOMPARE(changed.count(), 0);
    }

    // A listener may remove the selected set while the selection is announced.
    void listenerChangesTheListDuringSelect()
    {
        for (const auto &set : m_abc)
            m_manager->AddMeasureSet(set);
        // Removing the selected set inside the MeasureSelected handler is allowed, and the list
        // shows the removal once SelectMeasureSet returns.
        auto c = connect(m_manager.get(), &MeasureManager::MeasureSelected, this,
                         [this](const std::shared_ptr<IMeasureSet> &set) { m_manager->RemoveMeasureSet(set); });
        m_manager->SelectMeasureSet(m_abc[0]->Id());
        disconnect(c);
        QCOMPARE(order(m_manager->MeasureSets(), m_abc), QStringLiteral("BC"));
    }

    void backgroundNoise()
    {
        QSignalSpy changed(m_manager.get(), &MeasureManager::BackgroundNoiseLevelChanged);
        // Setting the same set twice emits once; clearing it with a null pointer counts as a
        // change and emits a second time.
        m_manager->SetBackgroundNoiseLevel(m_abc[0]);
        m_manager->SetBackgroundNoiseLevel(m_abc[0]);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(m_manager->BackgroundNoiseLevel(), m_abc[0]);
        m_manager->SetBackgroundNoiseLevel({});
        QCOMPARE(changed.count(), 2);
        QVERIFY(!m_manager->BackgroundNoiseLevel());
    }

    void clearKeepsTheBasicData()
    {
        BasicData provider;
        QVERIFY(!m_manager->BasicData());
        m_manager->SetBasicData(&provider);
        m_manager->SetBackgroundNoiseLevel(m_abc[0]);
        m_manager->AddMeasureSet(m_abc[1]);
        // Once m_abc is cleared the manager holds the only reference to set B (set A is still held
        // as the noise level), so an expired weak pointer after Clear shows that the manager let
        // go of B.
        std::weak_ptr<IMeasureSet> weak = m_abc[1];
        m_abc.clear();

        QSignalSpy changed(m_manager.get(), &MeasureManager::MeasureSetsChanged);
        QSignalSpy noise(m_manager.get(), &MeasureManager::BackgroundNoiseLevelChanged);
        QSignalSpy removed(m_manager.get(), &MeasureManager::MeasureRemoved);
        // Clear emits one list signal and no MeasureRemoved for each set. It also emits no
        // BackgroundNoiseLevelChanged, even though the noise level ends up null, and it keeps the
        // provider.
        m_manager->Clear();
        QCOMPARE(changed.count(), 1);
        QCOMPARE(noise.count(), 0);
        QCOMPARE(removed.count(), 0);
        QVERIFY(m_manager->MeasureSets().empty());
        QVERIFY(!m_manager->BackgroundNoiseLevel());
        QVERIFY(weak.expired());
        QCOMPARE(m_manager->BasicData(), static_cast<IBasicData *>(&provider));

        // Clear sends its signal even when the list is already empty.
        m_manager->Clear();
        QCOMPARE(changed.count(), 2);
    }

    // A destroyed general-data page must not leave the manager pointing at it.
    void destroyedProviderIsForgotten()
    {
        auto *provider = new BasicData;
        m_manager->SetBasicData(provider);
        QCOMPARE(m_manager->BasicData(), static_cast<IBasicData *>(provider));
        // Deleting a QObject provider is enough for BasicData() to return null; nothing else has
        // to tell the manager.
        delete provider;
        QVERIFY(!m_manager->BasicData());
        // Clear must not bring back the forgotten provider.
        m_manager->Clear();
        QVERIFY(!m_manager->BasicData());

        PlainBasicData plain;
        // A provider without QObject is stored as given, and only SetBasicData(nullptr) clears it.
        m_manager->SetBasicData(&plain);
        QCOMPARE(m_manager->BasicData(), static_cast<IBasicData *>(&plain));
        m_manager->SetBasicData(nullptr);
        QVERIFY(!m_manager->BasicData());
    }
};

// The test runs with QCoreApplication and no GUI; the moc include below is needed because the
// Q_OBJECT class is defined in this .cpp file.
QTEST_GUILESS_MAIN(TestMeasureManager)
#include "tst_MeasureManager.moc"

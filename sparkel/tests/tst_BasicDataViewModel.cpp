/*
 * Checks BasicDataViewModel, which holds an object's basic data: the text fields, the voltage, the
 * installation date and the switchgear type. It also checks how the model registers with
 * MeasureManager and uses SparkelRepository's list of remembered switchgear types. Each newly
 * built instance becomes the manager's BasicData provider. The setters announce only real changes,
 * the voltage is compared with a tolerance, and a comment longer than 750 characters is rejected.
 * The repository lives longer than any single slot, so init removes every remembered type first.
 */
#include "data/manager/MeasureManager.h"
#include "data/repository/SparkelRepository.h"
#include "presentation/viewmodels/BasicDataViewModel.h"
#include "support/SignalRecorder.h"

#include <QtTest>

#include <limits>

using Sparkel::Manager::MeasureManager;
using Sparkel::Repositories::SparkelRepository;
using Sparkel::ViewModels::BasicDataViewModel;

namespace {

// The most negative finite double; Voltage returns it when no voltage has been set.
constexpr double NotSet = -std::numeric_limits<double>::max();

} // namespace

class TestBasicDataViewModel : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Empties the repository so that each switchgear row starts with exactly the types it adds
        // itself.
        for (const QString &type : SparkelRepository::Instance()->SwitchgearTypes())
            SparkelRepository::Instance()->RemoveSwitchgear(type);
    }

    void startsEmptyAndRegisters()
    {
        BasicDataViewModel model;
        QCOMPARE(MeasureManager::Instance()->BasicData(), &model);
        QVERIFY(model.Name().isEmpty());
        QVERIFY(model.Comment().isEmpty());
        QCOMPARE(model.Voltage(), NotSet);
        QVERIFY(!model.YearOfInstallation().isValid());
    }

    // The newest page is the one read; a page that goes leaves no stale provider.
    void registrationFollowsTheNewestInstance()
    {
        auto *first = new BasicDataViewModel;
        auto *second = new BasicDataViewModel;
        // The instance built most recently is the registered provider.
        QCOMPARE(MeasureManager::Instance()->BasicData(), second);
        delete first;
        // Deleting an older instance leaves the newer registration in place.
        QCOMPARE(MeasureManager::Instance()->BasicData(), second);
        delete second;
        // Once the registered instance is deleted, the manager returns null rather than a pointer
        // to the deleted object.
        QVERIFY(!MeasureManager::Instance()->BasicData());
    }

    void textSetters_data()
    {
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<QString>("signal");
        // One row for each text property; the signal name is the property name plus Changed, for
        // example Comment gives CommentChanged.
        for (const char *name : {"Name", "Location", "Number", "Manufacturer", "Inspector", "Customer", "Comment"})
            QTest::newRow(name) << QByteArray(name) << QString::fromLatin1(name) + "Changed";
    }

    // A new text is stored and announced with itself; the same text again, or a
    // case variant compared exactly, behaves as the property says.
    void textSetters()
    {
        QFETCH(QByteArray, property);
        QFETCH(QString, signal);
        BasicDataViewModel model;
        SignalRecorder recorder(&model);
        QVERIFY(model.setProperty(property, QStringLiteral("Kabel, \"Nord\"")));
        QVERIFY(model.setProperty(property, QStringLiteral("Kabel, \"Nord\"")));
        QVERIFY(model.setProperty(property, QStringLiteral("kabel, \"nord\"")));
        QVERIFY(model.setProperty(property, QString()));
        // The comparison is exact: the repeated text emits nothing, the lower-case variant counts
        // as new, and the empty string emits with an empty argument.
        QCOMPARE(recorder.lines(),
                 QStringList({signal + "(Kabel, \"Nord\")", signal + "(kabel, \"nord\")", signal + "()"}));
        QCOMPARE(model.property(property).toString(), QString());
    }

    void commentLength_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("stored");
        // The limit is 750 characters: 750 is stored, 751 is rejected.
        QTest::newRow("749") << 749 << true;
        QTest::newRow("750") << 750 << true;
        QTest::newRow("751") << 751 << false;
        QTest::newRow("5000") << 5000 << false;
    }

    void commentLength()
    {
        QFETCH(int, length);
        QFETCH(bool, stored);
        BasicDataViewModel model;
        model.setComment(QStringLiteral("kept"));
        SignalRecorder recorder(&model);
        const QString text(length, QLatin1Char('x'));
        model.setComment(text);
        const QString expected = stored ? text : QStringLiteral("kept");
        QCOMPARE(model.Comment(), expected);
        // Even a rejected text emits CommentChanged, carrying the kept value instead of the new
        // one.
        QCOMPARE(recorder.lines(), QStringList{"CommentChanged(" + expected + ")"});
    }

    void voltage_data()
    {
        QTest::addColumn<double>("before");
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("changes");
        // At 10, a difference of 1e-12 counts as equal and 1e-9 counts as a change, yet 0 and
        // 1e-300 count as different, and NotSet can be set again like any other value.
        QTest::newRow("not set to 0") << NotSet << 0.0 << true;
        QTest::newRow("0 to 0") << 0.0 << 0.0 << false;
        QTest::newRow("0 to tiny") << 0.0 << 1e-300 << true;
        QTest::newRow("within tolerance") << 10.0 << 10.0 + 1e-12 << false;
        QTest::newRow("beyond tolerance") << 10.0 << 10.0 + 1e-9 << true;
        QTest::newRow("negative accepted") << 20.0 << -1.0 << true;
        QTest::newRow("back to not set") << 20.0 << NotSet << true;
        QTest::newRow("not set again") << NotSet << NotSet << false;
    }

    void voltage()
    {
        QFETCH(double, before);
        QFETCH(double, value);
        QFETCH(bool, changes);
        BasicDataViewModel model;
        // For NotSet rows, the fresh model already holds that value; the spy is attached only
        // afterwards, so this step never counts.
        model.setVoltage(before);
        QCOMPARE(model.Voltage(), before);
        QSignalSpy spy(&model, &BasicDataViewModel::VoltageChanged);
        model.setVoltage(value);
        QCOMPARE(spy.count(), changes ? 1 : 0);
        QCOMPARE(model.Voltage(), changes ? value : before);
        if (changes)
            QCOMPARE(spy.first().first().toDouble(), value);
    }

    void yearOfInstallation()
    {
        BasicDataViewModel model;
        SignalRecorder recorder(&model);
        model.setYearOfInstallation(QDate());
        model.setYearOfInstallation(QDate(2004, 6, 15));
        model.setYearOfInstallation(QDate(2004, 6, 15));
        model.setYearOfInstallation(QDate(2004, 6, 16));
        model.setYearOfInstallation(QDate());
        // An invalid date on a fresh model and a repeated date emit nothing; each real change
        // emits the date in ISO form, and an invalid date emits an empty argument.
        QCOMPARE(recorder.lines(),
                 QStringList({"YearOfInstallationChanged(2004-06-15)", "YearOfInstallationChanged(2004-06-16)",
                              "YearOfInstallationChanged()"}));
    }

    void switchgearType_data()
    {
        QTest::addColumn<QStringList>("remembered");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QStringList>("expectedSignals");
        QTest::addColumn<QStringList>("expectedList");
        // A new type emits SwitchgearTypesChanged twice, once passed on from the repository as the
        // type is remembered and once from the model. A known type emits it once. A different case
        // counts as a separate type and is remembered next to the other one.
        QTest::newRow("new type: forwarded, then direct")
            << QStringList() << "GIS 1"
            << QStringList({"SwitchgearTypesChanged()", "SwitchgearTypesChanged()", "SwitchgearTypeChanged(GIS 1)"})
            << QStringList({"GIS 1"});
        QTest::newRow("known type: direct only")
            << QStringList({"AIS", "GIS 1"}) << "GIS 1"
            << QStringList({"SwitchgearTypesChanged()", "SwitchgearTypeChanged(GIS 1)"})
            << QStringList({"AIS", "GIS 1"});
        QTest::newRow("another case is another type")
            << QStringList({"gis 1"}) << "GIS 1"
            << QStringList({"SwitchgearTypesChanged()", "SwitchgearTypesChanged()", "SwitchgearTypeChanged(GIS 1)"})
            << QStringList({"gis 1", "GIS 1"});
    }

    void switchgearType()
    {
        QFETCH(QStringList, remembered);
        QFETCH(QString, value);
        QFETCH(QStringList, expectedSignals);
        QFETCH(QStringList, expectedList);
        // The types are remembered before the model is built, so they are already in its list when
        // it starts.
        for (const QString &type : remembered)
            SparkelRepository::Instance()->AddSwitchgear(type);
        BasicDataViewModel model;
        SignalRecorder recorder(&model);
        model.setSwitchgearType(value);
        QCOMPARE(recorder.lines(), expectedSignals);
        QCOMPARE(model.SwitchgearType(), value);
        QCOMPARE(model.SwitchgearTypes(), expectedList);
        recorder.clear();
        // Setting the same type again emits nothing, not even SwitchgearTypesChanged.
        model.setSwitchgearType(value);
        QVERIFY(recorder.lines().isEmpty());
    }

    // An empty type is stored and announced but never remembered.
    void emptySwitchgearTypeIsNotRemembered()
    {
        BasicDataViewModel model;
        model.setSwitchgearType(QStringLiteral("AIS"));
        SignalRecorder recorder(&model);
        model.setSwitchgearType(QString());
        // The empty type still emits the model's own SwitchgearTypesChanged and
        // SwitchgearTypeChanged, but the list keeps only AIS.
        QCOMPARE(recorder.lines(), QStringList({"SwitchgearTypesChanged()", "SwitchgearTypeChanged()"}));
        QCOMPARE(model.SwitchgearTypes(), QStringList{"AIS"});
    }

    // A type removed elsewhere (the settings page) reaches the bound pick list.
    void storeChangesAreForwarded()
    {
        SparkelRepository::Instance()->AddSwitchgear(QStringLiteral("AIS"));
        BasicDataViewModel model;
        SignalRecorder recorder(&model);
        SparkelRepository::Instance()->RemoveSwitchgear(QStringLiteral("AIS"));
        // A removal made directly in the repository reaches the model as a single
        // SwitchgearTypesChanged.
        QCOMPARE(recorder.lines(), QStringList{"SwitchgearTypesChanged()"});
        QVERIFY(model.SwitchgearTypes().isEmpty());
    }

    void resetDataIsSilent()
    {
        BasicDataViewModel model;
        model.setName(QStringLiteral("Station"));
        model.setVoltage(20);
        model.setYearOfInstallation(QDate(1999, 1, 1));
        model.setComment(QStringLiteral("c"));
        SignalRecorder recorder(&model);
        // resetData restores every field to its empty or NotSet value without emitting a single
        // signal.
        model.resetData();
        QVERIFY(recorder.lines().isEmpty());
        QVERIFY(model.Name().isEmpty());
        QCOMPARE(model.Voltage(), NotSet);
        QVERIFY(!model.YearOfInstallation().isValid());
        QVERIFY(model.Comment().isEmpty());
        // Still the registered provider.
        QCOMPARE(MeasureManager::Instance()->BasicData(), &model);
    }
};

QTEST_GUILESS_MAIN(TestBasicDataViewModel)

#include "tst_BasicDataViewModel.moc"

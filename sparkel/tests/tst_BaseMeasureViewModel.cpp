/*
 * Checks BaseMeasureViewModel, which turns a measure set into per-sensor properties: a Has flag
 * and a measure object for each of seven sensor kinds, plus a primary measure, an acoustic count
 * and Loaded. SetMeasureSet first emits a fixed clearing sequence (count zero, then every flag
 * false). It then emits, for each sensor present, its measure, its flag and a new primary measure,
 * and it ends with LoadedChanged(true); the slots compare these lines exactly. loadMeasures reads
 * a folder of XML files into a new set and shows it twice, while a folder that cannot be read
 * changes only Folder. Absent sensors are shown as an empty placeholder measure, not as null.
 */
#include "presentation/viewmodels/BaseMeasureViewModel.h"
#include "support/Fixtures.h"
#include "support/MeasureBuilders.h"
#include "support/SignalRecorder.h"

#include <QTemporaryDir>
#include <QtTest>

using Builders::Kind;
using Builders::SparkelMeasure;
using Sparkel::ViewModels::BaseMeasureViewModel;

// Registers QList<Kind> with the meta-type system so it can serve as a data column in sensors_data
// and be read back with QFETCH.
Q_DECLARE_METATYPE(QList<Builders::Kind>)

namespace {

SparkelMeasure *measureOf(QVariant const &value)
{
    return qobject_cast<SparkelMeasure *>(value.value<QObject *>());
}

// True only for a non-null measure whose Type is 0 and whose MaxLevel is still NotSet. A null
// variant fails this check, so passing it also proves that a placeholder object exists.
bool isEmptyMeasure(QVariant const &value)
{
    const SparkelMeasure *measure = measureOf(value);
    return measure && measure->Type() == 0 && measure->MaxLevel() == SparkelMeasure::NotSet;
}

// The eight lines every SetMeasureSet starts with, always in this order: the count reset to 0
// first, then each flag set false, with LRHR last.
QStringList clearing()
{
    return {"AcousticCountChanged(0)", "HasCPChanged(false)",      "HasFlexChanged(false)", "HasHfctChanged(false)",
            "HasIntChanged(false)",    "HasParabolChanged(false)", "HasTevChanged(false)",  "HasLRHRChanged(false)"};
}

// A measurement folder with one measure file per sensor named.
void writeFolder(QTemporaryDir const &dir, QStringList const &sensors)
{
    // Every file gets maxLevel -40 and the date 03.05.2018; loadingAFolder later reads -40 back as
    // a double.
    const QVector<Fixtures::Child> values = {{"maxLevel", "-40"}, {"date", "03.05.2018"}};
    for (const QString &sensor : sensors) {
        // flex, int, cp and para are written as AA elements with the sensor as their type; any
        // other name becomes an element named in upper case, for example tev becomes TEV.
        const bool acoustic = sensor == "flex" || sensor == "int" || sensor == "cp" || sensor == "para";
        const QByteArray xml =
            acoustic ? Fixtures::measureXml("AA", sensor, values) : Fixtures::measureXml(sensor.toUpper(), {}, values);
        QVERIFY(Fixtures::writeFile(dir.filePath(sensor + ".xml"), xml));
    }
}

} // namespace

class TestBaseMeasureViewModel : public QObject
{
    Q_OBJECT

private slots:
    void startsEmpty()
    {
        BaseMeasureViewModel model;
        QVERIFY(!model.Loaded());
        QVERIFY(model.Folder().isEmpty());
        QVERIFY(!model.CurrentMeasureSet());
        QCOMPARE(model.AcousticCount(), 0u);
        // Each of the eight measure properties is read by name through property(); QVERIFY2 puts
        // that name in the failure message.
        for (const char *name :
             {"PrimaryMeasure", "AcousticFlexMeasure", "AcousticIntMeasure", "AcousticParabolMeasure",
              "AcousticCPMeasure", "HfctMeasure", "TevMeasure", "LRHRMeasure"})
            QVERIFY2(isEmptyMeasure(model.property(name)), name);
    }

    // The exact announcements of showing a set, as the pages receive them.
    void showingASetAnnouncesInOrder()
    {
        BaseMeasureViewModel model;
        SignalRecorder recorder(&model);
        // The sensors are handled in the model's own order, not the list's: TEV comes before
        // Internal. Each sensor sets the primary measure again, so Internal, handled last, ends up
        // as primary.
        model.SetMeasureSet(Builders::measureSet({Kind::Internal, Kind::TEV}));
        QCOMPARE(recorder.lines(),
                 clearing()
                     + QStringList({"TevMeasureChanged(*)", "HasTevChanged(true)", "PrimaryMeasureChanged(*)",
                                    "AcousticIntMeasureChanged(*)", "HasIntChanged(true)", "AcousticCountChanged(1)",
                                    "PrimaryMeasureChanged(*)", "LoadedChanged(true)"}));
    }

    void sensors_data()
    {
        QTest::addColumn<QList<Kind>>("kinds");
        QTest::addColumn<int>("primary");
        QTest::addColumn<QStringList>("counts");
        // For each row: the kinds in the set, the kind expected as primary, and every
        // AcousticCountChanged argument in order. In the all-seven row, the four acoustic kinds
        // raise the count from 0 to 4.
        QTest::newRow("TEV and Internal")
            << QList<Kind>{Kind::TEV, Kind::Internal} << int(Kind::Internal) << QStringList({"0", "1"});
        QTest::newRow("TEV and HFCT") << QList<Kind>{Kind::TEV, Kind::HFCT} << int(Kind::HFCT) << QStringList({"0"});
        QTest::newRow("TEV only") << QList<Kind>{Kind::TEV} << int(Kind::TEV) << QStringList({"0"});
        QTest::newRow("contact probe and parabolic")
            << QList<Kind>{Kind::ContactProbe, Kind::Parabolic} << int(Kind::Parabolic) << QStringList({"0", "1", "2"});
        QTest::newRow("flex and LRHR") << QList<Kind>{Kind::Flex, Kind::LRHR} << int(Kind::LRHR)
                                       << QStringList({"0", "1"});
        QTest::newRow("all seven") << Builders::allKinds << int(Kind::LRHR) << QStringList({"0", "1", "2", "3", "4"});
    }

    void sensors()
    {
        QFETCH(QList<Kind>, kinds);
        QFETCH(int, primary);
        QFETCH(QStringList, counts);
        BaseMeasureViewModel model;
        const auto set = Builders::measureSet(kinds);
        SignalRecorder recorder(&model);
        model.SetMeasureSet(set);

        QCOMPARE(model.CurrentMeasureSet(), std::shared_ptr<Sparkel::Manager::Interfaces::IMeasureSet>(set));
        QCOMPARE(int(measureOf(model.PrimaryMeasure())->Type()), primary);
        QCOMPARE(measureOf(model.PrimaryMeasure()), set->MeasureByType(Kind(primary)).get());
        QStringList seenCounts;
        // Extracts the argument of each count line: mid(21) skips the 21 characters of
        // AcousticCountChanged( and chopped(1) drops the closing bracket, so
        // AcousticCountChanged(2) gives 2.
        for (const QString &line : recorder.lines()) {
            if (line.startsWith("AcousticCountChanged("))
                seenCounts << line.mid(21).chopped(1);
        }
        QCOMPARE(seenCounts, counts);
        // The leading 0 comes from the clearing sequence, so the final count is the number of
        // values seen minus one; for contact probe and parabolic that is 3 - 1 = 2.
        QCOMPARE(model.AcousticCount(), uint(counts.size() - 1));
        // The primary measure is announced once for each sensor present, even though only the last
        // one stays.
        QCOMPARE(recorder.names().count("PrimaryMeasureChanged"), kinds.size());

        // Pairs each kind with its flag and measure property names, so a single loop checks all
        // seven sensors by name.
        const struct
        {
            Kind kind;
            const char *flag;
            const char *measure;
        } places[] = {{Kind::Flex, "HasFlex", "AcousticFlexMeasure"},
                      {Kind::Internal, "HasInt", "AcousticIntMeasure"},
                      {Kind::Parabolic, "HasParabol", "AcousticParabolMeasure"},
                      {Kind::ContactProbe, "HasCP", "AcousticCPMeasure"},
                      {Kind::HFCT, "HasHfct", "HfctMeasure"},
                      {Kind::TEV, "HasTev", "TevMeasure"},
                      {Kind::LRHR, "HasLRHR", "LRHRMeasure"}};
        for (const auto &place : places) {
            const bool present = kinds.contains(place.kind);
            QCOMPARE(model.property(place.flag).toBool(), present);
            // A present sensor exposes the set's own measure object; an absent one exposes a
            // placeholder.
            if (present)
                QCOMPARE(measureOf(model.property(place.measure)), set->MeasureByType(place.kind).get());
            else
                QVERIFY2(isEmptyMeasure(model.property(place.measure)), place.measure);
        }
        QVERIFY(model.Loaded());
    }

    // A second set with fewer sensors: the missing ones turn false with their
    // signal, and their measures are empty without a signal of their own.
    void fewerSensorsOnTheNextSet()
    {
        BaseMeasureViewModel model;
        model.SetMeasureSet(Builders::measureSet(Builders::allKinds));
        const auto second = Builders::measureSet({Kind::TEV});
        SignalRecorder recorder(&model);
        model.SetMeasureSet(second);
        // After the all-seven set, the TEV-only set needs nothing beyond the clearing lines to
        // turn the other flags false and the count back to 0.
        QCOMPARE(recorder.lines(), clearing()
                                       + QStringList({"TevMeasureChanged(*)", "HasTevChanged(true)",
                                                      "PrimaryMeasureChanged(*)", "LoadedChanged(true)"}));
        QVERIFY(!model.HasFlex());
        QVERIFY(!model.HasLRHR());
        QVERIFY(isEmptyMeasure(model.AcousticFlexMeasure()));
        QVERIFY(isEmptyMeasure(model.LRHRMeasure()));
        QCOMPARE(measureOf(model.PrimaryMeasure()), second->TEV().get());
        QCOMPARE(model.AcousticCount(), 0u);
    }

    void sameOrNoSetChangesNothing()
    {
        BaseMeasureViewModel model;
        const auto set = Builders::measureSet({Kind::TEV});
        model.SetMeasureSet(set);
        SignalRecorder recorder(&model);
        model.SetMeasureSet(set);
        model.SetMeasureSet(nullptr);
        // The same set again, a null set, and a null delivery all leave the model silent and keep
        // the current set.
        model.measureSetLoaded(nullptr, nullptr);
        QVERIFY(recorder.lines().isEmpty());
        QCOMPARE(model.CurrentMeasureSet(), std::shared_ptr<Sparkel::Manager::Interfaces::IMeasureSet>(set));
    }

    // Files read, no sensor known: shown as loaded with nothing present.
    void setWithoutSensors()
    {
        BaseMeasureViewModel model;
        SignalRecorder recorder(&model);
        model.SetMeasureSet(Builders::measureSet({}));
        // A set with no sensors still emits the clearing lines and LoadedChanged(true), but no
        // primary change.
        QCOMPARE(recorder.lines(), clearing() + QStringList({"LoadedChanged(true)"}));
        QVERIFY(model.Loaded());
    }

    // Read from a folder: the set is shown twice (once delivered, once current).
    void loadingAFolder()
    {
        QTemporaryDir dir;
        writeFolder(dir, {"tev", "int"});
        BaseMeasureViewModel model;
        SignalRecorder recorder(&model);
        model.loadMeasures(QUrl::fromLocalFile(dir.path()), false);

        const QStringList pass =
            clearing()
            + QStringList({"TevMeasureChanged(*)", "HasTevChanged(true)", "PrimaryMeasureChanged(*)",
                           "AcousticIntMeasureChanged(*)", "HasIntChanged(true)", "AcousticCountChanged(1)",
                           "PrimaryMeasureChanged(*)"});
        // FolderChanged carries the new path first. Both passes follow, and only after them come
        // the two LoadedChanged(true) lines, one for each pass.
        QCOMPARE(recorder.lines(), QStringList({"FolderChanged(" + dir.path() + ")"}) + pass + pass
                                       + QStringList({"LoadedChanged(true)", "LoadedChanged(true)"}));
        QCOMPARE(model.Folder(), dir.path());
        QVERIFY(model.CurrentMeasureSet());
        QCOMPARE(model.CurrentMeasureSet()->Folder(), dir.path());
        QCOMPARE(measureOf(model.PrimaryMeasure()), model.CurrentMeasureSet()->Internal().get());
        // The Internal measure is primary, and its MaxLevel is the -40 written by writeFolder.
        QCOMPARE(measureOf(model.PrimaryMeasure())->MaxLevel(), -40.0);

        // The same folder again is a new set, shown like any other.
        const auto first = model.CurrentMeasureSet();
        recorder.clear();
        model.loadMeasures(QUrl::fromLocalFile(dir.path()), false);
        // The path is unchanged, so the second load emits no FolderChanged, only the two passes
        // and the two Loaded lines.
        QCOMPARE(recorder.lines(), pass + pass + QStringList({"LoadedChanged(true)", "LoadedChanged(true)"}));
        QVERIFY(model.CurrentMeasureSet()->Id() != first->Id());
    }

    void failingFolders_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("missing") << "missing";
        QTest::newRow("empty") << "empty";
        QTest::newRow("damaged files only") << "damaged";
        QTest::newRow("a plain file") << "file";
    }

    // Only Folder follows the path; the set shown before stays shown.
    void failingFolders()
    {
        QFETCH(QString, kind);
        QTemporaryDir good;
        writeFolder(good, {"flex"});
        QTemporaryDir bad;
        QString path = bad.path();
        if (kind == "missing")
            path = bad.filePath("gone");
        if (kind == "damaged") {
            // Truncated XML and raw bytes; the length 3 is explicit because the bytes start with
            // NUL.
            QVERIFY(Fixtures::writeFile(bad.filePath("a.xml"), "<AA type=\"flex\"><maxLevel>1"));
            QVERIFY(Fixtures::writeFile(bad.filePath("b.xml"), QByteArray("\x00\xff\x10", 3)));
        }
        if (kind == "file") {
            // A path to a single file instead of a folder fails even though the file holds a valid
            // TEV measure.
            path = bad.filePath("measure.xml");
            QVERIFY(Fixtures::writeFile(path, Fixtures::measureXml("TEV", {}, {{"maxLevel", "1"}})));
        }

        BaseMeasureViewModel model;
        // The good folder holds only flex, so after this load HasFlex is true and Loaded is true.
        model.loadMeasures(QUrl::fromLocalFile(good.path()));
        const auto shown = model.CurrentMeasureSet();
        SignalRecorder recorder(&model);
        model.loadMeasures(QUrl::fromLocalFile(path));
        QCOMPARE(recorder.lines(), QStringList({"FolderChanged(" + path + ")"}));
        QCOMPARE(model.CurrentMeasureSet(), shown);
        QVERIFY(model.Loaded());
        QVERIFY(model.HasFlex());
    }

    void resetData()
    {
        BaseMeasureViewModel model;
        model.SetFolder(QStringLiteral("/data/object"));
        const auto set = Builders::measureSet(Builders::allKinds);
        model.SetMeasureSet(set);
        SignalRecorder recorder(&model);
        model.resetData();
        QCOMPARE(
            recorder.lines(),
            QStringList({"FolderChanged()", "HasCPChanged(false)", "HasFlexChanged(false)", "HasHfctChanged(false)",
                         "HasIntChanged(false)", "HasParabolChanged(false)", "HasTevChanged(false)",
                         "HasLRHRChanged(false)", "PrimaryMeasureChanged(*)", "AcousticFlexMeasureChanged(*)",
                         "AcousticIntMeasureChanged(*)", "AcousticParabolMeasureChanged(*)",
                         "AcousticCPMeasureChanged(*)", "TevMeasureChanged(*)", "HfctMeasureChanged(*)",
                         "LRHRMeasureChanged(*)", "AcousticCountChanged(0)", "LoadedChanged(false)"}));
        // The reset installs a new, empty set rather than null, so the set and its Internal
        // measure can be queried, but nothing is in them.
        QVERIFY(model.CurrentMeasureSet());
        QVERIFY(model.CurrentMeasureSet() != std::shared_ptr<Sparkel::Manager::Interfaces::IMeasureSet>(set));
        QVERIFY(!model.CurrentMeasureSet()->Internal());
        QVERIFY(isEmptyMeasure(model.PrimaryMeasure()));

        // An empty folder stays silent on a second reset.
        recorder.clear();
        model.resetData();
        QVERIFY(!recorder.names().contains("FolderChanged"));
    }

    void plainSettersAnnounceEveryCall()
    {
        BaseMeasureViewModel model;
        SignalRecorder recorder(&model);
        model.setHasTev(true);
        model.setHasTev(true);
        model.setAcousticCount(2);
        model.setAcousticCount(2);
        model.SetFolder(QStringLiteral("a"));
        model.SetFolder(QStringLiteral("a"));
        // setHasTev and setAcousticCount emit on every call, even with the same value, while
        // SetFolder emits only when the folder actually changes.
        QCOMPARE(recorder.lines(), QStringList({"HasTevChanged(true)", "HasTevChanged(true)", "AcousticCountChanged(2)",
                                                "AcousticCountChanged(2)", "FolderChanged(a)"}));
    }
};

QTEST_GUILESS_MAIN(TestBaseMeasureViewModel)

#include "tst_BaseMeasureViewModel.moc"

/*
 * Checks how BackgroundNoiseLevelViewModel shares one background-noise measure set between
 * instances through the MeasureManager singleton. Loading a folder or calling SetMeasureSet on one
 * instance publishes the set as the manager's BackgroundNoiseLevel. The manager's
 * BackgroundNoiseLevelChanged announcement then makes every instance already alive show that set.
 * The manager lives for the whole process, so init clears it before every slot to keep sets from
 * earlier slots out. The slots also cover what stays published after a reset, after a failing
 * folder, and after a set is removed from the manager.
 */
#include "data/manager/MeasureManager.h"
#include "presentation/viewmodels/BackgroundNoiseLevelViewModel.h"
#include "support/Fixtures.h"
#include "support/MeasureBuilders.h"
#include "support/SignalRecorder.h"

#include <QTemporaryDir>
#include <QtTest>

using Builders::Kind;
using Builders::SparkelMeasure;
using Sparkel::Manager::MeasureManager;
using Sparkel::ViewModels::BackgroundNoiseLevelViewModel;
using SetPointer = std::shared_ptr<Sparkel::Manager::Interfaces::IMeasureSet>;

namespace {

// Returns null when the property holds no object or holds a different type.
SparkelMeasure *measureOf(QVariant const &value)
{
    return qobject_cast<SparkelMeasure *>(value.value<QObject *>());
}

// Writes two measure files with the same four values: an AA element with type int, and a TEV
// element with no type.
void writeNoiseFolder(QTemporaryDir const &dir)
{
    const QVector<Fixtures::Child> values = {
        {"maxLevel", "-55"}, {"maxPulse", "3"}, {"temperature", "18.5"}, {"humidity", "61"}};
    // A failing QVERIFY inside this void helper returns only from the helper; the slot goes on,
    // but it is already marked as failed.
    QVERIFY(Fixtures::writeFile(dir.filePath("int.xml"), Fixtures::measureXml("AA", "int", values)));
    QVERIFY(Fixtures::writeFile(dir.filePath("tev.xml"), Fixtures::measureXml("TEV", {}, values)));
}

} // namespace

class TestBackgroundNoiseLevelViewModel : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each slot, so every slot starts with nothing published.
    void init() { MeasureManager::Instance()->Clear(); }

    // The page that reads the folder publishes the set; the measurement page's
    // instance shows it, with its own Folder left empty.
    void publishedSetReachesAnotherInstance()
    {
        QTemporaryDir dir;
        writeNoiseFolder(dir);
        BackgroundNoiseLevelViewModel noisePage;
        BackgroundNoiseLevelViewModel measurementPage;
        SignalRecorder other(&measurementPage);
        // Only noisePage reads the folder; measurementPage never loads anything and has to receive
        // the set through the manager.
        noisePage.loadMeasures(QUrl::fromLocalFile(dir.path()), false);

        const SetPointer published = MeasureManager::Instance()->BackgroundNoiseLevel();
        QVERIFY(published);
        QCOMPARE(published, noisePage.CurrentMeasureSet());
        QCOMPARE(measurementPage.CurrentMeasureSet(), published);
        // Folder belongs to the instance that read the folder and is not passed on with the
        // published set.
        QVERIFY(measurementPage.Folder().isEmpty());
        QVERIFY(measurementPage.HasInt() && measurementPage.HasTev());
        // Internal() of the published set is the measure read from the int file, so both instances
        // point at the same object.
        QCOMPARE(measureOf(measurementPage.AcousticIntMeasure()), published->Internal().get());
        QCOMPARE(measureOf(measurementPage.PrimaryMeasure())->Temperature(), 18.5);
        QCOMPARE(measureOf(measurementPage.PrimaryMeasure())->Humidity(), 61.0);
        // Shown once, through the manager's announcement.
        QCOMPARE(other.names().count("LoadedChanged"), 1);
        // The receiving instance's Folder stays empty, so it emits no FolderChanged.
        QVERIFY(!other.names().contains("FolderChanged"));
    }

    void laterInstanceShowsNothingUntilTheNextSet()
    {
        BackgroundNoiseLevelViewModel first;
        first.SetMeasureSet(Builders::measureSet({Kind::TEV}));
        QVERIFY(MeasureManager::Instance()->BackgroundNoiseLevel());

        BackgroundNoiseLevelViewModel later;
        // An instance created after a set was published does not pick that set up; it only follows
        // later announcements.
        QVERIFY(!later.Loaded());
        QVERIFY(!later.CurrentMeasureSet());

        const auto next = Builders::measureSet({Kind::Flex});
        first.SetMeasureSet(next);
        QCOMPARE(later.CurrentMeasureSet(), SetPointer(next));
        // The later instance now reflects the new set: it holds only Flex, so the TEV flag stays
        // false.
        QVERIFY(later.HasFlex());
        QVERIFY(!later.HasTev());
    }

    // The same folder twice gives two sets; the second replaces the first everywhere.
    void reloadReplacesEverywhere()
    {
        QTemporaryDir dir;
        writeNoiseFolder(dir);
        BackgroundNoiseLevelViewModel noisePage;
        BackgroundNoiseLevelViewModel measurementPage;
        // Spies on the manager itself to count how often a set is published.
        QSignalSpy published(MeasureManager::Instance().get(), &MeasureManager::BackgroundNoiseLevelChanged);
        noisePage.loadMeasures(QUrl::fromLocalFile(dir.path()), false);
        const SetPointer first = MeasureManager::Instance()->BackgroundNoiseLevel();
        noisePage.loadMeasures(QUrl::fromLocalFile(dir.path()), false);
        const SetPointer second = MeasureManager::Instance()->BackgroundNoiseLevel();
        QCOMPARE(published.count(), 2);
        // Reading the same folder twice still gives two distinct sets with different Ids, and each
        // one is published.
        QVERIFY(first->Id() != second->Id());
        QCOMPARE(noisePage.CurrentMeasureSet(), second);
        QCOMPARE(measurementPage.CurrentMeasureSet(), second);
    }

    void resetKeepsThePublishedSet()
    {
        BackgroundNoiseLevelViewModel model;
        const auto set = Builders::measureSet({Kind::TEV});
        model.SetMeasureSet(set);
        // resetData clears only this instance's display; the manager still holds the set that was
        // published.
        model.resetData();
        QVERIFY(!model.Loaded());
        QCOMPARE(MeasureManager::Instance()->BackgroundNoiseLevel(), SetPointer(set));
    }

    void failingFolderKeepsTheSetShownAndPublished()
    {
        BackgroundNoiseLevelViewModel model;
        const auto set = Builders::measureSet({Kind::TEV});
        model.SetMeasureSet(set);
        QTemporaryDir empty;
        SignalRecorder recorder(&model);
        model.loadMeasures(QUrl::fromLocalFile(empty.filePath("missing")), false);
        // A folder that cannot be read emits only FolderChanged; the set stays published and its
        // sensors stay shown.
        QCOMPARE(recorder.names(), QStringList{"FolderChanged"});
        QCOMPARE(MeasureManager::Instance()->BackgroundNoiseLevel(), SetPointer(set));
        QVERIFY(model.HasTev());
    }

    void removal_data()
    {
        QTest::addColumn<bool>("removeShown");
        QTest::newRow("the shown set") << true;
        QTest::newRow("another set") << false;
    }

    void removal()
    {
        QFETCH(bool, removeShown);
        BackgroundNoiseLevelViewModel model;
        const auto shown = Builders::measureSet({Kind::TEV});
        const auto other = Builders::measureSet({Kind::Flex});
        model.SetMeasureSet(shown);
        auto manager = MeasureManager::Instance();
        // AddMeasureSet places sets in the manager's list, which is separate from the
        // BackgroundNoiseLevel publication; RemoveMeasureSet works on that list.
        manager->AddMeasureSet(shown);
        manager->AddMeasureSet(other);
        SignalRecorder recorder(&model);
        manager->RemoveMeasureSet(removeShown ? SetPointer(shown) : SetPointer(other));
        if (removeShown) {
            // Removing the set that is shown clears the instance: Loaded and the flags turn false,
            // Folder is emptied, and the set it shows is no longer that one.
            QVERIFY(!model.Loaded());
            QVERIFY(!model.HasTev());
            QVERIFY(model.Folder().isEmpty());
            QVERIFY(model.CurrentMeasureSet() != SetPointer(shown));
            // Of all the signals this removal emits, the last one is LoadedChanged(false).
            QCOMPARE(recorder.lines().constLast(), QStringLiteral("LoadedChanged(false)"));
        } else {
            // Removing some other set leaves the instance silent and unchanged.
            QVERIFY(recorder.lines().isEmpty());
            QCOMPARE(model.CurrentMeasureSet(), SetPointer(shown));
        }
    }
};

QTEST_GUILESS_MAIN(TestBackgroundNoiseLevelViewModel)

#include "tst_BackgroundNoiseLevelViewModel.moc"

/*
 * These tests check MeasurementDataViewModel, the model behind the measurement data page. They
 * cover the rows of its diagram list, adding pictures, loading measure folders from disk, the five
 * note texts and the repository pick lists that three of them feed, following a set selected in
 * the MeasureManager, and what happens when the shown set is removed. They also cover the
 * expand-all and select-all flags and the forwarding of repository changes. The manager and the
 * repository are shared singletons, so init empties both. SignalRecorder lines are compared as
 * "signalName(arguments)".
 */
#include "data/manager/MeasureManager.h"
#include "data/repository/SparkelRepository.h"
#include "presentation/viewmodels/DiagramDataListModel.h"
#include "presentation/viewmodels/MeasurementDataViewModel.h"
#include "support/Fixtures.h"
#include "support/MeasureBuilders.h"
#include "support/SignalRecorder.h"

#include <QTemporaryDir>
#include <QtTest>

using Builders::DiagramData;
using Builders::Kind;
using Builders::MeasureSet;
using Sparkel::Manager::MeasureManager;
using Sparkel::Repositories::SparkelRepository;
using Sparkel::ViewModels::DiagramDataListModel;
using Sparkel::ViewModels::MeasurementDataViewModel;
using SetPointer = std::shared_ptr<Sparkel::Manager::Interfaces::IMeasureSet>;

// Registering the list as a metatype lets it serve as a QTest data column read back with QFETCH.
Q_DECLARE_METATYPE(QList<Builders::Kind>)

namespace {

// "Name/Category" of each row, as the page lists them.
QStringList rows(MeasurementDataViewModel const &model)
{
    // Each row becomes its name and category joined by "/", for example "TEV/Histogram", read
    // through the list model's roles in row order.
    QAbstractListModel *list = model.DiagramDataList();
    QStringList result;
    for (int row = 0; row < list->rowCount(); ++row) {
        const QModelIndex index = list->index(row, 0);
        result << index.data(DiagramDataListModel::NameRole).toString() + "/"
                      + index.data(DiagramDataListModel::CategoryRole).toString();
    }
    return result;
}

QStringList textsOf(MeasurementDataViewModel const &model)
{
    // The texts come in a fixed order (object type, termination, cable, description,
    // recommendation); the model's getter for the last is spelled Recommentation.
    return {model.ObjectType(), model.Termination(), model.Cable(), model.Description(), model.Recommentation()};
}

// Every text starts with the prefix: "one" gives "one type", "one termination" and so on.
void describe(MeasureSet &set, QString const &prefix)
{
    set.SetObjectType(prefix + " type");
    set.SetTermination(prefix + " termination");
    set.SetCable(prefix + " cable");
    set.SetDescription(prefix + " description");
    set.SetRecommendation(prefix + " recommendation");
}

// This empties the three pick lists, so tests that compare a pick list or look for an entry start
// from nothing.
void clearStore()
{
    auto store = SparkelRepository::Instance();
    for (const QString &text : store->TestObjectTypes())
        store->RemoveTestObject(text);
    for (const QString &text : store->Terminations())
        store->RemoveTermination(text);
    for (const QString &text : store->Cables())
        store->RemoveCable(text);
}

} // namespace

class TestMeasurementDataViewModel : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Both singletons keep their state between tests, so each test starts from an empty
        // manager and empty pick lists.
        MeasureManager::Instance()->Clear();
        clearStore();
    }

    void startsEmpty()
    {
        MeasurementDataViewModel model;
        // With no set shown, allSelected starts true, allElapsed starts false, the list is empty
        // and all five texts are empty.
        QVERIFY(model.allSelected());
        QVERIFY(!model.allElapsed());
        QCOMPARE(model.DiagramDataList()->rowCount(), 0);
        QCOMPARE(textsOf(model), QStringList({"", "", "", "", ""}));
    }

    void diagramList_data()
    {
        QTest::addColumn<QList<Kind>>("kinds");
        QTest::addColumn<QList<Kind>>("withPattern");
        QTest::addColumn<QStringList>("expected");
        // Each sensor gets a Histogram row, and only sensors listed in the second column also get
        // a PRPD row. All Histogram rows come first, in a fixed sensor order that does not follow
        // the input order: TEV was given before Internal but is listed after it.
        QTest::newRow("internal pattern, TEV without")
            << QList<Kind>{Kind::TEV, Kind::Internal} << QList<Kind>{Kind::Internal}
            << QStringList{"Internal/Histogram", "TEV/Histogram", "Internal/PRPD"};
        QTest::newRow("every sensor with a pattern")
            << Builders::allKinds << Builders::allKinds
            << QStringList{"Internal/Histogram", "Flex/Histogram",    "ContactProbe/Histogram", "Parabolic/Histogram",
                           "TEV/Histogram",      "HFCT/Histogram",    "LRHR/Histogram",         "Internal/PRPD",
                           "Flex/PRPD",          "ContactProbe/PRPD", "Parabolic/PRPD",         "TEV/PRPD",
                           "HFCT/PRPD",          "LRHR/PRPD"};
        QTest::newRow("no sensor") << QList<Kind>{} << QList<Kind>{} << QStringList{};
    }

    void diagramList()
    {
        QFETCH(QList<Kind>, kinds);
        QFETCH(QList<Kind>, withPattern);
        QFETCH(QStringList, expected);
        MeasurementDataViewModel model;
        model.SetMeasureSet(Builders::measureSet(kinds, withPattern));
        QCOMPARE(rows(model), expected);
    }

    void picturesFollowTheGraphs()
    {
        MeasurementDataViewModel model;
        const auto set = Builders::measureSet({Kind::TEV, Kind::Internal}, {Kind::Internal});
        model.SetMeasureSet(set);
        // Each addPicture resets the list model once, so two pictures give two resets.
        QSignalSpy reset(model.DiagramDataList(), &QAbstractItemModel::modelReset);
        // The "%20" here is part of the local file name: the row shows it unchanged, and
        // toLocalFile later gives back the same path, so it is never taken as a percent escape.
        model.addPicture(QUrl::fromLocalFile("/media/usb/Ansicht%20Nord 1.png"));
        model.addPicture(QUrl(QStringLiteral("file:///media/usb/b.jpg")));
        QCOMPARE(reset.count(), 2);
        QCOMPARE(rows(model), QStringList({"Internal/Histogram", "TEV/Histogram", "Internal/PRPD",
                                           "Ansicht%20Nord 1.png/Pictures", "b.jpg/Pictures"}));
        // The pictures are stored in the set itself, selected and filed under the "Pictures"
        // category.
        const auto pictures = set->Pictures();
        QCOMPARE(int(pictures.size()), 2);
        QVERIFY(pictures[0]->Selected());
        QCOMPARE(pictures[0]->Category(), QStringLiteral("Pictures"));
        QCOMPARE(QUrl(pictures[1]->Image()), QUrl(QStringLiteral("file:///media/usb/b.jpg")));
        QCOMPARE(QUrl(pictures[0]->Image()).toLocalFile(), QStringLiteral("/media/usb/Ansicht%20Nord 1.png"));

        // Shown again later (for example selected from the results), the pictures come along.
        MeasurementDataViewModel other;
        // A second model showing the same set lists the same rows, because the pictures live in
        // the set and not in the model.
        other.SetMeasureSet(set);
        QCOMPARE(rows(other), rows(model));
    }

    void pictureWithoutASetIsIgnored()
    {
        MeasurementDataViewModel model;
        // With no set shown, the picture is dropped and the list stays empty.
        model.addPicture(QUrl::fromLocalFile("/tmp/a.png"));
        QCOMPARE(model.DiagramDataList()->rowCount(), 0);
    }

    // A folder read here joins the manager; the next folder clears the texts of
    // the object before it, and both sets stay in the manager.
    void loadingFolders()
    {
        QTemporaryDir first;
        QTemporaryDir second;
        const QVector<Fixtures::Child> values = {{"maxLevel", "-40"}};
        QVERIFY(Fixtures::writeFile(first.filePath("tev.xml"), Fixtures::measureXml("TEV", {}, values)));
        QVERIFY(Fixtures::writeFile(second.filePath("flex.xml"), Fixtures::measureXml("AA", "flex", values)));

        MeasurementDataViewModel model;
        // Loading a readable folder adds one new set to the manager and makes it the model's
        // current set.
        model.loadMeasures(QUrl::fromLocalFile(first.path()));
        auto manager = MeasureManager::Instance();
        QCOMPARE(int(manager->MeasureSets().size()), 1);
        QCOMPARE(manager->MeasureSets().front(), model.CurrentMeasureSet());
        model.setObjectType("Cable end");
        model.setTermination("T1");
        model.setCable("NA2XS2Y");
        model.setDescription("Field 3");
        model.SetRecommentation("Repeat in 6 months");
        // The texts typed above were written straight into this set, which is why the check after
        // the next load can still find them there.
        const SetPointer firstSet = model.CurrentMeasureSet();
        QCOMPARE(firstSet->ObjectType(), QStringLiteral("Cable end"));
        QCOMPARE(firstSet->Recommendation(), QStringLiteral("Repeat in 6 months"));

        SignalRecorder recorder(&model);
        // Loading a second folder shows its new set with empty texts and appends that set to the
        // manager.
        model.loadMeasures(QUrl::fromLocalFile(second.path()));
        QCOMPARE(textsOf(model), QStringList({"", "", "", "", ""}));
        QCOMPARE(int(manager->MeasureSets().size()), 2);
        QCOMPARE(manager->MeasureSets().back(), model.CurrentMeasureSet());
        // The first object keeps what was typed for it.
        QCOMPARE(firstSet->Description(), QStringLiteral("Field 3"));
        // The texts are taken over once, on the first of the two shows.
        for (const char *name :
             {"objectTypeChanged", "terminationChanged", "cableChanged", "descriptionChanged", "recommentationChanged"})
            QCOMPARE(recorder.names().count(name), 1);
        // Only the second folder's set is listed now; the first folder's rows are gone.
        QCOMPARE(rows(model), QStringList{"Flex/Histogram"});
    }

    // A folder that cannot be read leaves the object shown, its texts and its list.
    void failingFolderKeepsTheObject()
    {
        MeasurementDataViewModel model;
        const auto set = Builders::measureSet({Kind::TEV});
        describe(*set, "one");
        model.SetMeasureSet(set);
        QTemporaryDir empty;
        QSignalSpy reset(model.DiagramDataList(), &QAbstractItemModel::modelReset);
        SignalRecorder recorder(&model);
        // Neither an empty folder nor a missing path can be read: each emits only FolderChanged
        // with the path it was given, and the list is never reset.
        model.loadMeasures(QUrl::fromLocalFile(empty.path()));
        model.loadMeasures(QUrl::fromLocalFile(empty.filePath("missing")));
        QCOMPARE(recorder.lines(), QStringList({"FolderChanged(" + empty.path() + ")",
                                                "FolderChanged(" + empty.filePath("missing") + ")"}));
        QCOMPARE(reset.count(), 0);
        QCOMPARE(model.CurrentMeasureSet(), SetPointer(set));
        QCOMPARE(model.ObjectType(), QStringLiteral("one type"));
        QCOMPARE(rows(model), QStringList{"TEV/Histogram"});
        // Showing the set added it to the manager, and the failed loads added nothing.
        QCOMPARE(int(MeasureManager::Instance()->MeasureSets().size()), 1);
    }

    void textSetters_data()
    {
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QString>("storeList");
        // A pick-list text emits its list's change signal twice before its own change signal.
        // Description and the text spelled Recommentation emit only their own signal and have no
        // pick list.
        QTest::newRow("ObjectType") << QByteArray(
            "ObjectType") << QStringList{"ObjectTypesChanged()", "ObjectTypesChanged()", "objectTypeChanged()"}
                                    << "objectTypes";
        QTest::newRow("Termination") << QByteArray(
            "Termination") << QStringList{"TerminationsChanged()", "TerminationsChanged()", "terminationChanged()"}
                                     << "terminations";
        QTest::newRow("Cable") << QByteArray("Cable")
                               << QStringList{"CablesChanged()", "CablesChanged()", "cableChanged()"} << "cables";
        QTest::newRow("Description") << QByteArray("Description") << QStringList{"descriptionChanged()"} << QString();
        QTest::newRow("Recommentation") << QByteArray("Recommentation") << QStringList{"recommentationChanged()"}
                                        << QString();
    }

    // New text: remembered (pick-list texts), announced, written into the set.
    void textSetters()
    {
        QFETCH(QByteArray, property);
        QFETCH(QStringList, expected);
        QFETCH(QString, storeList);
        MeasurementDataViewModel model;
        const auto set = Builders::measureSet({Kind::TEV});
        model.SetMeasureSet(set);
        SignalRecorder recorder(&model);
        // Writing through the property name takes the same path as the page, and the comma, quotes
        // and umlaut must come back unchanged.
        QVERIFY(model.setProperty(property, QStringLiteral("Müller, \"Nord\"")));
        QCOMPARE(recorder.lines(), expected);
        recorder.clear();
        // Writing the same text again emits nothing.
        QVERIFY(model.setProperty(property, QStringLiteral("Müller, \"Nord\"")));
        QVERIFY(recorder.lines().isEmpty());

        // This reads the set's own getter for the property under test, to show the text was
        // written into the set.
        const QString written = property == "ObjectType"    ? set->ObjectType()
                                : property == "Termination" ? set->Termination()
                                : property == "Cable"       ? set->Cable()
                                : property == "Description" ? set->Description()
                                                            : set->Recommendation();
        QCOMPARE(written, QStringLiteral("Müller, \"Nord\""));
        auto store = SparkelRepository::Instance();
        const QStringList remembered = storeList == "objectTypes"    ? store->TestObjectTypes()
                                       : storeList == "terminations" ? store->Terminations()
                                       : storeList == "cables"       ? store->Cables()
                                                                     : QStringList();
        // Only the three pick-list properties store the text in the repository; the other two
        // leave nothing there.
        QCOMPARE(remembered, storeList.isEmpty() ? QStringList() : QStringList{"Müller, \"Nord\""});
    }

    // Selected elsewhere (the results step): the page follows, and an object
    // type deleted meanwhile from the pick list comes back.
    void followsASelectedSet()
    {
        auto manager = MeasureManager::Instance();
        const auto shown = Builders::measureSet({Kind::TEV}, {}, "/data/one");
        const auto other = Builders::measureSet({Kind::Flex}, {Kind::Flex}, "/data/two");
        describe(*other, "two");
        manager->AddMeasureSet(shown);
        manager->AddMeasureSet(other);
        MeasurementDataViewModel model;
        model.SetMeasureSet(shown);
        model.setObjectType("one type");
        // The other set's object type is not yet in the pick list, so the check after selection
        // shows that showing the set is what adds it.
        QVERIFY(!SparkelRepository::Instance()->TestObjectTypes().contains("two type"));

        SignalRecorder recorder(&model);
        // Selecting the other set in the manager makes the model show it: its folder, its texts,
        // its rows and its sensor flags.
        manager->SelectMeasureSet(other->Id());
        QCOMPARE(model.CurrentMeasureSet(), SetPointer(other));
        QCOMPARE(model.Folder(), QStringLiteral("/data/two"));
        QCOMPARE(textsOf(model),
                 QStringList({"two type", "two termination", "two cable", "two description", "two recommendation"}));
        QVERIFY(SparkelRepository::Instance()->TestObjectTypes().contains("two type"));
        QCOMPARE(rows(model), QStringList({"Flex/Histogram", "Flex/PRPD"}));
        QVERIFY(model.HasFlex());
        QVERIFY(!model.HasTev());
        // The reset comes first: Loaded false, then the new set shown.
        const QStringList names = recorder.names();
        QVERIFY(names.indexOf("LoadedChanged") < names.lastIndexOf("LoadedChanged"));
        QCOMPARE(recorder.lines().filter("LoadedChanged"),
                 QStringList({"LoadedChanged(false)", "LoadedChanged(true)"}));
        // The first object's text stays with it.
        QCOMPARE(shown->ObjectType(), QStringLiteral("one type"));

        // Selecting the shown set again changes nothing.
        recorder.clear();
        // Selecting the set that is already shown emits nothing from the model.
        manager->SelectMeasureSet(other->Id());
        QVERIFY(recorder.lines().isEmpty());
    }

    void removingTheShownSet_data()
    {
        QTest::addColumn<bool>("shown");
        QTest::newRow("the shown set") << true;
        QTest::newRow("another set") << false;
    }

    void removingTheShownSet()
    {
        QFETCH(bool, shown);
        auto manager = MeasureManager::Instance();
        MeasurementDataViewModel model;
        const auto set = Builders::measureSet({Kind::TEV}, {Kind::TEV});
        const auto other = Builders::measureSet({Kind::HFCT});
        describe(*set, "one");
        manager->AddMeasureSet(other);
        model.SetMeasureSet(set);
        // allSelected is turned off here so the later check can show that removing the shown set
        // resets it to true.
        model.setAllSelected(false);
        QCOMPARE(int(manager->MeasureSets().size()), 2);

        manager->RemoveMeasureSet(shown ? SetPointer(set) : SetPointer(other));
        if (!shown) {
            QCOMPARE(model.CurrentMeasureSet(), SetPointer(set));
            // When a different set is removed, the shown set keeps both of its TEV rows, Histogram
            // and PRPD.
            QCOMPARE(model.DiagramDataList()->rowCount(), 2);
            return;
        }
        // After the shown set is removed, the model is blank: no texts, no rows, not loaded, and
        // allSelected back to true.
        QCOMPARE(textsOf(model), QStringList({"", "", "", "", ""}));
        QCOMPARE(model.DiagramDataList()->rowCount(), 0);
        QVERIFY(!model.Loaded());
        QVERIFY(model.allSelected());
        // The removed set keeps its texts; nothing typed later reaches it or the manager.
        model.setDescription("typed later");
        model.addPicture(QUrl::fromLocalFile("/tmp/late.png"));
        QCOMPARE(set->Description(), QStringLiteral("one description"));
        QVERIFY(set->Pictures().empty());
        for (const auto &held : manager->MeasureSets())
            QVERIFY(held->Description() != QStringLiteral("typed later"));
        // The model now shows a set that the manager does not hold, and the later text is written
        // only into that set.
        QCOMPARE(model.CurrentMeasureSet()->Description(), QStringLiteral("typed later"));
    }

    void expandAndCollapse()
    {
        MeasurementDataViewModel model;
        SignalRecorder recorder(&model);
        // Expanding with no set shown still sets the flag, and calling it twice is harmless.
        model.expandAllDiagramData();
        model.expandAllDiagramData();
        QVERIFY(model.allElapsed());
        const auto set = Builders::measureSet({Kind::TEV, Kind::Flex}, {Kind::Flex});
        model.SetMeasureSet(set);
        recorder.clear();
        // Collapsing emits only the flag change.
        model.collapseAllDiagramData();
        QCOMPARE(recorder.lines(), QStringList{"allElapsedChanged(false)"});
        model.expandAllDiagramData();
        // Expanding reaches only the listed entries, so TEV's PRPD entry, which has no row, stays
        // collapsed.
        QVERIFY(set->TEV()->HistogramData()->Expanded());
        QVERIFY(set->Flex()->PrpdData()->Expanded());
        QVERIFY(!set->TEV()->PrpdData()->Expanded()); // not listed: no pattern
    }

    void selectAll()
    {
        MeasurementDataViewModel model;
        const auto set = Builders::measureSet({Kind::TEV, Kind::Flex});
        model.SetMeasureSet(set);
        SignalRecorder recorder(&model);
        // Turning the flag off a second time emits nothing, and every listed entry is unselected.
        model.setAllSelected(false);
        model.setAllSelected(false);
        QCOMPARE(recorder.lines(), QStringList{"allSelectedChanged(false)"});
        QVERIFY(!set->TEV()->HistogramData()->Selected());
        QVERIFY(!set->Flex()->HistogramData()->Selected());

        // Every entry selected by hand: the next read sets the flag.
        set->TEV()->HistogramData()->SetSelected(true);
        set->Flex()->HistogramData()->SetSelected(true);
        QVERIFY(model.allSelected());
        // Reading the property by name goes through the same getter, so it gives the same answer.
        QCOMPARE(model.property("allSelected").toBool(), true);

        // One entry unselected while the flag is true: the read unselects all.
        set->TEV()->HistogramData()->SetSelected(false);
        QVERIFY(!model.allSelected());
        QVERIFY(!set->Flex()->HistogramData()->Selected());
    }

    void storeChangesAreForwarded()
    {
        MeasurementDataViewModel model;
        SignalRecorder recorder(&model);
        auto store = SparkelRepository::Instance();
        // Each repository change is forwarded as the model's own signal, in the order the changes
        // were made, and the model's lists are read from the repository.
        store->AddTermination("T2");
        store->AddCables("C2");
        store->AddTestObjectType("O2");
        QCOMPARE(recorder.lines(), QStringList({"TerminationsChanged()", "CablesChanged()", "ObjectTypesChanged()"}));
        QCOMPARE(model.Terminations(), QStringList{"T2"});
        QCOMPARE(model.Cables(), QStringList{"C2"});
        QCOMPARE(model.ObjectTypes(), QStringList{"O2"});
    }
};

// The test runs with QCoreApplication only, and the moc include is needed for the Q_OBJECT class
// in this file.
QTEST_GUILESS_MAIN(TestMeasurementDataViewModel)

#include "tst_MeasurementDataViewModel.moc"

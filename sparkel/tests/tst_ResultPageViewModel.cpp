/*
 * Tests the results page's view model and its measure-set list model against the process-wide
 * MeasureManager instance, which init() empties before each test or data row. Sets are made with
 * Builders and added to the manager. The tests then check that the manager's order (folders) and
 * the list model's rows (listedFolders) agree after moves, removals, selections, folder loads and
 * the page's destruction. CheckedListModel attaches Qt's model tester in warning mode and collects
 * its messages as text. The one finding the list's role numbering causes is excused, and any other
 * finding shows up in faults(). File-existence checks run against temporary directories.
 */
#include "data/manager/MeasureManager.h"
#include "presentation/viewmodels/BackgroundNoiseLevelViewModel.h"
#include "presentation/viewmodels/BasicDataViewModel.h"
#include "presentation/viewmodels/MeasureSetListModel.h"
#include "presentation/viewmodels/MeasurementDataViewModel.h"
#include "presentation/viewmodels/ResultPageViewModel.h"
#include "support/Fixtures.h"
#include "support/MeasureBuilders.h"
#include "support/SignalRecorder.h"

#include <QAbstractItemModelTester>
#include <QTemporaryDir>
#include <QtTest>

using Builders::Kind;
using Builders::MeasureSet;
using Sparkel::Manager::MeasureManager;
using Sparkel::ViewModels::MeasureSetListModel;
using Sparkel::ViewModels::ResultPageViewModel;
using SetPointer = std::shared_ptr<Sparkel::Manager::Interfaces::IMeasureSet>;

Q_DECLARE_METATYPE(QList<Builders::Kind>)

namespace {

// Folder paths in the manager's own order, to compare with what a list model shows.
QStringList folders()
{
    QStringList result;
    for (const auto &set : MeasureManager::Instance()->MeasureSets())
        result << set->Folder();
    return result;
}

// Reads the folder role from column 0 of each top-level row, in row order.
QStringList listedFolders(QAbstractItemModel const &model)
{
    QStringList result;
    for (int row = 0; row < model.rowCount(); ++row)
        result << model.index(row, 0).data(MeasureSetListModel::FolderPathRole).toString();
    return result;
}

// Runs Qt's model tester over a measure-set list and keeps what it reports.
// The list's roles are numbered 0 to 4 as the pages know them, over Qt's general
// roles, so the tester's check that role 4 (Qt's status tip, here "Entity", a
// pointer) converts to text is expected to fail; every other finding is a fault.
// That one finding is learnt from a model that fails only there.
class CheckedListModel
{
public:
    explicit CheckedListModel(QAbstractItemModel *model)
    {
        // The handler is installed before either tester is built, because QAbstractItemModelTester
        // runs its checks as soon as it is constructed and reports them as warnings.
        previous = qInstallMessageHandler(&CheckedListModel::collect);
        // The findings list is one static list. Clearing it here means two CheckedListModel
        // objects alive at once would share and reset each other's findings.
        findings().clear();
        {
            // The reference model and its tester live only in this inner scope. Their findings
            // become the excused set, and the list is cleared again so only the real model's
            // findings remain.
            StatusTipOnly reference;
            QAbstractItemModelTester referenceTester(&reference,
                                                     QAbstractItemModelTester::FailureReportingMode::Warning);
        }
        excused = findings();
        findings().clear();
        tester =
            std::make_unique<QAbstractItemModelTester>(model, QAbstractItemModelTester::FailureReportingMode::Warning);
    }
    // Puts the previous handler back. The tester member is destroyed after this body, so anything
    // it logs while being destroyed goes to that previous handler.
    ~CheckedListModel() { qInstallMessageHandler(previous); }

    // What the tester reports of a model whose only fault is a status tip that
    // is no text: one finding.
    QStringList excusedFindings() const { return excused; }

    // The findings other than the one the role numbers cause.
    QStringList faults() const
    {
        // A finding drops out only when its text matches an excused finding exactly, so the real
        // model must fail the same check in the same way as the reference.
        QStringList result;
        for (const QString &finding : findings()) {
            if (!excused.contains(finding))
                result << finding;
        }
        return result;
    }

private:
    // One row whose status tip (role 4) is an object pointer, as the list's Entity.
    class StatusTipOnly : public QAbstractListModel
    {
    public:
        // One row at the top level and none under any valid parent, so the tester sees a flat
        // one-row list.
        int rowCount(QModelIndex const &parent) const override { return parent.isValid() ? 0 : 1; }
        // Row 0 has display text, so the display checks pass. Its status tip is a null QObject
        // pointer in a QVariant, which cannot convert to text and gives the single expected
        // finding.
        QVariant data(QModelIndex const &index, int role) const override
        {
            if (!index.isValid() || index.row() != 0)
                return {};
            if (role == Qt::DisplayRole)
                return QStringLiteral("row");
            if (role == Qt::StatusTipRole)
                return QVariant::fromValue(static_cast<QObject *>(nullptr));
            return {};
        }
    };

    static QStringList &findings()
    {
        // A function-local static, because collect is a plain function pointer with no object to
        // hold the list.
        static QStringList all;
        return all;
    }
    static void collect(QtMsgType, QMessageLogContext const &context, QString const &message)
    {
        // Only messages of the "qt.modeltest" category are kept. All other messages are neither
        // kept nor passed to the previous handler while this handler is installed.
        if (QLatin1String(context.category) == QLatin1String("qt.modeltest"))
            findings() << message;
    }

    QtMessageHandler previous = nullptr;
    QStringList excused;
    std::unique_ptr<QAbstractItemModelTester> tester;
};

void addSets(QStringList const &names)
{
    // Each name becomes a TEV set whose folder is that name, so addSets({"/a"}) makes folders()
    // return {"/a"}.
    for (const QString &name : names)
        MeasureManager::Instance()->AddMeasureSet(Builders::measureSet({Kind::TEV}, {}, name));
}

} // namespace

class TestResultPageViewModel : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this before every test function and every data row, so each starts with no
    // sets.
    void init() { MeasureManager::Instance()->Clear(); }

    void roleNames()
    {
        MeasureSetListModel model;
        const QHash<int, QByteArray> expected = {
            {0, "Id"}, {1, "Name"}, {2, "Comment"}, {3, "FolderPath"}, {4, "Entity"}};
        // Compared as a hash, so only the five number-to-name pairs matter, not their order.
        QCOMPARE(model.roleNames(), expected);
    }

    void sensorNames_data()
    {
        QTest::addColumn<QList<Kind>>("kinds");
        QTest::addColumn<QString>("name");
        // The name does not depend on the order of the kinds given: {HFCT, Internal, ContactProbe}
        // gives "AACP AAInt HFCT ", with a trailing space. TEV and LRHR are joined with no space
        // between them.
        QTest::newRow("contact probe, internal, HFCT")
            << QList<Kind>{Kind::HFCT, Kind::Internal, Kind::ContactProbe} << "AACP AAInt HFCT ";
        QTest::newRow("TEV and LRHR") << QList<Kind>{Kind::LRHR, Kind::TEV} << "TEVLRHR";
        QTest::newRow("every sensor") << Builders::allKinds << "AACP AAFlex AAInt AAPara HFCT TEVLRHR";
        QTest::newRow("flex and parabolic") << QList<Kind>{Kind::Parabolic, Kind::Flex} << "AAFlex AAPara ";
        QTest::newRow("none") << QList<Kind>{} << "";
    }

    void sensorNames()
    {
        QFETCH(QList<Kind>, kinds);
        QFETCH(QString, name);
        const auto set = Builders::measureSet(kinds);
        set->SetRecommendation("check again");
        MeasureManager::Instance()->AddMeasureSet(set);
        MeasureSetListModel model;
        // The tester is attached before any data is read, so its checks see the model with the set
        // already added.
        CheckedListModel checked(&model);
        // Exactly one check is excused: the status tip's conversion to text.
        QCOMPARE(checked.excusedFindings().size(), 1);
        QVERIFY2(checked.excusedFindings().front().contains(QLatin1String("variant.canConvert<QString>()")),
                 qPrintable(checked.excusedFindings().front()));
        const QModelIndex index = model.index(0, 0);
        QCOMPARE(index.data(MeasureSetListModel::NameRole).toString(), name);
        QCOMPARE(index.data(MeasureSetListModel::IdRole).toString(), set->Id().toString());
        QVERIFY(index.data(MeasureSetListModel::IdRole).toString().startsWith('{'));
        QCOMPARE(index.data(MeasureSetListModel::CommentRole).toString(), QStringLiteral("check again"));
        // The builder's folder when no name is passed.
        QCOMPARE(index.data(MeasureSetListModel::FolderPathRole).toString(), QStringLiteral("/data/object"));
        // The entity role carries the raw pointer of the same set the test holds through the
        // shared pointer.
        QCOMPARE(index.data(MeasureSetListModel::EntityRole).value<MeasureSet *>(), set.get());
        // Role 5, a negative role, children of a row and a row past the end all give nothing.
        QVERIFY(!index.data(5).isValid());
        QVERIFY(!index.data(-1).isValid());
        QCOMPARE(model.rowCount(index), 0);
        QVERIFY(!model.data(model.index(1, 0), 1).isValid());
        QCOMPARE(checked.faults(), QStringList());
    }

    // Every change of the manager's list is one reset, in any list model alive.
    void listModelsFollowTheManager()
    {
        // The snapshot model is made before the page and before later additions, so it shows it
        // follows the manager rather than copying the list once.
        addSets({"/a"});
        MeasureSetListModel snapshot;
        CheckedListModel checked(&snapshot);
        ResultPageViewModel page;
        // The spy is attached after the page is built, so no reset from the page's construction is
        // counted.
        QSignalSpy resets(&snapshot, &QAbstractItemModel::modelReset);
        QCOMPARE(listedFolders(snapshot), QStringList{"/a"});
        addSets({"/b", "/c"});
        MeasureManager::Instance()->Move(2, 0);
        // Two additions and one move give 3 resets, one per change. Move(2, 0) takes "/c" to the
        // front: a,b,c becomes c,a,b.
        QCOMPARE(resets.count(), 3);
        QCOMPARE(listedFolders(snapshot), QStringList({"/c", "/a", "/b"}));
        QCOMPARE(listedFolders(*page.MeasureSetList()), QStringList({"/c", "/a", "/b"}));
        QCOMPARE(checked.faults(), QStringList());
    }

    void moves_data()
    {
        // With three sets, valid indices are 0 to 2. A move onto itself still emits
        // measuresMoved(), while any index outside 0..2 leaves the order unchanged and emits
        // nothing.
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<bool>("moved");
        // First to last removes "/a" and puts it at index 2: a,b,c becomes b,c,a.
        QTest::newRow("first to last") << 0 << 2 << QStringList{"/b", "/c", "/a"} << true;
        QTest::newRow("last to first") << 2 << 0 << QStringList{"/c", "/a", "/b"} << true;
        QTest::newRow("onto itself") << 1 << 1 << QStringList{"/a", "/b", "/c"} << true;
        QTest::newRow("from past the end") << 3 << 0 << QStringList{"/a", "/b", "/c"} << false;
        QTest::newRow("to past the end") << 0 << 3 << QStringList{"/a", "/b", "/c"} << false;
        QTest::newRow("negative from") << -1 << 0 << QStringList{"/a", "/b", "/c"} << false;
        QTest::newRow("negative to") << 0 << -1 << QStringList{"/a", "/b", "/c"} << false;
    }

    void moves()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QStringList, expected);
        QFETCH(bool, moved);
        addSets({"/a", "/b", "/c"});
        ResultPageViewModel page;
        SignalRecorder recorder(&page);
        // The third argument 1 is passed unchanged in every row.
        page.MoveMeasureSet(from, to, 1);
        QCOMPARE(folders(), expected);
        QCOMPARE(listedFolders(*page.MeasureSetList()), expected);
        QCOMPARE(recorder.lines(), moved ? QStringList{"measuresMoved()"} : QStringList());
    }

    void removal_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QStringList>("remaining");
        // "second" is a marker. The real id only exists once the sets are added inside the test,
        // so it is substituted there.
        QTest::newRow("second set") << "second" << QStringList{"/a", "/c"};
        // A well-formed id that no set has, text that is no id, and an empty string all leave the
        // three sets in place.
        QTest::newRow("unknown id") << QUuid::createUuid().toString() << QStringList{"/a", "/b", "/c"};
        QTest::newRow("no uuid") << "not an id" << QStringList{"/a", "/b", "/c"};
        QTest::newRow("empty") << "" << QStringList{"/a", "/b", "/c"};
    }

    // measureRemoved() goes out in every case.
    void removal()
    {
        QFETCH(QString, id);
        QFETCH(QStringList, remaining);
        addSets({"/a", "/b", "/c"});
        if (id == "second")
            id = MeasureManager::Instance()->MeasureSets()[1]->Id().toString();
        ResultPageViewModel page;
        SignalRecorder recorder(&page);
        page.RemoveMeasure(id);
        QCOMPARE(recorder.lines(), QStringList{"measureRemoved()"});
        QCOMPARE(folders(), remaining);
    }

    // The measurement page follows a selection made on the results page.
    void selection()
    {
        addSets({"/a", "/b"});
        const SetPointer second = MeasureManager::Instance()->MeasureSets()[1];
        Sparkel::ViewModels::MeasurementDataViewModel measurementPage;
        ResultPageViewModel page;
        QSignalSpy selected(MeasureManager::Instance().get(), &MeasureManager::MeasureSelected);
        // An unknown id and unparsable text must not emit MeasureSelected.
        page.SelectMeasure(QUuid::createUuid().toString());
        page.SelectMeasure("garbage");
        QCOMPARE(selected.count(), 0);
        page.SelectMeasure(second->Id().toString());
        QCOMPARE(selected.count(), 1);
        // The measurement page is created before the selection, so it follows the manager's signal
        // to the chosen set and its folder.
        QCOMPARE(measurementPage.CurrentMeasureSet(), second);
        QCOMPARE(measurementPage.Folder(), QStringLiteral("/b"));
    }

    // Each read of a folder is a new set, added and selected.
    void loadingFolders()
    {
        QTemporaryDir dir;
        // The temporary folder holds one TEV measurement file with a maxLevel of 1.
        QVERIFY(Fixtures::writeFile(dir.filePath("tev.xml"), Fixtures::measureXml("TEV", {}, {{"maxLevel", "1"}})));
        ResultPageViewModel page;
        Sparkel::ViewModels::MeasurementDataViewModel measurementPage;
        QSignalSpy selected(MeasureManager::Instance().get(), &MeasureManager::MeasureSelected);
        page.LoadMeasure(QUrl::fromLocalFile(dir.path()));
        // Loading the same folder twice gives two sets with different ids. Each load selects the
        // new set, so the second signal carries sets[1].
        page.LoadMeasure(QUrl::fromLocalFile(dir.path()));
        const auto sets = MeasureManager::Instance()->MeasureSets();
        QCOMPARE(int(sets.size()), 2);
        QVERIFY(sets[0]->Id() != sets[1]->Id());
        QCOMPARE(selected.count(), 2);
        QCOMPARE(selected.at(1).at(0).value<SetPointer>(), sets[1]);
        QCOMPARE(measurementPage.CurrentMeasureSet(), sets[1]);
        QCOMPARE(page.MeasureSetList()->rowCount(), 2);

        // A folder that cannot be read adds nothing and reports nothing here.
        page.LoadMeasure(QUrl::fromLocalFile(dir.filePath("missing")));
        QTemporaryDir empty;
        page.LoadMeasure(QUrl::fromLocalFile(empty.path()));
        QCOMPARE(int(MeasureManager::Instance()->MeasureSets().size()), 2);
    }

    // Leaving the results discards the loaded data but not the general data page's registration.
    void destructionClearsTheManager()
    {
        // The general-data page is created first; after the page is gone the manager must still
        // point to it.
        Sparkel::ViewModels::BasicDataViewModel basicData;
        Sparkel::ViewModels::BackgroundNoiseLevelViewModel noise;
        noise.SetMeasureSet(Builders::measureSet({Kind::TEV}));
        addSets({"/a", "/b"});
        // This list model outlives the page, so it shows the page's destruction reaching every
        // live list.
        MeasureSetListModel survivor;
        {
            ResultPageViewModel page;
            QCOMPARE(survivor.rowCount(), 2);
        }
        auto manager = MeasureManager::Instance();
        QVERIFY(manager->MeasureSets().empty());
        QVERIFY(!manager->BackgroundNoiseLevel());
        QCOMPARE(survivor.rowCount(), 0);
        QCOMPARE(manager->BasicData(), &basicData);
    }

    void listPropertyIsTheOwnModel()
    {
        ResultPageViewModel page;
        QCOMPARE(page.property("MeasureSetList").value<QAbstractListModel *>(), page.MeasureSetList());
        // The accessor returns the same object on every call, and the property exposes that same
        // object.
        QVERIFY(page.MeasureSetList() == page.MeasureSetList());
    }

    // What the page asks about before an output replaces something.
    void fileExists_data()
    {
        QTest::addColumn<QString>("created");
        QTest::addColumn<QString>("asked");
        QTest::addColumn<bool>("exists");
        // A name ending in '/' is made as a folder, an empty name creates nothing, and any other
        // name is made as an empty file.
        QTest::newRow("file") << "report.pdf"
                              << "report.pdf" << true;
        QTest::newRow("missing file") << "report.pdf"
                                      << "report" << false;
        // The lookup is case-sensitive in this test: "report.PDF" does not find "report.pdf".
        QTest::newRow("other case") << "report.pdf"
                                    << "report.PDF" << false;
        // A folder counts as existing, just like a file.
        QTest::newRow("folder") << "values.csv/"
                                << "values.csv" << true;
        QTest::newRow("in a missing folder") << ""
                                             << "gone/values.csv" << false;
    }

    void fileExists()
    {
        QFETCH(QString, created);
        QFETCH(QString, asked);
        QFETCH(bool, exists);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        if (created.endsWith(QLatin1Char('/'))) {
            QVERIFY(QDir(dir.path()).mkpath(created));
        } else if (!created.isEmpty()) {
            QFile file(dir.filePath(created));
            // Opening for writing creates the empty file, which is closed when file leaves scope.
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        ResultPageViewModel page;
        QCOMPARE(page.fileExists(QUrl::fromLocalFile(dir.filePath(asked))), exists);
    }

    void fileExistsOnlyForLocalFiles_data()
    {
        QTest::addColumn<QUrl>("url");
        // An empty URL, a remote URL and a relative one are all reported as not existing.
        QTest::newRow("empty") << QUrl();
        QTest::newRow("remote") << QUrl(QStringLiteral("http://localhost/"));
        QTest::newRow("relative") << QUrl(QStringLiteral("."));
    }

    void fileExistsOnlyForLocalFiles()
    {
        QFETCH(QUrl, url);
        ResultPageViewModel page;
        QVERIFY(!page.fileExists(url));
    }
};

QTEST_GUILESS_MAIN(TestResultPageViewModel)

#include "tst_ResultPageViewModel.moc"

/*
 * Tests DiagramDataListModel, a flat list model over DiagramData pointers that the caller owns.
 * SetDiagramData resets the model once and orders entries by category, Histogram before PRPD
 * before Pictures, keeping the given order within each category. data() reads the entry's current
 * state on every call, through roles numbered 0 to 7. The owning vectors and unique_ptrs are
 * declared before each model, so the entries outlive it.
 */
#include "presentation/viewmodels/DiagramDataListModel.h"
#include "support/MeasureBuilders.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

#include <memory>
#include <vector>

using Builders::DiagramData;
using Sparkel::ViewModels::DiagramDataListModel;

namespace {

// Heap entry with a name and category. The caller keeps ownership and hands the model raw
// pointers.
std::unique_ptr<DiagramData> entry(QString const &name, QString const &category)
{
    auto made = std::make_unique<DiagramData>();
    made->SetName(name);
    made->SetCategory(category);
    return made;
}

// Names in model order, read through NameRole, so the sorting can be compared as text.
QStringList rows(QAbstractItemModel const &model)
{
    QStringList names;
    for (int row = 0; row < model.rowCount(); ++row)
        names << model.index(row, 0).data(DiagramDataListModel::NameRole).toString();
    return names;
}

// Makes indexes past the end, as a view holding a stale index would pass them.
struct IndexMaker : DiagramDataListModel
{
    using DiagramDataListModel::createIndex;
};

} // namespace

class TestDiagramDataListModel : public QObject
{
    Q_OBJECT

private slots:
    void roleNames()
    {
        DiagramDataListModel model;
        // Roles start at 0, not at Qt::UserRole.
        const QHash<int, QByteArray> expected = {{0, "Id"},      {1, "Name"},     {2, "Category"}, {3, "Image"},
                                                 {4, "Comment"}, {5, "Expanded"}, {6, "Selected"}, {7, "Entity"}};
        QCOMPARE(model.roleNames(), expected);
    }

    void sortsByCategoryKeepingTheListedOrder()
    {
        std::vector<std::unique_ptr<DiagramData>> owned;
        owned.push_back(entry("Internal", "Histogram"));
        owned.push_back(entry("Internal pattern", "PRPD"));
        owned.push_back(entry("TEV", "Histogram"));
        owned.push_back(entry("picture 1", "Pictures"));
        owned.push_back(entry("picture 2", "Pictures"));
        std::vector<DiagramData *> listed;
        for (const auto &made : owned)
            listed.push_back(made.get());

        DiagramDataListModel model;
        // The tester checks model invariants while data is set and reports failures through
        // QtTest.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        model.SetDiagramData(listed);
        // One reset for the whole list, not one per row.
        QCOMPARE(reset.count(), 1);
        // Input order was Histogram, PRPD, Histogram, Pictures, Pictures; the second Histogram
        // entry moves ahead of the PRPD one.
        QCOMPARE(rows(model), QStringList({"Internal", "TEV", "Internal pattern", "picture 1", "picture 2"}));
    }

    // Large lists keep each category's order as well (no unstable partitioning).
    void largeListsStayStable()
    {
        std::vector<std::unique_ptr<DiagramData>> owned;
        std::vector<DiagramData *> listed;
        QStringList expectedPictures;
        QStringList expectedHistograms;
        for (int i = 0; i < 60; ++i) {
            // Every third entry (0, 3, … 57) is a picture, giving 20 pictures and 40 histograms
            // interleaved.
            const bool picture = i % 3 == 0;
            const QString name = QString::number(i);
            owned.push_back(entry(name, picture ? "Pictures" : "Histogram"));
            listed.push_back(owned.back().get());
            (picture ? expectedPictures : expectedHistograms) << name;
        }
        DiagramDataListModel model;
        model.SetDiagramData(listed);
        // Histograms come first, and each group stays in ascending number order.
        QCOMPARE(rows(model), expectedHistograms + expectedPictures);
    }

    void roleValues()
    {
        auto picture = entry("photo.png", "Pictures");
        picture->SetImage("file:///tmp/photo.png");
        picture->SetComment("west side");
        picture->SetSelected(true);
        DiagramDataListModel model;
        model.SetDiagramData({picture.get()});
        const QModelIndex index = model.index(0, 0);
        // Role 0 carries the id as a QUuid, not as a string.
        QCOMPARE(index.data(0).userType(), qMetaTypeId<QUuid>());
        QCOMPARE(index.data(0).toUuid(), picture->Id());
        QCOMPARE(index.data(1).toString(), QStringLiteral("photo.png"));
        QCOMPARE(index.data(2).toString(), QStringLiteral("Pictures"));
        QCOMPARE(index.data(3).toString(), QStringLiteral("file:///tmp/photo.png"));
        QCOMPARE(index.data(4).toString(), QStringLiteral("west side"));
        QCOMPARE(index.data(5).toBool(), false);
        QCOMPARE(index.data(6).toBool(), true);
        // Role 7 hands back the same pointer that was set.
        QCOMPARE(index.data(7).value<DiagramData *>(), picture.get());

        // Read live: a change of the entry shows at the next read.
        picture->SetExpanded(true);
        QCOMPARE(index.data(5).toBool(), true);
    }

    void outOfRange_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("role");
        // Roles above 7, negative roles and Qt::UserRole all give an invalid QVariant.
        QTest::newRow("role 8") << 0 << 8;
        QTest::newRow("negative role") << 0 << -1;
        QTest::newRow("user role") << 0 << int(Qt::UserRole);
        QTest::newRow("row past the end") << 1 << 1;
    }

    void outOfRange()
    {
        QFETCH(int, row);
        QFETCH(int, role);
        auto histogram = entry("TEV", "Histogram");
        IndexMaker model;
        model.SetDiagramData({histogram.get()});
        // createIndex builds row 1 on a one-row model, which index() would not produce.
        QVERIFY(!model.data(model.createIndex(row, 0), role).isValid());
    }

    void emptyAndNested()
    {
        DiagramDataListModel model;
        QCOMPARE(model.rowCount(), 0);
        // index(0, 0) on an empty model is invalid, so data() gets the same answer as for a
        // default QModelIndex.
        QVERIFY(!model.data(model.index(0, 0), 1).isValid());
        QVERIFY(!model.data(QModelIndex(), 1).isValid());
        auto histogram = entry("TEV", "Histogram");
        model.SetDiagramData({histogram.get()});
        // A valid parent has no children: the list is flat.
        QCOMPARE(model.rowCount(model.index(0, 0)), 0);
        model.SetDiagramData({});
        QCOMPARE(model.rowCount(), 0);
    }

    void nullEntriesGiveNoData()
    {
        auto histogram = entry("TEV", "Histogram");
        DiagramDataListModel model;
        // A null entry still counts as a row but is placed after the real one, and data() on it
        // returns an invalid value.
        model.SetDiagramData({nullptr, histogram.get()});
        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(model.index(0, 0).data(1).toString(), QStringLiteral("TEV"));
        QVERIFY(!model.index(1, 0).data(1).isValid());
    }
};

QTEST_GUILESS_MAIN(TestDiagramDataListModel)

#include "tst_DiagramDataListModel.moc"

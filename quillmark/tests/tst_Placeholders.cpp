// The placeholder catalogue compiled into the library, its reader and the list
// model that shows one category to QML.
#include "formular/construction/PlaceholderBuilder.h"
#include "formular/construction/PlaceholderCreator.h"
#include "formular/listmodel/PlaceholderListModel.h"

#include <QAbstractItemModelTester>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using Report::Formular::Construction::PlaceholderBuilder;
using Report::Formular::Construction::PlaceholderCatalogue;
using Report::Formular::Construction::PlaceholderCreator;
using Report::Formular::ListModel::PlaceholderListModel;

// Checks the catalogue built from the compiled-in placeholder.ini, the builder's per-category
// reading, and the list model that exposes one category's name-to-token map.
class tst_Placeholders : public QObject
{
    Q_OBJECT

private:
    // Makes a new builder and creator on every call, so each test reads the catalogue afresh.
    static PlaceholderCatalogue builtCatalogue()
    {
        PlaceholderCreator creator(std::make_shared<PlaceholderBuilder>());
        return creator.createPlaceholders();
    }

private slots:
    void resourceIsCompiledIn();
    void categoriesAndCounts_data();
    void categoriesAndCounts();
    void lookups_data();
    void lookups();
    void tokensAreThreeCapitalsInBraces();
    void unknownCategoryIsRefused_data();
    void unknownCategoryIsRefused();
    void missingFileGivesEmptyCategories();
    void creatorAnnouncesEveryBuild();
    void listModelShowsOneCategory();
    void listModelResetsOnlyOnChange();
};

void tst_Placeholders::resourceIsCompiledIn()
{
    // Both spellings of the resource name reach the same file.
    QVERIFY(QFile::exists(QStringLiteral(":/placeholder.ini")));
    QVERIFY(QFile::exists(QStringLiteral(":placeholder.ini")));
}

void tst_Placeholders::categoriesAndCounts_data()
{
    QTest::addColumn<QString>("category");
    QTest::addColumn<int>("count");
    // The four counts add up to 49, the total that tokensAreThreeCapitalsInBraces expects.
    QTest::newRow("System") << QStringLiteral("System") << 5;
    QTest::newRow("Orvex") << QStringLiteral("Orvex") << 21;
    QTest::newRow("Cable") << QStringLiteral("Cable") << 20;
    QTest::newRow("Sparkel") << QStringLiteral("Sparkel") << 3;
}

void tst_Placeholders::categoriesAndCounts()
{
    QFETCH(QString, category);
    QFETCH(int, count);
    const PlaceholderCatalogue catalogue = builtCatalogue();
    // The catalogue must hold exactly four categories, not just the one being checked.
    QCOMPARE(catalogue.size(), 4);
    QVERIFY(catalogue.contains(category));
    QCOMPARE(catalogue.value(category).size(), count);
}

void tst_Placeholders::lookups_data()
{
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("token");
    QTest::newRow("page token") << "System"
                                << "PaperSheet"
                                << "{SPT}";
    QTest::newRow("page count token") << "System"
                                      << "PaperSheets"
                                      << "{SPS}";
    QTest::newRow("serial number") << "System"
                                   << "SerialNumber"
                                   << "{SLN}";
    QTest::newRow("first Orvex entry") << "Orvex"
                                       << "MeasurementMode"
                                       << "{MMM}";
    // Names are looked up exactly as stored, misspellings included.
    QTest::newRow("misspelt Frequence") << "Orvex"
                                        << "Frequence"
                                        << "{MFE}";
    QTest::newRow("last Orvex entry") << "Orvex"
                                      << "TanDeltaFacU0"
                                      << "{MTF}";
    QTest::newRow("last Cable entry") << "Cable"
                                      << "CableCity"
                                      << "{CCY}";
    QTest::newRow("tenth Cable entry") << "Cable"
                                       << "CableSwitchGearA"
                                       << "{CGA}";
    QTest::newRow("misspelt Noice") << "Sparkel"
                                    << "Noice"
                                    << "{PNE}";
}

void tst_Placeholders::lookups()
{
    QFETCH(QString, category);
    QFETCH(QString, name);
    QFETCH(QString, token);
    // A missing category or name yields an empty string, so a bad lookup fails the comparison
    // rather than stopping the test.
    QCOMPARE(builtCatalogue().value(category).value(name), token);
}

void tst_Placeholders::tokensAreThreeCapitalsInBraces()
{
    // Anchored at both ends: exactly an opening brace, three letters A–Z and a closing brace, e.g.
    // "{SPT}".
    const QRegularExpression form(QStringLiteral("^\\{[A-Z]{3}\\}$"));
    QSet<QString> tokens;
    int entries = 0;
    const PlaceholderCatalogue catalogue = builtCatalogue();
    for (const auto &category : catalogue) {
        for (auto it = category.cbegin(); it != category.cend(); ++it) {
            QVERIFY2(form.match(it.value()).hasMatch(), qPrintable(it.key() + " = " + it.value()));
            QVERIFY2(!it.key().contains(QLatin1Char(' ')), qPrintable(it.key()));
            tokens.insert(it.value());
            ++entries;
        }
    }
    QCOMPARE(entries, 49);
    // The set has as many members as there are entries, so no token is used twice, even across
    // categories.
    QCOMPARE(tokens.size(), entries);
}

void tst_Placeholders::unknownCategoryIsRefused_data()
{
    QTest::addColumn<QString>("category");
    // Category names are matched case-sensitively, so "system" is refused while "System" exists.
    QTest::newRow("lower case") << QStringLiteral("system");
    QTest::newRow("unknown") << QStringLiteral("Weather");
    QTest::newRow("empty") << QString();
}

void tst_Placeholders::unknownCategoryIsRefused()
{
    QFETCH(QString, category);
    PlaceholderBuilder builder;
    // A refused read adds nothing; the same builder can still read "Sparkel" afterwards, and that
    // becomes the only key.
    QVERIFY(!builder.readCategory(category));
    QVERIFY(builder.catalogue().isEmpty());
    QVERIFY(builder.readCategory(QStringLiteral("Sparkel")));
    QCOMPARE(builder.catalogue().keys(), QStringList{QStringLiteral("Sparkel")});
}

void tst_Placeholders::missingFileGivesEmptyCategories()
{
    QTemporaryDir dir;
    PlaceholderBuilder builder;
    // Points the builder at a file that does not exist in a fresh temporary directory.
    builder.setFileName(dir.filePath(QStringLiteral("absent.ini")));
    // build still reports success; all four categories exist but hold no entries.
    QVERIFY(builder.build());
    const PlaceholderCatalogue catalogue = builder.catalogue();
    QCOMPARE(catalogue.size(), 4);
    for (const auto &category : catalogue)
        QVERIFY(category.isEmpty());
}

void tst_Placeholders::creatorAnnouncesEveryBuild()
{
    auto builder = std::make_shared<PlaceholderBuilder>();
    PlaceholderCreator creator(builder);
    // The spy is attached before either build, so it sees one finished signal per
    // createPlaceholders call.
    QSignalSpy finished(builder.get(), &PlaceholderBuilder::finished);
    const PlaceholderCatalogue first = creator.createPlaceholders();
    const PlaceholderCatalogue second = creator.createPlaceholders();
    QCOMPARE(finished.count(), 2);
    // Two builds from the same builder give equal catalogues.
    QCOMPARE(first, second);
}

void tst_Placeholders::listModelShowsOneCategory()
{
    const auto sparkel = builtCatalogue().value(QStringLiteral("Sparkel"));
    PlaceholderListModel model;
    // With QtTest reporting, any breach of the item-model rules during the test fails it on the
    // spot.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model.rowCount(), 0);
    model.setPlaceholderMap(sparkel);
    QCOMPARE(model.rowCount(), 3);

    QHash<QString, QString> shown;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex index = model.index(row);
        shown.insert(model.data(index, PlaceholderListModel::KeyRole).toString(),
                     model.data(index, PlaceholderListModel::ValueRole).toString());
        // The model is a flat list, so no row has children.
        QCOMPARE(model.rowCount(index), 0);
        // Roles other than KeyRole and ValueRole give an invalid QVariant.
        QVERIFY(!model.data(index, Qt::UserRole).isValid());
    }
    QCOMPARE(shown, sparkel);
    // Row 3 is one past the last of three rows, and like an invalid index it gives no data.
    QVERIFY(!model.data(model.index(3), PlaceholderListModel::KeyRole).isValid());
    QVERIFY(!model.data(QModelIndex(), PlaceholderListModel::KeyRole).isValid());

    const auto roles = model.roleNames();
    // These are the role names QML uses for roles 0 and 1.
    QCOMPARE(roles.value(0), QByteArray("key"));
    QCOMPARE(roles.value(1), QByteArray("value"));
}

// Setting an equal map does not reset the model; only a change, even to a single token, does.
void tst_Placeholders::listModelResetsOnlyOnChange()
{
    PlaceholderListModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    const QHash<QString, QString> map{{QStringLiteral("Tev"), QStringLiteral("{PTV}")}};
    model.setPlaceholderMap(map);
    model.setPlaceholderMap(map);
    QCOMPARE(reset.count(), 1);
    model.setPlaceholderMap({{QStringLiteral("Tev"), QStringLiteral("{XXX}")}});
    QCOMPARE(reset.count(), 2);
}

// Runs with a core application only, since nothing here needs a window.
QTEST_GUILESS_MAIN(tst_Placeholders)
#include "tst_Placeholders.moc"

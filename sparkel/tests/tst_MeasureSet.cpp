/*
 * These tests check MeasureSet on its own: its default state, the fixed order in which it lists
 * its measures, a date taken from the internal measure, the Selected property and its signal, the
 * note texts, and that its QObject types can be found by name as pointer metatypes. The last test
 * checks picture ownership. The set becomes the QObject parent of each picture it is given and
 * drops a picture from its list when that picture is deleted elsewhere; QPointer guards are used
 * to see both deletions.
 */
#include "data/entities/DiagramData.h"
#include "data/entities/MeasureSet.h"
#include "data/entities/PdConfig.h"
#include "data/entities/SparkelMeasure.h"

#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

using Sparkel::Entities::Measures::DiagramData;
using Sparkel::Entities::Measures::MeasureSet;
using Sparkel::Entities::Measures::SparkelMeasure;
using Sparkel::Manager::Interfaces::IMeasureSet;
namespace Kind = Sparkel::Entities::Enumerations;

class TestMeasureSet : public QObject
{
    Q_OBJECT

private slots:
    void newSet()
    {
        MeasureSet set;
        // Every new set gets a non-null id, and two sets never share one.
        QVERIFY(!set.Id().isNull());
        QVERIFY(MeasureSet().Id() != set.Id());
        // With no internal measure, the date falls back to today.
        QCOMPARE(set.Date(), QDate::currentDate());
        QVERIFY(set.Selected());
        QVERIFY(set.Pictures().empty());
        QVERIFY(set.Measures().isEmpty());
        // Lookups by type return null while the set holds no measures.
        QVERIFY(!set.MeasureByType(Kind::MeasureType(0)));
        QVERIFY(!set.MeasureByType(Kind::MeasureType(8)));
        QVERIFY(!set.Flex() && !set.Internal() && !set.LRHR());
        // The interface part is reachable through the meta-object cast.
        QCOMPARE(qobject_cast<IMeasureSet *>(&set), static_cast<IMeasureSet *>(&set));
    }

    void measuresInFixedOrder()
    {
        MeasureSet set;
        auto tev = std::make_shared<SparkelMeasure>();
        auto parabolic = std::make_shared<SparkelMeasure>();
        auto flex = std::make_shared<SparkelMeasure>();
        set.SetTEV(tev);
        set.SetParabolic(parabolic);
        // Measures() uses a fixed order, not the order in which the measures were set: parabolic
        // comes before TEV even though TEV was set first, and flex goes in front of both.
        QCOMPARE(set.Measures(), (QList<std::shared_ptr<SparkelMeasure>>{parabolic, tev}));
        set.SetFlex(flex);
        QCOMPARE(set.Measures(), (QList<std::shared_ptr<SparkelMeasure>>{flex, parabolic, tev}));
        QCOMPARE(set.MeasureByType(Kind::TEV), tev);
        QCOMPARE(set.MeasureByType(Kind::Parabolic), parabolic);
        QCOMPARE(set.MeasureByType(Kind::Flex), flex);
    }

    void dateFollowsTheInternalMeasure()
    {
        MeasureSet set;
        auto tev = std::make_shared<SparkelMeasure>();
        tev->SetDate(QDate(2010, 1, 1));
        set.SetTEV(tev);
        // The TEV measure's date is ignored; only the internal measure sets the date.
        QCOMPARE(set.Date(), QDate::currentDate());
        auto internal = std::make_shared<SparkelMeasure>();
        internal->SetDate(QDate(2018, 5, 3));
        set.SetInternal(internal);
        QCOMPARE(set.Date(), QDate(2018, 5, 3));
        set.SetInternal(std::make_shared<SparkelMeasure>());
        // An internal measure without a date gives a null date instead of falling back to today.
        QVERIFY(set.Date().isNull());
    }

    void selected()
    {
        MeasureSet set;
        QSignalSpy spy(&set, &MeasureSet::SelectedChanged);
        set.SetSelected(false);
        // Setting the value the set already has emits nothing.
        set.SetSelected(false);
        QCOMPARE(spy.count(), 1);
        // setProperty returns true only when "Selected" is a writable Q_PROPERTY, and writing it
        // goes through the same setter, so it emits the second signal.
        QVERIFY(set.setProperty("Selected", true));
        QCOMPARE(spy.count(), 2);
        QVERIFY(set.Selected());
    }

    void notes()
    {
        MeasureSet set;
        set.SetObjectType(QStringLiteral("Cable end"));
        set.SetTermination(QStringLiteral("T1"));
        // The text is stored as given, parentheses and spaces included.
        set.SetCable(QStringLiteral("N2XS(F)2Y 1x240"));
        set.SetDescription(QStringLiteral("d"));
        set.SetRecommendation(QStringLiteral("r"));
        set.SetFolder(QStringLiteral("/m/1"));
        QCOMPARE(set.ObjectType(), QStringLiteral("Cable end"));
        QCOMPARE(set.Termination(), QStringLiteral("T1"));
        QCOMPARE(set.Cable(), QStringLiteral("N2XS(F)2Y 1x240"));
        QCOMPARE(set.Description(), QStringLiteral("d"));
        QCOMPARE(set.Recommendation(), QStringLiteral("r"));
        QCOMPARE(set.Folder(), QStringLiteral("/m/1"));
    }

    // The pages receive these objects in QVariants, which find the types by name.
    void objectPointersAreKnownByName_data()
    {
        QTest::addColumn<QByteArray>("className");
        QTest::newRow("set") << QByteArray(MeasureSet::staticMetaObject.className());
        QTest::newRow("measure") << QByteArray(SparkelMeasure::staticMetaObject.className());
        QTest::newRow("entry") << QByteArray(DiagramData::staticMetaObject.className());
        QTest::newRow("configuration") << QByteArray(
            Sparkel::Entities::Configuration::PdConfig::staticMetaObject.className());
    }

    void objectPointersAreKnownByName()
    {
        QFETCH(QByteArray, className);
        // QMetaType::type looks up the pointer type by its registered name, for example the class
        // name followed by "*", and returns UnknownType if that name was never registered.
        const int id = QMetaType::type(className + '*');
        QVERIFY2(id != QMetaType::UnknownType, className.constData());
        // metaObjectForType is only non-null for registered QObject pointer types, and its class
        // name must match the one the lookup started from.
        QVERIFY(QMetaType::metaObjectForType(id));
        QCOMPARE(QByteArray(QMetaType::metaObjectForType(id)->className()), className);
    }

    void picturesAreOwnedByTheSet()
    {
        // Each QPointer becomes null when its DiagramData is destroyed, so both can be checked
        // after the set is gone.
        QPointer<DiagramData> kept;
        QPointer<DiagramData> deletedEarly;
        {
            MeasureSet set;
            auto *first = new DiagramData();
            auto *second = new DiagramData();
            kept = first;
            deletedEarly = second;
            set.AddPicture(first);
            set.AddPicture(second);
            // A null picture is ignored; the list keeps only the two real pictures.
            set.AddPicture(nullptr);

            // Pictures() gives back a copy, so pushing onto it must leave the set's own list at
            // two.
            auto copy = set.Pictures();
            QCOMPARE(copy, (std::vector<DiagramData *>{first, second}));
            copy.push_back(first);
            QCOMPARE(set.Pictures().size(), size_t(2));
            // The set becomes each picture's QObject parent, which is why kept is null once the
            // set goes out of scope.
            QCOMPARE(first->parent(), &set);

            // One deleted by someone else leaves the list instead of dangling in it.
            delete second;
            QCOMPARE(set.Pictures(), (std::vector<DiagramData *>{first}));
        }
        QVERIFY(deletedEarly.isNull());
        QVERIFY(kept.isNull());
    }
};

QTEST_GUILESS_MAIN(TestMeasureSet)
#include "tst_MeasureSet.moc"

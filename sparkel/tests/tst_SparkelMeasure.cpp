/*
 * Tests SparkelMeasure's defaults, sensor names, the NotSet rule in isSet, its setters' change
 * detection and its equality, plus the DiagramData entries it owns and DiagramData itself. Doubles
 * start at the NotSet sentinel, and isSet separates real values from it. Setters emit their change
 * signal only when the new value counts as different under a per-property rule. Many checks go
 * through QMetaObject and QMetaProperty, so properties and slots are reached by name as QML
 * reaches them.
 */
#include "data/entities/DiagramData.h"
#include "data/entities/SparkelMeasure.h"

#include <QMetaProperty>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

#include <cmath>
#include <limits>

using Sparkel::Entities::Measures::DiagramData;
using Sparkel::Entities::Measures::PrpdPoint;
using Sparkel::Entities::Measures::SparkelMeasure;
namespace Kind = Sparkel::Entities::Enumerations;

class TestSparkelMeasure : public QObject
{
    Q_OBJECT

private slots:
    void newMeasureIsEmpty()
    {
        SparkelMeasure measure;
        QCOMPARE(int(measure.Type()), 0);
        QCOMPARE(measure.Name(), QStringLiteral("Unknown"));
        // NotSet is the most negative finite double.
        QCOMPARE(SparkelMeasure::NotSet, -std::numeric_limits<double>::max());
        // Every double property, and the two that are no properties.
        const QMetaObject *meta = measure.metaObject();
        int doubles = 0;
        // Starting at propertyOffset skips the properties inherited from QObject. Every remaining
        // property of type double must read as NotSet.
        for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
            const QMetaProperty property = meta->property(i);
            if (property.type() != QVariant::Double)
                continue;
            ++doubles;
            QCOMPARE(property.read(&measure).toDouble(), SparkelMeasure::NotSet);
        }
        // Exactly 23 double properties, so adding or removing one changes this count.
        QCOMPARE(doubles, 23);
        QCOMPARE(measure.PrpdSamples(), SparkelMeasure::NotSet);
        QVERIFY(measure.Date().isNull());
        QVERIFY(measure.Time().isNull());
        QVERIFY(measure.Recalib().isNull());
        QVERIFY(measure.HistLevel().isEmpty() && measure.HistPpC().isEmpty() && measure.PrpdPoints().isEmpty());
        QVERIFY(measure.HistogramData() && measure.PrpdData());
        QVERIFY(measure.HistogramData()->Name().isEmpty() && measure.HistogramData()->Category().isEmpty());
        // The PRPD entry is a child of the measure.
        QCOMPARE(measure.PrpdData()->parent(), &measure);
    }

    void kindNames_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("name");
        // Types 1 to 7 have names; 8 and -1 fall back to "Unknown", as does the default type 0.
        QTest::newRow("1") << 1 << "Flex";
        QTest::newRow("2") << 2 << "Internal";
        QTest::newRow("3") << 3 << "Parabolic";
        QTest::newRow("4") << 4 << "ContactProbe";
        QTest::newRow("5") << 5 << "HFCT";
        QTest::newRow("6") << 6 << "TEV";
        QTest::newRow("7") << 7 << "LRHR";
        QTest::newRow("8") << 8 << "Unknown";
        QTest::newRow("-1") << -1 << "Unknown";
    }

    void kindNames()
    {
        QFETCH(int, kind);
        QFETCH(QString, name);
        SparkelMeasure measure;
        measure.SetType(Kind::MeasureType(kind));
        QCOMPARE(measure.Name(), name);
    }

    void isSet_data()
    {
        const double lowest = std::numeric_limits<double>::lowest();
        const double max = std::numeric_limits<double>::max();
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("set");
        // Taken together the rows require a value to be finite and above NotSet/2. NotSet/2 (about
        // -8.99e307) is not set, while the next double toward zero is set.
        QTest::newRow("NotSet") << SparkelMeasure::NotSet << false;
        QTest::newRow("lowest double") << lowest << false;
        // The rounded text form of NotSet still lies below half of NotSet, so it counts as not
        // set.
        QTest::newRow("NotSet read back rounded") << -1.79769e308 << false;
        QTest::newRow("half of NotSet") << SparkelMeasure::NotSet / 2 << false;
        QTest::newRow("just above half of NotSet") << std::nextafter(SparkelMeasure::NotSet / 2, 0.0) << true;
        QTest::newRow("-1e300") << -1e300 << true;
        QTest::newRow("-1") << -1.0 << true;
        QTest::newRow("zero") << 0.0 << true;
        QTest::newRow("-0") << -0.0 << true;
        QTest::newRow("42.5") << 42.5 << true;
        QTest::newRow("largest double") << max << true;
        QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << false;
        QTest::newRow("-infinity") << -std::numeric_limits<double>::infinity() << false;
        QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << false;
    }

    void isSet()
    {
        QFETCH(double, value);
        QFETCH(bool, set);
        QCOMPARE(SparkelMeasure::isSet(value), set);
        // isSet must be usable at compile time, so this fails to build if it stops being
        // constexpr.
        static_assert(!SparkelMeasure::isSet(SparkelMeasure::NotSet), "usable at compile time");
    }

    // Whether a second value counts as a change, for each comparison rule.
    void setterChanges_data()
    {
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<double>("first");
        QTest::addColumn<double>("second");
        QTest::addColumn<int>("signalsEmitted");

        const double nan = std::numeric_limits<double>::quiet_NaN();
        // The count includes the first write, which always differs from the starting NotSet, so 1
        // means the second write was not a change and 2 means it was.
        QTest::newRow("same value") << QByteArray("AvgLevel") << 5.0 << 5.0 << 1;
        // The difference 1e-15 is about 2e-16 of 5.0, well inside the 1e-12 relative tolerance, so
        // it is no change.
        QTest::newRow("within 1e-12 relative") << QByteArray("AvgLevel") << 5.0 << 5.000000000000001 << 1;
        QTest::newRow("other value") << QByteArray("AvgLevel") << 5.0 << 5.1 << 2;
        // AvgLevel and CriticOk treat 1e-13 and 0 as equal, while LevelOk, LevelBad, CriticBad and
        // PrpdWidth count them as different.
        QTest::newRow("near zero counts equal") << QByteArray("AvgLevel") << 1e-13 << 0.0 << 1;
        QTest::newRow("CriticOk near zero equal") << QByteArray("CriticOk") << 1e-13 << 0.0 << 1;
        QTest::newRow("LevelOk near zero differs") << QByteArray("LevelOk") << 1e-13 << 0.0 << 2;
        QTest::newRow("LevelBad near zero differs") << QByteArray("LevelBad") << 1e-13 << 0.0 << 2;
        QTest::newRow("CriticBad near zero differs") << QByteArray("CriticBad") << 1e-13 << 0.0 << 2;
        QTest::newRow("PrpdWidth near zero differs") << QByteArray("PrpdWidth") << 1e-13 << 0.0 << 2;
        QTest::newRow("NaN always differs") << QByteArray("Temperature") << nan << nan << 2;
        QTest::newRow("back to not set") << QByteArray("Humidity") << 3.0 << SparkelMeasure::NotSet << 2;
    }

    void setterChanges()
    {
        QFETCH(QByteArray, property);
        QFETCH(double, first);
        QFETCH(double, second);
        QFETCH(int, signalsEmitted);

        SparkelMeasure measure;
        // The property is looked up by name, and its notify signal is what the spy counts.
        const QMetaProperty meta = measure.metaObject()->property(measure.metaObject()->indexOfProperty(property));
        QSignalSpy spy(&measure, meta.notifySignal());
        QVERIFY(meta.write(&measure, first));
        QVERIFY(meta.write(&measure, second));
        QCOMPARE(spy.count(), signalsEmitted);
        // The signal carries the stored value.
        if (!std::isnan(first))
            QCOMPARE(spy.last().first().toDouble(), meta.read(&measure).toDouble());
    }

    void textAndDateSetters()
    {
        SparkelMeasure measure;
        QSignalSpy sn(&measure, &SparkelMeasure::SnChanged);
        QSignalSpy date(&measure, &SparkelMeasure::DateChanged);
        QSignalSpy type(&measure, &SparkelMeasure::TypeChanged);
        measure.SetSn(QStringLiteral("A"));
        measure.SetSn(QStringLiteral("A"));
        // Serial numbers are compared case-sensitively: "A", "A", "a" gives 2 signals. The
        // repeated date and type each give 1.
        measure.SetSn(QStringLiteral("a"));
        measure.SetDate(QDate(2020, 1, 1));
        measure.SetDate(QDate(2020, 1, 1));
        measure.SetType(Kind::TEV);
        measure.SetType(Kind::TEV);
        QCOMPARE(sn.count(), 2);
        QCOMPARE(date.count(), 1);
        QCOMPARE(type.count(), 1);
    }

    // The histogram slot is reachable through the meta-object, as QML uses it.
    void histogramThroughMetaObject()
    {
        SparkelMeasure measure;
        // The extra parentheses keep the comma inside the braced list from splitting the macro's
        // arguments.
        QVERIFY(QMetaObject::invokeMethod(&measure, "SetHistLevel", Q_ARG(QList<double>, (QList<double>{1, 2}))));
        QCOMPARE(measure.HistLevel(), (QList<double>{1, 2}));
    }

    void replacingTheHistogramEntry()
    {
        SparkelMeasure measure;
        measure.SetType(Kind::TEV);
        QPointer<DiagramData> old = measure.HistogramData();
        auto entry = std::make_unique<DiagramData>();
        DiagramData *raw = entry.get();
        measure.SetHistogramData(std::move(entry));
        // Replacing the histogram entry deletes the old one, which the QPointer shows as null.
        QVERIFY(old.isNull());
        QCOMPARE(measure.HistogramData(), raw);
        QCOMPARE(raw->parent(), &measure);
        // The new entry is reparented to the measure and takes the measure's type name, a category
        // and a selection state: selected for the histogram, not selected for PRPD.
        QCOMPARE(raw->Name(), QStringLiteral("TEV"));
        QCOMPARE(raw->Category(), QStringLiteral("Histogram"));
        QVERIFY(raw->Selected());

        auto prpd = std::make_unique<DiagramData>();
        DiagramData *rawPrpd = prpd.get();
        measure.SetPrpdData(std::move(prpd));
        QCOMPARE(rawPrpd->Name(), QStringLiteral("TEV"));
        QCOMPARE(rawPrpd->Category(), QStringLiteral("PRPD"));
        QVERIFY(!rawPrpd->Selected());

        // Handing back the entry already held changes nothing and frees nothing.
        measure.SetHistogramData(std::unique_ptr<DiagramData>(raw));
        // The test expects the entry already held to stay in place and valid when it is handed
        // back.
        QCOMPARE(measure.HistogramData(), raw);
        QCOMPARE(raw->Name(), QStringLiteral("TEV"));
    }

    void equality_data()
    {
        QTest::addColumn<QByteArray>("change");
        QTest::addColumn<bool>("equal");
        // Temperature, date, serial number and the CriticOk limit do not take part in ==. Kind,
        // histogram bars, max level, PRPD samples and the PRPD points (values and count) do.
        QTest::newRow("temperature") << QByteArray("temperature") << true;
        QTest::newRow("date") << QByteArray("date") << true;
        QTest::newRow("serial number") << QByteArray("sn") << true;
        QTest::newRow("limits") << QByteArray("limits") << true;
        QTest::newRow("kind") << QByteArray("kind") << false;
        QTest::newRow("one histogram bar") << QByteArray("bar") << false;
        QTest::newRow("max level") << QByteArray("maxLevel") << false;
        QTest::newRow("PRPD samples") << QByteArray("prpdSamples") << false;
        QTest::newRow("one matrix cell") << QByteArray("cell") << false;
        QTest::newRow("matrix length") << QByteArray("cells") << false;
    }

    void equality()
    {
        QFETCH(QByteArray, change);
        QFETCH(bool, equal);

        // Both measures get the same content, so they are equal before the single change is made.
        auto fill = [](SparkelMeasure &m) {
            m.SetType(Kind::Flex);
            m.SetMaxLevel(3);
            m.SetHistLevel({1, 2, 3});
            m.SetPrpdPoints({PrpdPoint{0, 0, 4}, PrpdPoint{1, 0, 5}});
        };
        SparkelMeasure a;
        SparkelMeasure b;
        fill(a);
        fill(b);
        QVERIFY(a == b);
        if (change == "temperature")
            b.SetTemperature(30);
        else if (change == "date")
            b.SetDate(QDate(2001, 1, 1));
        else if (change == "sn")
            b.SetSn(QStringLiteral("X"));
        else if (change == "limits")
            b.SetCriticOk(1);
        else if (change == "kind")
            b.SetType(Kind::Internal);
        else if (change == "bar")
            b.SetHistLevel({1, 2, 3.5});
        else if (change == "maxLevel")
            b.SetMaxLevel(3.1);
        else if (change == "prpdSamples")
            b.SetPrpdSamples(7);
        else if (change == "cell")
            b.SetPrpdPoints({PrpdPoint{0, 0, 4}, PrpdPoint{1, 0, 6}});
        else if (change == "cells")
            b.SetPrpdPoints({PrpdPoint{0, 0, 4}});
        QCOMPARE(a == b, equal);
    }

    void diagramEntry()
    {
        DiagramData a;
        DiagramData b;
        QVERIFY(a.Id() != b.Id());
        QCOMPARE(a.StrId(), a.Id().toString());
        // The string id is the braced QUuid text, 38 characters long, and the "Id" property
        // exposes that same text.
        QCOMPARE(a.StrId().size(), 38);
        QCOMPARE(a.property("Id").toString(), a.StrId());
        QVERIFY(!a.Expanded() && !a.Selected());

        QSignalSpy selected(&a, &DiagramData::SelectedChanged);
        QSignalSpy comment(&a, &DiagramData::CommentChanged);
        // Setting false on a new entry, which is already unselected, emits nothing. Only the first
        // true and the first comment emit, so each signal fires once.
        a.SetSelected(false);
        a.SetSelected(true);
        a.SetSelected(true);
        a.SetComment(QStringLiteral("c"));
        a.SetComment(QStringLiteral("c"));
        QCOMPARE(selected.count(), 1);
        QCOMPARE(selected.first().first().toBool(), true);
        QCOMPARE(comment.count(), 1);
    }
};

QTEST_GUILESS_MAIN(TestSparkelMeasure)
#include "tst_SparkelMeasure.moc"

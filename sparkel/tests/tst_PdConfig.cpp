/*
 * Checks PdConfig through Qt's meta-object system rather than its accessors. A fresh object is
 * inspected property by property for writability, notify-signal naming and empty defaults. A
 * data-driven test writes two values in turn to one property and counts the notify signals, which
 * shows when a second write counts as a change. Each test builds its own PdConfig, so no state is
 * shared between tests.
 */
#include "data/entities/PdConfig.h"

#include <QMetaProperty>
#include <QSignalSpy>
#include <QtTest>

#include <limits>

using Sparkel::Entities::Configuration::PdConfig;

class TestPdConfig : public QObject
{
    Q_OBJECT

private slots:
    void newConfigurationIsEmpty()
    {
        PdConfig config;
        const QMetaObject *meta = config.metaObject();
        // Counts only properties declared below QObject, because propertyOffset skips inherited
        // ones such as objectName, so 46 is PdConfig's own total.
        QCOMPARE(meta->propertyCount() - meta->propertyOffset(), 46);
        int doubles = 0;
        for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
            const QMetaProperty property = meta->property(i);
            QVERIFY2(property.isWritable() && property.hasNotifySignal(), property.name());
            // The notify signal must be the property name plus Changed, e.g. TevThreshold pairs
            // with TevThresholdChanged; changes() relies on this pairing when it spies on
            // notifySignal().
            QCOMPARE(QByteArray(property.notifySignal().name()), QByteArray(property.name()) + "Changed");
            const QVariant value = property.read(&config);
            if (property.type() == QVariant::Double) {
                ++doubles;
                // -1.7976931348623157e+308 is the most negative finite double, so every number
                // property starts at that value and not at zero.
                QCOMPARE(value.toDouble(), -1.7976931348623157e+308);
            } else if (property.type() == QVariant::String) {
                QVERIFY(value.toString().isEmpty());
            } else if (property.type() == QVariant::Date) {
                QVERIFY(value.toDate().isNull());
            }
        }
        // The other six properties get the string and date checks above when they have those
        // types; a list such as TevSecStepValues matches none of them and is checked through its
        // getter below.
        QCOMPARE(doubles, 40);
        QVERIFY(config.TevSecStepValues().isEmpty());
    }

    void changes_data()
    {
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<QVariant>("first");
        QTest::addColumn<QVariant>("second");
        QTest::addColumn<int>("signalsEmitted");

        // signalsEmitted counts both writes, and in every row the first value differs from the
        // default. So 1 means the second write was judged equal and emitted nothing, while 2 means
        // it was seen as a change.
        QTest::newRow("same number") << QByteArray("TevThreshold") << QVariant(5.0) << QVariant(5.0) << 1;
        // 5.000000000000001 differs from 5.0 by about 1e-15, inside the 1e-12 band the row name
        // describes, so the second write emits nothing.
        QTest::newRow("number within 1e-12")
            << QByteArray("TevThreshold") << QVariant(5.0) << QVariant(5.000000000000001) << 1;
        // 1e-20 and 0.0 differ by much less than 1e-12 yet still emit twice, so the tolerance does
        // not cover values near zero, as the row name says.
        QTest::newRow("no tolerance near zero") << QByteArray("Scheme") << QVariant(1e-20) << QVariant(0.0) << 2;
        QTest::newRow("zero twice") << QByteArray("Scheme") << QVariant(0.0) << QVariant(0.0) << 1;
        // NaN never compares equal to NaN, so writing it twice emits twice.
        QTest::newRow("NaN") << QByteArray("Frequency") << QVariant(qQNaN()) << QVariant(qQNaN()) << 2;
        // Text compares case-sensitively, so ab followed by AB is a change.
        QTest::newRow("text in other case") << QByteArray("Sn") << QVariant("ab") << QVariant("AB") << 2;
        QTest::newRow("same text") << QByteArray("Hash") << QVariant("ab") << QVariant("ab") << 1;
        QTest::newRow("same date") << QByteArray("Recalib") << QVariant(QDate(2020, 1, 2))
                                   << QVariant(QDate(2020, 1, 2)) << 1;
        QTest::newRow("same list") << QByteArray("TevSecStepValues") << QVariant::fromValue(QList<double>{1, 2})
                                   << QVariant::fromValue(QList<double>{1, 2}) << 1;
        QTest::newRow("longer list") << QByteArray("TevSecStepValues") << QVariant::fromValue(QList<double>{1, 2})
                                     << QVariant::fromValue(QList<double>{1, 2, 3}) << 2;
    }

    void changes()
    {
        QFETCH(QByteArray, property);
        QFETCH(QVariant, first);
        QFETCH(QVariant, second);
        QFETCH(int, signalsEmitted);

        PdConfig config;
        // The property name comes from the data row; a misspelt name gives index -1 and an invalid
        // QMetaProperty, and the write checks below then fail.
        const QMetaProperty meta = config.metaObject()->property(config.metaObject()->indexOfProperty(property));
        QSignalSpy spy(&config, meta.notifySignal());
        // The spy is attached before the first write, so it counts the change away from the
        // default as well as any change from the second write.
        QVERIFY(meta.write(&config, first));
        QVERIFY(meta.write(&config, second));
        QCOMPARE(spy.count(), signalsEmitted);
    }
};

QTEST_GUILESS_MAIN(TestPdConfig)
#include "tst_PdConfig.moc"

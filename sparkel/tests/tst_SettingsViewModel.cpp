/*
 * Tests how SettingsViewModel shows the four lists of remembered entries kept in the
 * SparkelRepository instance. init() resets that shared store to the same five entries before each
 * test or data row. Removal is driven by slot name through the meta-object, and the tests check
 * the expected change signal, the one list that changes, and that a second removal does nothing. A
 * last test shows that an entry remembered through BasicDataViewModel appears here and is
 * announced.
 */
#include "data/repository/SparkelRepository.h"
#include "presentation/viewmodels/BasicDataViewModel.h"
#include "presentation/viewmodels/SettingsViewModel.h"
#include "support/SignalRecorder.h"

#include <QtTest>

using Sparkel::Repositories::SparkelRepository;
using Sparkel::ViewModels::SettingsViewModel;

class TestSettingsViewModel : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        auto store = SparkelRepository::Instance();
        // Empties each of the four lists entry by entry, then seeds one switchgear, one object
        // type, one termination and two cables.
        for (const QString &text : store->SwitchgearTypes())
            store->RemoveSwitchgear(text);
        for (const QString &text : store->TestObjectTypes())
            store->RemoveTestObject(text);
        for (const QString &text : store->Terminations())
            store->RemoveTermination(text);
        for (const QString &text : store->Cables())
            store->RemoveCable(text);
        store->AddSwitchgear("GIS");
        store->AddTestObjectType("Endverschluss");
        store->AddTermination("T1");
        store->AddCables("NA2XS2Y");
        store->AddCables("N2XSY");
    }

    void removal_data()
    {
        // A row gives the slot to call, the entry to remove, the only signal expected, and the
        // property name of the list that should lose the entry.
        QTest::addColumn<QString>("slot");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("signal");
        QTest::addColumn<QByteArray>("list");
        QTest::newRow("cable") << "removeCable"
                               << "NA2XS2Y"
                               << "cablesChanged()" << QByteArray("Cables");
        QTest::newRow("switchgear") << "removeSwitchgear"
                                    << "GIS"
                                    << "switchgearTypesChanged()" << QByteArray("SwitchgearTypes");
        QTest::newRow("termination") << "removeTermination"
                                     << "T1"
                                     << "terminationsChanged()" << QByteArray("Terminations");
        QTest::newRow("object type") << "removeObjectType"
                                     << "Endverschluss"
                                     << "objectTypesChanged()" << QByteArray("ObjectTypes");
    }

    // One list loses the entry and announces it; the other three stay as they were.
    void removal()
    {
        QFETCH(QString, slot);
        QFETCH(QString, text);
        QFETCH(QString, signal);
        QFETCH(QByteArray, list);
        SettingsViewModel model;
        QMap<QByteArray, QStringList> before;
        // Snapshot of all four lists before the removal, to check later that three of them stay
        // unchanged.
        for (const char *name : {"SwitchgearTypes", "ObjectTypes", "Terminations", "Cables"})
            before[name] = model.property(name).toStringList();
        SignalRecorder recorder(&model);
        // The slot is called by name, so it must be invokable through the meta-object; a false
        // return fails here.
        QVERIFY(QMetaObject::invokeMethod(&model, slot.toLatin1(), Q_ARG(QString, text)));
        QCOMPARE(recorder.lines(), QStringList{signal});
        for (auto it = before.cbegin(); it != before.cend(); ++it) {
            QStringList expected = it.value();
            // Only the named list is expected to lose the entry, with every copy of it removed.
            if (it.key() == list)
                expected.removeAll(text);
            QCOMPARE(model.property(it.key()).toStringList(), expected);
        }
        // Not remembered (any more): nothing happens.
        recorder.clear();
        QVERIFY(QMetaObject::invokeMethod(&model, slot.toLatin1(), Q_ARG(QString, text)));
        QVERIFY(recorder.lines().isEmpty());
    }

    // A type remembered on the general-data page shows here at once.
    void entriesFromAnotherPage()
    {
        SettingsViewModel model;
        Sparkel::ViewModels::BasicDataViewModel generalData;
        SignalRecorder recorder(&model);
        generalData.setSwitchgearType("AIS");
        QCOMPARE(recorder.lines(), QStringList{"switchgearTypesChanged()"});
        // The new type is listed after the seeded "GIS".
        QCOMPARE(model.SwitchgearTypes(), QStringList({"GIS", "AIS"}));
    }
};

QTEST_GUILESS_MAIN(TestSettingsViewModel)

#include "tst_SettingsViewModel.moc"

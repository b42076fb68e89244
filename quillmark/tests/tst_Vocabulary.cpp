// The words of the layout vocabulary: text to value, value to text, and the
// QML view of the enumerations.
#include "decorator/entities/enumerations/AttributeType.h"
#include "decorator/entities/enumerations/ControlState.h"
#include "decorator/entities/enumerations/DataSourceType.h"
#include "decorator/entities/enumerations/FieldSourceType.h"
#include "decorator/entities/enumerations/FieldType.h"
#include "decorator/entities/enumerations/ItemType.h"
#include "decorator/entities/enumerations/NodeType.h"
#include "decorator/entities/enumerations/PageType.h"
#include "decorator/entities/enumerations/ReportType.h"
#include "decorator/entities/enumerations/ResourceType.h"
#include "decorator/entities/enumerations/SourceType.h"
#include "formular/enumerations/AreaState.h"
#include "formular/enumerations/FormularState.h"
#include "formular/enumerations/ModeState.h"
#include "formular/enumerations/SelectorState.h"

#include <QMetaEnum>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QtTest>

#include <functional>

using namespace Report::Decorator::Entities::Enumerations;

namespace {

// Type-erased view of one enumeration: fromText and toText work on plain int so every enumeration
// fits one map, and meta supplies its keys and values for the round-trip test.
struct Holder
{
    std::function<int(const QString &)> fromText;
    std::function<QString(int)> toText;
    QMetaEnum meta;
};

// Builds a Holder from a class H with a static toString and its text-to-value function; E is
// deduced from that function's return type, so each map entry names only H.
// QMetaEnum::fromType<E>() needs E known to the meta-object system.
template<typename H, typename E>
Holder holder(E (*fromText)(const QString &))
{
    // static_cast<E>(v) lets toText take any int, including values that no key has, so the rows
    // can check which word toString gives for them.
    return {[fromText](const QString &t) { return int(fromText(t)); },
            [](int v) { return H::toString(static_cast<E>(v)); }, QMetaEnum::fromType<E>()};
}

// Built once on first use as a function-local static and keyed by the names the data rows pass in
// the holder column; a name missing from the map would give a default Holder whose empty
// std::function members throw std::bad_function_call when called.
const QMap<QString, Holder> &holders()
{
    static const QMap<QString, Holder> map{
        {"NodeTyp", holder<NodeType>(&NodeType::toNodeTyp)},
        {"AttributeTyp", holder<AttributeType>(&AttributeType::toAttributeTyp)},
        {"ControlStat", holder<ControlState>(&ControlState::toControlState)},
        {"DataSourceTyp", holder<DataSourceType>(&DataSourceType::toDataSourceTyp)},
        {"SourceTyp", holder<SourceType>(&SourceType::toSourceTyp)},
        {"ResourceTyp", holder<ResourceType>(&ResourceType::toResourceTyp)},
        {"PageTyp", holder<PageType>(&PageType::toPageTyp)},
        {"ReportTyp", holder<ReportType>(&ReportType::toReportTyp)},
        {"FieldTyp", holder<FieldType>(&FieldType::toFieldTyp)},
        {"FieldSourceTyp", holder<FieldSourceType>(&FieldSourceType::toFieldSourceTyp)},
        {"ItemTyp", holder<ItemType>(&ItemType::toItemTyp)},
        {"FormularStat", holder<FormularState>(&FormularState::toFormularState)},
        {"SelectorStat", holder<SelectorState>(&SelectorState::toSelectorState)},
        {"AreaStat", holder<AreaState>(&AreaState::toAreaState)},
        {"ModeStat", holder<ModeState>(&ModeState::toModeState)},
    };
    return map;
}

} // namespace

class tst_Vocabulary : public QObject
{
    Q_OBJECT

private slots:
    void fromText_data();
    void fromText();
    void toText_data();
    void toText();
    void everyWordReadsBack();
    void qmlView_data();
    void qmlView();
};

// Text-to-value rows: case is ignored ('text', 'TEXT' and 'Text' all give TEXT, 'LaBeL' gives
// LABEL), but a leading blank, extra letters or a scoped C++ key all miss, and any miss gives
// UNKOWN rather than an error. Matching is against the enumeration's own words, so 'aligment'
// matches and 'alignment' does not.
void tst_Vocabulary::fromText_data()
{
    QTest::addColumn<QString>("holder");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected");

    QTest::newRow("item lower") << "ItemTyp"
                                << "text" << int(ItemType::TEXT);
    QTest::newRow("item upper") << "ItemTyp"
                                << "TEXT" << int(ItemType::TEXT);
    QTest::newRow("item capital") << "ItemTyp"
                                  << "Text" << int(ItemType::TEXT);
    QTest::newRow("item leading blank") << "ItemTyp"
                                        << " text" << int(ItemType::UNKOWN);
    QTest::newRow("item empty") << "ItemTyp"
                                << "" << int(ItemType::UNKOWN);
    QTest::newRow("item scoped key") << "ItemTyp"
                                     << "ItemType::TEXT" << int(ItemType::UNKOWN);
    QTest::newRow("attribute lineStyle") << "AttributeTyp"
                                         << "lineStyle" << int(AttributeType::LINESTYLE);
    QTest::newRow("attribute misspelt word") << "AttributeTyp"
                                             << "aligment" << int(AttributeType::ALIGMENT);
    QTest::newRow("attribute English word") << "AttributeTyp"
                                            << "alignment" << int(AttributeType::UNKOWN);
    QTest::newRow("node Quenlo") << "NodeTyp"
                                 << "Quenlo" << int(NodeType::QUENLO);
    // Page words are matched without regard to case as well: 'a4' and 'b2' hit, while 'C4' has no
    // key and falls to UNKOWN.
    QTest::newRow("page a4") << "PageTyp"
                             << "a4" << int(PageType::A4);
    QTest::newRow("page B1") << "PageTyp"
                             << "B1" << int(PageType::B1);
    QTest::newRow("page b2") << "PageTyp"
                             << "b2" << int(PageType::B2);
    QTest::newRow("page no key") << "PageTyp"
                                 << "C4" << int(PageType::UNKOWN);
    QTest::newRow("report unknow") << "ReportTyp"
                                   << "unknow" << int(ReportType::UNKOWN);
    QTest::newRow("report longer word") << "ReportTyp"
                                        << "reports" << int(ReportType::UNKOWN);
    QTest::newRow("report label") << "ReportTyp"
                                  << "LaBeL" << int(ReportType::LABEL);
    QTest::newRow("unknown key itself") << "SourceTyp"
                                        << "unkown" << int(SourceType::UNKOWN);
    // A non-Latin letter and an embedded NUL must not match; the explicit length 6 keeps the NUL
    // and the 'x' after it in the QString, so the text is not just 'page'.
    QTest::newRow("non latin text") << "ModeStat" << QString::fromUtf8("pαint") << int(ModeState::UNKOWN);
    QTest::newRow("embedded nul") << "AreaStat" << QString::fromUtf8("page\0x", 6) << int(AreaState::UNKOWN);
}

void tst_Vocabulary::fromText()
{
    QFETCH(QString, holder);
    QFETCH(QString, text);
    QFETCH(int, expected);
    QCOMPARE(holders().value(holder).fromText(text), expected);
}

// Value-to-text rows: a value with no key gets a fallback word that differs by enumeration
// ('unkown' for some, an empty string for ControlStat and AreaStat), and the UNKOWN key's own word
// is 'unknown', 'unknow' or 'unkown' depending on the type.
void tst_Vocabulary::toText_data()
{
    QTest::addColumn<QString>("holder");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("item unknown key") << "ItemTyp" << int(ItemType::UNKOWN) << "unknown";
    QTest::newRow("item no key") << "ItemTyp" << 42 << "unkown";
    QTest::newRow("control state no key") << "ControlStat" << 42 << "";
    QTest::newRow("control state readed") << "ControlStat" << int(ControlState::READED) << "readed";
    QTest::newRow("page unknown key") << "PageTyp" << int(PageType::UNKOWN) << "unknow";
    // 3 has no PageType key, so it takes the fallback word, as 42 does for ItemTyp.
    QTest::newRow("page gap value") << "PageTyp" << 3 << "unkown";
    QTest::newRow("page B1") << "PageTyp" << int(PageType::B1) << "B1";
    QTest::newRow("page A4") << "PageTyp" << int(PageType::A4) << "A4";
    QTest::newRow("source unknown key") << "SourceTyp" << int(SourceType::UNKOWN) << "unkown";
    QTest::newRow("source no key") << "SourceTyp" << 7 << "unkown";
    QTest::newRow("report unknown key") << "ReportTyp" << int(ReportType::UNKOWN) << "unknow";
    // Words keep their mixed case on output, for example 'attributeItem' and 'Quenlo'.
    QTest::newRow("node attribute item") << "NodeTyp" << int(NodeType::ATTRIBUTEITEM) << "attributeItem";
    QTest::newRow("node root") << "NodeTyp" << int(NodeType::QUENLO) << "Quenlo";
    QTest::newRow("attribute line style") << "AttributeTyp" << int(AttributeType::LINESTYLE) << "lineStyle";
    QTest::newRow("mode erase control") << "ModeStat" << int(ModeState::ERASECONTROL) << "erasecontrol";
    // A negative value takes the same no-key path, and for AreaStat that word is empty.
    QTest::newRow("area no key") << "AreaStat" << -1 << "";
}

void tst_Vocabulary::toText()
{
    QFETCH(QString, holder);
    QFETCH(int, value);
    QFETCH(QString, expected);
    QCOMPARE(holders().value(holder).toText(value), expected);
}

void tst_Vocabulary::everyWordReadsBack()
{
    // Every key's word names that key again; the words for an unknown value read as UNKOWN.
    for (auto it = holders().cbegin(); it != holders().cend(); ++it) {
        // For each key of each enumeration the word must be non-empty and parse back to the same
        // value, also when upper-cased; this covers the UNKOWN key's own word, whichever of the
        // three spellings it is.
        const QMetaEnum meta = it->meta;
        // keyToValue returns -1 if an enumeration has no key named UNKOWN, so such an enumeration
        // would need every spelling below to read as -1.
        const int unknown = meta.keyToValue("UNKOWN");
        for (int i = 0; i < meta.keyCount(); ++i) {
            const QString word = it->toText(meta.value(i));
            QVERIFY2(!word.isEmpty(), qPrintable(it.key()));
            QCOMPARE(it->fromText(word), meta.value(i));
            QCOMPARE(it->fromText(word.toUpper()), meta.value(i));
        }
        // Each of the three spellings must read as UNKOWN, whichever one toText itself produces
        // for that type.
        for (const char *word : {"unkown", "unknow", "unknown"})
            QCOMPARE(it->fromText(QString::fromLatin1(word)), unknown);
    }
}

// A QML expression and the integer it must evaluate to; the numbers are the enumerators' values in
// the C++ types, reached through the QML names the registration gives, such as NodeTyp and
// FormularState.
void tst_Vocabulary::qmlView_data()
{
    QTest::addColumn<QString>("expression");
    QTest::addColumn<int>("expected");
    QTest::newRow("NodeTyp.ITEM") << "NodeTyp.ITEM" << 8;
    QTest::newRow("ItemType.UNKOWN") << "ItemType.UNKOWN" << 9;
    QTest::newRow("PageTyp.B2") << "PageTyp.B2" << 16;
    QTest::newRow("FormularState.DESIGN") << "FormularState.DESIGN" << 0;
    QTest::newRow("AreaState.FOOTER") << "AreaState.FOOTER" << 2;
    QTest::newRow("ModeState.MOVE") << "ModeState.MOVE" << 7;
}

void tst_Vocabulary::qmlView()
{
    // QML type registration is process-wide, so the static flag performs it only for the first
    // row, and every later row's engine sees the same registered types.
    static bool registered = false;
    if (!registered) {
        NodeType::registerQMLEnum();
        ItemType::registerQMLEnum();
        PageType::registerQMLEnum();
        FormularState::registerQMLEnum();
        AreaState::registerQMLEnum();
        ModeState::registerQMLEnum();
        registered = true;
    }
    QFETCH(QString, expression);
    QFETCH(int, expected);

    // The expression becomes a property binding in an inline component; a wrong name makes
    // create() return null, and errorString then says why.
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(QStringLiteral("import QtQml 2.15\n"
                                     "import Norvane.Report.Decorator.QMLEnums 1.0\n"
                                     "import Norvane.Report.Formular.QMLEnums 1.0\n"
                                     "QtObject { property int value: %1 }")
                          .arg(expression)
                          .toUtf8(),
                      QUrl());
    // The created object has no parent, so the unique_ptr owns it and deletes it at the end of the
    // row.
    std::unique_ptr<QObject> object(component.create());
    QVERIFY2(object, qPrintable(component.errorString()));
    QCOMPARE(object->property("value").toInt(), expected);

    // The enumeration-only types refuse to be instantiated.
    for (const char *type : {"ItemType", "FormularState"}) {
        // Using ItemType or FormularState as an object type must fail to compile, with the message
        // QML gives for types registered only for their enumerations.
        QQmlComponent creating(&engine);
        creating.setData(QStringLiteral("import Norvane.Report.Decorator.QMLEnums 1.0\n"
                                        "import Norvane.Report.Formular.QMLEnums 1.0\n"
                                        "%1 {}")
                             .arg(QLatin1String(type))
                             .toUtf8(),
                         QUrl());
        QVERIFY(creating.isError());
        QVERIFY2(creating.errorString().contains(QLatin1String("Error: only enums")),
                 qPrintable(creating.errorString()));
    }
}

QTEST_MAIN(tst_Vocabulary)
#include "tst_Vocabulary.moc"

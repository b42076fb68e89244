/*
 * Converts SelectorStat values to and from their lower-case words, and registers the enumeration
 * with QML as an uncreatable type that only exposes enum values.
 */
#include "formular/enumerations/SelectorState.h"

#include <QtQml>

SelectorState::SelectorStat SelectorState::toSelectorState(const QString &text)
{
    return ::Report::Vocabulary::fromText<SelectorStat>(text);
}

QString SelectorState::toString(SelectorStat value)
{
    // Words are listed in enumerator order, from CONTROL (0) to UNKOWN (5).
    static const char *const words[] = {"control", "line", "rectangle", "table", "marker", "unkown"};
    return ::Report::Vocabulary::toText(value, words, "");
}

void SelectorState::registerQMLEnum()
{
    qmlRegisterUncreatableMetaObject(SelectorState::staticMetaObject, "Norvane.Report.Formular.QMLEnums", 1, 0,
                                     "SelectorState", ::Report::Vocabulary::onlyEnumsMessage());
}

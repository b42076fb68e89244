/*
 * Converts AreaStat values to and from their lower-case words, and registers the enumeration with
 * QML as an uncreatable type that only holds enum values.
 */
#include "formular/enumerations/AreaState.h"

#include <QtQml>

AreaState::AreaStat AreaState::toAreaState(const QString &text)
{
    return ::Report::Vocabulary::fromText<AreaStat>(text);
}

QString AreaState::toString(AreaStat value)
{
    // Words are listed in enumerator order, from PAGE (0) to UNKOWN (3).
    static const char *const words[] = {"page", "header", "footer", "unkown"};
    return ::Report::Vocabulary::toText(value, words, "");
}

void AreaState::registerQMLEnum()
{
    qmlRegisterUncreatableMetaObject(AreaState::staticMetaObject, "Norvane.Report.Formular.QMLEnums", 1, 0, "AreaState",
                                     ::Report::Vocabulary::onlyEnumsMessage());
}

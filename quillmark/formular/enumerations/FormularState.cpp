/*
 * Converts FormularStat values to and from their lower-case words, and registers the enumeration
 * with QML as an uncreatable type that only exposes enum values.
 */
#include "formular/enumerations/FormularState.h"

#include <QtQml>

FormularState::FormularStat FormularState::toFormularState(const QString &text)
{
    return ::Report::Vocabulary::fromText<FormularStat>(text);
}

QString FormularState::toString(FormularStat value)
{
    // Words are listed in enumerator order, from DESIGN (0) to UNKOWN (5).
    static const char *const words[] = {"design", "formular", "preview", "render", "ncreport", "unkown"};
    return ::Report::Vocabulary::toText(value, words, "");
}

void FormularState::registerQMLEnum()
{
    qmlRegisterUncreatableMetaObject(FormularState::staticMetaObject, "Norvane.Report.Formular.QMLEnums", 1, 0,
                                     "FormularState", ::Report::Vocabulary::onlyEnumsMessage());
}

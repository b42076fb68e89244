/*
 * Converts ModeStat values to and from their lower-case words, and registers the enumeration with
 * QML as an uncreatable type that only exposes enum values.
 */
#include "formular/enumerations/ModeState.h"

#include <QtQml>

ModeState::ModeStat ModeState::toModeState(const QString &text)
{
    return ::Report::Vocabulary::fromText<ModeStat>(text);
}

QString ModeState::toString(ModeStat value)
{
    // Nine words in enumerator order, from SELECTOR (0) to UNKOWN (8); a new mode needs its word
    // at the matching position.
    static const char *const words[] = {"selector",  "paint",      "eraseline", "erasecontrol", "textarea",
                                        "textfield", "imagefield", "move",      "unkown"};
    return ::Report::Vocabulary::toText(value, words, "");
}

void ModeState::registerQMLEnum()
{
    qmlRegisterUncreatableMetaObject(ModeState::staticMetaObject, "Norvane.Report.Formular.QMLEnums", 1, 0, "ModeState",
                                     ::Report::Vocabulary::onlyEnumsMessage());
}

/*
 * Converts control states between layout words and ControlStat keys and registers the holder for
 * QML; parsing goes by key name, writing by the words table below.
 */
#include "decorator/entities/enumerations/ControlState.h"

#include <QtQml>

namespace Report::Decorator::Entities::Enumerations {

ControlState::ControlStat ControlState::toControlState(const QString &text)
{
    return ::Report::Vocabulary::fromText<ControlStat>(text);
}

QString ControlState::toString(ControlStat value)
{
    // Word i belongs to the i-th key, so toString(DELETED) finds index 3 and gives "deleted"; a
    // value outside the keys gives an empty string.
    static const char *const words[] = {"unchanged", "added", "modified", "deleted",
                                        "import",    "snap",  "readed",   "unkown"};
    return ::Report::Vocabulary::toText(value, words, "");
}

void ControlState::registerQMLEnum()
{
    qmlRegisterType<ControlState>("Norvane.Report.Decorator.QMLEnums", 1, 0, "ControlState");
}

} // namespace Report::Decorator::Entities::Enumerations

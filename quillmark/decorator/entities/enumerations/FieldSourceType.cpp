/*
 * Maps field source kinds to and from their short layout words and registers the holder for QML as
 * FieldSourceTyp.
 */
#include "decorator/entities/enumerations/FieldSourceType.h"

#include <QtQml>

namespace Report::Decorator::Entities::Enumerations {

FieldSourceType::FieldSourceTyp FieldSourceType::toFieldSourceTyp(const QString &text)
{
    return ::Report::Vocabulary::fromText<FieldSourceTyp>(text);
}

QString FieldSourceType::toString(FieldSourceTyp value)
{
    // Each word is its key in lower case, so a value survives a round trip: SYS writes as "sys",
    // which reads back as SYS.
    static const char *const words[] = {"ds", "par", "var", "sys", "exp", "tpl", "unkown"};
    return ::Report::Vocabulary::toText(value, words, "");
}

void FieldSourceType::registerQMLEnum()
{
    qmlRegisterType<FieldSourceType>("Norvane.Report.Decorator.QMLEnums", 1, 0, "FieldSourceTyp");
}

} // namespace Report::Decorator::Entities::Enumerations

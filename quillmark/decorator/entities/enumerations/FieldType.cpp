/*
 * Reads and writes field data kinds and registers the holder for QML as FieldTyp.
 */
#include "decorator/entities/enumerations/FieldType.h"

#include <QtQml>

namespace Report::Decorator::Entities::Enumerations {

FieldType::FieldTyp FieldType::toFieldTyp(const QString &text)
{
    return ::Report::Vocabulary::fromText<FieldTyp>(text);
}

QString FieldType::toString(FieldTyp value)
{
    // Lookup runs over the keys in order: DATETIME is key 3 and so writes as "datetime".
    static const char *const words[] = {"num", "txt", "date", "datetime", "time", "bool", "img", "cust", "unkown"};
    return ::Report::Vocabulary::toText(value, words, "");
}

void FieldType::registerQMLEnum()
{
    qmlRegisterType<FieldType>("Norvane.Report.Decorator.QMLEnums", 1, 0, "FieldTyp");
}

} // namespace Report::Decorator::Entities::Enumerations

/*
 * Converts data source origins between layout words and SourceTyp keys and registers the holder
 * for QML as SourceTyp.
 */
#include "decorator/entities/enumerations/SourceType.h"

#include <QtQml>

namespace Report::Decorator::Entities::Enumerations {

SourceType::SourceTyp SourceType::toSourceTyp(const QString &text)
{
    return ::Report::Vocabulary::fromText<SourceTyp>(text);
}

QString SourceType::toString(SourceTyp value)
{
    // STATIC is the second key and writes as "static"; a value outside the three keys writes as
    // the fallback.
    static const char *const words[] = {"file", "static", "unkown"};
    return ::Report::Vocabulary::toText(value, words, "unkown");
}

void SourceType::registerQMLEnum()
{
    qmlRegisterType<SourceType>("Norvane.Report.Decorator.QMLEnums", 1, 0, "SourceTyp");
}

} // namespace Report::Decorator::Entities::Enumerations

/*
 * Converts report kinds between layout words and ReportTyp keys and registers the holder for QML
 * as ReportTyp.
 */
#include "decorator/entities/enumerations/ReportType.h"

#include <QtQml>

namespace Report::Decorator::Entities::Enumerations {

ReportType::ReportTyp ReportType::toReportTyp(const QString &text)
{
    return ::Report::Vocabulary::fromText<ReportTyp>(text);
}

QString ReportType::toString(ReportTyp value)
{
    // "unknow" names no key, so it too parses back to UNKOWN; values outside the keys write as the
    // fallback word.
    static const char *const words[] = {"report", "textdoc", "label", "unknow"};
    return ::Report::Vocabulary::toText(value, words, "unkown");
}

void ReportType::registerQMLEnum()
{
    qmlRegisterType<ReportType>("Norvane.Report.Decorator.QMLEnums", 1, 0, "ReportTyp");
}

} // namespace Report::Decorator::Entities::Enumerations

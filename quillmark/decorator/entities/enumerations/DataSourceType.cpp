/*
 * Parses and writes data source kinds and registers the holder for QML under the name
 * DataSourceTyp.
 */
#include "decorator/entities/enumerations/DataSourceType.h"

#include <QtQml>

namespace Report::Decorator::Entities::Enumerations {

DataSourceType::DataSourceTyp DataSourceType::toDataSourceTyp(const QString &text)
{
    return ::Report::Vocabulary::fromText<DataSourceTyp>(text);
}

QString DataSourceType::toString(DataSourceTyp value)
{
    // Indexed in key order: XML is the second key, so it writes as "xml"; a value outside the keys
    // writes as an empty string.
    static const char *const words[] = {"custom", "xml", "txt", "unkown"};
    return ::Report::Vocabulary::toText(value, words, "");
}

void DataSourceType::registerQMLEnum()
{
    qmlRegisterType<DataSourceType>("Norvane.Report.Decorator.QMLEnums", 1, 0, "DataSourceTyp");
}

} // namespace Report::Decorator::Entities::Enumerations

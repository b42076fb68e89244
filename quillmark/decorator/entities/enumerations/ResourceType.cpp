/*
 * Converts resource kinds between layout words and ResourceTyp keys and registers the holder for
 * QML as ResourceTyp.
 */
#include "decorator/entities/enumerations/ResourceType.h"

#include <QtQml>

namespace Report::Decorator::Entities::Enumerations {

ResourceType::ResourceTyp ResourceType::toResourceTyp(const QString &text)
{
    return ::Report::Vocabulary::fromText<ResourceTyp>(text);
}

QString ResourceType::toString(ResourceTyp value)
{
    // Index i serves the i-th key: FILEFROMDS is key 3, so it writes as "filefromds".
    static const char *const words[] = {"datasource", "param", "exp", "filefromds", "unkown"};
    return ::Report::Vocabulary::toText(value, words, "");
}

void ResourceType::registerQMLEnum()
{
    qmlRegisterType<ResourceType>("Norvane.Report.Decorator.QMLEnums", 1, 0, "ResourceTyp");
}

} // namespace Report::Decorator::Entities::Enumerations

/*
 * Converts page sizes between layout words and PageTyp keys and registers the holder for QML as
 * PageTyp.
 */
#include "decorator/entities/enumerations/PageType.h"

#include <QtQml>

namespace Report::Decorator::Entities::Enumerations {

PageType::PageTyp PageType::toPageTyp(const QString &text)
{
    return ::Report::Vocabulary::fromText<PageTyp>(text);
}

QString PageType::toString(PageTyp value)
{
    // Matched by key position, not by value: A4 is the fifth key with value 0, so toString(A4)
    // finds index 4 and gives "A4".
    static const char *const words[] = {"A0", "A1", "A2", "A3", "A4", "A5", "A6",
                                        "A7", "A8", "A9", "B0", "B1", "B2", "unknow"};
    return ::Report::Vocabulary::toText(value, words, "unkown");
}

void PageType::registerQMLEnum()
{
    qmlRegisterType<PageType>("Norvane.Report.Decorator.QMLEnums", 1, 0, "PageTyp");
}

} // namespace Report::Decorator::Entities::Enumerations

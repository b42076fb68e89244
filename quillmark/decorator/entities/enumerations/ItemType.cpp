/*
 * Converts control kinds between layout words and ItemTyp keys, and registers the holder for QML
 * as a non-creatable type, so QML can read values such as ItemType.FIELD but cannot instantiate
 * it.
 */
#include "decorator/entities/enumerations/ItemType.h"

#include <QtQml>

ItemType::ItemTyp ItemType::toItemTyp(const QString &text)
{
    return ::Report::Vocabulary::fromText<ItemTyp>(text);
}

QString ItemType::toString(ItemTyp value)
{
    // The word for UNKOWN names no key and so parses back to UNKOWN.
    static const char *const words[] = {"field", "label",    "text", "line",   "rectangle",
                                        "image", "crosstab", "cell", "border", "unknown"};
    return ::Report::Vocabulary::toText(value, words, "unkown");
}

void ItemType::registerQMLEnum()
{
    qmlRegisterUncreatableMetaObject(ItemType::staticMetaObject, "Norvane.Report.Decorator.QMLEnums", 1, 0, "ItemType",
                                     ::Report::Vocabulary::onlyEnumsMessage());
}

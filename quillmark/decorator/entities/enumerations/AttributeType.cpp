/*
 * Converts the attribute kinds to and from their text words and registers the enum type for QML.
 */
#include "decorator/entities/enumerations/AttributeType.h"

#include <QtQml>

namespace Report::Decorator::Entities::Enumerations {

AttributeType::AttributeTyp AttributeType::toAttributeTyp(const QString &text)
{
    return ::Report::Vocabulary::fromText<AttributeTyp>(text);
}

QString AttributeType::toString(AttributeTyp value)
{
    // Indexed by enum value: POS (0) is "pos", UNKOWN (14) is "unkown"; keep this list in enum
    // order.
    static const char *const words[] = {"pos",      "font",         "scale",   "lineStyle", "aligment",
                                        "fieldext", "rectangleext", "lineext", "imageext",  "labelext",
                                        "textext",  "crosstabext",  "cellext", "borderext", "unkown"};
    return ::Report::Vocabulary::toText(value, words, "");
}

void AttributeType::registerQMLEnum()
{
    qmlRegisterType<AttributeType>("Norvane.Report.Decorator.QMLEnums", 1, 0, "AttributeTyp");
}

} // namespace Report::Decorator::Entities::Enumerations

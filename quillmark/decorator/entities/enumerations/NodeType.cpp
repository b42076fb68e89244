/*
 * Converts layout node kinds between words and NodeTyp keys and registers the holder for QML as
 * NodeTyp.
 */
#include "decorator/entities/enumerations/NodeType.h"

#include <QtQml>

namespace Report::Decorator::Entities::Enumerations {

NodeType::NodeTyp NodeType::toNodeTyp(const QString &text)
{
    return ::Report::Vocabulary::fromText<NodeTyp>(text);
}

QString NodeType::toString(NodeTyp value)
{
    // Mixed-case words still parse back because fromText upper-cases: "attributeItem" becomes
    // ATTRIBUTEITEM and "Quenlo" becomes QUENLO.
    static const char *const words[] = {"option",      "datasource",  "header", "footer",        "page",   "group",
                                        "groupheader", "groupfooter", "item",   "attributeItem", "Quenlo", "unkown"};
    return ::Report::Vocabulary::toText(value, words, "");
}

void NodeType::registerQMLEnum()
{
    qmlRegisterType<NodeType>("Norvane.Report.Decorator.QMLEnums", 1, 0, "NodeTyp");
}

} // namespace Report::Decorator::Entities::Enumerations

/*
 * Holds NodeTyp as a Q_ENUM with values 0 to 11 in key order; toString walks the keys by index and
 * uses the word at the index whose value matches.
 */
#pragma once

#include "decorator/entities/enumerations/Vocabulary.h"

#include <QObject>

namespace Report::Decorator::Entities::Enumerations {

class NodeType : public QObject
{
    Q_OBJECT
public:
    enum NodeTyp : int {
        OPTION = 0,
        DATASOURCE = 1,
        HEADER = 2,
        FOOTER = 3,
        PAGE = 4,
        GROUP = 5,
        GROUPHEADER = 6,
        GROUPFOOTER = 7,
        ITEM = 8,
        ATTRIBUTEITEM = 9,
        QUENLO = 10,
        UNKOWN = 11
    };
    Q_ENUM(NodeTyp)

    QUILLMARK_VOCABULARY(NodeType, NodeTyp, toNodeTyp)
};

} // namespace Report::Decorator::Entities::Enumerations

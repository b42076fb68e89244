/*
 * Declares the attribute kind enum, exposed to the meta-object system and given vocabulary helpers
 * for text conversion.
 */
#pragma once

#include "decorator/entities/enumerations/Vocabulary.h"

#include <QObject>

namespace Report::Decorator::Entities::Enumerations {

class AttributeType : public QObject
{
    Q_OBJECT
public:
    // Values run 0 to 14 without gaps, matching the word list in toString().
    enum AttributeTyp : int {
        POS = 0,
        FONT = 1,
        SCALE = 2,
        LINESTYLE = 3,
        ALIGMENT = 4,
        FIELDEXT = 5,
        RECTANGLEEXT = 6,
        LINEEXT = 7,
        IMAGEEXT = 8,
        LABELEXT = 9,
        TEXTEXT = 10,
        CROSSTABEXT = 11,
        CELLEXT = 12,
        BORDEREXT = 13,
        UNKOWN = 14
    };
    Q_ENUM(AttributeTyp)

    QUILLMARK_VOCABULARY(AttributeType, AttributeTyp, toAttributeTyp)
};

} // namespace Report::Decorator::Entities::Enumerations

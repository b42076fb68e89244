/*
 * Holds FieldSourceTyp as a Q_ENUM for the shared vocabulary code; any text naming no key,
 * including an empty one, reads as UNKOWN.
 */
#pragma once

#include "decorator/entities/enumerations/Vocabulary.h"

#include <QObject>

namespace Report::Decorator::Entities::Enumerations {

class FieldSourceType : public QObject
{
    Q_OBJECT
public:
    enum FieldSourceTyp : int {
        DS = 0,
        PAR = 1,
        VAR = 2,
        SYS = 3,
        EXP = 4,
        TPL = 5,
        UNKOWN = 6
    };
    Q_ENUM(FieldSourceTyp)

    QUILLMARK_VOCABULARY(FieldSourceType, FieldSourceTyp, toFieldSourceTyp)
};

} // namespace Report::Decorator::Entities::Enumerations

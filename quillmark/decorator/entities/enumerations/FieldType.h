/*
 * Holds FieldTyp as a Q_ENUM; parsing compares upper-cased text with the key names, so "DateTime"
 * reads as DATETIME.
 */
#pragma once

#include "decorator/entities/enumerations/Vocabulary.h"

#include <QObject>

namespace Report::Decorator::Entities::Enumerations {

class FieldType : public QObject
{
    Q_OBJECT
public:
    enum FieldTyp : int {
        NUM = 0,
        TXT = 1,
        DATE = 2,
        DATETIME = 3,
        TIME = 4,
        BOOL = 5,
        IMG = 6,
        CUST = 7,
        UNKOWN = 8
    };
    Q_ENUM(FieldTyp)

    QUILLMARK_VOCABULARY(FieldType, FieldTyp, toFieldTyp)
};

} // namespace Report::Decorator::Entities::Enumerations

/*
 * Holds SourceTyp as a Q_ENUM; the text "file" upper-cases to FILE and so reads as key 0.
 */
#pragma once

#include "decorator/entities/enumerations/Vocabulary.h"

#include <QObject>

namespace Report::Decorator::Entities::Enumerations {

class SourceType : public QObject
{
    Q_OBJECT
public:
    enum SourceTyp : int {
        FILE = 0,
        STATIC = 1,
        UNKOWN = 2
    };
    Q_ENUM(SourceTyp)

    QUILLMARK_VOCABULARY(SourceType, SourceTyp, toSourceTyp)
};

} // namespace Report::Decorator::Entities::Enumerations

/*
 * Holds ResourceTyp as a Q_ENUM; text with a scope, such as "ResourceType::EXP", is refused and
 * reads as UNKOWN.
 */
#pragma once

#include "decorator/entities/enumerations/Vocabulary.h"

#include <QObject>

namespace Report::Decorator::Entities::Enumerations {

class ResourceType : public QObject
{
    Q_OBJECT
public:
    enum ResourceTyp : int {
        DATASOURCE = 0,
        PARAM = 1,
        EXP = 2,
        FILEFROMDS = 3,
        UNKOWN = 4
    };
    Q_ENUM(ResourceTyp)

    QUILLMARK_VOCABULARY(ResourceType, ResourceTyp, toResourceTyp)
};

} // namespace Report::Decorator::Entities::Enumerations

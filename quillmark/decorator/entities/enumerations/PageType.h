/*
 * Holds PageTyp as a Q_ENUM whose values do not follow key order, A4 being 0 and A0 being 5, so a
 * zero-initialised value means A4.
 */
#pragma once

#include "decorator/entities/enumerations/Vocabulary.h"

#include <QObject>

namespace Report::Decorator::Entities::Enumerations {

class PageType : public QObject
{
    Q_OBJECT
public:
    enum PageTyp : int {
        A0 = 5,
        A1 = 6,
        A2 = 7,
        A3 = 8,
        A4 = 0,
        A5 = 9,
        A6 = 10,
        A7 = 11,
        A8 = 12,
        A9 = 13,
        B0 = 14,
        B1 = 15,
        B2 = 16,
        UNKOWN = 17
    };
    Q_ENUM(PageTyp)

    QUILLMARK_VOCABULARY(PageType, PageTyp, toPageTyp)
};

} // namespace Report::Decorator::Entities::Enumerations

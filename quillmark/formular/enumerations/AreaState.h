/*
 * Page, header and footer areas as a Q_ENUM, with text conversion declared through
 * QUILLMARK_VOCABULARY.
 */
#pragma once

#include "decorator/entities/enumerations/Vocabulary.h"

#include <QObject>

class AreaState : public QObject
{
    Q_OBJECT
public:
    enum AreaStat : int {
        PAGE = 0,
        HEADER = 1,
        FOOTER = 2,
        UNKOWN = 3
    };
    Q_ENUM(AreaStat)

    QUILLMARK_VOCABULARY(AreaState, AreaStat, toAreaState)
};

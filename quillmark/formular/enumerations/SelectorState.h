/*
 * The kinds of element a selection can target, as a Q_ENUM with contiguous values and text
 * conversion from QUILLMARK_VOCABULARY.
 */
#pragma once

#include "decorator/entities/enumerations/Vocabulary.h"

#include <QObject>

class SelectorState : public QObject
{
    Q_OBJECT
public:
    enum SelectorStat : int {
        CONTROL = 0,
        LINE = 1,
        RECTANGLE = 2,
        TABLE = 3,
        MARKER = 4,
        UNKOWN = 5
    };
    Q_ENUM(SelectorStat)

    QUILLMARK_VOCABULARY(SelectorState, SelectorStat, toSelectorState)
};

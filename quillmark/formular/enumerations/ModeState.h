/*
 * The editor's tool modes, from selection to painting, erasing and field placing, as a Q_ENUM with
 * contiguous values and text conversion from QUILLMARK_VOCABULARY.
 */
#pragma once

#include "decorator/entities/enumerations/Vocabulary.h"

#include <QObject>

class ModeState : public QObject
{
    Q_OBJECT
public:
    enum ModeStat : int {
        SELECTOR = 0,
        PAINT = 1,
        ERASELINE = 2,
        ERASECONTROL = 3,
        TEXTAREA = 4,
        TEXTFIELD = 5,
        IMAGEFIELD = 6,
        MOVE = 7,
        UNKOWN = 8
    };
    Q_ENUM(ModeStat)

    QUILLMARK_VOCABULARY(ModeState, ModeStat, toModeState)
};

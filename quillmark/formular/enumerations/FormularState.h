/*
 * The form engine's working states, from design to render, as a Q_ENUM with contiguous values,
 * plus text conversion from QUILLMARK_VOCABULARY.
 */
#pragma once

#include "decorator/entities/enumerations/Vocabulary.h"

#include <QObject>

class FormularState : public QObject
{
    Q_OBJECT
public:
    enum FormularStat : int {
        DESIGN = 0,
        FORMULAR = 1,
        PREVIEW = 2,
        RENDER = 3,
        NCREPORT = 4,
        UNKOWN = 5
    };
    Q_ENUM(FormularStat)

    QUILLMARK_VOCABULARY(FormularState, FormularStat, toFormularState)
};

/*
 * Wraps ControlStat in a QObject with Q_ENUM, so the vocabulary templates can look keys up by name
 * and QML can use them.
 */
#pragma once

#include "decorator/entities/enumerations/Vocabulary.h"

#include <QObject>

namespace Report::Decorator::Entities::Enumerations {

class ControlState : public QObject
{
    Q_OBJECT
public:
    enum ControlStat : int {
        UNCHANGED = 0,
        ADDED = 1,
        MODIFIED = 2,
        DELETED = 3,
        IMPORT = 4,
        SNAP = 5,
        READED = 6,
        UNKOWN = 7
    };
    Q_ENUM(ControlStat)

    QUILLMARK_VOCABULARY(ControlState, ControlStat, toControlState)
};

} // namespace Report::Decorator::Entities::Enumerations

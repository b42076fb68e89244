/*
 * Declares ItemTyp at global scope, outside the namespace the other holders use, as a Q_ENUM for
 * parsing by key name and for QML.
 */
#pragma once

#include "decorator/entities/enumerations/Vocabulary.h"

#include <QObject>

class ItemType : public QObject
{
    Q_OBJECT
public:
    enum ItemTyp : int {
        FIELD = 0,
        LABEL = 1,
        TEXT = 2,
        LINE = 3,
        RECTANGLE = 4,
        IMAGE = 5,
        CROSSTAB = 6,
        CELL = 7,
        BORDER = 8,
        UNKOWN = 9
    };
    Q_ENUM(ItemTyp)

    QUILLMARK_VOCABULARY(ItemType, ItemTyp, toItemTyp)
};

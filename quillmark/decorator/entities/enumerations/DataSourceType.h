/*
 * Holds DataSourceTyp as a Q_ENUM; parsing goes by key name and ignores case, so "Xml" and "xml"
 * both read as XML.
 */
#pragma once

#include "decorator/entities/enumerations/Vocabulary.h"

#include <QObject>

namespace Report::Decorator::Entities::Enumerations {

class DataSourceType : public QObject
{
    Q_OBJECT
public:
    enum DataSourceTyp : int {
        CUSTOM = 0,
        XML = 1,
        TXT = 2,
        UNKOWN = 3
    };
    Q_ENUM(DataSourceTyp)

    QUILLMARK_VOCABULARY(DataSourceType, DataSourceTyp, toDataSourceTyp)
};

} // namespace Report::Decorator::Entities::Enumerations

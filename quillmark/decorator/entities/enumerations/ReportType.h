/*
 * Holds ReportTyp as a Q_ENUM so the vocabulary templates find keys by name; text such as "Report"
 * or "REPORT" reads as REPORT.
 */
#pragma once

#include "decorator/entities/enumerations/Vocabulary.h"

#include <QObject>

namespace Report::Decorator::Entities::Enumerations {

class ReportType : public QObject
{
    Q_OBJECT
public:
    enum ReportTyp : int {
        REPORT = 0,
        TEXTDOC = 1,
        LABEL = 2,
        UNKOWN = 3
    };
    Q_ENUM(ReportTyp)

    QUILLMARK_VOCABULARY(ReportType, ReportTyp, toReportTyp)
};

} // namespace Report::Decorator::Entities::Enumerations

#pragma once

#include <QString>

namespace Sparkel::Parsers {

// Numbers in the instrument's files are written in the C locale. A digit-grouped
// text ("1,000", "1,5") is refused rather than read as a thousand or fifteen.
// Throws ParseException with the conversion message quoting `text`.
double toDouble(QString const &text);

} // namespace Sparkel::Parsers

#pragma once

#include <QString>

#include <cmath>

namespace Report::Decorator::Entities::XmlText {

// Numbers in the layout file: at most six significant digits, no trailing
// zeros, exponent form outside 1e-4 .. 1e6 ("210", "0.2", "1.23457e+06").
inline QString number(double value)
{
    return QString::number(value);
}

// Text that is no number reads as 0. "nan" and "inf" are no decimal numbers
// either: a damaged file must not put them into a control's geometry.
inline double toNumber(const QString &text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok && std::isfinite(value) ? value : 0.0;
}

inline int toInteger(const QString &text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? value : 0;
}

} // namespace Report::Decorator::Entities::XmlText

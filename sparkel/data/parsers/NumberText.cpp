/*
 * Converts one number text with a C-locale QLocale, built once on first use, which reads "2.5" as
 * 2.5; any text it refuses becomes a ParseException.
 */
#include "NumberText.h"

#include "ParseException.h"

#include <QLocale>

namespace Sparkel::Parsers {

double toDouble(QString const &text)
{
    static const QLocale c = [] {
        QLocale locale = QLocale::c();
        locale.setNumberOptions(QLocale::RejectGroupSeparator);
        return locale;
    }();
    bool ok = false;
    const double value = c.toDouble(text, &ok);
    if (!ok)
        throw ParseException(QStringLiteral("Conversion error: value '%1' is not of type 'double'").arg(text));
    return value;
}

} // namespace Sparkel::Parsers

/*
 * Exception type of the file readers; the QString form is encoded with the local 8-bit codec to
 * give std::runtime_error its narrow message.
 */
#include "ParseException.h"

namespace Sparkel::Parsers {

ParseException::ParseException(const char *message)
    : std::runtime_error(message)
{
}

ParseException::ParseException(QString const &message)
    : std::runtime_error(QStringLiteral("Parsing error: %1").arg(message).toLocal8Bit().toStdString())
{
}

} // namespace Sparkel::Parsers

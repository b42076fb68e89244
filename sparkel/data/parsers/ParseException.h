#pragma once

#include <QString>

#include <stdexcept>

namespace Sparkel::Parsers {

// Raised inside the file readers and caught at their entry, which logs it.
class ParseException : public std::runtime_error
{
public:
    // The message as given.
    explicit ParseException(const char *message);
    // The message behind "Parsing error: ".
    explicit ParseException(QString const &message);
};

} // namespace Sparkel::Parsers

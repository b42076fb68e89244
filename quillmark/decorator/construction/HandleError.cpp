/*
 * Holds an error state: messages pile up by appending until errorStream takes them, and the exit
 * code keeps whichever value was set last.
 */
#include "decorator/construction/HandleError.h"

namespace Report::Decorator::Construction {

struct HandleError::Private
{
    QString messages;
    ExitCode code = NoError;
};

HandleError::HandleError()
    : d(std::make_unique<Private>())
{
}

HandleError::~HandleError() = default;

void HandleError::setErrorStream(const QString &message)
{
    d->messages += message;
}

QString HandleError::errorStream()
{
    QString result;
    // Swapping hands the text out and leaves the store empty, so each message is returned once.
    result.swap(d->messages);
    return result;
}

void HandleError::setError(ExitCode code)
{
    d->code = code;
}

HandleError::ExitCode HandleError::error() const
{
    return d->code;
}

bool HandleError::hasError() const
{
    return d->code != NoError;
}

} // namespace Report::Decorator::Construction

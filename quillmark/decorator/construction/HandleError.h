#pragma once

#include <QString>

#include <memory>

namespace Report::Decorator::Construction {

// Error record of a layout reader or writer: the messages in order and the last exit code.
class HandleError
{
public:
    enum ExitCode {
        NoError = 0,
        XmlError = 1,
        OutputError = 3,
        InputError = 4,
    };

    HandleError();
    virtual ~HandleError();

    void setErrorStream(const QString &message);
    // The messages recorded since the previous call; reading consumes them.
    QString errorStream();

    void setError(ExitCode code);
    ExitCode error() const;
    // True when an error code is stored.
    bool hasError() const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace Report::Decorator::Construction

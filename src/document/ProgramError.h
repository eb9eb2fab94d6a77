#pragma once

#include <QByteArray>
#include <QString>
#include <exception>

namespace zarn {

// An error raised inside a handler. The dispatch point of the window catches it, shows its message
// in the error box and leaves the state as the handler reached it.
class ProgramError : public std::exception {
public:
    explicit ProgramError(QString message)
        : message_(std::move(message))
        , utf8_(message_.toUtf8())
    {
    }
    const QString &message() const { return message_; }
    const char *what() const noexcept override { return utf8_.constData(); }

private:
    QString message_;
    QByteArray utf8_;
};

} // namespace zarn

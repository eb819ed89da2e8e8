#pragma once

#include <QString>
#include <exception>
#include <string>

// Every error of the language source and the form localizer. The messages are
// fixed English texts that callers and tests compare exactly.
class EQLocalError : public std::exception {
public:
    explicit EQLocalError(const QString& message);

    const QString& message() const { return message_; }
    const char* what() const noexcept override { return what_.c_str(); }

private:
    QString message_;
    std::string what_;
};

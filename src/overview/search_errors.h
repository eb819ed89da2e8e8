#pragma once

#include <QString>
#include <exception>
#include <string>

// A failed request to the incremental search, with a fixed English message.
class EEasyFindException : public std::exception {
public:
    explicit EEasyFindException(const QString& message);

    const QString& message() const { return message_; }
    const char* what() const noexcept override { return what_.c_str(); }

private:
    QString message_;
    std::string what_;
};

// FindNext without a Find of the same key and field before it.
class EDBSearchError : public EEasyFindException {
public:
    EDBSearchError();
};

// No field of the data set has the label that the search names.
class EDBSearchPatternNotFound : public EEasyFindException {
public:
    EDBSearchPatternNotFound();
};

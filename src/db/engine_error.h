#pragma once

#include <QString>
#include <exception>
#include <string>
#include <vector>

namespace db {

// Error codes of the table engine. A caller recognises a refused duplicate key by
// the code of the first entry of the error.
enum ErrorCode : int {
    GeneralError = 0x2100,
    NotFound = 0x2101,         // alias, folder, table file or field missing
    CorruptFile = 0x2102,      // a table file that is not a readable table
    InvalidValue = 0x2103,     // a value that does not fit its field
    InvalidOperation = 0x2104, // an operation not allowed in the table's state
    FilterSyntax = 0x2105,     // a filter expression that cannot be read
    StorageFailure = 0x2106,   // the disk refused a write
    KeyViolation = 0x2601,
};

// An error of the table engine: a message for the user and one or more entries
// with their codes, the most specific first.
class EngineError : public std::exception {
public:
    struct Entry {
        int code;
        QString message;
    };

    EngineError(int code, const QString& message);
    explicit EngineError(std::vector<Entry> entries);

    const QString& message() const { return entries_.front().message; }
    int errorCode() const { return entries_.front().code; }
    const std::vector<Entry>& entries() const { return entries_; }
    const char* what() const noexcept override { return what_.c_str(); }

private:
    std::vector<Entry> entries_;
    std::string what_;
};

// Ends an operation without any message; whoever runs handlers swallows it.
class Abort : public std::exception {
public:
    const char* what() const noexcept override { return "Operation aborted"; }
};

} // namespace db

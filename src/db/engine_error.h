#pragma once

#include "access.h"
#include "field_def.h"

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
    ReadOnly = 0x2107,         // the table can be read but not written; the cause says why
    DiskFull = 0x2108,         // no room left on the disk for a write
    Locked = 0x2109,           // another program keeps the table file locked
    RowChanged = 0x210a,       // the stored row is no longer what was read
    ServerFailure = 0x210b,    // a garden's server cannot be reached or refuses the program
    KeyViolation = 0x2601,
};

// What went wrong, one kind per message the user can be shown. The kit turns a kind
// and its values into a text of the interface language.
enum class ErrorKind {
    Other, // only the fallback message is known
    DataFolderMissing,
    AliasFileMissing,       // {path} the alias file, {value} the alias looked up
    AliasUnknown,           // {path} the alias file, {value} the alias
    AliasWithoutFolder,     // {path} the alias file, {value} the alias
    AliasFileUnreadable,    // {path} the alias file, {detail} the system's words
    AliasLineUnreadable,    // {path} the alias file, {limit} the line's number
    AliasFileNotWritable,   // {path} the alias file
    AliasFileNotChangeable, // {path}: its other lines would no longer read back
    TableFileMissing,
    TableFileUnreadable,
    TableDamaged,
    TableAmbiguous, // a file with several tables, none named after it
    FieldMissing,
    SchemaNotOurs, // a table file holding more or other than the table it is opened as
    NotOpen,
    NotEditing,
    NoRows,
    RecordNotFound,
    FieldNotWritable, // a calculated field, or any field while calculating
    ValueNotValid,    // text that is not a value of the field's kind
    TextTooLong,
    ValueOutOfRange,
    TooManyDecimals,     // an amount typed with more decimals than the currency has
    StoredValueNotValid, // a stored value the field cannot read, used in a calculation
    KeyViolation,
    RowChanged,
    RowDeleted,
    NumbersUsedUp, // a counter table has issued its highest number
    ReadOnly,
    DiskFull,
    Locked,
    WriteFailed,
    FilterSyntax,
    // A garden on a server. {value} is the server as shown to the user (user, host, port
    // and database; never a password), {detail} the server's or the library's own words.
    AliasNotFolder,           // {path} the alias file, {value} the alias: it names a server
    ServerAddressInvalid,     // {value} the alias, {detail} what is wrong with its SERVER
    ServerAddressHasPassword, // {path} the alias file or "", {value} the alias or the address
    ServerUnreachable,        // {value} {detail}
    ServerCertificateRefused, // {value} {detail}: the server's TLS certificate is not trusted
    ServerLoginRefused,       // {value} {detail}: a wrong password or an unknown role
    ServerDatabaseMissing,    // {value}
    ServerTableMissing,       // {table} {value}: the database holds no garden's table
    ServerNoRights,           // {table} {value} {detail}: the role may not do what was asked
    ServerConnectionLost,     // {value} {detail}: the connection broke during the session
    ServerSchemaNotOurs, // {table} {value} {detail}: the database holds a table or garden not built
                         // as ours
};

// The values a message names. Empty texts are not known or do not apply.
struct ErrorValues {
    QString table = {}; // file name of the table ("Planter.db")
    QString path = {};  // full path of a file or folder concerned
    QString field = {};
    QString value = {}; // the value or text concerned
    QString key = {};   // a row's key, as "Regnr 12"
    QString limit = {}; // a limit that was passed (length, range)
    FieldType fieldType = FieldType::String;
    ReadOnlyCause cause = ReadOnlyCause::None;
    QString detail = {}; // the storage's own words, in English; for logs and damaged files
};

// An error of the table engine: its kind with the values a message names, and one or
// more entries with their codes, the most specific first. message() is an English
// text for logs; what the user sees comes from the kit's engine messages.
class EngineError : public std::exception {
public:
    struct Entry {
        int code;
        QString message;
    };

    EngineError(ErrorKind kind, ErrorValues values);
    // An error known only by its code and English message.
    EngineError(int code, const QString& message);

    ErrorKind kind() const { return kind_; }
    const ErrorValues& values() const { return values_; }
    const QString& message() const { return entries_.front().message; }
    int errorCode() const { return entries_.front().code; }
    const std::vector<Entry>& entries() const { return entries_; }
    const char* what() const noexcept override { return what_.c_str(); }

private:
    ErrorKind kind_ = ErrorKind::Other;
    ErrorValues values_;
    std::vector<Entry> entries_;
    std::string what_;
};

// The engine code of each kind.
int errorCodeOf(ErrorKind kind);

// Ends an operation without any message; whoever runs handlers swallows it.
class Abort : public std::exception {
public:
    const char* what() const noexcept override { return "Operation aborted"; }
};

} // namespace db

/*
 * Turns a failure kind and the values known about it into an exception that carries a numeric code
 * and an English log line. The kind-based constructor drives the rest: errorCodeOf() reduces the
 * kind to a coarse code, and logMessage() joins the kind's fixed text with whichever values are
 * filled in. Code and message become the first entry, whose text is also kept as a std::string.
 * The other constructor takes a finished code and message and bypasses both mappings. The
 * functions keep no state between calls.
 */
#include "engine_error.h"

#include <QStringList>

namespace db {
namespace {

// The fixed opening words of a log line. The switch has no default label, so a compiler that
// checks enum switches can warn when a new ErrorKind has no text here.
const char* kindName(ErrorKind kind) {
    switch (kind) {
    case ErrorKind::Other:
        return "Engine error";
    case ErrorKind::DataFolderMissing:
        return "Data folder missing";
    case ErrorKind::AliasFileMissing:
        return "Alias file missing";
    case ErrorKind::AliasUnknown:
        return "Unknown database alias";
    case ErrorKind::AliasWithoutFolder:
        return "Database alias without PATH";
    case ErrorKind::AliasFileUnreadable:
        return "Alias file cannot be read";
    case ErrorKind::AliasLineUnreadable:
        return "Alias file line is not a section, a setting or a comment";
    case ErrorKind::AliasFileNotWritable:
        return "Alias file cannot be written";
    case ErrorKind::AliasFileNotChangeable:
        return "Alias file cannot be changed: its other lines would no longer read back";
    case ErrorKind::TableFileMissing:
        return "Table file missing";
    case ErrorKind::TableFileUnreadable:
        return "Table file unreadable";
    case ErrorKind::TableDamaged:
        return "Table damaged";
    case ErrorKind::TableAmbiguous:
        return "Table ambiguous";
    case ErrorKind::FieldMissing:
        return "Field missing";
    case ErrorKind::SchemaNotOurs:
        return "Table file not made by this program";
    case ErrorKind::NotOpen:
        return "Table not open";
    case ErrorKind::NotEditing:
        return "Not in edit or insert mode";
    case ErrorKind::NoRows:
        return "No rows";
    case ErrorKind::RecordNotFound:
        return "Record not found";
    case ErrorKind::FieldNotWritable:
        return "Field cannot be modified";
    case ErrorKind::ValueNotValid:
        return "Value not valid";
    case ErrorKind::TextTooLong:
        return "Text too long";
    case ErrorKind::ValueOutOfRange:
        return "Value out of range";
    case ErrorKind::TooManyDecimals:
        return "Too many decimals";
    case ErrorKind::StoredValueNotValid:
        return "Stored value not valid";
    case ErrorKind::KeyViolation:
        return "Key violation";
    case ErrorKind::RowChanged:
        return "Row changed by another program";
    case ErrorKind::RowDeleted:
        return "Row deleted by another program";
    case ErrorKind::NumbersUsedUp:
        return "No more numbers";
    case ErrorKind::ReadOnly:
        return "Read-only";
    case ErrorKind::DiskFull:
        return "Disk full";
    case ErrorKind::Locked:
        return "Locked";
    case ErrorKind::WriteFailed:
        return "Write failed";
    case ErrorKind::FilterSyntax:
        return "Filter syntax";
    case ErrorKind::AliasNotFolder:
        return "Database alias names a server, not a data folder";
    case ErrorKind::ServerAddressInvalid:
        return "Server address not valid";
    case ErrorKind::ServerAddressHasPassword:
        return "Server address holds a password";
    case ErrorKind::ServerUnreachable:
        return "Server cannot be reached";
    case ErrorKind::ServerCertificateRefused:
        return "Server certificate not trusted";
    case ErrorKind::ServerLoginRefused:
        return "Server refused the login";
    case ErrorKind::ServerDatabaseMissing:
        return "Database missing on the server";
    case ErrorKind::ServerTableMissing:
        return "Table missing on the server";
    case ErrorKind::ServerNoRights:
        return "No rights on the server";
    case ErrorKind::ServerConnectionLost:
        return "Connection to the server lost";
    case ErrorKind::ServerSchemaNotOurs:
        return "Table on the server not built as Zudev's";
    }
    // Reached only by a value that matches no case; it then reads the same as ErrorKind::Other.
    return "Engine error";
}

// The texts are fragments that follow the word "cause" in a log line, hence the lower case.
const char* causeName(ReadOnlyCause cause) {
    switch (cause) {
    case ReadOnlyCause::None:
        break;
    case ReadOnlyCause::HeldByOtherProgram:
        return "held by another program";
    case ReadOnlyCause::FolderNotWritable:
        return "folder not writable";
    case ReadOnlyCause::FileNotWritable:
        return "file not writable";
    case ReadOnlyCause::DiskFull:
        return "disk full";
    case ReadOnlyCause::LockFolderUnusable:
        return "network directory of the lock unusable";
    case ReadOnlyCause::ServerRoleReadOnly:
        return "the server's role may only read";
    }
    // None ends up here, and the empty text makes logMessage() leave the cause out altogether.
    return "";
}

// A log line: the kind and every known value.
QString logMessage(ErrorKind kind, const ErrorValues& v) {
    // Collects one fragment per filled value, in a fixed order. For TextTooLong with field "Enhed"
    // and limit "20" the result is "Text too long: field Enhed, limit 20."; with no values at all,
    // DiskFull gives just "Disk full."
    QStringList parts;
    const auto add = [&parts](const char* name, const QString& value) {
        // Empty means not known, so the name is dropped along with its value.
        if (!value.isEmpty())
            parts << QStringLiteral("%1 %2").arg(QLatin1String(name), value);
    };
    add("table", v.table);
    add("path", v.path);
    add("field", v.field);
    // Quoted, unlike the others, so that spaces or commas inside the value can be told from the
    // separators of the line.
    if (!v.value.isEmpty())
        parts << QStringLiteral("value '%1'").arg(v.value);
    add("key", v.key);
    // The meaning depends on the kind: for AliasLineUnreadable the alias reader passes the number
    // of the offending line here.
    add("limit", v.limit);
    add("cause", QLatin1String(causeName(v.cause)));
    add("detail", v.detail);
    const QString head = QLatin1String(kindName(kind));
    // Both texts go into one arg() call, which replaces the markers in a single pass; with chained
    // calls, a "%2" inside a value would be taken for a marker.
    return parts.isEmpty() ? head + QLatin1Char('.')
                           : QStringLiteral("%1: %2.").arg(head, parts.join(QStringLiteral(", ")));
}

} // namespace

// Many kinds share one code, so the code alone can't tell them apart; the message still can. The
// unqualified names returned are codes, even where an ErrorKind has the same name.
int errorCodeOf(ErrorKind kind) {
    switch (kind) {
    case ErrorKind::DataFolderMissing:
    case ErrorKind::AliasFileMissing:
    case ErrorKind::AliasUnknown:
    case ErrorKind::AliasWithoutFolder:
    case ErrorKind::AliasNotFolder:
    case ErrorKind::TableFileMissing:
    case ErrorKind::TableFileUnreadable:
    case ErrorKind::FieldMissing:
    case ErrorKind::RecordNotFound:
        return NotFound;
    case ErrorKind::TableDamaged:
    case ErrorKind::TableAmbiguous:
    case ErrorKind::SchemaNotOurs:
    case ErrorKind::AliasFileUnreadable:
    case ErrorKind::AliasLineUnreadable:
    case ErrorKind::AliasFileNotChangeable:
        // An alias file that can't be opened counts as corrupt, just like one with a bad line,
        // whereas TableFileUnreadable is grouped under NotFound.
        return CorruptFile;
    case ErrorKind::NotOpen:
    case ErrorKind::NotEditing:
    case ErrorKind::NoRows:
    case ErrorKind::FieldNotWritable:
        return InvalidOperation;
    case ErrorKind::ValueNotValid:
    case ErrorKind::TextTooLong:
    case ErrorKind::ValueOutOfRange:
    case ErrorKind::TooManyDecimals:
    case ErrorKind::StoredValueNotValid:
    case ErrorKind::NumbersUsedUp:
        return InvalidValue;
    case ErrorKind::KeyViolation:
        return KeyViolation;
    case ErrorKind::RowChanged:
    case ErrorKind::RowDeleted:
        // A deleted row reports the same code as a changed one.
        return RowChanged;
    case ErrorKind::ReadOnly:
        return ReadOnly;
    case ErrorKind::DiskFull:
        return DiskFull;
    case ErrorKind::Locked:
        return Locked;
    case ErrorKind::WriteFailed:
    case ErrorKind::AliasFileNotWritable:
        return StorageFailure;
    case ErrorKind::FilterSyntax:
        return FilterSyntax;
    case ErrorKind::ServerAddressInvalid:
    case ErrorKind::ServerAddressHasPassword:
    case ErrorKind::ServerUnreachable:
    case ErrorKind::ServerCertificateRefused:
    case ErrorKind::ServerLoginRefused:
    case ErrorKind::ServerDatabaseMissing:
    case ErrorKind::ServerTableMissing:
    case ErrorKind::ServerNoRights:
    case ErrorKind::ServerConnectionLost:
    case ErrorKind::ServerSchemaNotOurs:
        // Server problems stay together under one code, so a foreign table layout gives
        // ServerFailure here but CorruptFile when it is a table file.
        return ServerFailure;
    case ErrorKind::Other:
        break;
    }
    return GeneralError;
}

// The message is built from values_, not from the parameter, which has been moved from by then.
// Members are initialised in the order the class declares them, so values_ has to be declared
// before entries_, and entries_ before what_.
EngineError::EngineError(ErrorKind kind, ErrorValues values)
    : kind_(kind)
    , values_(std::move(values))
    , entries_{{errorCodeOf(kind), logMessage(kind, values_)}}
    , what_(entries_.front().message.toStdString()) {}

// Stores code and message as given, without checking that they fit together; neither a kind nor
// values are set here.
EngineError::EngineError(int code, const QString& message)
    : entries_{{code, message}}
    , what_(message.toStdString()) {}

} // namespace db

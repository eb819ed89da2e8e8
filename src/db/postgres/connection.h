#pragma once

#include "db/engine_error.h"
#include "db/server_address.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

struct pg_conn;
struct pg_result;

namespace db::postgres {

// The values of one statement, each sent as a parameter in text form: never part of
// the statement's text. A missing value is SQL's NULL.
using Parameters = std::vector<std::optional<QByteArray>>;

// The rows a statement gave back, in text form.
class Result {
public:
    Result() = default;
    explicit Result(pg_result* result);
    ~Result();
    Result(Result&& other) noexcept;
    Result& operator=(Result&& other) noexcept;
    Result(const Result&) = delete;
    Result& operator=(const Result&) = delete;

    int rows() const;
    int columns() const;
    bool isNull(int row, int column) const;
    // The value's text (UTF-8); valid while the result lives.
    QByteArrayView value(int row, int column) const;
    QString text(int row, int column) const { return QString::fromUtf8(value(row, column)); }
    qint64 integer(int row, int column) const;
    // Rows a write touched.
    int affected() const;
    // The command's tag ("INSERT 0 1", "COMMIT", "ROLLBACK").
    QByteArray status() const;

private:
    pg_result* result_ = nullptr;
};

// One connection to a garden's server, with its faults as EngineErrors of their kinds:
// a server that cannot be reached, a refused login (the password is asked again
// through passwordFor), a missing database, missing rights, a lost connection.
//
// A statement on a connection that broke connects again first, so the next attempt
// after the server is back goes through. Whether a write sent when the connection
// broke was kept is not known: outcomeUnknown() tells the store to look.
class Connection {
public:
    explicit Connection(ServerAddress address);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // The connection the tables of `alias` share in this program, made on first use
    // and kept while a table holds it.
    static std::shared_ptr<Connection> forAlias(const QString& alias);

    const ServerAddress& address() const { return address_; }

    // Connects now when not connected; throws the fault.
    void open();
    bool isOpen() const;

    // Runs one statement with its values as parameters. Outside a transaction it is
    // its own transaction. `table` names the table in an error. Throws EngineError:
    // KeyViolation for a refused duplicate key, ReadOnly for a role that may only
    // read, ServerNoRights, ServerTableMissing, ServerConnectionLost, else WriteFailed.
    Result exec(const QByteArray& sql, const Parameters& parameters = {},
                const QString& table = {});

    // Whether the connection broke while the last statement was on its way: a write
    // may or may not have been kept.
    bool outcomeUnknown() const { return outcomeUnknown_; }

    // A transaction over several statements; a broken connection ends it unkept. The
    // batches of several tables of one garden share their connection's transaction:
    // begin() joins the one running and returns its number; the first commit() commits
    // it for all, and a later one for the same number says whether it was kept (throws
    // when not). 0 is the transaction running now.
    quint64 begin();
    void commit(quint64 number = 0);
    void rollback(quint64 number = 0);
    bool inTransaction() const { return inTransaction_; }

    // The server's process for this connection (to cut it from elsewhere, in tests).
    int backendPid() const;

    // The error for a fault of this connection.
    EngineError error(ErrorKind kind, const QString& detail, const QString& table = {}) const;

private:
    void connect();
    [[noreturn]] void failConnect(const QString& message);
    [[noreturn]] void failResult(pg_result* result, const QString& table);

    ServerAddress address_;
    pg_conn* conn_ = nullptr;
    std::optional<QString> password_; // in memory only, for connecting again
    bool outcomeUnknown_ = false;
    bool inTransaction_ = false;
    quint64 transaction_ = 0;   // the number of the last transaction begun
    QHash<quint64, bool> kept_; // how each transaction ended: committed or not
    void ended(bool kept);
};

// An SQL identifier in double quotes, a double quote inside doubled.
QByteArray quoted(const QString& name);

// The schema that holds a garden's tables.
inline const char* const kSchema = "verdalo";

} // namespace db::postgres

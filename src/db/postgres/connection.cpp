/*
 * Keeps one libpq session for a server address, runs SQL on it and turns failures into EngineError
 * kinds. Connections are shared by alias, and callers' statements go through exec, which
 * reconnects when needed, sends, and returns an owning Result or throws through failResult.
 * Transactions are numbered so that several holders of one connection can join the same one: begin
 * gives the number, commit and rollback take it back, and ended records the outcome for holders
 * that ask later. A transaction never continues on a new session.
 */
#include "connection.h"

#include "db/alias.h"
#include "db/server_password.h"
#include "statements.h"

#include <QMap>
#include <libpq-fe.h>

namespace db::postgres {

// ---------------------------------------------------------------- results

Result::Result(pg_result* result)
    : result_(result) {}

// The Result owns the pg_result. Moving leaves the source null, so PQclear runs once for each
// result.
Result::~Result() {
    if (result_)
        PQclear(result_);
}

Result::Result(Result&& other) noexcept
    : result_(std::exchange(other.result_, nullptr)) {}

Result& Result::operator=(Result&& other) noexcept {
    if (this != &other) {
        if (result_)
            PQclear(result_);
        result_ = std::exchange(other.result_, nullptr);
    }
    return *this;
}

int Result::rows() const {
    return result_ ? PQntuples(result_) : 0;
}

int Result::columns() const {
    return result_ ? PQnfields(result_) : 0;
}

bool Result::isNull(int row, int column) const {
    return PQgetisnull(result_, row, column) == 1;
}

// A view into the result's own memory, valid only while this Result lives. A null reads as empty
// text, so isNull is needed to tell the two apart.
QByteArrayView Result::value(int row, int column) const {
    return {PQgetvalue(result_, row, column), qsizetype(PQgetlength(result_, row, column))};
}

// Null gives 0, and so does text that is not a number.
qint64 Result::integer(int row, int column) const {
    return isNull(row, column) ? 0 : value(row, column).toByteArray().toLongLong();
}

QByteArray Result::status() const {
    return result_ ? QByteArray(PQcmdStatus(result_)) : QByteArray();
}

// Statements without a row count give an empty text here, which reads as 0.
int Result::affected() const {
    return result_ ? QByteArray(PQcmdTuples(result_)).toInt() : 0;
}

// ---------------------------------------------------------------- connection

QByteArray quoted(const QString& name) {
    // Doubling inner quotes keeps the name one identifier: a"b becomes "a""b". Quoting also keeps
    // the server from folding its letters to lower case.
    QByteArray out = name.toUtf8();
    out.replace('"', "\"\"");
    return '"' + out + '"';
}

Connection::Connection(ServerAddress address)
    : address_(std::move(address)) {}

Connection::~Connection() {
    if (conn_)
        PQfinish(conn_);
}

std::shared_ptr<Connection> Connection::forAlias(const QString& alias) {
    // Weak references: a connection lives as long as someone holds it, and the map alone does not
    // keep a session open.
    static QMap<QString, std::weak_ptr<Connection>> open;
    const ServerAddress address = alias::server(alias);
    // The alias is looked up on each call. If its address has changed, a new connection replaces
    // the map entry, while holders of the old one keep theirs. Nothing connects here; that waits
    // for open or the first exec.
    if (std::shared_ptr<Connection> kept = open.value(alias).lock();
        kept && kept->address() == address)
        return kept;
    auto made = std::make_shared<Connection>(address);
    open.insert(alias, made);
    return made;
}

bool Connection::isOpen() const {
    // Reports what libpq last knew. A server that went away is noticed only by the next exchange
    // with it.
    return conn_ && PQstatus(conn_) == CONNECTION_OK;
}

void Connection::open() {
    if (!isOpen())
        connect();
}

EngineError Connection::error(ErrorKind kind, const QString& detail, const QString& table) const {
    return EngineError(kind, {.table = table, .value = address_.displayText(), .detail = detail});
}

void Connection::connect() {
    // The old session is closed first, and a transaction still marked as running is recorded as
    // lost with it.
    if (conn_) {
        PQfinish(conn_);
        conn_ = nullptr;
    }
    ended(false);
    bool again = false;
    // A password asked for is tried; a refused one is asked again until the user gives up.
    for (;;) {
        std::vector<std::pair<QByteArray, QByteArray>> parameters = address_.connectionParameters();
        if (password_)
            parameters.emplace_back("password", password_->toUtf8());
        parameters.emplace_back("client_encoding", "UTF8");
        parameters.emplace_back("application_name", "Zudev");
        // These pointers refer to the byte arrays in `parameters`, which must stay unchanged until
        // PQconnectdbParams returns. Both lists end with a null.
        std::vector<const char*> keywords, values;
        for (const auto& [k, v] : parameters) {
            keywords.push_back(k.constData());
            values.push_back(v.constData());
        }
        keywords.push_back(nullptr);
        values.push_back(nullptr);
        conn_ = PQconnectdbParams(keywords.data(), values.data(), 0);
        if (PQstatus(conn_) == CONNECTION_OK)
            break;
        // Message and password flags belong to the connection object, so they are read before
        // PQfinish frees it.
        const QString message = QString::fromUtf8(PQerrorMessage(conn_)).trimmed();
        const bool needsPassword = PQconnectionNeedsPassword(conn_) == 1;
        // A password refused, whether asked for or from the password file, is asked again.
        const bool refused = PQconnectionUsedPassword(conn_) == 1 &&
                             message.contains(QLatin1String("password authentication failed"));
        PQfinish(conn_);
        conn_ = nullptr;
        if (!needsPassword && !refused)
            failConnect(message);
        // The answer is kept in the object, so a later reconnect uses it without asking. No answer
        // ends the loop with a refused login.
        password_ = passwordFor(address_, again || refused);
        again = true;
        if (!password_)
            throw error(ErrorKind::ServerLoginRefused, message);
    }
    // Every value is read as written: dates as ISO dates, no surprise from the server's settings.
    PQclear(PQexec(conn_, sql::sessionSettings().constData()));
}

// Never returns. The kind is told from the message text; whatever matches none of the tests counts
// as an unreachable server.
void Connection::failConnect(const QString& message) {
    if (message.contains(QLatin1String("database \"")) &&
        message.contains(QLatin1String("does not exist")))
        throw error(ErrorKind::ServerDatabaseMissing, message);
    if (message.contains(QLatin1String("authentication failed")) ||
        (message.contains(QLatin1String("role \"")) &&
         message.contains(QLatin1String("does not exist"))) ||
        message.contains(QLatin1String("no pg_hba.conf entry")))
        throw error(ErrorKind::ServerLoginRefused, message);
    if (message.contains(QLatin1String("certificate")) ||
        message.contains(QLatin1String("SSL error")))
        throw error(ErrorKind::ServerCertificateRefused, message);
    throw error(ErrorKind::ServerUnreachable, message);
}

// Takes over the result and never returns. The fields are copied before PQclear because they point
// into it.
void Connection::failResult(pg_result* result, const QString& table) {
    const QByteArray state = PQresultErrorField(result, PG_DIAG_SQLSTATE);
    const QString column = QString::fromUtf8(PQresultErrorField(result, PG_DIAG_COLUMN_NAME));
    QString detail = QString::fromUtf8(PQresultErrorMessage(result)).trimmed();
    if (detail.isEmpty())
        detail = QString::fromUtf8(PQerrorMessage(conn_)).trimmed();
    PQclear(result);
    ErrorValues v{.table = table, .value = address_.displayText(), .detail = detail};
    // Class 08 and an administrator's end of the session: the connection is gone.
    // A cursor gone with a session made anew counts as the lost connection it was.
    if (PQstatus(conn_) != CONNECTION_OK || state.startsWith("08") || state == "57P01" ||
        state == "57P02" || state == "57P03" || state == "34000") {
        ended(false);
        throw EngineError(ErrorKind::ServerConnectionLost, v);
    }
    if (state == "23505")
        throw EngineError(ErrorKind::KeyViolation, v);
    if (state == "25006") {
        v.cause = ReadOnlyCause::ServerRoleReadOnly;
        throw EngineError(ErrorKind::ReadOnly, v);
    }
    if (state == "42501")
        throw EngineError(ErrorKind::ServerNoRights, v);
    if (state == "42P01" || state == "3F000")
        throw EngineError(ErrorKind::ServerTableMissing, v);
    // The column name can be empty when the server does not give one.
    if (state == "22001") {
        v.field = column;
        throw EngineError(ErrorKind::TextTooLong, v);
    }
    if (state == "53100")
        throw EngineError(ErrorKind::DiskFull, v);
    if (state == "55P03" || state == "40P01" || state == "40001")
        throw EngineError(ErrorKind::Locked, v);
    // States not listed above end up here, whatever kind of statement failed.
    throw EngineError(ErrorKind::WriteFailed, v);
}

Result Connection::exec(const QByteArray& sql, const Parameters& parameters, const QString& table) {
    // A connection that broke is made again, unless a transaction was running on it:
    // that one is lost and its caller is told.
    if (!isOpen()) {
        if (inTransaction_) {
            ended(false);
            throw error(ErrorKind::ServerConnectionLost,
                        QStringLiteral("the transaction ended with the connection"), table);
        }
        try {
            connect();
        } catch (const EngineError& e) {
            // To the caller of a statement, a server that cannot be reached again is a lost
            // connection; other failures to connect keep their kind.
            if (e.kind() == ErrorKind::ServerUnreachable)
                throw error(ErrorKind::ServerConnectionLost, e.values().detail, table);
            throw;
        }
    }
    // A parameter without a value is sent as SQL NULL. The pointers refer to the caller's byte
    // arrays, and the final 0 of the call asks for results as text.
    std::vector<const char*> values;
    std::vector<int> lengths;
    values.reserve(parameters.size());
    for (const auto& p : parameters) {
        values.push_back(p ? p->constData() : nullptr);
        lengths.push_back(p ? int(p->size()) : 0);
    }
    outcomeUnknown_ = false;
    pg_result* result = PQexecParams(conn_, sql.constData(), int(parameters.size()), nullptr,
                                     values.data(), lengths.data(), nullptr, 0);
    const ExecStatusType status = result ? PQresultStatus(result) : PGRES_FATAL_ERROR;
    if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK)
        return Result(result);
    // The connection broke while the statement was under way, so the server may or may not have
    // carried it out.
    if (PQstatus(conn_) != CONNECTION_OK)
        outcomeUnknown_ = true;
    if (!result)
        result = PQmakeEmptyPGresult(conn_, PGRES_FATAL_ERROR);
    failResult(result, table);
}

// Inside a running transaction this only hands out its number again, so a second table joins it.
// The flag is set after BEGIN succeeded; a failed BEGIN leaves no transaction behind.
quint64 Connection::begin() {
    if (inTransaction_)
        return transaction_;
    exec("BEGIN");
    inTransaction_ = true;
    return ++transaction_;
}

void Connection::ended(bool kept) {
    // Records an outcome only for a running transaction, so a repeated call changes nothing.
    if (inTransaction_)
        kept_.insert(transaction_, kept);
    inTransaction_ = false;
}

void Connection::commit(quint64 number) {
    if (number == 0)
        number = transaction_;
    // If two tables share transaction 7, the first commit ends it and stores true, and the second
    // returns here quietly. After a rollback the second one throws, so no holder takes its lost
    // changes for saved.
    if (!inTransaction_ || number != transaction_) {
        // Another table of the same batch committed it already, or it failed there.
        if (!kept_.value(number, false))
            throw error(ErrorKind::WriteFailed,
                        QStringLiteral("the transaction failed and was rolled back"));
        return;
    }
    try {
        // A transaction that failed part-way is rolled back by its COMMIT.
        if (exec("COMMIT").status() != "COMMIT")
            throw error(ErrorKind::WriteFailed,
                        QStringLiteral("the transaction failed and was rolled back"));
    } catch (...) {
        ended(false);
        throw;
    }
    ended(true);
}

void Connection::rollback(quint64 number) {
    // A number from an earlier transaction is ignored, so a late holder cannot undo a newer one; 0
    // means whichever is running.
    if (!inTransaction_ || (number != 0 && number != transaction_))
        return;
    // Marked as ended before anything is sent. PQexec is used directly because exec could throw or
    // reconnect, and with a broken session the server drops the transaction by itself.
    ended(false);
    if (isOpen())
        PQclear(PQexec(conn_, "ROLLBACK"));
}

int Connection::backendPid() const {
    return conn_ ? PQbackendPID(conn_) : 0;
}

} // namespace db::postgres

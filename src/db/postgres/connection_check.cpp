/*
 * Tries a server once and reports what came of it: the fault in the user's terms, whether a
 * password is wanted, and what the garden's schema holds. checkConnection() runs connect(), which
 * drives libpq's non-blocking handshake against a deadline, and on success lookAtGarden(), which
 * asks the catalogs about the schema, its tables and the role's rights. A failure of either goes
 * through faultOf(), which sorts it by timeout, SQLSTATE or wording. The connection lives only for
 * the call and closes with its owner.
 */
#include "connection_check.h"

#include <QRegularExpression>
#include <QStringList>
#include <cerrno>
#include <chrono>
#include <libpq-fe.h>
#include <memory>
#include <poll.h>
#include <vector>

namespace db::postgres {
namespace {

using Clock = std::chrono::steady_clock;

struct ConnectionDeleter {
    void operator()(PGconn* connection) const { PQfinish(connection); }
};
struct ResultDeleter {
    void operator()(PGresult* result) const { PQclear(result); }
};
using Connection = std::unique_ptr<PGconn, ConnectionDeleter>;
using Result = std::unique_ptr<PGresult, ResultDeleter>;

// The first connect_timeout that is a number decides: "1" gives 2 seconds, "30" gives 30. No such
// key, or a value that is no number, gives 10 seconds.
std::chrono::seconds connectTimeout(const std::vector<std::pair<QByteArray, QByteArray>>& keys) {
    for (const auto& [key, value] : keys)
        if (key == "connect_timeout") {
            bool ok = false;
            const int seconds = value.toInt(&ok);
            // libpq takes anything below two seconds as two.
            if (ok && seconds > 0)
                return std::chrono::seconds(std::max(seconds, 2));
            // Zero or less means no limit to libpq; a day stands in for it, so the deadline is
            // worked out the same way.
            if (ok)
                return std::chrono::hours(24);
        }
    return std::chrono::seconds(10);
}

// Starts the connection and waits for it, at most `timeout`. Started without
// blocking so that the verbose error form, which carries the server's SQLSTATE,
// is on before the server answers.
Connection connect(const ServerAddress& address, const std::optional<QString>& password,
                   bool& timedOut) {
    auto parameters = address.connectionParameters();
    const std::chrono::seconds timeout = connectTimeout(parameters);
    if (password)
        parameters.emplace_back(QByteArray("password"), password->toUtf8());
    // These arrays hold bare pointers into parameters, which must not grow or change until
    // PQconnectStartParams has returned.
    std::vector<const char*> keys;
    std::vector<const char*> values;
    for (const auto& [key, value] : parameters) {
        keys.push_back(key.constData());
        values.push_back(value.constData());
    }
    keys.push_back(nullptr);
    values.push_back(nullptr);

    Connection connection(PQconnectStartParams(keys.data(), values.data(), 0));
    // libpq has its own copy by now; this overwrites the UTF-8 one made here, not the caller's
    // QString.
    if (password)
        parameters.back().second.fill('\0');
    if (!connection || PQstatus(connection.get()) == CONNECTION_BAD)
        return connection;
    PQsetErrorVerbosity(connection.get(), PQERRORS_VERBOSE);

    const Clock::time_point deadline = Clock::now() + timeout;
    // libpq wants the first wait to be for writing, as if PQconnectPoll had just asked for it.
    PostgresPollingStatusType status = PGRES_POLLING_WRITING;
    while (status != PGRES_POLLING_OK && status != PGRES_POLLING_FAILED) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) {
            timedOut = true;
            return connection;
        }
        // The socket is asked for on each turn, since libpq may change it between polls, for
        // instance when it goes on to the next host.
        pollfd socket{.fd = PQsocket(connection.get()),
                      .events = short(status == PGRES_POLLING_READING ? POLLIN : POLLOUT),
                      .revents = 0};
        // Waits a second at most, then looks at the deadline again. PQconnectPoll runs only when
        // the socket is ready; a wait that ran out or was interrupted by a signal leaves the
        // status as it was.
        const int ready = poll(&socket, 1, int(std::min<long long>(left.count(), 1000)));
        if (ready < 0 && errno != EINTR)
            break;
        if (ready > 0)
            status = PQconnectPoll(connection.get());
    }
    return connection;
}

// The server's SQLSTATE in a verbose error ("FATAL:  3D000: database ... does not
// exist"); empty when the fault came from the library (no server answered, TLS).
QString sqlState(const QString& message) {
    static const QRegularExpression state(
        QStringLiteral("(?:FATAL|ERROR|PANIC):\\s+([0-9A-Z]{5}):"));
    const QRegularExpressionMatch match = state.match(message);
    return match.hasMatch() ? match.captured(1) : QString();
}

// The error as the user is shown it: without the SQLSTATE and the server's source
// location, on one line.
QString detailOf(const QString& message) {
    // "FATAL:  28P01: password authentication failed" becomes "FATAL: password authentication
    // failed": the captured severity word is put back, the code is not.
    static const QRegularExpression code(
        QStringLiteral("((?:FATAL|ERROR|PANIC):)\\s+[0-9A-Z]{5}:"));
    QStringList lines;
    for (const QString& line : message.split(u'\n', Qt::SkipEmptyParts)) {
        const QString trimmed = line.trimmed();
        if (!trimmed.isEmpty() && !trimmed.startsWith(QLatin1String("LOCATION:")))
            lines << QString(trimmed).replace(code, QStringLiteral("\\1"));
    }
    return lines.join(u' ').simplified();
}

// A timeout is decided first, whatever the message says; then the SQLSTATE, and the wording only
// where there is none.
EngineError faultOf(const ServerAddress& address, const QString& message, bool timedOut) {
    const QString shown = address.displayText();
    if (timedOut)
        return EngineError(ErrorKind::ServerUnreachable,
                           {.value = shown, .detail = QStringLiteral("timeout expired")});
    const QString detail = detailOf(message);
    const QString state = sqlState(message);
    if (state == QLatin1String("28P01") || state == QLatin1String("28000"))
        return EngineError(ErrorKind::ServerLoginRefused, {.value = shown, .detail = detail});
    if (state == QLatin1String("3D000"))
        return EngineError(ErrorKind::ServerDatabaseMissing, {.value = shown, .detail = detail});
    // Without a database name libpq takes the user's name for it, so that is the name given here.
    if (state == QLatin1String("42501"))
        return EngineError(
            ErrorKind::ServerNoRights,
            {.table = address.database().isEmpty() ? address.user() : address.database(),
             .value = shown,
             .detail = detail});
    // The server's own messages may speak of SSL too, so the wording counts only where no SQLSTATE
    // came.
    if (state.isEmpty() && (message.contains(QLatin1String("certificate"), Qt::CaseInsensitive) ||
                            message.contains(QLatin1String("SSL"))))
        return EngineError(ErrorKind::ServerCertificateRefused, {.value = shown, .detail = detail});
    // What is left lands here, also a server that answered with another state, such as 53300 for
    // too many connections.
    return EngineError(ErrorKind::ServerUnreachable, {.value = shown, .detail = detail});
}

Result run(PGconn* connection, const char* sql, const QByteArray& parameter) {
    const char* values[] = {parameter.constData()};
    return Result(PQexecParams(connection, sql, 1, nullptr, values, nullptr, nullptr, 0));
}

// Booleans come in text form as "t" or "f"; a NULL reads as empty text and so as false.
bool isTrue(const PGresult* result, int row, int column) {
    return QByteArray(PQgetvalue(result, row, column)) == "t";
}

// What the database holds in the garden's schema, and what the role may do there.
bool lookAtGarden(PGconn* connection, ConnectionCheck& check) {
    const QByteArray schema(kGardenSchema);
    const Result alive(PQexec(connection, "SELECT 1"));
    if (PQresultStatus(alive.get()) != PGRES_TUPLES_OK)
        return false;
    // The rights are asked by oid on the row found, so a missing schema gives no row, where asking
    // by its name would be an error.
    const Result found = run(connection,
                             "SELECT has_schema_privilege(n.oid, 'USAGE'), "
                             "has_schema_privilege(n.oid, 'CREATE') "
                             "FROM pg_catalog.pg_namespace n WHERE n.nspname = $1",
                             schema);
    if (PQresultStatus(found.get()) != PGRES_TUPLES_OK)
        return false;
    // Making the garden would begin with the schema, which takes CREATE on the database.
    if (PQntuples(found.get()) == 0) {
        const Result mayCreate(
            PQexec(connection, "SELECT has_database_privilege(current_database(), 'CREATE')"));
        if (PQresultStatus(mayCreate.get()) != PGRES_TUPLES_OK)
            return false;
        check.garden = GardenState::NoSchema;
        check.mayWrite = isTrue(mayCreate.get(), 0, 0);
        return true;
    }
    const bool usage = isTrue(found.get(), 0, 0);
    // Each right asked on its own: named together, the server says whether any is held.
    const Result tables = run(connection,
                              "SELECT has_table_privilege(c.oid, 'SELECT') AND "
                              "has_table_privilege(c.oid, 'INSERT') AND "
                              "has_table_privilege(c.oid, 'UPDATE') AND "
                              "has_table_privilege(c.oid, 'DELETE') "
                              "FROM pg_catalog.pg_class c "
                              "JOIN pg_catalog.pg_namespace n ON n.oid = c.relnamespace "
                              "WHERE n.nspname = $1 AND c.relkind IN ('r', 'p')",
                              schema);
    if (PQresultStatus(tables.get()) != PGRES_TUPLES_OK)
        return false;
    // Only ordinary and partitioned tables ('r', 'p') are counted, so a schema with nothing but
    // views is an EmptySchema.
    const int count = PQntuples(tables.get());
    if (count == 0) {
        check.garden = GardenState::EmptySchema;
        check.mayWrite = usage && isTrue(found.get(), 0, 1);
        return true;
    }
    check.garden = GardenState::Garden;
    // One table short of a right is enough: with t, f, t the result is false, as it is without
    // USAGE on the schema.
    check.mayWrite = usage;
    for (int row = 0; row < count; ++row)
        check.mayWrite = check.mayWrite && isTrue(tables.get(), row, 0);
    return true;
}

} // namespace

ConnectionCheck checkConnection(const ServerAddress& address,
                                const std::optional<QString>& password) {
    ConnectionCheck check;
    bool timedOut = false;
    const Connection connection = connect(address, password, timedOut);
    if (!connection) {
        check.error = EngineError(ErrorKind::ServerUnreachable,
                                  {.value = address.displayText(), .detail = "out of memory"});
        return check;
    }
    PGconn* pg = connection.get();
    if (timedOut || PQstatus(pg) != CONNECTION_OK) {
        const QString message = QString::fromUtf8(PQerrorMessage(pg));
        check.error = faultOf(address, message, timedOut);
        // Two cases ask for a password: the server wanted one and none was found, or the one given
        // was used and refused. A login refused without using it does not count, as another
        // password would not help.
        check.passwordNeeded = PQconnectionNeedsPassword(pg) ||
                               (password && check.error->kind() == ErrorKind::ServerLoginRefused &&
                                PQconnectionUsedPassword(pg));
        // This fault is raised by libpq itself and carries no SQLSTATE, so faultOf() cannot tell
        // it is about the login.
        if (PQconnectionNeedsPassword(pg))
            check.error =
                EngineError(ErrorKind::ServerLoginRefused,
                            {.value = address.displayText(), .detail = detailOf(message)});
        return check;
    }
    if (!lookAtGarden(pg, check)) {
        check.garden = GardenState::Unknown;
        // lookAtGarden() stops at its first failing query, so the connection still holds that
        // query's message.
        check.error = faultOf(address, QString::fromUtf8(PQerrorMessage(pg)), false);
    }
    return check;
}

} // namespace db::postgres

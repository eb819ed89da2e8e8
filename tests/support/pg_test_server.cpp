/*
 * Creates a throwaway database on a test server and runs SQL in it through libpq. Each call makes
 * its own connection and closes it again, so temporary tables, session settings and open
 * transactions do not carry over to the next call. A failed connection or refused statement is
 * recorded as a non-fatal test failure, and the caller simply gets an empty string.
 */
#include "pg_test_server.h"

#include <QUrl>
#include <QUuid>
#include <gtest/gtest.h>
#include <libpq-fe.h>

namespace testing_support {
namespace {

QString withDatabase(const QString& database, const QString& user) {
    QUrl url(testServerUri());
    url.setPath(QLatin1Char('/') + database);
    url.setUserName(user);
    return url.toString();
}

// Runs SQL on a database as the superuser; the first value of its result.
QString run(const QString& database, const QString& sql, bool mustSucceed = true) {
    PGconn* conn = PQconnectdb(withDatabase(database, QStringLiteral("postgres")).toUtf8());
    QString out;
    if (PQstatus(conn) != CONNECTION_OK) {
        ADD_FAILURE() << "test server: " << PQerrorMessage(conn);
    } else {
        PGresult* result = PQexec(conn, sql.toUtf8().constData());
        const ExecStatusType status = PQresultStatus(result);
        if (status == PGRES_TUPLES_OK && PQntuples(result) > 0)
            out = QString::fromUtf8(PQgetvalue(result, 0, 0));
        // The flag excuses only a refused statement; a failed connection is reported either way.
        if (mustSucceed && status != PGRES_TUPLES_OK && status != PGRES_COMMAND_OK)
            ADD_FAILURE() << "refused: " << sql.toStdString() << ": " << PQerrorMessage(conn);
        PQclear(result);
    }
    // libpq wants this call even after a failed connection, to free the object.
    PQfinish(conn);
    return out;
}

} // namespace

QString testServerUri() {
    return qEnvironmentVariable("VERDALO_TEST_PG_URI");
}

// Twelve hex digits of a random UUID keep the names of databases apart.
TestDatabase::TestDatabase()
    : name_(QStringLiteral("garden_") +
            QUuid::createUuid().toString(QUuid::Id128).left(12).toLower()) {
    run(QStringLiteral("postgres"), QStringLiteral("CREATE DATABASE \"%1\"").arg(name_));
}

TestDatabase::~TestDatabase() {
    // A database cannot be dropped from a connection to itself, hence "postgres"; FORCE ends
    // sessions still open in it, which would otherwise block the drop.
    run(QStringLiteral("postgres"),
        QStringLiteral("DROP DATABASE IF EXISTS \"%1\" WITH (FORCE)").arg(name_), false);
}

QString TestDatabase::uri(const QString& user) const {
    return withDatabase(name_, user);
}

void TestDatabase::exec(const QString& sql) const {
    run(name_, sql);
}

QString TestDatabase::query(const QString& sql) const {
    return run(name_, sql);
}

} // namespace testing_support

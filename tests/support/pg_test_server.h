#pragma once

#include <QString>

namespace testing_support {

// The tests' private PostgreSQL server (tests/support/pg_server.sh, fixture pg_server),
// whose superuser's URI comes in VERDALO_TEST_PG_URI; empty when it is not running.
QString testServerUri();

// A fresh database on the test server, dropped again at the end.
class TestDatabase {
public:
    TestDatabase();
    ~TestDatabase();
    TestDatabase(const TestDatabase&) = delete;
    TestDatabase& operator=(const TestDatabase&) = delete;

    const QString& name() const { return name_; }
    // The URI of this database for a role (the superuser by default).
    QString uri(const QString& user = QStringLiteral("postgres")) const;
    // Runs SQL as the superuser in this database (or in `database`); fails the test when
    // it is refused.
    void exec(const QString& sql) const;
    // The first value of a query run as the superuser, empty when there is none.
    QString query(const QString& sql) const;

private:
    QString name_;
};

} // namespace testing_support

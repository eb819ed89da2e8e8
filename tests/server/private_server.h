#pragma once

#include <QString>
#include <QTemporaryDir>
#include <memory>

// A PostgreSQL server of the test's own: initdb and pg_ctl of PostgreSQL 15 in a
// temporary folder, listening on 127.0.0.1 and 127.0.0.2 (a loopback address the
// program takes for another machine) at a free port. As root (in CI) the server runs
// as the user "postgres". The superuser logs in through the socket without a
// password; over TCP the role "trusted" needs none, every other role its password.
class PrivateServer {
public:
    PrivateServer() = default;
    ~PrivateServer();
    PrivateServer(const PrivateServer&) = delete;
    PrivateServer& operator=(const PrivateServer&) = delete;

    // Makes and starts the server; false with the reason when it cannot.
    bool start(QString& why);
    void stop();

    int port() const { return port_; }

    // Runs SQL as the superuser in a database; false with psql's words when it fails.
    bool run(const QString& sql, const QString& database, QString& why) const;

    // A TCP port on 127.0.0.1 that nothing listens on (just now).
    static int freePort();

private:
    // Runs a program as the server's user; its exit code, with its output in `output`.
    int runAsServerUser(const QString& program, const QStringList& arguments,
                        QString& output) const;

    std::unique_ptr<QTemporaryDir> folder_;
    int port_ = 0;
    bool running_ = false;
};

#pragma once

#include <QByteArray>
#include <QString>
#include <utility>
#include <vector>

namespace db {

// Where a garden on a PostgreSQL server lives: one server, a database and a role,
// read from a libpq connection URI
//   postgresql://USER@HOST:PORT/DATABASE?sslmode=verify-full&...
// A password never comes with it: a URI holding one is refused, and the password
// comes from libpq's password file or is asked for (see server_password.h).
class ServerAddress {
public:
    using Parameters = std::vector<std::pair<QString, QString>>;

    ServerAddress() = default;

    // Reads a connection URI. Throws EngineError ServerAddressHasPassword for a
    // password in it (as "user:secret@" or "password=") and ServerAddressInvalid when
    // it is not a URI of one PostgreSQL server; `alias` is named in the message.
    static ServerAddress parse(const QString& uri, const QString& alias = {});

    // The address of the fields of a form: an empty host is this machine's socket, a
    // port of 0 the default one; a root certificate (a file) for a host elsewhere.
    static ServerAddress fromParts(const QString& host, int port, const QString& database,
                                   const QString& user, const QString& rootCertificate = {});

    QString host() const { return host_; }         // empty: the local socket
    int port() const { return port_; }             // 0: the default port
    QString database() const { return database_; } // empty: the role's name
    QString user() const { return user_; }         // empty: the login name
    // Further parameters of the URI (sslmode, sslrootcert, ...), in their order.
    const Parameters& parameters() const { return parameters_; }
    QString parameter(const QString& name) const;

    // Whether the server is this machine: a local socket, localhost, 127.0.0.1 or ::1.
    bool isLocal() const;

    // The URI to keep in the alias file, without a password.
    QString uri() const;
    // The server as the user is shown it: "USER@HOST:PORT/DATABASE".
    QString displayText() const;

    // Keywords and values for libpq's PQconnectdbParams. For a server elsewhere the
    // certificate is checked against the name (sslmode=verify-full) and the system's
    // authorities unless the URI chose otherwise; a connection attempt gives up after
    // ten seconds unless the URI says how long.
    std::vector<std::pair<QByteArray, QByteArray>> connectionParameters() const;

    bool operator==(const ServerAddress&) const = default;

private:
    QString host_;
    int port_ = 0;
    QString database_;
    QString user_;
    Parameters parameters_;
};

// The system's bundle of trusted certificate authorities, or empty when none is found.
QString systemCertificateAuthorities();

} // namespace db

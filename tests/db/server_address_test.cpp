#include "db/alias.h"
#include "db/engine_error.h"
#include "db/server_address.h"
#include "db/server_password.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

using db::ErrorKind;
using db::ServerAddress;

QByteArray parameterOf(const ServerAddress& address, const char* key) {
    for (const auto& [k, v] : address.connectionParameters())
        if (k == key)
            return v;
    return "(none)";
}

// What a URI names, and how it goes back into the alias file.
TEST(ServerAddressTest, ReadsTheServerOfAConnectionUri) {
    struct Case {
        QString uri;
        QString host;
        int port;
        QString database;
        QString user;
        bool local;
        QString display;
    };
    const std::vector<Case> cases{
        {"postgresql://have@db.example.org:5433/verdalo", "db.example.org", 5433, "verdalo", "have",
         false, "have@db.example.org:5433/verdalo"},
        {"postgres://localhost/haven", "localhost", 0, "haven", "", true, "localhost/haven"},
        {"postgresql://ann%40klub@[::1]:6000/have?sslmode=disable", "::1", 6000, "have", "ann@klub",
         true, "ann@klub@[::1]:6000/have"},
        {"postgresql:///have?host=/var/run/postgresql&user=bo", "/var/run/postgresql", 0, "have",
         "bo", true, "bo@/var/run/postgresql/have"},
        {"POSTGRESQL://kim@127.0.0.1/Haven%20%C3%B8st", "127.0.0.1", 0, "Haven øst", "kim", true,
         "kim@127.0.0.1/Haven øst"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.uri.toStdString());
        const ServerAddress address = ServerAddress::parse(c.uri);
        EXPECT_EQ(address.host(), c.host);
        EXPECT_EQ(address.port(), c.port);
        EXPECT_EQ(address.database(), c.database);
        EXPECT_EQ(address.user(), c.user);
        EXPECT_EQ(address.isLocal(), c.local);
        EXPECT_EQ(address.displayText(), c.display);
        EXPECT_EQ(ServerAddress::parse(address.uri()), address) << address.uri().toStdString();
    }
}

TEST(ServerAddressTest, RefusesPasswordsAndWhatIsNotOneServer) {
    struct Case {
        QString uri;
        ErrorKind kind;
    };
    const std::vector<Case> cases{
        {"postgresql://have:hemmelig@db.example.org/verdalo", ErrorKind::ServerAddressHasPassword},
        {"postgresql://have:@db.example.org/verdalo", ErrorKind::ServerAddressHasPassword},
        {"postgresql://db.example.org/verdalo?password=hemmelig",
         ErrorKind::ServerAddressHasPassword},
        {"mysql://db.example.org/verdalo", ErrorKind::ServerAddressInvalid},
        {"/home/have/Data", ErrorKind::ServerAddressInvalid},
        {"postgresql://a.example.org,b.example.org/verdalo", ErrorKind::ServerAddressInvalid},
        {"postgresql://db.example.org:99999/verdalo", ErrorKind::ServerAddressInvalid},
        {"postgresql://db.example.org:abc/verdalo", ErrorKind::ServerAddressInvalid},
        {"postgresql://[::1/verdalo", ErrorKind::ServerAddressInvalid},
        {"postgresql://db.example.org/verdalo?sslmode", ErrorKind::ServerAddressInvalid},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.uri.toStdString());
        try {
            ServerAddress::parse(c.uri, "Zudev");
            ADD_FAILURE() << "accepted";
        } catch (const db::EngineError& error) {
            EXPECT_EQ(error.kind(), c.kind);
            EXPECT_FALSE(error.message().contains("hemmelig")) << error.message().toStdString();
        }
    }
}

// A server elsewhere is reached only over TLS with its certificate checked, unless
// the URI chose a weaker mode itself; this machine's server needs no certificate.
TEST(ServerAddressTest, AServerElsewhereIsCheckedByItsCertificate) {
    const ServerAddress remote = ServerAddress::parse("postgresql://have@db.example.org/verdalo");
    EXPECT_EQ(parameterOf(remote, "sslmode"), "verify-full");
    EXPECT_EQ(parameterOf(remote, "sslrootcert"), db::systemCertificateAuthorities().toUtf8());
    EXPECT_EQ(parameterOf(remote, "connect_timeout"), "10");

    const ServerAddress ownRoot =
        ServerAddress::fromParts("db.example.org", 5432, "verdalo", "have", "/home/have/root.crt");
    EXPECT_EQ(parameterOf(ownRoot, "sslrootcert"), "/home/have/root.crt");
    EXPECT_EQ(parameterOf(ownRoot, "sslmode"), "verify-full");

    const ServerAddress weaker =
        ServerAddress::parse("postgresql://have@db.example.org/verdalo?sslmode=require");
    EXPECT_EQ(parameterOf(weaker, "sslmode"), "require");

    const ServerAddress local = ServerAddress::parse("postgresql://have@localhost/verdalo");
    EXPECT_EQ(parameterOf(local, "sslmode"), "(none)");
    EXPECT_EQ(parameterOf(local, "sslrootcert"), "(none)");
}

void writeAliasFile(const QByteArray& content) {
    QDir().mkpath(QFileInfo(db::alias::aliasFilePath()).absolutePath());
    QFile file(db::alias::aliasFilePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

TEST(ServerAliasTest, AnAliasNamesAFolderOrAServer) {
    writeAliasFile("[Zudev]\nPATH=/data\nNETDIR=/net\n[Klub]\nTYPE=POSTGRESQL\n"
                   "SERVER=postgresql://have@db.example.org/verdalo\n[Brudt]\nTYPE=POSTGRESQL\n"
                   "SERVER=postgresql://have:x@db.example.org/verdalo\n");
    EXPECT_EQ(db::alias::kind("Zudev"), db::alias::Kind::Folder);
    EXPECT_EQ(db::alias::kind("klub"), db::alias::Kind::Server);
    EXPECT_EQ(db::alias::server("Klub").host(), "db.example.org");
    try {
        db::alias::path("Klub");
        ADD_FAILURE() << "a server alias gave a folder";
    } catch (const db::EngineError& error) {
        EXPECT_EQ(error.kind(), ErrorKind::AliasNotFolder);
    }
    try {
        db::alias::server("Brudt");
        ADD_FAILURE() << "a password was taken from the alias file";
    } catch (const db::EngineError& error) {
        EXPECT_EQ(error.kind(), ErrorKind::ServerAddressHasPassword);
    }

    // A folder alias moved to a server and back keeps nothing of the other kind.
    const ServerAddress address =
        ServerAddress::parse("postgresql://have@db.example.org:5433/verdalo?sslmode=verify-ca");
    db::alias::setServer("Zudev", address);
    EXPECT_EQ(db::alias::kind("Zudev"), db::alias::Kind::Server);
    EXPECT_EQ(db::alias::server("Zudev"), address);
    EXPECT_TRUE(db::alias::networkDirectory("Zudev").isEmpty());
    db::alias::setPath("Zudev", "/other");
    EXPECT_EQ(db::alias::kind("Zudev"), db::alias::Kind::Folder);
    EXPECT_EQ(db::alias::path("Zudev"), "/other");
    QFile file(db::alias::aliasFilePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    EXPECT_EQ(written.count("SERVER="), 2) << written.constData(); // Klub and Brudt
}

TEST(ServerPasswordTest, AskedOnceKeptInMemoryAndAskedAgainWhenRefused) {
    const ServerAddress address = ServerAddress::parse("postgresql://have@localhost/verdalo");
    EXPECT_FALSE(db::passwordFor(address)); // nobody to ask
    std::vector<bool> asked;
    db::setPasswordPrompt([&](const ServerAddress&, bool again) -> std::optional<QString> {
        asked.push_back(again);
        return again ? QStringLiteral("ny") : QStringLiteral("gammel");
    });
    EXPECT_EQ(db::passwordFor(address), "gammel");
    EXPECT_EQ(db::passwordFor(address), "gammel");
    EXPECT_EQ(db::passwordFor(address, true), "ny");
    EXPECT_EQ(asked, (std::vector<bool>{false, true}));
    db::forgetPassword(address);
    db::setPasswordPrompt([](const ServerAddress&, bool) { return std::nullopt; });
    EXPECT_FALSE(db::passwordFor(address));
    db::setPasswordPrompt({});
}

} // namespace

// Trying a server: what the check finds for each fault and each kind of database, in
// the words the user is shown, without ever naming a password.
#include "db/postgres/connection_check.h"
#include "kit/engine_messages.h"
#include "server_fixture.h"

#include <QFile>
#include <QRegularExpression>

using db::ErrorKind;
using db::postgres::GardenState;

namespace {

// Tries db::postgres::checkConnection against a private server, once for each row of a table of
// cases and twice more with libpq's password file. Each row gives the login to try and the whole
// expected result: fault, need of a password, state of the garden and right to write. For a fault,
// the user's message is checked too: it must hold the expected Danish words and the address, and
// must not hold a password in any language. The test body is shared, so a new case is only a new
// row.
struct CheckCase {
    const char* what;
    const char* user;
    const char* database;
    const char* host; // nullptr: 127.0.0.1
    bool nothingListens;
    std::optional<QString> password;
    std::optional<ErrorKind> fault; // nothing: the check succeeds
    bool passwordNeeded;
    GardenState garden;
    bool mayWrite;
    const char* danishWords; // part of the Danish message of the fault
};

// ServerTest brings the server and WithParamInterface brings GetParam, so each row runs as a test
// of its own with the full server fixture.
class ConnectionCheckTest : public ServerTest, public ::testing::WithParamInterface<CheckCase> {};

} // namespace

TEST_P(ConnectionCheckTest, FindsWhatTheServerHolds) {
    const CheckCase& c = GetParam();
    // A port that is free has no listener, which makes the server unreachable; the other rows pass
    // 0 and reach the private server. A row without a host uses 127.0.0.1.
    const db::ServerAddress address = serverAt(c.user, c.database, c.host ? c.host : "127.0.0.1",
                                               c.nothingListens ? PrivateServer::freePort() : 0);
    const db::postgres::ConnectionCheck check = db::postgres::checkConnection(address, c.password);

    // Compared for every row, so an unexpected success fails here just as an unexpected fault
    // does.
    EXPECT_EQ(check.ok(), !c.fault.has_value());
    // Both are tested because the error is read below: if the check wrongly succeeds there is none
    // to read, and the comparison above has already failed.
    if (c.fault && check.error) {
        EXPECT_EQ(check.error->kind(), *c.fault) << check.error->what();
        const QString danish = kit::engineMessage(*check.error, -1);
        // The expected words are UTF-8 bytes in a plain char array, and "nås" has a letter outside
        // ASCII, so they are converted explicitly.
        EXPECT_TRUE(danish.contains(QString::fromUtf8(c.danishWords))) << danish.toStdString();
        EXPECT_TRUE(danish.contains(address.displayText())) << danish.toStdString();
        // The passwords of both roles and the wrong one tried are sought in all five languages, 15
        // searches for each fault, whichever of them the row used.
        for (const QString& secret :
             {kAnnasPassword, kReadersPassword, QStringLiteral("tulipan-9")})
            for (int language = -1; language <= 3; ++language)
                EXPECT_FALSE(kit::engineMessage(*check.error, language).contains(secret));
    }
    // These three are checked for faults as well: a row with a fault expects the garden Unknown
    // and no right to write, since nothing could be looked up. passwordNeeded is true only where
    // the login was refused.
    EXPECT_EQ(check.passwordNeeded, c.passwordNeeded);
    EXPECT_EQ(check.garden, c.garden);
    EXPECT_EQ(check.mayWrite, c.mayWrite);
}

// Rows are filled by position, in the order of the fields of CheckCase. An empty {} in the place
// of the password means none is given, and in the place of the fault that the check succeeds. A
// row without a fault leaves the Danish words empty, as they are not looked at.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConnectionCheckTest,
    ::testing::Values(CheckCase{"nothing listens", "anna", "have", nullptr, true, kAnnasPassword,
                                ErrorKind::ServerUnreachable, false, GardenState::Unknown, false,
                                "kan ikke nås"},
                      CheckCase{"a password is wanted and none given",
                                "anna",
                                "have",
                                nullptr,
                                false,
                                {},
                                ErrorKind::ServerLoginRefused,
                                true,
                                GardenState::Unknown,
                                false,
                                "afviste login"},
                      CheckCase{"a wrong password", "anna", "have", nullptr, false,
                                QStringLiteral("tulipan-9"), ErrorKind::ServerLoginRefused, true,
                                GardenState::Unknown, false, "afviste login"},
                      CheckCase{"an unknown role", "ingen", "have", nullptr, false,
                                QStringLiteral("tulipan-9"), ErrorKind::ServerLoginRefused, true,
                                GardenState::Unknown, false, "afviste login"},
                      CheckCase{"the owner of a garden",
                                "anna",
                                "have",
                                nullptr,
                                false,
                                kAnnasPassword,
                                {},
                                false,
                                GardenState::Garden,
                                true,
                                ""},
                      CheckCase{"a role that may only read the garden",
                                "reader",
                                "have",
                                nullptr,
                                false,
                                kReadersPassword,
                                {},
                                false,
                                GardenState::Garden,
                                false,
                                ""},
                      CheckCase{"no password needed",
                                "trusted",
                                "have",
                                nullptr,
                                false,
                                {},
                                {},
                                false,
                                GardenState::Garden,
                                false,
                                ""},
                      CheckCase{"a database without the schema",
                                "anna",
                                "tom",
                                nullptr,
                                false,
                                kAnnasPassword,
                                {},
                                false,
                                GardenState::NoSchema,
                                true,
                                ""},
                      CheckCase{"a database with an empty schema",
                                "anna",
                                "skema",
                                nullptr,
                                false,
                                kAnnasPassword,
                                {},
                                false,
                                GardenState::EmptySchema,
                                true,
                                ""},
                      CheckCase{"a role that may not make the garden",
                                "trusted",
                                "tom",
                                nullptr,
                                false,
                                {},
                                {},
                                false,
                                GardenState::NoSchema,
                                false,
                                ""},
                      CheckCase{"a missing database", "anna", "findes-ikke", nullptr, false,
                                kAnnasPassword, ErrorKind::ServerDatabaseMissing, false,
                                GardenState::Unknown, false, "findes ikke"},
                      CheckCase{"a database the role may not connect to",
                                "trusted",
                                "lukket",
                                nullptr,
                                false,
                                {},
                                ErrorKind::ServerNoRights,
                                false,
                                GardenState::Unknown,
                                false,
                                "har ikke ret til"},
                      // 127.0.0.2 is this machine's loopback, but not a name the program takes for
                      // this machine: the connection must be TLS with a checked certificate, which
                      // the private server has not.
                      CheckCase{"a server elsewhere without TLS", "anna", "have", "127.0.0.2",
                                false, kAnnasPassword, ErrorKind::ServerCertificateRefused, false,
                                GardenState::Unknown, false, "kunne ikke godkendes"}),
    [](const ::testing::TestParamInfo<CheckCase>& info) {
        // GoogleTest allows only letters, digits and underscores in these names, so each run of
        // other characters becomes one underscore: "a wrong password" gives "a_wrong_password".
        // The names must differ, so two descriptions may not be told apart by punctuation alone.
        QString name = QString::fromUtf8(info.param.what);
        name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("_"));
        return name.toStdString();
    });

// libpq's password file is where a password lives for good: with it the check needs
// no password; a wrong one in it is a refused login, not a question.
TEST_F(ServerTest, TheCheckTakesThePasswordFromLibpqsPasswordFile) {
    const QString file = QDir::home().filePath(QStringLiteral(".pgpass"));
    // Called twice, and Truncate makes the second call replace the first line. With both lines in
    // the file libpq would take the first that matches and never see the later password. The
    // ASSERT leaves only the lambda, not the test.
    const auto writePasswordFile = [&](const QString& password) {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The fields are host, port, database, user and password. libpq uses the line only if the
        // first four match the connection, so the port of the running server is filled in.
        out.write(QStringLiteral("127.0.0.1:%1:have:anna:%2\n")
                      .arg(privateServer().port())
                      .arg(password)
                      .toUtf8());
        out.close();
        // On Unix libpq ignores a password file that the group or others can access, so the rights
        // are narrowed to the owner; otherwise the check would find no password at all.
        out.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    };
    // Names the file to libpq outright instead of leaving it to look in its default place. The
    // variable holds for the whole process and must be set before the first connection.
    qputenv("PGPASSFILE", file.toLocal8Bit());

    writePasswordFile(kAnnasPassword);
    // No password is passed, and the table above shows that anna is refused without one, so a
    // success can only come from the file.
    const auto found = db::postgres::checkConnection(serverAt("anna", "have"));
    EXPECT_TRUE(found.ok()) << (found.error ? found.error->what() : "");
    EXPECT_EQ(found.garden, GardenState::Garden);

    writePasswordFile(QStringLiteral("gammel"));
    const auto refused = db::postgres::checkConnection(serverAt("anna", "have"));
    // Asserted rather than expected, because the next line reads the error, which exists only
    // after a failed check.
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.error->kind(), ErrorKind::ServerLoginRefused);
    // Here the flag is false, whereas a wrong password passed in by the caller gives true in the
    // table above. The kind of fault is the same in both, so this flag alone tells whether to ask
    // the user.
    EXPECT_FALSE(refused.passwordNeeded);
}

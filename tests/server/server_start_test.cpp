// The start on a server alias: no data folder, no lock; the password asked for in
// the program's window when the server wants one (again while it is refused) and kept
// for the session; a server that cannot be used is explained and the program ends; a
// role that may only read opens the garden read-only.
#include "data/data_folder.h"
#include "data/program_settings.h"
#include "db/access.h"
#include "db/server_password.h"
#include "kit/engine_messages.h"
#include "kit/language.h"
#include "kit/password_dialog.h"
#include "server_fixture.h"
#include "shell/start_up.h"

#include <QDirIterator>
#include <QRegularExpression>

namespace {

struct StartCase {
    const char* what;
    const char* user;
    const char* database;
    bool nothingListens;
    std::vector<std::optional<QString>> answers;
    int language;
    DataFolderStart::Outcome outcome;
    int windows;             // password windows answered
    db::ReadOnlyCause cause; // of the alias after the start
    const char* errorWords;  // part of the error box's text; nullptr: no error box
};

class ServerStartTest : public ServerTest, public ::testing::WithParamInterface<StartCase> {};

// Every file the program made in the home's data and settings folders.
QStringList filesMade() {
    QStringList files;
    for (const QString& root : {QDir::home().filePath(QStringLiteral(".local")),
                                QDir::home().filePath(QStringLiteral(".config"))}) {
        QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << it.next();
    }
    return files;
}

} // namespace

TEST_P(ServerStartTest, StartsOnTheServerAsItAllows) {
    const StartCase& c = GetParam();
    const db::ServerAddress address = serverAt(c.user, c.database, QStringLiteral("127.0.0.1"),
                                               c.nothingListens ? PrivateServer::freePort() : 0);
    db::alias::setServer(QStringLiteral("Zudev"), address);
    // The language last chosen with the server is what the start speaks.
    if (c.language != -1)
        data::programSettings()->setValue(QStringLiteral("Server/Sprog"), c.language);
    const QStringList before = filesMade();
    kit::installPasswordPrompt();

    DataFolderStart start;
    start.prepareAhead();
    DataFolderStart::Outcome outcome;
    PasswordWindowAnswers answers(c.answers);
    outcome = start.open();

    EXPECT_EQ(outcome, c.outcome);
    EXPECT_TRUE(start.onServer());
    EXPECT_EQ(answers.messages.size(), c.windows);
    EXPECT_EQ(db::aliasReadOnlyCause(QStringLiteral("Zudev")), c.cause);
    const QStringList errors = dialogs->texts(kit::MessageIcon::Error);
    if (c.errorWords) {
        ASSERT_EQ(errors.size(), 1);
        EXPECT_TRUE(errors[0].contains(QString::fromUtf8(c.errorWords))) << errors[0].toStdString();
    } else {
        EXPECT_TRUE(errors.empty()) << errors.join(u'\n').toStdString();
    }
    EXPECT_EQ(filesMade(), before) << "no data folder, no lock, nothing written";
    for (const QString& message : dialogs->texts())
        EXPECT_FALSE(message.contains(kAnnasPassword) || message.contains(kReadersPassword));
    if (outcome != DataFolderStart::Outcome::Quit && !c.answers.empty()) {
        // The password given is kept for the tables: asked for once only.
        db::setPasswordPrompt([](const db::ServerAddress&, bool) -> std::optional<QString> {
            ADD_FAILURE() << "asked again";
            return std::nullopt;
        });
        EXPECT_EQ(db::passwordFor(address), c.answers.back());
    }
    dialogs->clear();
    start.tellIfReadOnly();
    EXPECT_EQ(dialogs->texts(kit::MessageIcon::Information).size(),
              c.cause == db::ReadOnlyCause::None ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, ServerStartTest,
                         ::testing::Values(StartCase{"the password right the second time",
                                                     "anna",
                                                     "have",
                                                     false,
                                                     {QStringLiteral("tulipan-9"), kAnnasPassword},
                                                     -1,
                                                     DataFolderStart::Outcome::Write,
                                                     2,
                                                     db::ReadOnlyCause::None,
                                                     nullptr},
                                           StartCase{"no password wanted, the garden made",
                                                     "trusted",
                                                     "ny",
                                                     false,
                                                     {},
                                                     -1,
                                                     DataFolderStart::Outcome::Write,
                                                     0,
                                                     db::ReadOnlyCause::None,
                                                     nullptr},
                                           StartCase{"no garden, and the role may not make it",
                                                     "trusted",
                                                     "tom",
                                                     false,
                                                     {},
                                                     -1,
                                                     DataFolderStart::Outcome::Quit,
                                                     0,
                                                     db::ReadOnlyCause::None,
                                                     "findes ikke i databasen"},
                                           StartCase{"a role that may only read",
                                                     "reader",
                                                     "have",
                                                     false,
                                                     {kReadersPassword},
                                                     -1,
                                                     DataFolderStart::Outcome::Browse,
                                                     1,
                                                     db::ReadOnlyCause::ServerRoleReadOnly,
                                                     nullptr},
                                           StartCase{"the password window cancelled",
                                                     "anna",
                                                     "have",
                                                     false,
                                                     {std::nullopt},
                                                     -1,
                                                     DataFolderStart::Outcome::Quit,
                                                     1,
                                                     db::ReadOnlyCause::None,
                                                     nullptr},
                                           StartCase{"nothing listens",
                                                     "anna",
                                                     "have",
                                                     true,
                                                     {},
                                                     -1,
                                                     DataFolderStart::Outcome::Quit,
                                                     0,
                                                     db::ReadOnlyCause::None,
                                                     "kan ikke nås"},
                                           StartCase{"nothing listens, in English",
                                                     "anna",
                                                     "have",
                                                     true,
                                                     {},
                                                     0,
                                                     DataFolderStart::Outcome::Quit,
                                                     0,
                                                     db::ReadOnlyCause::None,
                                                     "cannot be reached"},
                                           StartCase{"a missing database, in German",
                                                     "anna",
                                                     "findes-ikke",
                                                     false,
                                                     {kAnnasPassword},
                                                     3,
                                                     DataFolderStart::Outcome::Quit,
                                                     1,
                                                     db::ReadOnlyCause::None,
                                                     "existiert nicht"}),
                         [](const ::testing::TestParamInfo<StartCase>& info) {
                             QString name = QString::fromUtf8(info.param.what);
                             name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")),
                                          QStringLiteral("_"));
                             return name.toStdString();
                         });

// A language chosen while the program runs on a server is the one its next start
// speaks, before it has reached the garden's settings.
TEST_F(ServerTest, TheStartOnAServerKeepsTheLanguageChosenForTheNextStart) {
    db::alias::setServer(QStringLiteral("Zudev"), serverAt("trusted", "ny"));
    {
        DataFolderStart start;
        ASSERT_EQ(start.open(), DataFolderStart::Outcome::Write);
        kit::setInterfaceLanguage(2);
    }
    kit::setInterfaceLanguage(-1);
    EXPECT_EQ(data::programSettings()->value(QStringLiteral("Server/Sprog")).toInt(), 2);
    db::alias::setServer(
        QStringLiteral("Zudev"),
        serverAt("anna", "have", QStringLiteral("127.0.0.1"), PrivateServer::freePort()));
    DataFolderStart start;
    EXPECT_EQ(start.open(), DataFolderStart::Outcome::Quit);
    const QStringList errors = dialogs->texts(kit::MessageIcon::Error);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains(QStringLiteral("kan inte nås"))) << errors[0].toStdString();
}

// A server address that cannot be used (a password written into it by hand) is
// explained before anything is tried, and the program ends.
TEST_F(ServerTest, AServerAddressWithAPasswordEndsTheStartWithItsMessage) {
    QDir().mkpath(QFileInfo(db::alias::aliasFilePath()).path());
    QFile file(db::alias::aliasFilePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QStringLiteral(
                   "[Zudev]\nTYPE=POSTGRESQL\nSERVER=postgresql://anna:rose-7@127.0.0.1:%1/have\n")
                   .arg(privateServer().port())
                   .toUtf8());
    file.close();
    DataFolderStart start;
    EXPECT_EQ(start.open(), DataFolderStart::Outcome::Quit);
    const QStringList errors = dialogs->texts(kit::MessageIcon::Error);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains(QStringLiteral("adgangskode"))) << errors[0].toStdString();
    EXPECT_FALSE(errors[0].contains(kAnnasPassword));
    EXPECT_FALSE(QFileInfo::exists(data::defaultDataFolder()));
}

#include "server_fixture.h"

#include "db/access.h"
#include "db/server_password.h"
#include "kit/language.h"
#include "kit/password_dialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

PrivateServer* theServer = nullptr;

class ServerEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        server_ = std::make_unique<PrivateServer>();
        QString why;
        ASSERT_TRUE(server_->start(why)) << why.toStdString();
        theServer = server_.get();
        const QStringList statements{
            "CREATE ROLE anna LOGIN PASSWORD 'rose-7'",
            "CREATE ROLE reader LOGIN PASSWORD 'read-1'",
            "CREATE ROLE trusted LOGIN",
            "CREATE DATABASE have OWNER anna",
            "CREATE DATABASE tom OWNER anna",
            "CREATE DATABASE ny OWNER trusted",
            "CREATE DATABASE skema OWNER anna",
            "CREATE DATABASE lukket",
            "REVOKE CONNECT ON DATABASE lukket FROM PUBLIC",
        };
        for (const QString& sql : statements)
            ASSERT_TRUE(server_->run(sql, QStringLiteral("postgres"), why)) << why.toStdString();
        ASSERT_TRUE(server_->run(
            QStringLiteral("CREATE SCHEMA verdalo AUTHORIZATION anna;"
                           "CREATE TABLE verdalo.\"Planter\" (regnr integer PRIMARY KEY);"
                           "ALTER TABLE verdalo.\"Planter\" OWNER TO anna;"
                           "GRANT USAGE ON SCHEMA verdalo TO reader, trusted;"
                           "GRANT SELECT ON verdalo.\"Planter\" TO reader, trusted;"),
            QStringLiteral("have"), why))
            << why.toStdString();
        ASSERT_TRUE(server_->run(QStringLiteral("CREATE SCHEMA verdalo AUTHORIZATION anna"),
                                 QStringLiteral("skema"), why))
            << why.toStdString();
    }
    void TearDown() override {
        theServer = nullptr;
        server_.reset();
    }

private:
    std::unique_ptr<PrivateServer> server_;
};

[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new ServerEnvironment);

} // namespace

PrivateServer& privateServer() {
    return *theServer;
}

db::ServerAddress serverAt(const QString& user, const QString& database, const QString& host,
                           int port) {
    return db::ServerAddress::fromParts(host, port == 0 ? privateServer().port() : port, database,
                                        user);
}

PasswordWindowAnswers::PasswordWindowAnswers(std::vector<std::optional<QString>> answers)
    : answers_(std::move(answers)) {
    connect(&timer_, &QTimer::timeout, this, [this] { look(); });
    timer_.start(20);
}

void PasswordWindowAnswers::look() {
    auto* window = qobject_cast<kit::PasswordDialog*>(QApplication::activeModalWidget());
    if (!window || window->property("answered").toBool())
        return;
    window->setProperty("answered", true);
    if (messages.size() >= qsizetype(answers_.size())) {
        ++unanswered;
        QTest::mouseClick(window->buttons->button(QDialogButtonBox::Cancel), Qt::LeftButton);
        return;
    }
    const std::optional<QString> answer = answers_[messages.size()];
    messages << window->messageLabel->text();
    if (!answer) {
        QTest::mouseClick(window->buttons->button(QDialogButtonBox::Cancel), Qt::LeftButton);
        return;
    }
    QTest::keyClicks(window->passwordEdit, *answer);
    QTest::mouseClick(window->buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
}

void ServerTest::SetUp() {
    ASSERT_NE(theServer, nullptr) << "the private server did not start";
    QDir(QDir::home().filePath(QStringLiteral(".config"))).removeRecursively();
    QDir(QDir::home().filePath(QStringLiteral(".local"))).removeRecursively();
    kit::setInterfaceLanguage(-1);
    db::setAliasReadOnly(QStringLiteral("Zudev"), db::ReadOnlyCause::None);
    // No password file unless a test writes one: libpq would look for ~/.pgpass of the
    // user's own home.
    qputenv("PGPASSFILE", QDir::home().filePath(QStringLiteral("no-pgpass")).toLocal8Bit());
}

void ServerTest::TearDown() {
    for (const char* user : {"anna", "reader", "trusted"})
        for (const char* database : {"have", "tom", "skema", "lukket", "findes-ikke"})
            db::forgetPassword(serverAt(user, database));
    db::setPasswordPrompt({});
    kit::setInterfaceLanguage(-1);
}

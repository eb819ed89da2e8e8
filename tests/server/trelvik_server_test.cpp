// Trelvik's server page, driven as a user does: what lands in the alias file (never a
// password), and "Test forbindelsen" against the private server.
#include "data/data_folder.h"
#include "server_fixture.h"
#include "tools/trelvik_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

namespace {

const QString kAlias = QStringLiteral("Zudev");

// Types over what a field holds, as a user selecting it first does.
void typeInto(QLineEdit* edit, const QString& text) {
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

void chooseServer(tools::TrelvikWindow& window, const QString& host, int port,
                  const QString& database, const QString& user) {
    QTest::mouseClick(window.serverChoice, Qt::LeftButton);
    typeInto(window.hostEdit, host);
    window.portEdit->selectAll();
    QTest::keyClicks(window.portEdit, QString::number(port));
    typeInto(window.databaseEdit, database);
    typeInto(window.userEdit, user);
}

} // namespace

// A new user chooses the server: the folder's row gives way to the server's page, the
// test asks the password (again when it was wrong) and uses it once; "Opret alias"
// writes the server, and nothing anywhere holds the password. No data folder is made.
TEST_F(ServerTest, TrelvikPointsTheAliasAtTheServerWithoutThePassword) {
    tools::TrelvikWindow window;
    window.show();
    EXPECT_TRUE(window.folderChoice->isChecked());
    chooseServer(window, QStringLiteral("127.0.0.1"), privateServer().port(),
                 QStringLiteral("have"), QStringLiteral("anna"));
    EXPECT_FALSE(window.folderEdit->isVisible());
    EXPECT_TRUE(window.serverPage->isVisible());
    EXPECT_FALSE(window.certificateEdit->isEnabled()) << "a server on this machine";

    {
        PasswordWindowAnswers answers({QStringLiteral("tulipan-9"), kAnnasPassword});
        QTest::mouseClick(window.testButton, Qt::LeftButton);
        ASSERT_EQ(answers.messages.size(), 2);
        EXPECT_TRUE(answers.messages[0].contains(QStringLiteral("anna")));
        EXPECT_TRUE(answers.messages[0].contains(QStringLiteral("have")));
        EXPECT_FALSE(answers.messages[0].contains(QStringLiteral("igen")));
        EXPECT_TRUE(answers.messages[1].contains(QStringLiteral("igen")));
    }
    EXPECT_TRUE(window.resultLabel->text().contains(QStringLiteral("Forbindelsen virker")))
        << window.resultLabel->text().toStdString();
    EXPECT_TRUE(window.resultLabel->text().contains(QStringLiteral("rummer en have")));
    EXPECT_FALSE(QFile::exists(db::alias::aliasFilePath())) << "a test writes nothing";

    // The test kept nothing: the next one asks again.
    {
        PasswordWindowAnswers answers({std::nullopt});
        QTest::mouseClick(window.testButton, Qt::LeftButton);
        EXPECT_EQ(answers.messages.size(), 1);
        EXPECT_TRUE(window.resultLabel->text().contains(QStringLiteral("ikke prøvet")));
    }

    QTest::mouseClick(window.applyButton, Qt::LeftButton);
    EXPECT_TRUE(dialogs->messages.empty()) << dialogs->texts().join(u'\n').toStdString();
    const QByteArray aliasFile = contentsOf(db::alias::aliasFilePath());
    EXPECT_TRUE(aliasFile.contains("TYPE=POSTGRESQL")) << aliasFile.constData();
    EXPECT_TRUE(aliasFile.contains(QStringLiteral("SERVER=postgresql://anna@127.0.0.1:%1/have")
                                       .arg(privateServer().port())
                                       .toUtf8()))
        << aliasFile.constData();
    EXPECT_FALSE(aliasFile.contains(kAnnasPassword.toUtf8()));
    EXPECT_FALSE(aliasFile.contains("tulipan-9"));
    EXPECT_FALSE(aliasFile.contains("PATH="));
    EXPECT_EQ(db::alias::kind(kAlias), db::alias::Kind::Server);
    EXPECT_EQ(db::alias::server(kAlias), serverAt("anna", "have"));
    EXPECT_FALSE(QFileInfo::exists(data::defaultDataFolder()));

    // The next start of Trelvik offers the server as it was chosen.
    tools::TrelvikWindow again;
    EXPECT_TRUE(again.serverChoice->isChecked());
    EXPECT_EQ(again.hostEdit->text(), QStringLiteral("127.0.0.1"));
    EXPECT_EQ(again.portEdit->value(), privateServer().port());
    EXPECT_EQ(again.databaseEdit->text(), QStringLiteral("have"));
    EXPECT_EQ(again.userEdit->text(), QStringLiteral("anna"));
}

// A server elsewhere is checked against a root certificate: the field opens for it, a
// file that is not there is refused, one that is goes into the alias with the server.
// What cannot be a server's name is refused; nothing is written then.
TEST_F(ServerTest, TrelvikChecksTheServerElsewhereAndWhatCannotBeAnAddress) {
    tools::TrelvikWindow window;
    window.show();
    chooseServer(window, QStringLiteral("have.example.org"), 5433, QStringLiteral("have"),
                 QStringLiteral("anna"));
    EXPECT_TRUE(window.certificateEdit->isEnabled());

    typeInto(window.certificateEdit, QDir::home().filePath(QStringLiteral("mangler.crt")));
    EXPECT_FALSE(window.applyServer());
    EXPECT_EQ(dialogs->texts(kit::MessageIcon::Warning).size(), 1);
    EXPECT_FALSE(QFile::exists(db::alias::aliasFilePath()));

    for (const QString& host :
         {QStringLiteral("have example.org"), QStringLiteral("a,b"), QStringLiteral("anna@have")}) {
        dialogs->clear();
        typeInto(window.hostEdit, host);
        EXPECT_FALSE(window.applyServer()) << host.toStdString();
        EXPECT_EQ(dialogs->texts(kit::MessageIcon::Warning).size(), 1) << host.toStdString();
    }
    dialogs->clear();
    typeInto(window.hostEdit, QStringLiteral("have.example.org"));
    typeInto(window.databaseEdit, QString());
    EXPECT_FALSE(window.applyServer());
    EXPECT_EQ(dialogs->texts(kit::MessageIcon::Warning).size(), 1);
    EXPECT_FALSE(QFile::exists(db::alias::aliasFilePath()));

    const QString certificate = QDir::home().filePath(QStringLiteral("klub-rod.crt"));
    QFile(certificate).open(QIODevice::WriteOnly);
    typeInto(window.databaseEdit, QStringLiteral("have"));
    typeInto(window.certificateEdit, certificate);
    dialogs->clear();
    ASSERT_TRUE(window.applyServer()) << dialogs->texts().join(u'\n').toStdString();
    const db::ServerAddress written = db::alias::server(kAlias);
    EXPECT_EQ(written.host(), QStringLiteral("have.example.org"));
    EXPECT_EQ(written.port(), 5433);
    EXPECT_EQ(written.parameter(QStringLiteral("sslrootcert")), certificate);
    EXPECT_FALSE(written.isLocal());
}

// Going back to a folder after a server: the folder's row is offered again and the
// alias names the folder, as before.
TEST_F(ServerTest, TrelvikGoesBackFromAServerToAFolder) {
    db::alias::setServer(kAlias, serverAt("anna", "have"));
    tools::TrelvikWindow window;
    window.show();
    EXPECT_TRUE(window.serverChoice->isChecked());
    EXPECT_EQ(window.folderEdit->text(), data::defaultDataFolder());
    QTest::mouseClick(window.folderChoice, Qt::LeftButton);
    EXPECT_TRUE(window.folderEdit->isVisible());
    EXPECT_FALSE(window.serverPage->isVisible());
    QTest::mouseClick(window.applyButton, Qt::LeftButton);
    EXPECT_EQ(db::alias::kind(kAlias), db::alias::Kind::Folder);
    EXPECT_EQ(db::alias::path(kAlias), data::defaultDataFolder());
    EXPECT_FALSE(contentsOf(db::alias::aliasFilePath()).contains("SERVER="));
}

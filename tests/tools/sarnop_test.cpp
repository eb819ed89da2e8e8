#include "data/data_folder.h"
#include "os/data_folder_lock.h"
#include "tool_fixture.h"
#include "tools/sarnop_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTest>

namespace {

const QString kAlias = QStringLiteral("Zudev");

// The alias's network directory as the alias file holds it.
QString recordedNetworkDirectory() {
    QSettings aliases(db::alias::aliasFilePath(), QSettings::IniFormat);
    return aliases.value(QStringLiteral("Zudev/NETDIR")).toString();
}

} // namespace

TEST_F(ToolTest, SarnopNeedsTheAliasFirst) {
    tools::SarnopWindow window;
    EXPECT_TRUE(window.resultLabel->text().contains(QStringLiteral("Trin 1")));
    EXPECT_FALSE(window.applyButton->isEnabled());
    EXPECT_FALSE(window.folderEdit->isEnabled());
    EXPECT_TRUE(window.closeButton->isEnabled());
    EXPECT_FALSE(QFile::exists(db::alias::aliasFilePath()));
}

// A garden on a server has no lock file and so no network directory: Sarnop says so,
// offers only "Luk" and leaves the alias as it is.
TEST_F(ToolTest, SarnopHasNothingToSetForAGardenOnAServer) {
    db::alias::setServer(QStringLiteral("Zudev"),
                         db::ServerAddress::fromParts(QStringLiteral("have.example.org"), 5432,
                                                      QStringLiteral("verdalo"),
                                                      QStringLiteral("anna")));
    const QByteArray before = contentsOf(db::alias::aliasFilePath());
    tools::SarnopWindow window;
    EXPECT_TRUE(window.resultLabel->text().contains(QStringLiteral("PostgreSQL-serveren")))
        << window.resultLabel->text().toStdString();
    EXPECT_TRUE(window.resultLabel->text().contains(QStringLiteral("anna@have.example.org")));
    EXPECT_FALSE(window.applyButton->isEnabled());
    EXPECT_FALSE(window.folderEdit->isEnabled());
    EXPECT_TRUE(window.closeButton->isEnabled());
    EXPECT_EQ(contentsOf(db::alias::aliasFilePath()), before);
}

// The data folder is offered as the network directory; another folder is made and
// recorded with the alias, and choosing the data folder again removes the record,
// so the lock follows the data folder when the alias moves.
TEST_F(ToolTest, SarnopRecordsTheNetworkDirectoryWithTheAlias) {
    const QString dataFolder = data::ensureDefaultAlias();
    {
        tools::SarnopWindow window;
        EXPECT_EQ(window.folderEdit->text(), dataFolder);
        EXPECT_TRUE(window.dataFolderLabel->text().contains(dataFolder));
        const QString shared = QDir::home().filePath(QStringLiteral("net/verdalo"));
        window.folderEdit->setText(shared);
        QTest::mouseClick(window.applyButton, Qt::LeftButton);
        EXPECT_TRUE(dialogs->messages.empty()) << dialogs->texts().join('\n').toStdString();
        EXPECT_TRUE(QFileInfo(shared).isDir());
        EXPECT_EQ(db::alias::networkDirectory(kAlias), shared);
        EXPECT_EQ(recordedNetworkDirectory(), shared);
        EXPECT_EQ(db::alias::path(kAlias), dataFolder) << "the data folder stays";
    }
    tools::SarnopWindow again;
    EXPECT_EQ(again.folderEdit->text(), QDir::home().filePath(QStringLiteral("net/verdalo")));
    again.folderEdit->setText(dataFolder + QStringLiteral("/"));
    ASSERT_TRUE(again.applyFolder());
    EXPECT_EQ(db::alias::networkDirectory(kAlias), QString());
    EXPECT_EQ(recordedNetworkDirectory(), QString());
}

// While a program holds the lock where it lies now, moving it would let a second
// writer in: refused with a message naming the holder, and nothing changes.
TEST_F(ToolTest, SarnopRefusesWhileTheDataFolderIsInUse) {
    const QString dataFolder = data::ensureDefaultAlias();
    os::DataFolderLock running(dataFolder);
    ASSERT_EQ(running.tryTake(), os::DataFolderLock::Result::Taken);
    const QByteArray aliasesBefore = contentsOf(db::alias::aliasFilePath());

    tools::SarnopWindow window;
    window.folderEdit->setText(QDir::home().filePath(QStringLiteral("net")));
    EXPECT_FALSE(window.applyFolder());
    ASSERT_EQ(dialogs->texts(kit::MessageIcon::Error).size(), 1);
    EXPECT_TRUE(
        dialogs->texts(kit::MessageIcon::Error)[0].contains(QStringLiteral("Afslut Zudev")));
    EXPECT_EQ(contentsOf(db::alias::aliasFilePath()), aliasesBefore);

    running.release();
    dialogs->clear();
    EXPECT_TRUE(window.applyFolder());
}

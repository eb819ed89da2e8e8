// Backups of a garden on a server, and restores into one, on the private test server.
#include "backup/archives.h"
#include "backup/backup_maker.h"
#include "backup/backup_settings.h"
#include "backup/commands.h"
#include "backup/failure.h"
#include "backup/restart.h"
#include "backup/server_garden.h"
#include "backup/texts.h"
#include "backup/unpacked_backup.h"
#include "data/data_folder.h"
#include "data/dm.h"
#include "data/schema.h"
#include "db/alias.h"
#include "db/postgres/connection.h"
#include "db/postgres/server_files.h"
#include "db/table.h"
#include "garden_contents.h"
#include "kit/testing/scripted_dialogs.h"
#include "pg_test_server.h"
#include "test_home.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QThread>
#include <gtest/gtest.h>

namespace {

using testing_support::openGardenTable;

// Every table's rows as text, in the table's order, the journal's included.
QStringList contents(const QString& alias) {
    // The same schema list in the same order is used for whichever alias is given, so a folder
    // garden and a server garden can be compared with a plain ==.
    std::vector<data::TableSchema> all = data::schemas();
    for (const data::TableSchema& schema : data::journalSchemas())
        all.push_back(schema);
    return testing_support::gardenContents(alias, all);
}

// Plants, numbers out of order and values of every kind that a copy could change.
void addRows(const QString& alias, const QString& name) {
    auto plants = openGardenTable(alias, "Planter.db");
    // The highest number comes first on purpose. Code that took the next number from the last row
    // would give 4, while the right answer after 7 and 3 is 8.
    const std::vector<int> numbers = {7, 3};
    for (int regnr : numbers) {
        plants->append();
        plants->fieldByName("Regnr").setAsInteger(regnr);
        plants->fieldByName("Plantenavn").setAsString(name + QString::number(regnr));
        plants->fieldByName("Antal").setAsFloat(2.5);
        plants->fieldByName("Plantet").setValue(QDate(2026, 4, 30));
        plants->fieldByName("Pris").setAsString("12,3456");
        // The line break and the letter outside ASCII show up a copy that loses either.
        plants->fieldByName("Notater").setAsString("første linje\nanden linje");
        plants->post();
    }
    // The numbers also go into Regnr.db, the table the next plant number is taken from, so a
    // restore has to bring both tables along.
    auto numbersTable = openGardenTable(alias, "Regnr.db");
    for (int regnr : numbers) {
        numbersTable->append();
        numbersTable->fieldByName("Regnr").setAsInteger(regnr);
        numbersTable->post();
    }
}

QString picture(const QString& folder, const QString& name) {
    // Hex keeps zero bytes and bytes that are not text comparable and readable in a failure
    // message. A file that cannot be opened gives an empty string, just as an empty file does, so
    // compare only with a picture that has content.
    QFile file(QDir(folder).filePath("Billeder/" + name));
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll().toHex()) : QString();
}

class ServerBackupTest : public ::testing::Test {
protected:
    void SetUp() override {
        // GTEST_SKIP returns from SetUp and the test body is not run, so database stays null
        // without a server.
        if (testing_support::testServerUri().isEmpty())
            GTEST_SKIP() << "no test server (run through CTest, fixture pg_server)";
        // Aliases an earlier test stored must go before this test registers its own.
        QFile::remove(db::alias::aliasFilePath());
        database = std::make_unique<testing_support::TestDatabase>();
        db::alias::setServer("Server", db::ServerAddress::parse(database->uri()));
        // A fatal failure here also keeps the test body from running on a half-made garden.
        ASSERT_TRUE(data::makeServerGarden("Server"));
        folder = testing_support::makeFolder("data");
        db::alias::setPath("Folder", folder);
        data::makeDataFolder(folder);
        backups = testing_support::makeFolder("backups");
    }
    std::unique_ptr<testing_support::TestDatabase> database;
    QString folder;
    QString backups;
};

TEST_F(ServerBackupTest, ABackupOfAServerGardenRestoredIntoADataFolderEqualsIt) {
    addRows("Server", "Rose ");
    // The length is given because a zero byte sits at index 16. Without it the array would end
    // there, and a copy that stopped at the zero would pass unnoticed.
    const QByteArray jpeg("\xff\xd8\xff\xe0 plant seven\x00\x01", 17);
    db::postgres::writeServerFile("Server", "Plante7.jpg", jpeg);
    const QStringList onServer = contents("Server");

    const QString archive = backup::makeServerBackup("Server", backups);
    backup::UnpackedBackup unpacked(archive, folder);
    EXPECT_TRUE(unpacked.holdsJournal());
    EXPECT_TRUE(unpacked.holds("Billeder/Plante7.jpg"));
    unpacked.swapInto(folder);

    EXPECT_EQ(contents("Folder"), onServer);
    EXPECT_EQ(picture(folder, "Plante7.jpg"), QString::fromLatin1(jpeg.toHex()));
}

TEST_F(ServerBackupTest, AFolderBackupRestoredIntoAServerEqualsItNumbersAndPicturesIncluded) {
    addRows("Folder", "Lilje ");
    QDir().mkpath(QDir(folder).filePath("Billeder"));
    QFile jpeg(QDir(folder).filePath("Billeder/Plante3.jpg"));
    ASSERT_TRUE(jpeg.open(QIODevice::WriteOnly));
    jpeg.write(QByteArray("\xff\xd8 three", 8));
    jpeg.close();
    // What the server held before goes: its rows and its pictures.
    addRows("Server", "Tulipan ");
    db::postgres::writeServerFile("Server", "Plante9.jpg", "old");
    // Read before the backup and the restore, so the expected value cannot be coloured by either.
    const QStringList inFolder = contents("Folder");

    const QString archive = backup::makeBackup(folder, backups);
    const QString place = testing_support::makeFolder("unpacked");
    backup::UnpackedBackup unpacked(archive, place);
    // The unpacked object must outlive this call: its files are removed when it is destroyed, and
    // path() points at them.
    backup::replaceServerGarden("Server", unpacked.path(), unpacked.holdsJournal());

    EXPECT_EQ(contents("Server"), inFolder);
    // Asks the database directly, past the table layer. The restored rows must keep 3 and 7 as
    // they were in the folder, although a row posted through the table gets a number of the
    // server's choosing, as the end of this test shows.
    EXPECT_EQ(database->query("SELECT string_agg(\"Regnr\"::text, ',' ORDER BY \"Regnr\") "
                              "FROM verdalo.\"Regnr.db\""),
              "3,7");
    EXPECT_EQ(db::postgres::readServerFile("Server", "Plante3.jpg"),
              std::optional<QByteArray>(QByteArray("\xff\xd8 three", 8)));
    EXPECT_EQ(db::postgres::readServerFile("Server", "Plante9.jpg"), std::nullopt);
    // The next plant gets the number after the restored ones.
    auto numbers = openGardenTable("Server", "Regnr.db");
    numbers->append();
    // The 1 is only a placeholder: posting replaces it with the highest number plus one, here 7 +
    // 1 = 8.
    numbers->fieldByName("Regnr").setAsInteger(1);
    numbers->post();
    EXPECT_EQ(numbers->fieldByName("Regnr").asInteger(), 8);
}

TEST_F(ServerBackupTest, ARestoreIsRefusedWhileAnotherProgramIsConnectedAndChangesNothing) {
    const QString archive = backup::makeBackup(folder, backups);
    addRows("Server", "Tulipan ");
    const QStringList before = contents("Server");
    const QString place = testing_support::makeFolder("unpacked");
    backup::UnpackedBackup unpacked(archive, place);
    {
        db::postgres::Connection other(db::alias::server("Server"));
        other.open();
        // Only the extra connection counts. This program has used the server itself by now,
        // through addRows and contents, and its own session is left out.
        EXPECT_EQ(backup::otherServerSessions("Server"), 1);
        EXPECT_THROW(backup::replaceServerGarden("Server", unpacked.path(), true), backup::Failure);
        EXPECT_EQ(contents("Server"), before);
    }
    // Once the other program has gone (its server process ends a moment later), the
    // restore goes through.
    for (int i = 0; i < 100 && backup::otherServerSessions("Server") > 0; ++i)
        QThread::msleep(50);
    ASSERT_EQ(backup::otherServerSessions("Server"), 0);
    backup::replaceServerGarden("Server", unpacked.path(), true);
    // Nothing was added to the folder in this test, so equality also means that the Tulipan rows
    // are gone from the server.
    EXPECT_EQ(contents("Server"), contents("Folder"));
}

// As the user meets them, on a server alias. Last: the restore asks for a restart,
// which stays asked for the rest of the test program.
TEST_F(ServerBackupTest, ZTheMenuEntriesBackUpAndRestoreAServerGarden) {
    kit::testing::ScriptedDialogsScope dialogs;
    backup::settings::setFolder(backups);
    // A second name for the database SetUp made, so reading through either alias shows the same
    // garden.
    db::alias::setServer("Zudev", db::alias::server("Server"));
    const QString server = db::alias::server("Zudev").displayText();
    addRows("Folder", "Lilje ");
    // Dated three days back so that the backup made below is the newer one and comes first in
    // ourArchives.
    const QString archive =
        backup::makeBackup(folder, backups, QDateTime::currentDateTime().addDays(-3));
    TDM dm;
    for (db::Table* t : dm.tablesInOpeningOrder())
        t->open();

    backup::backupNow("Zudev");
    ASSERT_EQ(backup::ourArchives(backups).size(), 2);
    const QString made = backup::ourArchives(backups).front();
    EXPECT_TRUE(dialogs->texts(kit::MessageIcon::Information)
                    .back()
                    .contains(QDir::toNativeSeparators(made)));

    // Asked first, with the server named; a No changes nothing.
    const QStringList before = contents("Zudev");
    // The dialogs' replies are queued before the call, since restoreBackup asks for them while it
    // runs.
    dialogs->chooseFileNext(archive);
    dialogs->answer(kit::Answer::No);
    EXPECT_FALSE(backup::restoreBackup(dm, "Zudev"));
    EXPECT_TRUE(dialogs->texts().back().contains(server));
    EXPECT_EQ(contents("Zudev"), before);
    EXPECT_TRUE(dm.PlanteTable->isActive());

    // Another program connected: refused, and said so.
    {
        db::postgres::Connection other(db::alias::server("Zudev"));
        other.open();
        dialogs->chooseFileNext(archive);
        dialogs->answer(kit::Answer::Yes);
        EXPECT_FALSE(backup::restoreBackup(dm, "Zudev"));
        EXPECT_TRUE(
            dialogs->texts(kit::MessageIcon::Warning)
                .back()
                .contains(kit::textInInterfaceLanguage(backup::texts::kServerInUse).arg(server)));
        EXPECT_EQ(contents("Zudev"), before);
    }
    // Without this wait the closing session could still be counted, and the restore below would be
    // refused again.
    for (int i = 0; i < 100 && backup::otherServerSessions("Zudev") > 0; ++i)
        QThread::msleep(50);

    dialogs->chooseFileNext(archive);
    dialogs->answer(kit::Answer::Yes);
    EXPECT_TRUE(backup::restoreBackup(dm, "Zudev", std::chrono::milliseconds(0)));
    EXPECT_TRUE(backup::restartRequested());
    EXPECT_EQ(contents("Zudev"), contents("Folder"));
    // The garden it replaced is kept as the newest backup.
    EXPECT_EQ(backup::ourArchives(backups).size(), 3);
}

} // namespace

/*
 * Sets up the data folder the backup tests work on and gives them two ways to look at it from
 * outside the data module. Set-up opens the module and then posts plants through it, so the order
 * of those steps counts. One helper reads the table file directly through SQLite; the other runs a
 * restore in a forked child that can die halfway, and reports back through the child's exit
 * status.
 */
#include "backup_fixture.h"

#include "backup/unpacked_backup.h"

#include <cstdio>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

namespace backup_testing {

QStringList plantNames(const QString& dataFolder) {
    QStringList names;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(dataFolder + "/Planter.db").constData(), &db,
                        SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT Plantenavn FROM Planter ORDER BY Regnr", -1, &stmt,
                               nullptr) == SQLITE_OK)
            while (sqlite3_step(stmt) == SQLITE_ROW)
                names << QString::fromUtf8(
                    reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
        sqlite3_finalize(stmt);
    }
    // Closed outside the `if` because SQLite can hand out a handle even when opening fails; the
    // names are then an empty list.
    sqlite3_close(db);
    return names;
}

bool swapKilledAt(const QString& archive, const QString& folder, int killAt) {
    const pid_t child = ::fork();
    if (child == 0) {
        int renames = 0;
        try {
            backup::UnpackedBackup unpacked(archive, folder);
            unpacked.swapInto(folder, QStringLiteral("/kopier/gemt.zip"),
                              [&](const QString& from, const QString& to) {
                                  // The count starts at zero: with killAt 2, renames 0 and 1 are
                                  // done and the child dies in place of the third.
                                  if (renames++ == killAt)
                                      ::_exit(3);
                                  return std::rename(QFile::encodeName(from).constData(),
                                                     QFile::encodeName(to).constData()) == 0;
                              });
        } catch (...) {
            ::_exit(4);
        }
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // Status 4 means the swap threw, which fails the test instead of passing for a kill.
    EXPECT_TRUE(WIFEXITED(status) && (WEXITSTATUS(status) == 0 || WEXITSTATUS(status) == 3))
        << "the child ended with " << status;
    return WIFEXITED(status) && WEXITSTATUS(status) == 3;
}

void BackupTest::SetUp() {
    SeededDataFolderTest::SetUp();
    backups = folder + "-kopier";
    openDataModule();
    postPlant("Rose");
    postPlant("Tulipan");
    writeFile(folder + "/Billeder/Plante1.jpg", QByteArray(3000, 'r'));
    writeFile(folder + "/Billeder/Plante2.jpg", QByteArray(5000, 't'));
}

void BackupTest::TearDown() {
    if (dm)
        dm->closeTables();
    dm.reset();
}

int BackupTest::postPlant(const QString& name) {
    db::Table& plants = *dm->PlanteTable;
    plants.insert();
    plants.fieldByName("Plantenavn").setAsString(name);
    plants.fieldByName("Antal").setAsInteger(1);
    plants.post();
    // The number is not set here, so it is read back from the row after the post.
    return plants.fieldByName("Regnr").asInteger();
}

} // namespace backup_testing

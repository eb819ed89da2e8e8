// A restore's file swap killed at each of its renames: the next start finds the
// journal and leaves the data folder whole, as the restored garden or the old one.
#include "backup/backup_maker.h"
#include "backup/restore_journal.h"
#include "backup/unpacked_backup.h"
#include "backup_fixture.h"

#include <sys/wait.h>
#include <unistd.h>

using namespace backup_testing;

namespace {

void copyTree(const QString& from, const QString& to) {
    QDir().mkpath(to);
    const QFileInfoList entries =
        QDir(from).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        const QString target = to + u'/' + entry.fileName();
        if (entry.isDir())
            copyTree(entry.filePath(), target);
        else
            ASSERT_TRUE(QFile::copy(entry.filePath(), target)) << target.toStdString();
    }
}

// The names whose content differs between two folder states, for a failure's text.
std::string differences(const QMap<QString, QByteArray>& a, const QMap<QString, QByteArray>& b) {
    QStringList names;
    for (auto it = a.cbegin(); it != a.cend(); ++it)
        if (b.value(it.key()) != it.value())
            names << it.key();
    for (auto it = b.cbegin(); it != b.cend(); ++it)
        if (!a.contains(it.key()))
            names << it.key();
    return names.join(", ").toStdString();
}

void replaceTree(const QString& from, const QString& to) {
    QDir(to).removeRecursively();
    copyTree(from, to);
}

// Unpacks the archive and swaps it into the folder in a child process, which dies
// as a kill would (no destructor, no clean-up) before its rename number `killAt`.
// Returns whether the child was killed before it finished.
bool swapKilledAt(const QString& archive, const QString& folder, int killAt) {
    const pid_t child = ::fork();
    if (child == 0) {
        int renames = 0;
        try {
            backup::UnpackedBackup unpacked(archive, folder);
            unpacked.swapInto(folder, QStringLiteral("/kopier/gemt.zip"),
                              [&](const QString& from, const QString& to) {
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
    EXPECT_TRUE(WIFEXITED(status) && (WEXITSTATUS(status) == 0 || WEXITSTATUS(status) == 3))
        << "the child ended with " << status;
    return WIFEXITED(status) && WEXITSTATUS(status) == 3;
}

} // namespace

TEST_F(BackupTest, ARestoreKilledAtAnyRenameIsFinishedWholeAtTheNextStart) {
    const QString archive = backup::makeBackup(folder, backups);
    // The garden changes after the backup, so the old and the restored differ.
    postPlant("Lilje");
    writeFile(folder + "/Billeder/Plante3.jpg", "ny");
    writeFile(folder + "/Billeder/Plante1.jpg", "ændret");
    writeFile(folder + "/Zudev.lock", "1234");
    dm->closeTables();
    writeFile(folder + "/Planter.db-wal", "");
    const QString old = folder + "-gammel";
    copyTree(folder, old);
    const auto oldState = folderState(folder);

    // The whole swap once, for the restored garden's files.
    ASSERT_FALSE(swapKilledAt(archive, folder, -1));
    const auto restoredState = folderState(folder);
    ASSERT_FALSE(restoredState == oldState);
    EXPECT_EQ(plantNames(folder), QStringList({"Rose", "Tulipan"}));
    EXPECT_EQ(backup::finishInterruptedSwap(folder).outcome, backup::SwapRecovery::Outcome::None);

    int positions = 0;
    for (int killAt = 0;; ++killAt) {
        SCOPED_TRACE(killAt);
        replaceTree(old, folder);
        if (!swapKilledAt(archive, folder, killAt))
            break;
        ++positions;
        ASSERT_TRUE(QFile::exists(backup::journalPath(folder)));
        const backup::SwapRecovery recovery = backup::finishInterruptedSwap(folder);
        EXPECT_EQ(recovery.outcome, backup::SwapRecovery::Outcome::Completed)
            << recovery.why.toStdString();
        EXPECT_EQ(recovery.savedBackup, "/kopier/gemt.zip");
        // Whole, with nothing left beside it.
        EXPECT_TRUE(folderState(folder) == restoredState)
            << differences(folderState(folder), restoredState);
        // A second start finds nothing left to do.
        EXPECT_EQ(backup::finishInterruptedSwap(folder).outcome,
                  backup::SwapRecovery::Outcome::None);
    }
    // Eleven current files (nine tables, a journal, the pictures) and ten restored.
    EXPECT_EQ(positions, 21);
}

// When the restored files cannot take their place, the files moved aside go back:
// the old garden, whole.
TEST_F(BackupTest, AnInterruptedRestoreThatCannotBeCompletedIsRolledBack) {
    const QString archive = backup::makeBackup(folder, backups);
    postPlant("Lilje");
    dm->closeTables();
    // A garden without pictures yet: the restore brings the pictures' folder.
    QDir(folder + "/Billeder").removeRecursively();
    const auto oldState = folderState(folder);
    // Killed after the first restored table took its place.
    const int current = int(QDir(folder).entryList(QDir::Files).size());
    ASSERT_TRUE(swapKilledAt(archive, folder, current + 1));
    const std::optional<backup::SwapPlan> plan = backup::readJournal(folder);
    ASSERT_TRUE(plan);
    ASSERT_EQ(plan->moves.back().second, "Billeder");
    // Something now stands where the pictures go.
    writeFile(folder + "/Billeder", "i vejen");

    const backup::SwapRecovery recovery = backup::finishInterruptedSwap(folder);
    EXPECT_EQ(recovery.outcome, backup::SwapRecovery::Outcome::RolledBack)
        << recovery.why.toStdString();
    QFile::remove(folder + "/Billeder");
    EXPECT_TRUE(folderState(folder) == oldState) << differences(folderState(folder), oldState);
    EXPECT_EQ(plantNames(folder), QStringList({"Rose", "Tulipan", "Lilje"}));
}

// A restore's file swap killed at each of its renames: the next start finds the
// journal and leaves the data folder whole, as the restored garden or the old one.
#include "backup/backup_maker.h"
#include "backup/leftovers.h"
#include "backup/restore_journal.h"
#include "backup_fixture.h"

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
    // Thirteen current files (eleven tables, a journal, the pictures) and twelve restored.
    EXPECT_EQ(positions, 25);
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

// What killed backups and restores leave is removed when no running program claims
// it, unless it holds what the data folder lacks: that is kept as a rescue copy.
TEST_F(BackupTest, LeftoversNoProgramClaimsAreRemovedOrRescued) {
    dm->closeTables();
    QDir(folder + "/Billeder").removeRecursively();
    struct Case {
        const char* folder; // below the data folder, or "kopier/" for the backup folder
        const char* file;   // inside it
        bool claimed;
        const char* outcome; // removed, kept, rescued
    };
    const std::vector<Case> cases = {
        {"kopier/.Verdalo-aaaaaa", "Planter.db", false, "removed"},
        {"kopier/.Verdalo-bbbbbb", "Planter.db", true, "kept"},
        {".gendannelse-cccccc", "Planter.db", false, "removed"},
        {".gendannelse-dddddd", "Planter.db", true, "kept"},
        {".erstattet-eeeeee", "", false, "removed"},
        {".erstattet-ffffff", "Planter.db-wal", false, "rescued"},
        {".erstattet-gggggg", "Billeder/Plante1.jpg", false, "rescued"},
        {".andet-hhhhhh", "Planter.db", false, "kept"},
    };
    std::vector<std::unique_ptr<backup::FolderClaim>> claims;
    for (const Case& c : cases) {
        const QString path = QString(c.folder).replace("kopier/", backups + "/");
        const QString at = path.startsWith('/') ? path : folder + u'/' + path;
        QDir().mkpath(at);
        if (*c.file)
            writeFile(at + u'/' + c.file, c.folder);
        if (c.claimed)
            claims.push_back(std::make_unique<backup::FolderClaim>(at));
    }
    const backup::Leftovers leftovers = backup::removeLeftovers(folder, backups);

    EXPECT_EQ(leftovers.rescued.size(), 2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        const QString path = QString(c.folder).replace("kopier/", backups + "/");
        const QString at = path.startsWith('/') ? path : folder + u'/' + path;
        const std::string outcome = c.outcome;
        EXPECT_EQ(QFileInfo::exists(at), outcome == "kept");
        EXPECT_EQ(leftovers.removed.contains(at), outcome == "removed");
        if (outcome == "rescued") {
            // Under a name of its own that the user is told, with what it held.
            const auto rescue = std::find_if(
                leftovers.rescued.begin(), leftovers.rescued.end(),
                [&](const QString& r) { return readFile(r + u'/' + c.file) == c.folder; });
            ASSERT_NE(rescue, leftovers.rescued.end());
            EXPECT_TRUE(QFileInfo(*rescue).fileName().startsWith("Reddet-"));
        }
    }
    // What a running program claims goes once it has let go.
    claims.clear();
    backup::removeLeftovers(folder, backups);
    EXPECT_TRUE(QDir(folder)
                    .entryList({".gendannelse-*", ".erstattet-*"}, QDir::Dirs | QDir::Hidden)
                    .isEmpty());
    EXPECT_TRUE(QDir(backups).entryList({".Verdalo-*"}, QDir::Dirs | QDir::Hidden).isEmpty());
}

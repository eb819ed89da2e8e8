// Backups and restores report their progress, and a stop anywhere it is offered
// leaves the backups and the data folder exactly as they were.
#include "backup/backup_maker.h"
#include "backup/progress.h"
#include "backup/texts.h"
#include "backup/unpacked_backup.h"
#include "backup_fixture.h"

using namespace backup_testing;

namespace {

// Records the stages and reports it is given, and stops the work at report number
// `stopAt` when the stage allows it.
class Recorder : public backup::Progress {
public:
    explicit Recorder(int stopAt = -1)
        : stopAt_(stopAt) {}

    struct Stage {
        const kit::LanguageTexts* what;
        qint64 total;
        bool cancellable;
        qint64 done = 0;
    };
    std::vector<Stage> stages;
    int reports = 0;

    void stage(const kit::LanguageTexts& what, qint64 total, bool cancellable) override {
        stages.push_back({&what, total, cancellable});
        report();
    }
    void advance(qint64 units) override {
        stages.back().done += units;
        report();
    }

private:
    void report() {
        if (reports++ == stopAt_ && stages.back().cancellable)
            throw backup::Cancelled();
    }
    int stopAt_;
};

} // namespace

TEST_F(BackupTest, AStopAnywhereLeavesTheBackupsAndTheDataAsTheyWere) {
    // Pictures of more than one block each, so the writing reports several times.
    for (int i = 3; i <= 5; ++i)
        writeFile(folder + QStringLiteral("/Billeder/Plante%1.jpg").arg(i),
                  QByteArray(1536 * 1024, char('a' + i)));
    dm->closeTables();
    const QString old =
        backup::makeBackup(folder, backups, QDateTime::currentDateTime().addDays(-3));

    // A whole backup reports every table and every byte it writes.
    Recorder whole;
    QFile::remove(backup::makeBackup(folder, backups, QDateTime::currentDateTime(), whole));
    ASSERT_EQ(whole.stages.size(), 2u);
    EXPECT_EQ(whole.stages[0].what, &backup::texts::kCopyingTables);
    EXPECT_EQ(whole.stages[1].what, &backup::texts::kWritingArchive);
    for (const Recorder::Stage& s : whole.stages) {
        EXPECT_TRUE(s.cancellable);
        EXPECT_EQ(s.done, s.total);
    }
    EXPECT_GT(whole.stages[1].total, 3 * 1536 * 1024);

    const auto backupsBefore = folderState(backups);
    const auto dataBefore = folderState(folder);
    for (int at = 0; at < whole.reports; ++at) {
        Recorder stopping(at);
        EXPECT_THROW(backup::makeBackup(folder, backups, QDateTime::currentDateTime(), stopping),
                     backup::Cancelled)
            << "report " << at;
        EXPECT_EQ(folderState(backups), backupsBefore) << "backup stopped at report " << at;
        EXPECT_EQ(folderState(folder), dataBefore) << "backup stopped at report " << at;
    }

    // The same for the unpacking and checking of a restore.
    Recorder checked;
    backup::UnpackedBackup(old, folder, checked);
    ASSERT_EQ(checked.stages.size(), 2u);
    EXPECT_EQ(checked.stages[0].what, &backup::texts::kUnpacking);
    EXPECT_EQ(checked.stages[1].what, &backup::texts::kCheckingTables);
    for (const Recorder::Stage& s : checked.stages)
        EXPECT_EQ(s.done, s.total);
    for (int at = 0; at < checked.reports; ++at) {
        Recorder stopping(at);
        EXPECT_THROW(backup::UnpackedBackup(old, folder, stopping), backup::Cancelled)
            << "report " << at;
        EXPECT_EQ(folderState(folder), dataBefore) << "restore stopped at report " << at;
    }

    // The swap is reported rename by rename, and nothing may stop it.
    const QString target = folder + "-gendannet";
    QDir().mkpath(target);
    Recorder swap(0);
    backup::UnpackedBackup(old, target).swapInto(target, {}, {}, swap);
    ASSERT_EQ(swap.stages.size(), 1u);
    EXPECT_EQ(swap.stages[0].what, &backup::texts::kPuttingInPlace);
    EXPECT_FALSE(swap.stages[0].cancellable);
    EXPECT_EQ(swap.stages[0].done, swap.stages[0].total);
    EXPECT_EQ(plantNames(target), QStringList({"Rose", "Tulipan"}));
}

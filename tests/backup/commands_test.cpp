// The backup entries and the exit backup as the user meets them, with scripted
// dialogs. Restoring asks for a restart, which stays asked for the whole test
// program: these tests run in a program of their own.
#include "backup/archives.h"
#include "backup/backup_maker.h"
#include "backup/backup_settings.h"
#include "backup/commands.h"
#include "backup/progress_window.h"
#include "backup/restart.h"
#include "backup/texts.h"
#include "backup/unpacked_backup.h"
#include "backup_fixture.h"
#include "data/data_folder.h"
#include "data/journal.h"
#include "data/program_settings.h"
#include "db/access.h"
#include "kit/engine_messages.h"
#include "kit/language.h"
#include "kit/testing/scripted_dialogs.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace backup_testing;

namespace {

class CommandsTest : public BackupTest {
protected:
    void SetUp() override {
        BackupTest::SetUp();
        backup::settings::setFolder(backups);
    }
    void TearDown() override {
        db::setAliasReadOnly("Zudev", db::ReadOnlyCause::None);
        BackupTest::TearDown();
    }
    kit::testing::ScriptedDialogsScope dialogs;
};

// Presses the cancel button of the progress window once it shows the stage, as a
// user does, and notes what the other windows were like then.
class CancelInStage {
public:
    explicit CancelInStage(const kit::LanguageTexts& stage)
        : stage_(kit::textInInterfaceLanguage(stage)) {
        bystander.setWindowTitle("Zudev");
        bystander.show();
        QObject::connect(&timer_, &QTimer::timeout, [this] { look(); });
        timer_.start(0);
    }
    QWidget bystander; // the program's main window stands in here
    bool pressed = false;
    bool cancelOffered = false;
    bool bystanderDisabled = false;

private:
    void look() {
        if (pressed)
            return;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* progress = qobject_cast<backup::ProgressWindow*>(window);
            if (!progress || !progress->isVisible() ||
                progress->findChild<QLabel*>("Stage")->text() != stage_)
                continue;
            auto* cancel = progress->findChild<QPushButton*>("Cancel");
            cancelOffered = cancel->isEnabled();
            bystanderDisabled = !bystander.isEnabled();
            QTest::mouseClick(cancel, Qt::LeftButton);
            pressed = true;
        }
    }
    QString stage_;
    QTimer timer_;
};

} // namespace

// The first backup asks for the folder, offering the default; later ones do not ask.
TEST_F(CommandsTest, TheFirstBackupAsksForTheFolderOnce) {
    data::programSettings()->remove("Sikkerhedskopi");
    const QString chosen = testing_support::makeFolder("valgt");
    dialogs->chooseFileNext(chosen);
    backup::backupNow("Zudev");
    ASSERT_EQ(dialogs->fileRequests.size(), 1u);
    EXPECT_EQ(dialogs->fileRequests[0].directory, backup::settings::defaultFolder());
    EXPECT_TRUE(dialogs->fileRequests[0].folder);
    ASSERT_EQ(backup::ourArchives(chosen).size(), 1);
    EXPECT_TRUE(dialogs->texts(kit::MessageIcon::Information)
                    .front()
                    .contains(QDir::toNativeSeparators(backup::ourArchives(chosen).front())));

    backup::backupNow("Zudev");
    EXPECT_EQ(dialogs->fileRequests.size(), 1u);
    EXPECT_EQ(backup::settings::keepCount(), 10);
    EXPECT_EQ(data::programSettings()->value("Sikkerhedskopi/Antal").toInt(), 10)
        << "written, so the user finds it";

    // Cancelling the folder dialog makes no backup.
    data::programSettings()->remove("Sikkerhedskopi");
    backup::backupNow("Zudev");
    EXPECT_EQ(dialogs->fileRequests.size(), 2u);
    EXPECT_EQ(backup::ourArchives(backup::settings::defaultFolder()).size(), 0);
}

// At exit a backup is made when the newest is a day old or there is none, never
// for data this program could only read; only the newest N stay.
TEST_F(CommandsTest, ExitBackupWhenTheNewestIsADayOld) {
    const QDateTime now = QDateTime::currentDateTime();
    struct Case {
        const char* what;
        std::optional<qint64> newestAgeSeconds;
        db::ReadOnlyCause cause;
        int archivesAfter;
    };
    const Case cases[] = {
        {"no backup yet", std::nullopt, db::ReadOnlyCause::None, 1},
        {"one from an hour ago", 3600, db::ReadOnlyCause::None, 1},
        {"one from 25 hours ago", 25 * 3600, db::ReadOnlyCause::None, 2},
        {"held by another program", std::nullopt, db::ReadOnlyCause::HeldByOtherProgram, 0},
    };
    for (const Case& c : cases) {
        QDir(backups).removeRecursively();
        if (c.newestAgeSeconds)
            backup::makeBackup(folder, backups, now.addSecs(-*c.newestAgeSeconds));
        db::setAliasReadOnly("Zudev", c.cause);
        backup::backupAtExit("Zudev");
        db::setAliasReadOnly("Zudev", db::ReadOnlyCause::None);
        EXPECT_EQ(backup::ourArchives(backups).size(), c.archivesAfter) << c.what;
    }
    EXPECT_TRUE(dialogs->messages.empty());

    // Without a data folder there is nothing to keep, and nothing more to tell.
    QDir(backups).removeRecursively();
    db::alias::setPath("Zudev", folder + "-findes-ikke");
    backup::backupAtExit("Zudev");
    db::alias::setPath("Zudev", folder);
    EXPECT_TRUE(dialogs->messages.empty());
    EXPECT_EQ(backup::ourArchives(backups).size(), 0);

    backup::settings::setKeepCount(2);
    for (int day = 3; day < 6; ++day)
        backup::makeBackup(folder, backups, now.addDays(-day));
    backup::backupAtExit("Zudev");
    EXPECT_EQ(backup::ourArchives(backups).size(), 2);
}

// A damaged archive is refused with the reason, nothing is asked and the data and
// its open tables stay as they are.
TEST_F(CommandsTest, ADamagedArchiveIsRefusedAndTheProgramGoesOn) {
    const QByteArray whole = readFile(backup::makeBackup(folder, backups));
    const QString cut = backups + "/halv.zip";
    writeFile(cut, whole.left(whole.size() - 100));
    dialogs->chooseFileNext(cut);
    EXPECT_FALSE(backup::restoreBackup(*dm, "Zudev"));
    ASSERT_EQ(dialogs->texts(kit::MessageIcon::Warning).size(), 1);
    EXPECT_TRUE(dialogs->texts(kit::MessageIcon::Warning)[0].contains("halv.zip"));
    EXPECT_TRUE(dialogs->texts(kit::MessageIcon::Question).isEmpty());
    EXPECT_TRUE(dm->PlanteTable->isActive());
    EXPECT_EQ(postPlant("Lilje"), 3);
    EXPECT_FALSE(backup::restartRequested());
}

// While another program holds the data folder, restoring is refused with the
// read-only message before anything is chosen.
TEST_F(CommandsTest, RestoreIsRefusedWhileAnotherProgramHoldsTheData) {
    db::setAliasReadOnly("Zudev", db::ReadOnlyCause::HeldByOtherProgram);
    EXPECT_FALSE(backup::restoreBackup(*dm, "Zudev"));
    EXPECT_EQ(dialogs->texts(kit::MessageIcon::Warning),
              QStringList{kit::readOnlyMessage(db::ReadOnlyCause::HeldByOtherProgram)});
    EXPECT_TRUE(dialogs->fileRequests.empty());
}

// A start after a restore was killed halfway through its swap finishes it before the
// tables open and says so in the user's language; the garden then opens whole.
TEST_F(CommandsTest, AStartFinishesARestoreKilledHalfwayAndSaysSo) {
    const QString archive = backup::makeBackup(folder, backups);
    postPlant("Lilje");
    dm->closeTables();
    ASSERT_TRUE(swapKilledAt(archive, folder, 6));
    ASSERT_TRUE(backup::restoreUnfinished("Zudev"));
    // The message follows the language stored in the garden (Danish), not the one
    // the program happens to have.
    kit::setInterfaceLanguage(0);

    backup::tidyAtStart("Zudev");
    EXPECT_FALSE(backup::restoreUnfinished("Zudev"));
    const QStringList told = dialogs->texts(kit::MessageIcon::Information);
    ASSERT_EQ(told.size(), 1) << told.join(" | ").toStdString();
    EXPECT_TRUE(told[0].contains("gjort færdig")) << told[0].toStdString();
    EXPECT_TRUE(told[0].contains(QDir::toNativeSeparators("/kopier/gemt.zip")));
    EXPECT_EQ(plantNames(folder), QStringList({"Rose", "Tulipan"}));
    EXPECT_TRUE(QDir(folder).entryList({".*-*"}, QDir::Hidden | QDir::Dirs).isEmpty());
    dm = std::make_unique<TDM>();
    for (db::Table* table : dm->tablesInOpeningOrder())
        table->open();
    EXPECT_EQ(dm->PlanteTable->recordCount(), 2);

    // Nothing to tell at the next start.
    dialogs->clear();
    backup::tidyAtStart("Zudev");
    EXPECT_TRUE(dialogs->messages.empty());
}

// Before a backup, the table copies a killed backup left beside the archives go.
TEST_F(CommandsTest, ABackupFirstRemovesTheCopiesAKilledBackupLeft) {
    writeFile(backups + "/.Verdalo-AbCdEf/Planter.db", "halv kopi");
    backup::backupNow("Zudev");
    EXPECT_FALSE(QFileInfo::exists(backups + "/.Verdalo-AbCdEf"));
    EXPECT_EQ(backup::ourArchives(backups).size(), 1);
}

// Cancel in the progress window, at any stage it is offered in, stops the backup or
// the restore: the backups and the data stay as they were, the tables open, the user
// is told so (not at exit, where the program simply ends), and no restart is asked.
TEST_F(CommandsTest, CancelInTheProgressWindowLeavesEverythingAsItWas) {
    enum class Command { Backup, AtExit, Restore };
    struct Case {
        const char* what;
        Command command;
        const kit::LanguageTexts& stage;
        const kit::LanguageTexts* told;
    };
    const Case cases[] = {
        {"backup, copying the tables", Command::Backup, backup::texts::kCopyingTables,
         &backup::texts::kBackupCancelled},
        {"backup, writing the archive", Command::Backup, backup::texts::kWritingArchive,
         &backup::texts::kBackupCancelled},
        {"backup at exit", Command::AtExit, backup::texts::kWritingArchive, nullptr},
        {"restore, unpacking", Command::Restore, backup::texts::kUnpacking,
         &backup::texts::kRestoreCancelled},
        {"restore, checking the tables", Command::Restore, backup::texts::kCheckingTables,
         &backup::texts::kRestoreCancelled},
        {"restore, saving the current data", Command::Restore, backup::texts::kWritingArchive,
         &backup::texts::kRestoreCancelled},
    };
    const QString archive =
        backup::makeBackup(folder, backups, QDateTime::currentDateTime().addDays(-3));
    postPlant("Lilje");
    const QStringList plants = plantNames(folder);
    const auto backupsBefore = folderState(backups);
    for (const Case& c : cases) {
        dialogs->clear();
        CancelInStage cancel(c.stage);
        using namespace std::chrono_literals;
        switch (c.command) {
        case Command::Backup:
            backup::backupNow("Zudev", 0ms);
            break;
        case Command::AtExit:
            backup::backupAtExit("Zudev", 0ms);
            break;
        case Command::Restore:
            dialogs->chooseFileNext(archive);
            dialogs->answer(kit::Answer::Yes);
            EXPECT_FALSE(backup::restoreBackup(*dm, "Zudev", 0ms)) << c.what;
            break;
        }
        EXPECT_TRUE(cancel.pressed) << c.what;
        EXPECT_TRUE(cancel.cancelOffered) << c.what;
        EXPECT_TRUE(cancel.bystanderDisabled) << c.what;
        EXPECT_TRUE(cancel.bystander.isEnabled()) << c.what << ": enabled again after";
        EXPECT_EQ(folderState(backups), backupsBefore) << c.what;
        EXPECT_EQ(plantNames(folder), plants) << c.what;
        EXPECT_EQ(QDir(folder).entryList({".gendannelse-*", ".erstattet-*"},
                                         QDir::AllEntries | QDir::Hidden),
                  QStringList())
            << c.what;
        EXPECT_TRUE(dm->PlanteTable->isActive()) << c.what;
        EXPECT_EQ(dialogs->texts(kit::MessageIcon::Information),
                  c.told ? QStringList{kit::textInInterfaceLanguage(*c.told)} : QStringList())
            << c.what;
        EXPECT_TRUE(dialogs->texts(kit::MessageIcon::Error).isEmpty()) << c.what;
        EXPECT_TRUE(dialogs->texts(kit::MessageIcon::Warning).isEmpty()) << c.what;
        EXPECT_FALSE(backup::restartRequested()) << c.what;
    }
}

// Answering No changes nothing; Yes saves the current data as a backup, puts the
// archive's data in place and asks for the restart. The archive is from before the
// journal existed: the journal and tasks made since are kept, and the user is told.
// Runs last: the restart stays asked for.
TEST_F(CommandsTest, ZRestoreAfterConfirmationSavesTheCurrentDataFirst) {
    for (db::Table* table : dm->journalTables())
        table->close();
    QFile::remove(folder + "/Dagbog.db");
    QFile::remove(folder + "/Opgaver.db");
    const QString archive =
        backup::makeBackup(folder, backups, QDateTime::currentDateTime().addDays(-3));
    postPlant("Lilje");
    data::makeJournalTables(folder);
    dm->openJournalTables();
    data::addJournalEntry(
        *dm->DagbogTable,
        {.owner = {data::Owner::Garden, 0}, .date = QDate(2027, 1, 3), .text = "Sneen er kommet"});

    dialogs->chooseFileNext(archive);
    dialogs->answer(kit::Answer::No);
    EXPECT_FALSE(backup::restoreBackup(*dm, "Zudev"));
    EXPECT_EQ(plantNames(folder).size(), 3);
    EXPECT_TRUE(dm->PlanteTable->isActive());

    dm->PlanteTable->edit();
    dm->PlanteTable->fieldByName("Plantenavn").setAsString("Lilje, rettet");
    dialogs->chooseFileNext(archive);
    dialogs->answer(kit::Answer::Yes);
    // Once the files are being swapped, cancel is not offered, and pressed it stops nothing.
    CancelInStage lateCancel(backup::texts::kPuttingInPlace);
    EXPECT_TRUE(backup::restoreBackup(*dm, "Zudev", std::chrono::milliseconds(0)));
    EXPECT_TRUE(lateCancel.pressed);
    EXPECT_FALSE(lateCancel.cancelOffered);
    EXPECT_TRUE(backup::restartRequested());
    EXPECT_FALSE(dm->PlanteTable->isActive());
    EXPECT_EQ(plantNames(folder), QStringList({"Rose", "Tulipan"}));

    // The data it replaced, with the change that was being made, is the newest backup.
    const QString saved = backup::ourArchives(backups).front();
    EXPECT_NE(saved, archive);
    EXPECT_TRUE(dialogs->texts(kit::MessageIcon::Information)
                    .back()
                    .contains(QDir::toNativeSeparators(saved)));
    EXPECT_TRUE(dialogs->texts(kit::MessageIcon::Information)
                    .back()
                    .endsWith(QString::fromUtf8("de nuværende opgaver er beholdt.")));
    {
        TDM* const program = DM;
        TDM later;
        later.openJournalTables();
        EXPECT_EQ(later.DagbogTable->recordCount(), 1);
        DM = program;
    }
    const QString check = folder + "-kontrol";
    QDir().mkpath(check);
    backup::UnpackedBackup(saved, check).swapInto(check);
    EXPECT_EQ(plantNames(check), QStringList({"Rose", "Tulipan", "Lilje, rettet"}));
}

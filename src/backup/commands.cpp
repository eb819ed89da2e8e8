#include "commands.h"

#include "archives.h"
#include "backup_maker.h"
#include "backup_settings.h"
#include "data/data_folder.h"
#include "data/dm.h"
#include "db/access.h"
#include "db/alias.h"
#include "db/engine_error.h"
#include "db/postgres/connection.h"
#include "failure.h"
#include "kit/busy_cursor.h"
#include "kit/dialogs.h"
#include "kit/engine_messages.h"
#include "leftovers.h"
#include "progress_window.h"
#include "restart.h"
#include "restore_journal.h"
#include "server_garden.h"
#include "texts.h"
#include "unpacked_backup.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <memory>

namespace backup {
namespace {

QString text(const kit::LanguageTexts& texts) {
    return kit::textInInterfaceLanguage(texts);
}

QString shown(const QString& path) {
    return QDir::toNativeSeparators(path);
}

bool onServer(const QString& alias) {
    try {
        return db::alias::kind(alias) == db::alias::Kind::Server;
    } catch (const db::EngineError&) {
        return false;
    }
}

// A backup of the alias's data folder or server garden into `folder`.
QString backupOf(const QString& alias, const QString& folder, Progress& progress) {
    const QDateTime now = QDateTime::currentDateTime();
    return onServer(alias) ? makeServerBackup(alias, folder, now, progress)
                           : makeBackup(db::alias::path(alias), folder, now, progress);
}

// A backup into the chosen folder, then only the newest are kept.
QString backupAndTidy(const QString& alias, Progress& progress) {
    const QString folder = settings::folder();
    const QString archive = backupOf(alias, folder, progress);
    keepNewest(folder, settings::keepCount());
    return archive;
}

// The data folder the alias names, or an empty text when it names none that
// exists (the start has told the user why).
QString existingDataFolder(const QString& alias) {
    try {
        const QString folder = db::alias::path(alias);
        return QFileInfo(folder).isDir() ? folder : QString();
    } catch (const db::EngineError&) {
        return {};
    }
}

// Leftovers of killed backups and restores, before a new one starts; the data
// folder's only while this program may write it.
void tidyBefore(const QString& alias) {
    const bool writer = db::aliasReadOnlyCause(alias) == db::ReadOnlyCause::None;
    const Leftovers leftovers =
        removeLeftovers(writer ? existingDataFolder(alias) : QString(), settings::folder());
    if (!leftovers.rescued.isEmpty())
        kit::Dialogs::warning(text(texts::kRescued)
                                  .arg(shown(existingDataFolder(alias)),
                                       shown(leftovers.rescued.join(QStringLiteral("\n\r")))));
}

void reopen(TDM& dm) {
    for (db::Table* table : dm.tablesInOpeningOrder())
        kit::runHandler([table] {
            if (!table->isActive())
                table->open();
        });
    kit::runHandler([&dm] { dm.openJournalTables(); });
}

bool serverInUse(const QString& alias) {
    if (otherServerSessions(alias) == 0)
        return false;
    kit::Dialogs::warning(
        text(texts::kRestoreFailed)
            .arg(Failure(texts::kServerInUse, {db::alias::server(alias).displayText()}).message()));
    return true;
}

// The archive the user chooses to restore; empty when none is chosen.
QString chooseArchive() {
    return kit::Dialogs::openFile({.title = text(texts::kChooseArchiveTitle),
                                   .filter = text(texts::kArchiveFilter),
                                   .directory = settings::folder()});
}

// The archive unpacked beside the place `where` gives, and checked in full before the
// user is asked anything; nothing, after telling why, when it is refused or the user
// stops the check.
std::unique_ptr<UnpackedBackup> checkedArchive(const QString& archive, const QString& alias,
                                               std::chrono::milliseconds progressAfter,
                                               const std::function<QString()>& where) {
    try {
        kit::BusyCursor busy;
        const QString folder = where();
        tidyBefore(alias);
        ProgressWindow progress(texts::kRestoreTitle, progressAfter);
        return std::make_unique<UnpackedBackup>(archive, folder, progress);
    } catch (const Cancelled&) {
        kit::Dialogs::information(text(texts::kRestoreCancelled));
    } catch (const std::exception& e) {
        kit::Dialogs::warning(
            text(texts::kArchiveRefused).arg(shown(archive), kit::errorMessage(e)));
    }
    return nullptr;
}

// The tables close (a pending change settled as at exit), the current garden is saved
// whole as a backup (`saveCurrent` gives the archive made), and the unpacked backup
// takes its place (`putIn`, told that archive). A stop or a failure opens the tables
// again as they were; done, the program is to start again on the restored garden.
bool replaceWithBackup(TDM& dm, std::unique_ptr<UnpackedBackup>& unpacked,
                       std::chrono::milliseconds progressAfter,
                       const std::function<QString(Progress&)>& saveCurrent,
                       const std::function<void(const QString&, Progress&)>& putIn) {
    QString saved;
    try {
        kit::BusyCursor busy;
        ProgressWindow progress(texts::kRestoreTitle, progressAfter);
        dm.closeTables();
        progress.setHeading(&texts::kSavingCurrent);
        saved = saveCurrent(progress);
        progress.setHeading(nullptr);
        putIn(saved, progress);
    } catch (const Cancelled&) {
        // The unpacked copy goes before the user is told that nothing is left.
        unpacked.reset();
        reopen(dm);
        kit::Dialogs::information(text(texts::kRestoreCancelled));
        return false;
    } catch (const std::exception& e) {
        reopen(dm);
        kit::Dialogs::error(text(texts::kRestoreFailed).arg(kit::errorMessage(e)));
        return false;
    }
    requestRestart();
    QString restored = text(texts::kRestored).arg(shown(saved));
    if (!unpacked->holdsJournal())
        restored += QStringLiteral("\n\r") + text(texts::kJournalKept);
    kit::Dialogs::information(restored);
    return true;
}

// "Gendan sikkerhedskopi" into a garden on a server: the archive is checked in full,
// the user confirms, the current garden is saved as a backup, and every table's rows
// and every picture are replaced in one transaction, refused while another program
// is connected. The program then starts again on the restored garden.
bool restoreIntoServer(TDM& dm, const QString& alias, std::chrono::milliseconds progressAfter) {
    const QString archive = chooseArchive();
    if (archive.isEmpty())
        return false;
    QString server;
    try {
        server = db::alias::server(alias).displayText();
        if (serverInUse(alias))
            return false;
    } catch (const std::exception& e) {
        kit::Dialogs::error(text(texts::kRestoreFailed).arg(kit::errorMessage(e)));
        return false;
    }

    // Unpacked into a folder of its own, as no data folder is at hand.
    QTemporaryDir place(QDir::temp().filePath(QStringLiteral("Verdalo-XXXXXX")));
    std::unique_ptr<UnpackedBackup> unpacked =
        checkedArchive(archive, alias, progressAfter, [&place] {
            if (!place.isValid())
                failWrite(QDir::tempPath(), place.errorString());
            return place.path();
        });
    if (!unpacked ||
        !kit::Dialogs::question(text(texts::kConfirmServerRestore).arg(server, shown(archive))))
        return false;

    // One connection while the tables are closed, so this program is one session.
    std::shared_ptr<db::postgres::Connection> held;
    try {
        held = db::postgres::Connection::forAlias(alias);
    } catch (const std::exception& e) {
        kit::Dialogs::error(text(texts::kRestoreFailed).arg(kit::errorMessage(e)));
        return false;
    }
    return replaceWithBackup(
        dm, unpacked, progressAfter,
        [&](Progress& progress) {
            return makeServerBackup(alias, settings::folder(), QDateTime::currentDateTime(),
                                    progress);
        },
        [&](const QString&, Progress& progress) {
            replaceServerGarden(alias, unpacked->path(), unpacked->holdsJournal(), progress);
        });
}

} // namespace

void backupNow(const QString& alias, std::chrono::milliseconds progressAfter) {
    if (!settings::folderChosen()) {
        // The dialog opens in the offered folder, ready to be taken as it is.
        QDir().mkpath(settings::defaultFolder());
        const QString folder = kit::Dialogs::chooseFolder(
            {.title = text(texts::kChooseFolderTitle), .directory = settings::defaultFolder()});
        if (folder.isEmpty())
            return;
        settings::setFolder(folder);
        settings::setKeepCount(settings::keepCount());
    }
    QString archive;
    try {
        kit::BusyCursor busy;
        tidyBefore(alias);
        ProgressWindow progress(texts::kBackupTitle, progressAfter);
        archive = backupAndTidy(alias, progress);
    } catch (const Cancelled&) {
        kit::Dialogs::information(text(texts::kBackupCancelled));
        return;
    } catch (const std::exception& e) {
        kit::Dialogs::error(text(texts::kBackupFailed).arg(kit::errorMessage(e)));
        return;
    }
    kit::Dialogs::information(text(texts::kBackupSaved).arg(shown(archive)));
}

void backupAtExit(const QString& alias, std::chrono::milliseconds progressAfter) {
    // Data this program could not change needs no new backup from it.
    if (db::aliasReadOnlyCause(alias) != db::ReadOnlyCause::None || restartRequested())
        return;
    if (!onServer(alias) && existingDataFolder(alias).isEmpty())
        return;
    try {
        const QDateTime newest = newestBackupTime(settings::folder());
        if (newest.isValid() && newest.secsTo(QDateTime::currentDateTime()) < 24 * 60 * 60)
            return;
        kit::BusyCursor busy;
        tidyBefore(alias);
        ProgressWindow progress(texts::kBackupTitle, progressAfter);
        progress.setHeading(&texts::kAutoBackupRunning);
        backupAndTidy(alias, progress);
    } catch (const Cancelled&) {
        // The user chose to end without it: the backups stay as they were.
    } catch (const std::exception& e) {
        kit::Dialogs::warning(text(texts::kAutoBackupFailed).arg(kit::errorMessage(e)));
    }
}

bool restoreBackup(TDM& dm, const QString& alias, std::chrono::milliseconds progressAfter) {
    if (const db::ReadOnlyCause cause = db::aliasReadOnlyCause(alias);
        cause != db::ReadOnlyCause::None) {
        kit::Dialogs::warning(kit::readOnlyMessage(cause));
        return false;
    }
    if (onServer(alias))
        return restoreIntoServer(dm, alias, progressAfter);
    const QString dataFolder = db::alias::path(alias);
    const QString archive = chooseArchive();
    if (archive.isEmpty())
        return false;
    std::unique_ptr<UnpackedBackup> unpacked =
        checkedArchive(archive, alias, progressAfter, [&dataFolder] { return dataFolder; });
    if (!unpacked || !kit::Dialogs::question(
                         text(texts::kConfirmRestore).arg(shown(dataFolder), shown(archive))))
        return false;
    return replaceWithBackup(
        dm, unpacked, progressAfter,
        [&](Progress& progress) {
            return makeBackup(dataFolder, settings::folder(), QDateTime::currentDateTime(),
                              progress);
        },
        [&](const QString& saved, Progress& progress) {
            unpacked->swapInto(dataFolder, saved, {}, progress);
        });
}

void tidyAtStart(const QString& alias) {
    if (db::aliasReadOnlyCause(alias) != db::ReadOnlyCause::None)
        return;
    const QString dataFolder = existingDataFolder(alias);
    if (dataFolder.isEmpty())
        return;
    const SwapRecovery recovery = finishInterruptedSwap(dataFolder);
    const Leftovers leftovers = removeLeftovers(dataFolder, settings::folder());
    if (recovery.outcome == SwapRecovery::Outcome::None && leftovers.rescued.isEmpty())
        return;

    // Told in the language the user chose last time, as the rest of the start is.
    if (const std::optional<int> language = data::storedLanguage(alias))
        kit::setInterfaceLanguage(*language);
    switch (recovery.outcome) {
    case SwapRecovery::Outcome::None:
        break;
    case SwapRecovery::Outcome::Completed:
        kit::Dialogs::information(
            text(texts::kSwapCompleted).arg(shown(dataFolder), shown(recovery.savedBackup)));
        break;
    case SwapRecovery::Outcome::RolledBack:
        kit::Dialogs::information(
            text(texts::kSwapRolledBack).arg(shown(dataFolder), recovery.why));
        break;
    case SwapRecovery::Outcome::Stuck:
        kit::Dialogs::warning(text(texts::kSwapStuck).arg(shown(dataFolder), recovery.why));
        break;
    }
    if (!leftovers.rescued.isEmpty())
        kit::Dialogs::warning(
            text(texts::kRescued)
                .arg(shown(dataFolder), shown(leftovers.rescued.join(QStringLiteral("\n\r")))));
}

bool restoreUnfinished(const QString& alias) {
    const QString dataFolder = existingDataFolder(alias);
    return !dataFolder.isEmpty() && QFileInfo::exists(journalPath(dataFolder));
}

} // namespace backup

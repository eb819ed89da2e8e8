#pragma once

#include <QString>
#include <chrono>

class TDM;

// What the main window's backup entries and its exit do, with the user's dialogs.
namespace backup {

// How long a backup or restore runs before its progress window appears.
constexpr std::chrono::milliseconds kProgressAfter{400};

// "Sikkerhedskopi": the first time, asks for the backup folder (the default
// offered); writes a backup there, keeps the newest, and says where it went. A long
// backup shows its progress; stopped there, it leaves nothing behind.
void backupNow(const QString& alias, std::chrono::milliseconds progressAfter = kProgressAfter);

// At exit: a backup when the newest is older than a day (or there is none),
// without asking; a failure is told, and the program still ends. A long one shows
// its progress; stopped there, the backups stay as they were.
void backupAtExit(const QString& alias, std::chrono::milliseconds progressAfter = kProgressAfter);

// "Gendan sikkerhedskopi": refused while the data can only be read (another
// program holds it). The chosen archive is checked in full first; after the user
// confirms, the tables close, the current data is saved as a backup of its own and
// the archive's files take its place. Returns true when the program must now start
// again on the restored data (the restart is already requested); false when
// nothing changed and the program goes on, its tables open as before. The checks
// and the saving of the current data show their progress and may be stopped, with
// nothing changed; the swap of the files, once begun, is not.
bool restoreBackup(TDM& dm, const QString& alias,
                   std::chrono::milliseconds progressAfter = kProgressAfter);

// At start, once this program holds the data folder's lock and before the tables
// open: a restore cut short is completed (or rolled back) and leftovers of killed
// backups and restores are removed or kept as a rescue copy; the user is told what
// was found. Does nothing on data that may only be read.
void tidyAtStart(const QString& alias);

// Whether the data folder holds the journal of a restore cut short, which
// tidyAtStart() will finish: until then its table files may move.
bool restoreUnfinished(const QString& alias);

} // namespace backup

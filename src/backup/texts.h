#pragma once

#include "kit/language.h"

// The backup feature's messages in the five languages; %1, %2 are filled in.
namespace backup::texts {

// Dialog titles and the file filter.
extern const kit::LanguageTexts kChooseFolderTitle;
extern const kit::LanguageTexts kChooseArchiveTitle;
extern const kit::LanguageTexts kArchiveFilter;

// Outcomes shown to the user.
extern const kit::LanguageTexts kBackupSaved;      // %1 archive
extern const kit::LanguageTexts kBackupFailed;     // %1 reason
extern const kit::LanguageTexts kAutoBackupFailed; // %1 reason
extern const kit::LanguageTexts kConfirmRestore;   // %1 data folder, %2 archive
// A restore into a garden on a server: %1 the server, %2 the archive.
extern const kit::LanguageTexts kConfirmServerRestore;
// %1 the server: another program is connected to the garden's database.
extern const kit::LanguageTexts kServerInUse;
extern const kit::LanguageTexts kArchiveRefused;    // %1 archive, %2 reason
extern const kit::LanguageTexts kRestoreFailed;     // %1 reason
extern const kit::LanguageTexts kRestoreFailedSafe; // %1 reason, %2 backup of the current data
extern const kit::LanguageTexts kRestored;          // %1 backup of the data replaced
// Said after kRestored when the backup was made before the journal existed.
extern const kit::LanguageTexts kJournalKept;
// At start, after a restore that was cut short.
extern const kit::LanguageTexts kSwapCompleted;  // %1 data folder, %2 backup of the data replaced
extern const kit::LanguageTexts kSwapRolledBack; // %1 data folder, %2 why it was not completed
extern const kit::LanguageTexts kSwapStuck;      // %1 data folder, %2 what stood in the way
extern const kit::LanguageTexts kRescued;        // %1 data folder, %2 the folders kept

// The progress window: its titles, stages and button, and what a stop leaves.
extern const kit::LanguageTexts kBackupTitle;
extern const kit::LanguageTexts kRestoreTitle;
extern const kit::LanguageTexts kCopyingTables;
extern const kit::LanguageTexts kWritingArchive;
extern const kit::LanguageTexts kAutoBackupRunning;
extern const kit::LanguageTexts kUnpacking;
extern const kit::LanguageTexts kCheckingTables;
extern const kit::LanguageTexts kSavingCurrent;
extern const kit::LanguageTexts kPuttingInPlace;
extern const kit::LanguageTexts kBackupCancelled;
extern const kit::LanguageTexts kRestoreCancelled;

// Reasons.
extern const kit::LanguageTexts kNoArchiveLibrary;  // %1 why it cannot be loaded
extern const kit::LanguageTexts kNotAnArchive;      // damaged, truncated or not a zip file
extern const kit::LanguageTexts kForeign;           // a zip file, but not one of our backups
extern const kit::LanguageTexts kUnsafeEntry;       // %1 entry name
extern const kit::LanguageTexts kEntryMismatch;     // %1 entry name
extern const kit::LanguageTexts kTableMissing;      // %1 table
extern const kit::LanguageTexts kTableDamaged;      // %1 table
extern const kit::LanguageTexts kTableNotOurs;      // %1 table, %2 what it holds besides
extern const kit::LanguageTexts kNoRoom;            // %1 the disk (its mount point)
extern const kit::LanguageTexts kCannotWrite;       // %1 file or folder, %2 the system's words
extern const kit::LanguageTexts kCannotRead;        // %1 file, %2 the system's words
extern const kit::LanguageTexts kDataFolderMissing; // %1 folder
extern const kit::LanguageTexts kNoDataFolder;      // the alias names no folder

} // namespace backup::texts

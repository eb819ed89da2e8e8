#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <utility>
#include <vector>

// The journal of a restore's file swap: every rename it makes, written and synced
// into the data folder before the first one, so a swap cut short by a crash or a
// kill is completed (or else rolled back) at the next start, and the folder holds
// either the old garden or the restored one, whole.
namespace backup {

struct SwapPlan {
    QString restoredFolder; // the unpacked archive, a folder in the data folder
    QString replacedFolder; // where the current files go, a folder in the data folder
    QString savedBackup;    // the archive holding the data that is replaced
    // Names relative to the data folder, in the order they are made.
    std::vector<std::pair<QString, QString>> moves;
};

// The journal's file in a data folder.
QString journalPath(const QString& dataFolder);

// Writes the plan as the folder's journal, synced; Failure when it cannot.
void writeJournal(const QString& dataFolder, const SwapPlan& plan);
// Removes the journal (the swap is whole), synced.
void removeJournal(const QString& dataFolder);
// The folder's journal, or nothing when there is none. A journal that is not one
// of ours reads as a plan without moves.
std::optional<SwapPlan> readJournal(const QString& dataFolder);

// The swap a journal tells of, made whole. Call it only while this program holds
// the data folder's lock, before the tables open.
struct SwapRecovery {
    enum class Outcome {
        None,       // no swap was left unfinished
        Completed,  // the restored garden is in place
        RolledBack, // the garden from before the restore is in place again
        Stuck,      // neither could be done: nothing was removed
    };
    Outcome outcome = Outcome::None;
    QString savedBackup; // where the replaced data is kept (Completed)
    QString why;         // the system's words (Stuck)
};
SwapRecovery finishInterruptedSwap(const QString& dataFolder);

// Makes the renames of a folder durable.
void syncFolder(const QString& folder);

} // namespace backup

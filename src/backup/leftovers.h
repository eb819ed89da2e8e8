#pragma once

#include <QString>
#include <QStringList>

// The hidden folders a backup or a restore works in, and what a killed one leaves of
// them: table copies beside the archives (".Verdalo-*"), an unpacked archive
// (".gendannelse-*") and the replaced files (".erstattet-*") in the data folder.
namespace backup {

// Held by the program that works in the folder, for as long as it works there (a
// lock on the folder that the system lets go with the program, however it ends).
class FolderClaim {
public:
    explicit FolderClaim(const QString& folder);
    ~FolderClaim();
    FolderClaim(const FolderClaim&) = delete;
    FolderClaim& operator=(const FolderClaim&) = delete;

private:
    int fd_ = -1;
};

// Whether a running program holds the folder's claim; true too when it cannot be told.
bool isClaimed(const QString& folder);

struct Leftovers {
    QStringList removed;
    // Folders that held data found nowhere else, kept under a name of their own in
    // the data folder that the user is told.
    QStringList rescued;
};

// Removes the leftovers that no running program claims: the table copies in the
// backup folder always; in the data folder (only while this program holds its
// lock, after finishInterruptedSwap()) an unpacked archive or replaced files, unless
// they hold a table or the pictures that the data folder lacks: those are kept as a
// rescue copy. A folder that an unfinished swap's journal names is left alone.
Leftovers removeLeftovers(const QString& dataFolder, const QString& backupFolder);

} // namespace backup

#pragma once

#include "contents.h"
#include "leftovers.h"
#include "progress.h"

#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <memory>

namespace backup {

// A backup archive unpacked into a hidden folder inside the data folder and checked
// in full: our list of contents first, every entry named in it with its size and
// nothing else, all nine tables present, each opening as its table with SQLite's
// integrity check passed. Until swapInto() the data folder's own files are not
// touched; the unpacked folder goes with the object. The unpacking and the checks
// are reported to a progress, where the user may stop (Cancelled): the unpacked
// folder is then gone again.
class UnpackedBackup {
public:
    // Failure says why the archive is refused.
    UnpackedBackup(const QString& archive, const QString& dataFolder,
                   Progress& progress = noProgress());
    ~UnpackedBackup();

    const Manifest& manifest() const { return manifest_; }
    // The folder the archive's files were unpacked into.
    QString path() const { return folder_->path(); }
    // Whether the backup holds the file (a table's name, "Billeder/...").
    bool holds(const QString& name) const;
    // Whether it holds the journal's tables; one made before they existed does not,
    // and its restore keeps the data folder's own.
    bool holdsJournal() const;

    // One rename of the swap, from and to; true when it was made.
    using Rename = std::function<bool(const QString& from, const QString& to)>;

    // Puts the unpacked tables and pictures in place of the data folder's by
    // renaming within the folder's disk, after writing the renames into the folder's
    // journal (see restore_journal.h), so a swap cut short is finished at the next
    // start. Should a rename fail, every file moved so far is put back, and Failure
    // says why. Files of the data folder that are no table or picture (the lock
    // file, ...) stay as they are. `savedBackup` is the archive that holds the data
    // replaced; `rename` makes each rename (the system's when empty). The renames are
    // reported to `progress`, but once begun the swap is never stopped.
    void swapInto(const QString& dataFolder, const QString& savedBackup = {},
                  const Rename& rename = {}, Progress& progress = noProgress());

private:
    void unpack(const QString& archive, Progress& progress);
    void checkTables(Progress& progress) const;

    std::unique_ptr<QTemporaryDir> folder_;
    std::unique_ptr<FolderClaim> claim_; // of folder_
    Manifest manifest_;
};

} // namespace backup

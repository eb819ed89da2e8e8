#pragma once

#include "contents.h"

#include <QString>
#include <QTemporaryDir>
#include <memory>

namespace backup {

// A backup archive unpacked into a hidden folder inside the data folder and checked
// in full: our list of contents first, every entry named in it with its size and
// nothing else, all nine tables present, each opening as its table with SQLite's
// integrity check passed. Until swapInto() the data folder's own files are not
// touched; the unpacked folder goes with the object.
class UnpackedBackup {
public:
    // Failure says why the archive is refused.
    UnpackedBackup(const QString& archive, const QString& dataFolder);
    ~UnpackedBackup();

    const Manifest& manifest() const { return manifest_; }

    // Puts the unpacked tables and pictures in place of the data folder's by
    // renaming within the folder's disk. Should a rename fail, every file moved
    // so far is put back, and Failure says why. Files of the data folder that are
    // no table or picture (the lock file, ...) stay as they are.
    void swapInto(const QString& dataFolder);

private:
    void unpack(const QString& archive);
    void checkTables() const;

    std::unique_ptr<QTemporaryDir> folder_;
    Manifest manifest_;
};

} // namespace backup

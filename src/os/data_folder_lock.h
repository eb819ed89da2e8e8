#pragma once

#include <QDateTime>
#include <QLockFile>
#include <QString>
#include <memory>

namespace os {

// Who holds a lock: as far as the lock file tells (any of it may be unknown when
// the file was left empty or unreadable).
struct LockHolder {
    QString user;    // owner of the lock file
    QString host;    // machine the holder runs on
    QDateTime since; // when the lock was taken
    qint64 pid = 0;
    // The holder runs on another machine, or cannot be told at all: whether it
    // still runs cannot be checked from here.
    bool uncheckable = false;
};

// The lock that lets one program at a time write a data folder: a lock file in a
// folder, held while the program runs and removed when it ends. A lock left by a
// program of this machine that no longer runs is taken over at once; a live lock
// is never taken over, however old. A lock whose holder cannot be checked (another
// machine, an unreadable lock file) is only removed by breakAndTake(), which the
// user must have confirmed.
class DataFolderLock {
public:
    enum class Result {
        Taken,       // this program is the writer
        Held,        // another program holds it: see holder()
        NotPossible, // the lock file cannot be made (or one left by a program that has
                     // gone cannot be replaced): see error()
    };

    // The lock file "Zudev.lock" in `folder`.
    explicit DataFolderLock(const QString& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    static QString fileName();
    QString filePath() const { return path_; }

    Result tryTake();
    bool isTaken() const;
    // Valid after tryTake() gave Held.
    LockHolder holder() const;
    // Why the lock file could not be made (after NotPossible): the folder cannot
    // be written, or something else (disk full ...).
    QLockFile::LockError error() const;
    // Removes a lock whose holder cannot be checked and takes it. Never call it
    // without the user's confirmation.
    Result breakAndTake();
    void release();

private:
    QString path_;
    std::unique_ptr<QLockFile> lock_;
};

} // namespace os

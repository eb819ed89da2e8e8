/*
 * Clears away the hidden work folders that an interrupted backup or restore left behind, and keeps
 * those that may hold the sole copy of something. removeLeftovers() goes through the backup folder
 * first and then the data folder, where the swap journal decides which folders are still needed.
 * Both passes ask isClaimed(), which tries the same lock a FolderClaim takes, so a folder in use
 * is passed over.
 */
#include "leftovers.h"

#include "restore_journal.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace backup {
namespace {

// O_CLOEXEC keeps a program started from this one from inheriting the descriptor, and with it the
// lock.
int openFolder(const QString& folder) {
    return ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

// Our own hidden folders in `folder` that start with one of the prefixes.
QFileInfoList ownFolders(const QString& folder, const QStringList& prefixes) {
    QStringList patterns;
    for (const QString& prefix : prefixes)
        patterns << prefix + u'*';
    QFileInfoList found;
    for (const QFileInfo& entry :
         QDir(folder).entryInfoList(patterns, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot))
        if (!entry.isSymLink())
            found << entry;
    return found;
}

// Whether the leftover holds something the data folder lacks: a name at its top
// that the data folder has none of (a table, the pictures' folder).
bool holdsOnlyCopy(const QString& leftover, const QString& dataFolder) {
    const QDir data(dataFolder);
    const QFileInfoList entries =
        QDir(leftover).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        // An empty folder has nothing to lose, so it does not count even where the data folder
        // lacks its name.
        if (entry.isDir() &&
            QDir(entry.filePath()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
            continue;
        // Names alone are compared: a Planter.db in both places counts as present, whatever the
        // two files contain.
        if (!QFileInfo::exists(data.filePath(entry.fileName())))
            return true;
    }
    return false;
}

// A visible name in the data folder for a rescued folder.
QString rescueName(const QDir& data) {
    const QString base =
        QStringLiteral("Reddet-%1").arg(QDateTime::currentDateTime().toString("yyyy-MM-dd-HHmmss"));
    QString name = base;
    // A second rescue within the same second finds the first one's name taken and gets "-2", the
    // next "-3".
    for (int n = 2; QFileInfo::exists(data.filePath(name)); ++n)
        name = QStringLiteral("%1-%2").arg(base).arg(n);
    return name;
}

} // namespace

FolderClaim::FolderClaim(const QString& folder)
    : fd_(openFolder(folder)) {
    if (fd_ >= 0)
        ::flock(fd_, LOCK_EX | LOCK_NB);
}

FolderClaim::~FolderClaim() {
    if (fd_ >= 0)
        ::close(fd_);
}

bool isClaimed(const QString& folder) {
    const int fd = openFolder(folder);
    if (fd < 0)
        return true;
    // The test takes the lock itself when it is free, and closing the descriptor gives it back. A
    // claim held by this same program counts too, since flock() tells separately opened
    // descriptors apart.
    const bool free = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    ::close(fd);
    return !free;
}

Leftovers removeLeftovers(const QString& dataFolder, const QString& backupFolder) {
    Leftovers leftovers;
    const auto remove = [&leftovers](const QFileInfo& folder) {
        if (QDir(folder.filePath()).removeRecursively())
            leftovers.removed << folder.filePath();
    };
    // QDir would take an empty path for the current folder, so it has to be ruled out first.
    if (!backupFolder.isEmpty())
        for (const QFileInfo& copies : ownFolders(backupFolder, {QStringLiteral(".Verdalo-")}))
            if (!isClaimed(copies.filePath()))
                remove(copies);

    if (dataFolder.isEmpty() || !QFileInfo(dataFolder).isDir())
        return leftovers;
    QStringList inJournal;
    if (const std::optional<SwapPlan> plan = readJournal(dataFolder)) {
        // A journal that could not be read keeps every folder.
        if (plan->moves.empty())
            return leftovers;
        inJournal << plan->restoredFolder << plan->replacedFolder;
    } else {
        // A journal cut short before it took its name.
        QFile::remove(journalPath(dataFolder) + QStringLiteral(".ny"));
    }
    const QDir data(dataFolder);
    for (const QFileInfo& folder :
         ownFolders(dataFolder, {QStringLiteral(".gendannelse-"), QStringLiteral(".erstattet-")})) {
        if (inJournal.contains(folder.fileName()) || isClaimed(folder.filePath()))
            continue;
        if (!holdsOnlyCopy(folder.filePath(), dataFolder)) {
            remove(folder);
            continue;
        }
        const QString rescue = data.filePath(rescueName(data));
        const bool renamed = std::rename(QFile::encodeName(folder.filePath()).constData(),
                                         QFile::encodeName(rescue).constData()) == 0;
        // When the rename fails the data stays in its hidden folder, and that path is reported
        // instead.
        leftovers.rescued << (renamed ? rescue : folder.filePath());
    }
    return leftovers;
}

} // namespace backup

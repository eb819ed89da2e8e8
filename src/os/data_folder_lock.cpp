#include "data_folder_lock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

namespace os {

DataFolderLock::DataFolderLock(const QString& folder)
    : path_(QDir(folder).filePath(fileName()))
    , lock_(std::make_unique<QLockFile>(path_)) {
    // A lock is never stale by age: only a holder of this machine that has gone.
    lock_->setStaleLockTime(0);
}

DataFolderLock::~DataFolderLock() = default;

QString DataFolderLock::fileName() {
    return QStringLiteral("Zudev.lock");
}

DataFolderLock::Result DataFolderLock::tryTake() {
    if (lock_->tryLock(0))
        return Result::Taken;
    return lock_->error() == QLockFile::LockFailedError ? Result::Held : Result::NotPossible;
}

bool DataFolderLock::isTaken() const {
    return lock_->isLocked();
}

LockHolder DataFolderLock::holder() const {
    LockHolder holder;
    const QFileInfo info(path_);
    holder.user = info.owner();
    holder.since = info.lastModified();
    QString program;
    if (!lock_->getLockInfo(&holder.pid, &holder.host, &program)) {
        holder.uncheckable = true;
        return holder;
    }
    // QLockFile checks a holder of this machine itself; it knows a machine by its
    // host name and, where the lock file has it, the machine's own identifier.
    holder.uncheckable = holder.host != QSysInfo::machineHostName();
    QFile file(path_);
    if (!holder.uncheckable && file.open(QIODevice::ReadOnly)) {
        const QList<QByteArray> lines = file.read(4096).split('\n');
        if (lines.size() > 3 && !lines[3].isEmpty())
            holder.uncheckable = lines[3] != QSysInfo::machineUniqueId();
    }
    return holder;
}

QLockFile::LockError DataFolderLock::error() const {
    return lock_->error();
}

DataFolderLock::Result DataFolderLock::breakAndTake() {
    lock_->removeStaleLockFile();
    return tryTake();
}

void DataFolderLock::release() {
    lock_->unlock();
}

} // namespace os

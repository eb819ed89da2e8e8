#include "data_folder_lock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <cerrno>
#include <csignal>
#include <unistd.h>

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

namespace {

// Whether the program that wrote a lock of this machine still runs: its process
// lives and runs the program the lock names (a process id may have been given to
// another program since).
bool stillRuns(qint64 pid, const QString& program) {
    if (pid <= 0 || (::kill(pid_t(pid), 0) != 0 && errno != EPERM))
        return false;
    const QString running =
        QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(pid))).fileName();
    return program.isEmpty() || running.isEmpty() ||
           running.compare(program, Qt::CaseInsensitive) == 0;
}

} // namespace

DataFolderLock::Result DataFolderLock::tryTake() {
    if (lock_->tryLock(0))
        return Result::Taken;
    if (lock_->error() != QLockFile::LockFailedError)
        return Result::NotPossible;
    // A lock left by a program of this machine that has gone, which could not be
    // taken over because the folder cannot be written: nobody holds the data, and
    // nothing can be written there.
    qint64 pid = 0;
    QString host;
    QString program;
    if (!holder().uncheckable && lock_->getLockInfo(&pid, &host, &program) &&
        !stillRuns(pid, program) &&
        ::access(QFile::encodeName(QFileInfo(path_).absolutePath()).constData(), W_OK) != 0)
        return Result::NotPossible;
    return Result::Held;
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

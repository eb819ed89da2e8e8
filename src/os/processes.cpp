#include "processes.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <cerrno>
#include <csignal>
#include <optional>
#include <sys/syscall.h>
#include <unistd.h>

namespace os {
namespace {

const QString kProcFolder = QStringLiteral("/proc");

QByteArray readProcFile(pid_t pid, const char* name) {
    QFile file(QStringLiteral("%1/%2/%3").arg(kProcFolder).arg(pid).arg(QLatin1String(name)));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll(); // proc files tell their size only while read
}

// The "Uid:" line of a status file: real, effective, saved and file-system user.
bool readUsers(const QByteArray& status, ProcessEntry& entry) {
    for (const QByteArray& line : status.split('\n')) {
        if (!line.startsWith("Uid:"))
            continue;
        const QList<QByteArray> ids = line.mid(4).simplified().split(' ');
        if (ids.size() < 3)
            return false;
        bool ok[3] = {};
        entry.realUser = uid_t(ids[0].toUInt(&ok[0]));
        entry.effectiveUser = uid_t(ids[1].toUInt(&ok[1]));
        entry.savedUser = uid_t(ids[2].toUInt(&ok[2]));
        return ok[0] && ok[1] && ok[2];
    }
    return false;
}

std::optional<ProcessEntry> readProcess(pid_t pid) {
    ProcessEntry entry;
    entry.pid = pid;
    if (!readUsers(readProcFile(pid, "status"), entry))
        return std::nullopt;
    const QByteArray commandLine = readProcFile(pid, "cmdline");
    entry.firstWord = QFile::decodeName(commandLine.left(commandLine.indexOf('\0')));
    QString executable =
        QFile::symLinkTarget(QStringLiteral("%1/%2/exe").arg(kProcFolder).arg(pid));
    // A program file replaced while it runs is shown with this mark.
    const QString deleted = QStringLiteral(" (deleted)");
    if (executable.endsWith(deleted))
        executable.chop(deleted.size());
    entry.executable = executable;
    return entry;
}

// A handle on one process, so a request to end it can never reach another process
// that took its number after it ended. Where the system has no such handles the
// number itself is used.
class ProcessHandle {
public:
    explicit ProcessHandle(pid_t pid)
        : pid_(pid)
        , fd_(int(syscall(SYS_pidfd_open, pid, 0)))
        , usable_(fd_ >= 0 || errno == ENOSYS) {}
    ~ProcessHandle() {
        if (fd_ >= 0)
            close(fd_);
    }
    ProcessHandle(const ProcessHandle&) = delete;
    ProcessHandle& operator=(const ProcessHandle&) = delete;

    // False when the process had ended before the handle was taken.
    bool usable() const { return usable_; }

    bool terminate() const {
        if (fd_ >= 0)
            return syscall(SYS_pidfd_send_signal, fd_, SIGTERM, nullptr, 0) == 0;
        return kill(pid_, SIGTERM) == 0;
    }

private:
    pid_t pid_;
    int fd_;
    bool usable_;
};

} // namespace

QString fileNamePart(const QString& path) {
    return path.mid(path.lastIndexOf(u'/') + 1);
}

bool isOwnCopyOf(const ProcessEntry& process, uid_t user, const QString& programName) {
    if (programName.isEmpty() || process.realUser != user || process.effectiveUser != user ||
        process.savedUser != user)
        return false;
    const auto named = [&programName](const QString& path) {
        return !path.isEmpty() && fileNamePart(path).compare(programName, Qt::CaseInsensitive) == 0;
    };
    return named(process.firstWord) || named(process.executable);
}

std::optional<QList<ProcessEntry>> runningProcesses() {
    const QDir proc(kProcFolder);
    if (!proc.exists() || !QFileInfo::exists(kProcFolder + QStringLiteral("/self/status")))
        return std::nullopt;
    QList<ProcessEntry> processes;
    for (const QString& name : proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool number = false;
        const pid_t pid = pid_t(name.toInt(&number));
        if (!number || pid <= 0)
            continue;
        if (std::optional<ProcessEntry> entry = readProcess(pid))
            processes.append(*entry);
    }
    return processes;
}

bool terminateProcessesByName(const QString& programName) {
    const std::optional<QList<ProcessEntry>> processes = runningProcesses();
    if (!processes)
        return false;
    const uid_t user = getuid();
    bool lastResult = false;
    for (const ProcessEntry& listed : *processes) {
        if (listed.pid == getpid() || !isOwnCopyOf(listed, user, programName))
            continue;
        // The process is read again once it is held, so what is checked is the
        // process that receives the request.
        const ProcessHandle handle(listed.pid);
        const std::optional<ProcessEntry> held = readProcess(listed.pid);
        if (!handle.usable() || !held || !isOwnCopyOf(*held, user, programName))
            continue;
        lastResult = handle.terminate();
    }
    return lastResult;
}

} // namespace os

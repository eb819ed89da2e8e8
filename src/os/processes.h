#pragma once

#include <QList>
#include <QString>
#include <optional>
#include <sys/types.h>

namespace os {

// One running process as the system's process list shows it.
struct ProcessEntry {
    pid_t pid = 0;
    // The users the process runs as: real, effective and saved.
    uid_t realUser = 0;
    uid_t effectiveUser = 0;
    uid_t savedUser = 0;
    QString firstWord;  // its first command-line word; empty for a kernel thread
    QString executable; // its program file; empty when the system does not tell
};

// The file-name part of a path ("Trelvik.exe" of "/opt/tindrel/Trelvik.exe").
QString fileNamePart(const QString& path);

// Whether a process counts as a running copy of the program of that file name,
// started by this user: the file-name part of its first command-line word, or of
// its executable, equals the name ignoring letter case, and it runs wholly as the
// user (real, effective and saved user alike, so a privileged program the user
// started does not count, and root counts only its own processes).
bool isOwnCopyOf(const ProcessEntry& process, uid_t user, const QString& programName);

// The processes running now; nothing when the system offers no process list. The
// entry of a process that ends while the list is read is left out.
std::optional<QList<ProcessEntry>> runningProcesses();

// Asks every running copy of the program of that file name that belongs to this
// user (see isOwnCopyOf; never this process itself) to end, with SIGTERM. Returns
// whether the last request it sent was delivered: false when none was sent.
bool terminateProcessesByName(const QString& programName);

} // namespace os

#pragma once

#include <QString>
#include <QStringList>
#include <sys/types.h>

// Copies of the waiting program (waiting_program.cpp) run under other names, for
// the tests of ending programs by name.
namespace waiting_programs {

// The log the copies note their starts in (inside the test's home).
QString logPath();
// The starts noted so far: number and first command-line word.
struct Start {
    pid_t pid = 0;
    QString firstWord;
};
QList<Start> startsNoted();

// A link named `path` to the waiting program (replacing what is there).
void linkAs(const QString& path);

// Whether a process has ended: it is gone, or only its exit status is left.
bool hasEnded(pid_t pid);
// Waits up to ten seconds for the process to end.
bool waitForEnd(pid_t pid);

} // namespace waiting_programs

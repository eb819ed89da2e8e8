#include "restart.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QString>

namespace backup {
namespace {

struct Restart {
    bool requested = false;
    QString program;
    QString workingFolder;
};

Restart& pending() {
    static Restart restart;
    return restart;
}

} // namespace

void requestRestart() {
    // Taken now, while the application object that knows the program file exists.
    pending() = {true, QCoreApplication::applicationFilePath(), QDir::currentPath()};
}

bool restartRequested() {
    return pending().requested;
}

RestartWhenDone::~RestartWhenDone() {
    const Restart& restart = pending();
    // Without a shell and without arguments; the new copy goes on on its own.
    if (restart.requested && !restart.program.isEmpty())
        QProcess::startDetached(restart.program, {}, restart.workingFolder);
}

} // namespace backup

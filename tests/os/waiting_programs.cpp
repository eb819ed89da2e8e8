/*
 * Starts of the waiting program are read back from its log, copies of it are set up as links, and
 * the end of a process is found by polling.
 */
#include "waiting_programs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <csignal>

namespace waiting_programs {

QString logPath() {
    return QDir::home().filePath(QStringLiteral("waiting-program-starts.log"));
}

QList<Start> startsNoted() {
    QList<Start> starts;
    QFile log(logPath());
    if (!log.open(QIODevice::ReadOnly))
        return starts;
    for (const QByteArray& line : log.readAll().split('\n')) {
        const qsizetype space = line.indexOf(' ');
        // The first space splits the line, so a path may hold spaces; the empty piece after the
        // last line break has none and is dropped.
        if (space > 0)
            starts.append(
                {pid_t(line.left(space).toInt()), QFile::decodeName(line.mid(space + 1))});
    }
    return starts;
}

void linkAs(const QString& path) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile::remove(path);
    QFile::link(QStringLiteral(WAITING_PROGRAM), path);
}

bool hasEnded(pid_t pid) {
    if (kill(pid, 0) != 0)
        return true;
    // A zombie still answers signal 0 until its parent collects it, so its state must be read too.
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return true;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("State:"))
            return line.contains("zombie") || line.contains("dead");
    return false;
}

bool waitForEnd(pid_t pid) {
    return QTest::qWaitFor([pid] { return hasEnded(pid); }, 10000);
}

} // namespace waiting_programs

/*
 * Finds what stops a table file from being written in place, and supplies the checks and the URI
 * for opening it read-only instead.
 */
#include "file_access.h"

#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <sys/stat.h>
#include <unistd.h>

namespace db::files {
namespace {

bool writable(const QString& path) {
    return ::access(QFile::encodeName(path).constData(), W_OK) == 0;
}

// Gives a journal file of this user the permissions of its table file.
void repairJournal(const QString& journal, const QString& table) {
    const QByteArray name = QFile::encodeName(journal);
    struct stat journalStat {};
    struct stat tableStat {};
    // Another user's journal is left alone. Modes are joined, so no permission is taken away: 0444
    // beside a table of 0644 becomes 0644.
    if (::stat(name.constData(), &journalStat) != 0 || journalStat.st_uid != ::geteuid() ||
        ::stat(QFile::encodeName(table).constData(), &tableStat) != 0)
        return;
    ::chmod(name.constData(), (journalStat.st_mode | tableStat.st_mode) & 07777);
}

} // namespace

ReadOnlyCause writeBlocker(const QString& path) {
    // SQLite creates its journal files in the folder, so a writable file is not enough.
    if (!writable(QFileInfo(path).absolutePath()))
        return ReadOnlyCause::FolderNotWritable;
    if (!writable(path))
        return ReadOnlyCause::FileNotWritable;
    for (const char* suffix : {"-wal", "-shm"}) {
        const QString journal = path + QLatin1String(suffix);
        if (!QFileInfo::exists(journal) || writable(journal))
            continue;
        repairJournal(journal, path);
        // Checked again because repairJournal reports no failure.
        if (!writable(journal))
            return ReadOnlyCause::FileNotWritable;
    }
    return ReadOnlyCause::None;
}

bool hasJournal(const QString& path) {
    // A missing file has size 0, so it counts like an empty journal.
    return QFileInfo(path + QStringLiteral("-wal")).size() > 0;
}

QByteArray immutableUri(const QString& path) {
    // A bare ? or # would end the path early: "/a?b" becomes "file:/a%3Fb?immutable=1".
    return "file:" + QUrl::toPercentEncoding(QFileInfo(path).absoluteFilePath(), "/") +
           "?immutable=1";
}

} // namespace db::files

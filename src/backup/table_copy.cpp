#include "table_copy.h"

#include "db/sqlite/sqlite_util.h"
#include "failure.h"

#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <sqlite3.h>

namespace backup {
namespace {

// An SQLite connection closed when it goes.
struct Connection {
    sqlite3* db = nullptr;
    ~Connection() { sqlite3_close(db); }
    QString error() const { return QString::fromUtf8(sqlite3_errmsg(db)); }
};

// The file as an SQLite URI, so it can be opened with parameters whatever its name.
QByteArray fileUri(const QString& path, const char* parameters) {
    return "file:" + QUrl::toPercentEncoding(QFileInfo(path).absoluteFilePath(), "/") + "?" +
           parameters;
}

// Opens a table file for reading only. A file without a journal whose folder cannot
// be written (another program's read-only data) is read as immutable, since SQLite
// could not otherwise set up its shared memory beside it.
int openForReading(const QString& path, Connection& connection, bool immutable) {
    const QByteArray uri = fileUri(path, immutable ? "mode=ro&immutable=1" : "mode=ro");
    const int rc = sqlite3_open_v2(uri.constData(), &connection.db,
                                   SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    if (rc == SQLITE_OK) {
        db::sqlite::makeDefensive(connection.db);
        sqlite3_busy_timeout(connection.db, 5000);
    }
    return rc;
}

bool hasJournal(const QString& path) {
    return QFileInfo::exists(path + QStringLiteral("-wal"));
}

int backupInto(sqlite3* source, sqlite3* target) {
    sqlite3_backup* backup = sqlite3_backup_init(target, "main", source, "main");
    if (!backup)
        return sqlite3_errcode(target);
    // All pages in one step: one read transaction, so the copy is one moment's state.
    const int step = sqlite3_backup_step(backup, -1);
    const int finish = sqlite3_backup_finish(backup);
    return step == SQLITE_DONE ? finish : step;
}

} // namespace

void copyTableFile(const QString& source, const QString& target) {
    if (QFile file(source); !file.open(QIODevice::ReadOnly))
        failRead(source, file.errorString());
    Connection out;
    if (sqlite3_open_v2(QFile::encodeName(target).constData(), &out.db,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
        failWrite(target, out.error());
    sqlite3_exec(out.db, "PRAGMA synchronous=OFF", nullptr, nullptr, nullptr);

    Connection in;
    int rc = openForReading(source, in, false);
    if (rc == SQLITE_OK)
        rc = backupInto(in.db, out.db);
    if (rc != SQLITE_OK && rc != SQLITE_NOMEM && rc != SQLITE_FULL && !hasJournal(source)) {
        Connection immutable;
        if (openForReading(source, immutable, true) == SQLITE_OK) {
            rc = backupInto(immutable.db, out.db);
            if (rc != SQLITE_OK)
                failRead(source, immutable.error());
        }
    }
    if (rc == SQLITE_FULL || rc == SQLITE_IOERR)
        failWrite(target, out.error());
    if (rc != SQLITE_OK)
        failRead(source, in.db ? in.error() : QString::fromUtf8(sqlite3_errstr(rc)));
    // The copy stands on its own: no journal mode that wants files beside it.
    if (sqlite3_exec(out.db, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr) != SQLITE_OK)
        failWrite(target, out.error());
}

bool tableFileSound(const QString& path) {
    Connection in;
    if (openForReading(path, in, true) != SQLITE_OK)
        return false;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(in.db, "PRAGMA integrity_check", -1, &stmt, nullptr) != SQLITE_OK)
        return false;
    const bool sound =
        sqlite3_step(stmt) == SQLITE_ROW &&
        qstrcmp(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)), "ok") == 0 &&
        sqlite3_step(stmt) == SQLITE_DONE;
    sqlite3_finalize(stmt);
    return sound;
}

} // namespace backup

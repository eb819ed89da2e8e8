/*
 * Wraps SQLite's C interface for the table file code: process-wide setup, limits on a new
 * connection, and SQL helpers taking Qt strings.
 */
#include "sqlite_util.h"

namespace db::sqlite {

void configureOnce() {
    // SQLite's allocation statistics take a process-wide lock on every allocation;
    // the engine never asks for them.
    static const bool configured = [] {
        // SQLite accepts this setting only before it is initialised, hence before the first open.
        sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
        return true;
    }();
    (void)configured;
}

void makeDefensive(sqlite3* db) {
    sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
}

QString quoted(const QString& identifier) {
    QString s = identifier;
    // Doubling keeps a quote from ending the name early: a"b becomes "a""b".
    s.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + s + QLatin1Char('"');
}

QString errorText(sqlite3* db) {
    return QString::fromUtf8(sqlite3_errmsg(db));
}

int exec(sqlite3* db, const QString& sql) {
    return sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr);
}

} // namespace db::sqlite

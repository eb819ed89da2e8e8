/*
 * Bridges Qt strings and SQLite's C interface as UTF-8; quoted() doubles inner quotes, so the name
 * a"b becomes "a""b" in SQL.
 */
#include "sqlite_util.h"

namespace db::sqlite {

QString quoted(const QString& identifier) {
    QString s = identifier;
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

#pragma once

#include <QString>
#include <sqlite3.h>

// Small helpers over SQLite's C interface shared by the table file's parts.
namespace db::sqlite {

// Sets SQLite up for the engine, once, before its first connection. Call it on one
// thread before others open files.
void configureOnce();

// Closes the ways a file written by someone else could run code of its own on this
// connection: no triggers or views are run, schema functions are limited to the
// harmless ones, and the schema cannot be written through SQL.
void makeDefensive(sqlite3* db);

QString quoted(const QString& identifier);
QString errorText(sqlite3* db);
// Runs one statement that returns no rows.
int exec(sqlite3* db, const QString& sql);

class Statement {
public:
    Statement(sqlite3* db, const QString& sql) {
        rc_ = sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &stmt_, nullptr);
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    bool ok() const { return rc_ == SQLITE_OK; }
    sqlite3_stmt* get() const { return stmt_; }
    QString text(int col) const {
        return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt_, col)));
    }

private:
    sqlite3_stmt* stmt_ = nullptr;
    int rc_ = SQLITE_OK;
};

} // namespace db::sqlite

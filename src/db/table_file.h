#pragma once

#include "field_def.h"
#include "record.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace db {

// One table file of the data folder: an SQLite database holding one table.
// Every write is its own transaction, journalled in WAL mode with full syncs, so a
// write that returned is on disk.
class TableFile {
public:
    // Creates a new table file holding the given rows (canonical values, in field
    // order). Never touches an existing file: throws EngineError when `path` exists.
    static void create(const QString& path, const std::vector<FieldDef>& fields,
                       const QStringList& primaryKey,
                       const std::vector<std::vector<QVariant>>& rows = {});

    // Opens an existing table file whose table has (at least) the given fields.
    // Throws EngineError naming what is missing or unreadable; creates no file.
    TableFile(const QString& path, const std::vector<FieldDef>& fields);
    ~TableFile();
    TableFile(const TableFile&) = delete;
    TableFile& operator=(const TableFile&) = delete;

    // Every row, in storage order.
    std::vector<std::unique_ptr<Row>> readAll();

    qint64 insert(const std::vector<QVariant>& values);
    void update(qint64 rowid, const std::vector<QVariant>& values);
    void remove(qint64 rowid);

private:
    void prepareStatements();
    void bindValues(sqlite3_stmt* stmt, const std::vector<QVariant>& values);
    void step(sqlite3_stmt* stmt, const char* operation);
    // Throws the current SQLite error as an EngineError with `code` (a key
    // violation always with KeyViolation).
    [[noreturn]] void fail(int code, const char* operation);

    QString path_;
    std::vector<FieldDef> fields_;
    QString sqlTable_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* insert_ = nullptr;
    sqlite3_stmt* update_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
};

} // namespace db

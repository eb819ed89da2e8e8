#pragma once

#include "access.h"
#include "field_def.h"
#include "record.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;
class QFileInfo;
class QTemporaryDir;

namespace db {

struct ErrorValues;

// One table file of the data folder: an SQLite database holding one table.
// Every write is its own transaction, journalled in WAL mode with full syncs, so a
// write that returned is on disk.
//
// A file that cannot be written (or whose folder cannot) is opened read-only as
// immutable, so no journal file is made beside it; it then refuses every write.
class TableFile {
public:
    // Creates a new table file holding the given rows (canonical values, in field
    // order). Never touches an existing file: throws EngineError when `path` exists.
    static void create(const QString& path, const std::vector<FieldDef>& fields,
                       const QStringList& primaryKey,
                       const std::vector<std::vector<QVariant>>& rows = {});

    // Opens an existing table file whose table has (at least) the given fields;
    // read-only when `readOnly` is not None or when the file or its folder cannot be
    // written. Throws EngineError naming what is missing or unreadable; creates no file.
    TableFile(const QString& path, const std::vector<FieldDef>& fields,
              ReadOnlyCause readOnly = ReadOnlyCause::None);
    ~TableFile();
    TableFile(const TableFile&) = delete;
    TableFile& operator=(const TableFile&) = delete;

    // Why the file is open read-only, or None when it can be written.
    ReadOnlyCause readOnlyCause() const { return readOnly_; }

    // Every row, in storage order.
    std::vector<std::unique_ptr<Row>> readAll();

    // Many writes as one transaction, synced once at commit: until then a crash
    // loses them all. A failed commit rolls them back and throws.
    void beginBatch();
    void commitBatch();
    void rollbackBatch();
    bool inBatch() const { return inBatch_; }

    qint64 insert(const std::vector<QVariant>& values);
    void update(qint64 rowid, const std::vector<QVariant>& values);
    void remove(qint64 rowid);

private:
    void openFile(const QFileInfo& info);
    void closeConnection();
    void openConnection(const QString& path, bool immutable);
    void findTable();
    void matchFields();
    void prepareStatements();
    void requireWritable() const;
    void bindValues(sqlite3_stmt* stmt, const std::vector<QVariant>& values);
    void step(sqlite3_stmt* stmt);
    // The values of an error of this file.
    ErrorValues withDetail(const QString& detail) const;
    ErrorValues withValue(const QString& value) const;
    ErrorValues withField(const QString& field) const;
    // Throws the current SQLite error as an EngineError of the kind it shows (a key
    // violation, a full disk, a lock, a damaged file, else a failed write).
    [[noreturn]] void fail();
    [[noreturn]] void failOpen();

    QString path_;
    std::vector<FieldDef> fields_;
    QString sqlTable_;
    ReadOnlyCause readOnly_ = ReadOnlyCause::None;
    std::unique_ptr<QTemporaryDir>
        snapshot_; // a private copy read in place of a file with a journal
    sqlite3* db_ = nullptr;
    sqlite3_stmt* insert_ = nullptr;
    sqlite3_stmt* update_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    bool inBatch_ = false;
};

} // namespace db

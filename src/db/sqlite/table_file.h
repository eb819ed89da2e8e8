#pragma once

#include "db/access.h"
#include "db/field_def.h"
#include "db/record.h"
#include "db/store.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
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
// A row is named by its key (by its row id in a table without one), and a row id is
// never given to another row, even after the row with the highest id is deleted: the
// file's header keeps the highest id ever given. An update writes only the fields
// the user changed, and only while the row still holds what was read.
//
// A file that cannot be written (or whose folder cannot) is opened read-only as
// immutable, so no journal file is made beside it; it then refuses every write.
// Closed, a file is left whole without its journal files (see writeBackJournal).
class TableFile : public Store {
public:
    // Creates a new table file holding the given rows (canonical values, in field
    // order). Never touches an existing file: throws EngineError when `path` exists.
    static void create(const QString& path, const std::vector<FieldDef>& fields,
                       const QStringList& primaryKey,
                       const std::vector<std::vector<QVariant>>& rows = {});

    // What a table asks of its file: where it is, the fields it keeps there, the
    // indexes of the fields that name a row, and why it may only be read.
    struct Request {
        QString path;
        std::vector<FieldDef> fields;
        std::vector<int> keyFields;
        ReadOnlyCause readOnly = ReadOnlyCause::None;
        bool operator==(const Request&) const = default;
    };

    // Opens an existing table file whose table has exactly the given fields (of their
    // kinds, keyed by `keyFields`) and nothing else besides its key's index;
    // read-only when `readOnly` is not None or when the file or its folder cannot be
    // written. `keyFields` are the indexes of the fields that name a row. Throws
    // EngineError naming what is missing or unreadable; creates no file.
    TableFile(const QString& path, const std::vector<FieldDef>& fields,
              const std::vector<int>& keyFields = {}, ReadOnlyCause readOnly = ReadOnlyCause::None);
    explicit TableFile(const Request& request)
        : TableFile(request.path, request.fields, request.keyFields, request.readOnly) {}
    // A file only read, whose rows need no key.
    TableFile(const QString& path, const std::vector<FieldDef>& fields, ReadOnlyCause readOnly)
        : TableFile(path, fields, {}, readOnly) {}
    ~TableFile() override;
    TableFile(const TableFile&) = delete;
    TableFile& operator=(const TableFile&) = delete;

    // Why the file is open read-only, or None when it can be written.
    ReadOnlyCause readOnlyCause() const override { return readOnly_; }

    // Reads the rows in storage order into `store`, at most `limit` of them per call
    // (0: all); returns false once every row has been read.
    bool readRows(RowStore& store, std::vector<Row*>& rows, size_t limit = 0) override;
    // How many rows the file holds; while a readRows is part way, as that read sees
    // them, so the rows it gives in the end are as many.
    size_t countRows();
    std::optional<size_t> rowsToRead() override { return countRows(); }
    // Reads every row once, to check that the whole file can be read; returns how many.
    size_t readAll();

    // Many writes as one transaction, synced once at commit: until then a crash
    // loses them all. A failed commit rolls them back and throws.
    void beginBatch() override;
    void commitBatch() override;
    void rollbackBatch() override;
    bool inBatch() const override { return inBatch_; }
    // A new row inside the running batch, for many rows at once: one statement
    // prepared once per batch, and the row is not read back but kept as written. The
    // highest row id is recorded once, at commit. A duplicate key throws KeyViolation.
    Row* appendInBatch(const std::vector<QVariant>& values, RowStore& store) override;
    // Whether the file itself refuses a second row with the key of one it holds (a
    // primary key or unique index on exactly the key fields), as files we make do.
    bool refusesDuplicateKeys() override;

    // The row stored now under the key of `read` (its row id in a table without a
    // key), or nullptr when there is none.
    Row* reread(const Row& read, RowStore& store) override;

    // Writes a new row and returns it as stored. A duplicate key throws KeyViolation.
    Row* insert(const std::vector<QVariant>& values, RowStore& store) override;

    // Writes `values` of the fields `changed` into the row that was read as `read`,
    // when its key and those fields still hold what was read; otherwise writes
    // nothing and says whether the row was changed or deleted.
    Update update(const Row& read, const std::vector<int>& changed,
                  const std::vector<QVariant>& values, RowStore& store) override;

    // Deletes the row that was read as `read`; false when it was gone already.
    bool remove(const Row& read) override;

private:
    class Transaction;

    void openFile(const QFileInfo& info);
    void openConnection(const QString& path, bool immutable);
    void closeConnection();
    void writeBackJournal();
    void findTable();
    void checkSchema();
    void matchFields();
    [[noreturn]] void refuseSchema(const QString& found) const;
    void requireWritable() const;
    sqlite3_stmt* prepare(const QString& sql);
    void bindValue(sqlite3_stmt* stmt, int slot, FieldType type, const QVariant& canonical);
    // Binds the value of `field` in `read` exactly as the file held it.
    void bindStored(sqlite3_stmt* stmt, int slot, const Row& read, int field);
    // Binds the key of `read` from slot 1 on (its row id in a table without a key).
    void bindKey(sqlite3_stmt* stmt, const Row& read);
    QString keyCondition() const;
    // The current result row of `stmt` (row id in column 0, then the fields) into `store`.
    Row* takeRow(sqlite3_stmt* stmt, RowStore& store);
    Row* rowById(qint64 rowid, RowStore& store);
    qint64 highestRowId();
    void keepHighestRowId(qint64 rowid);
    void execute(const QString& sql);
    void endBatchStatement();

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
    std::vector<int> keyFields_;
    QString sqlTable_;
    QString columnList_; // the fields' columns, quoted, in field order
    ReadOnlyCause readOnly_ = ReadOnlyCause::None;
    std::unique_ptr<QTemporaryDir>
        snapshot_; // a private copy read in place of a file with a journal
    sqlite3* db_ = nullptr;
    sqlite3_stmt* scan_ = nullptr; // the running read of every row
    record::Builder builder_;
    bool inBatch_ = false;
    sqlite3_stmt* batchInsert_ = nullptr; // the insert of appendInBatch, while a batch runs
    qint64 batchNextRowId_ = 0;
    qint64 batchHighestRowId_ = 0;
    std::vector<QByteArray> batchTexts_; // the texts bound to batchInsert_, until its next row
    int refusesDuplicates_ = -1;         // refusesDuplicateKeys(), once asked; -1 before
};

} // namespace db
